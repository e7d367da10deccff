#pragma once

#include "ui/visual/WidgetButtonParameterString.h"

#include <cstdint>

namespace orvex {

/// Fills the integer arguments of the click handlers of its node's button, and of a handler or handler list
/// that another component holds under a member name, from `parameters`; so one button template serves many
/// buttons that differ in their arguments. It writes when it wakes and at every frame.
class WidgetParameterInt : public Component {
public:
    static void describe(Type<WidgetParameterInt>& type);

    void updateParameters();
    /// The button on this node.
    [[nodiscard]] Button* GetButton();
    [[nodiscard]] const std::vector<std::int32_t>& Parameters() const { return parameters; }
    /// Stores them; the next frame writes them.
    void setParameters(std::vector<std::int32_t> values) { parameters = std::move(values); }

    bool isIgnoreButton = false;
    Ref<Node> _target;
    std::string nameComponent;
    std::string nameEventDelegate;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    [[nodiscard]] std::vector<Value> values() const;

    Ref<Button> button;
    std::vector<std::int32_t> parameters;
};

/// The same for text arguments. It writes when it wakes, before its first frame, and whenever `Parameters` is

} // namespace orvex
