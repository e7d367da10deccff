#pragma once
/// The plain shared values a table's scene names with "@name": a switch, a whole number and a number of seconds,
/// defined in a game's data files (texts are `StringVariable`s). Each tells its listeners when it is written.

#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"

#include <cstdint>

namespace orvex {

class BoolVariable : public VariableAsset<bool> {
public:
    static void describe(Type<BoolVariable>& type);
};

class IntVariable : public VariableAsset<std::int32_t> {
public:
    static void describe(Type<IntVariable>& type);
};

class FloatVariable : public VariableAsset<float> {
public:
    static void describe(Type<FloatVariable>& type);
};

} // namespace orvex
