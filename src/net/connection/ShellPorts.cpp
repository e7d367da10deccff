/*
 * Keeps one set of ports per run, reached through `runLocal`.
 */
#include "net/connection/ShellPorts.h"

#include "engine/base/RunLocal.h"

namespace orvex {

ShellPorts& shellPorts() {
    return runLocal<ShellPorts>();
}

} // namespace orvex
