#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Value.h"

#include <string>
#include <typeindex>
#include <vector>

namespace orvex {

class Button;
class Node;
template <class>
class Type;

/// Writes arguments into event handlers: slot i of a handler (its action's parameter i) takes `values[i]` when
/// that parameter is exactly of type `element`; other slots, and values beyond the slots, are left alone.
/// Handlers whose action takes nothing are skipped.
struct HandlerParameters {
    static void fill(ActionCall& handler, const std::vector<Value>& values, std::type_index element);
    /// Fills every click handler of `button` (when it has any).
    static void fillButton(Button* button, const std::vector<Value>& values, std::type_index element);
    /// Fills the handler, or every handler of the list, that the member `member` of the component of type
    /// `component` on `target` holds. Nothing when any of them is missing.
    static void fillMember(Node* target, const std::string& component, const std::string& member,
                           const std::vector<Value>& values, std::type_index element);
};

/// Fills the text arguments of the click handlers of its node's button, and of a handler or handler list that
/// another component holds under a member name, from `parameters`; so one button template serves many buttons that
/// differ in their arguments. It writes when it wakes, before its first frame, and whenever `Parameters` is set.
class WidgetButtonParameterString : public Component {
public:
    static void describe(Type<WidgetButtonParameterString>& type);

    void updateParameters();
    [[nodiscard]] Button* GetButton();
    [[nodiscard]] const std::vector<std::string>& Parameters() const { return parameters; }
    void setParameters(std::vector<std::string> values);

    bool isIgnoreButton = false;
    Ref<Node> _target;
    std::string nameComponent;
    std::string nameEventDelegate;

protected:
    void awake() override;
    void start() override;

private:
    Ref<Button> button;
    std::vector<std::string> parameters;
};

} // namespace orvex
