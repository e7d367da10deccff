#include "shell/overlay/ShellHooks.h"

#include "engine/base/RunLocal.h"

namespace orvex {

ShellHooks& shellHooks() {
    return runLocal<ShellHooks>();
}

} // namespace orvex
