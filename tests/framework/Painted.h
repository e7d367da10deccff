#pragma once

#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex::testing {

/// A component that holds a colour and an alpha the way drawing components register them.
class Painted : public Component {
public:
    Color color{1, 1, 1, 1};
    float glow = 0;
    std::int64_t count = 0;
    std::vector<float> received;

    float level() const { return glow * 2; }
    void receive(float value) { received.push_back(value); }

    static void describe(Type<Painted>& type) {
        type.field("color", &Painted::color)
            .field("glow", &Painted::glow)
            .field("count", &Painted::count)
            .action("level", &Painted::level)
            .action("receive", &Painted::receive);
    }
};

/// A component with an alpha of its own and no colour.
class Faded : public Component {
public:
    float alpha = 1;
    static void describe(Type<Faded>& type) { type.field("alpha", &Faded::alpha); }
};

/// A component with neither.
class Plain : public Component {
public:
    static void describe(Type<Plain>&) {}
};

} // namespace orvex::testing
