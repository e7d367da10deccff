#pragma once
/// A marker on the picture of a trend board's point.
/// It has no behaviour of its own.

#include "engine/core/Component.h"

namespace orvex {

template <class>
class Type;

class SprSoicau : public Component {
public:
    static void describe(Type<SprSoicau>&) {}
};

} // namespace orvex
