#pragma once
/// What a lobby box shows when it comes from a layer above the shell (the wallet's screens): the template is made
/// the first time the box opens, through `shellHooks().instantiate`, so that the lobby's scene names no component
/// of those layers. Main thread.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <string>

namespace orvex {

template <class>
class Type;

class LateContent : public Component {
public:
    static void describe(Type<LateContent>& type);

    /// Makes the content once, as a child placed at `at`; false when it cannot be made.
    bool fill();

    /// The template's name, and the name the made node takes (its own when empty).
    std::string templateName;
    std::string childName;
    Vec3 at{0, 0, 0};

private:
    bool filled = false;
};

} // namespace orvex
