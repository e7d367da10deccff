#pragma once
/// Makes an open bundle's files part of the run: it mounts them in `assets()` (whose listeners take up its
/// pictures, sounds and templates) and adds its text tables ("texts/*.json") to `services().texts`. Main thread.

#include <memory>
#include <string>

namespace orvex {

class Bundle;

/// Mounts `bundle`; its files win over those of bundles mounted before. False, with the cause in `error`, when a
/// text table of it cannot be read; the rest of it is mounted all the same.
bool mountBundle(const std::shared_ptr<const Bundle>& bundle, std::string& error);

} // namespace orvex
