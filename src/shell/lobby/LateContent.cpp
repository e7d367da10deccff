/*
 * Makes a box's content from a named template on the first call that succeeds and hangs it under
 * the component's node; later calls find it done.
 */
#include "shell/lobby/LateContent.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {

void LateContent::describe(Type<LateContent>& type) {
    type.field("templateName", &LateContent::templateName)
        .field("childName", &LateContent::childName)
        .field("at", &LateContent::at);
}
ORVEX_TYPE(LateContent, Component);

bool LateContent::fill() {
    if (filled)
        return true;
    std::unique_ptr<Node> made = shellHooks().instantiate ? shellHooks().instantiate(templateName) : nullptr;
    // An unset hook and a template that cannot be made both end here. `filled` stays false, so the
    // next call tries again.
    if (!made) {
        logError("The box's content \"{}\" cannot be made", templateName);
        return false;
    }
    if (!childName.empty())
        made->setName(childName);
    // Name and place are set first, because `made` is empty once it is moved into `adopt`.
    made->setLocalPosition(at);
    node().adopt(std::move(made));
    filled = true;
    return true;
}

} // namespace orvex
