#pragma once
/// Makes an open bundle's files part of the run: its scenes, templates and data through `assets()`, its atlases
/// through `pictures()`, its sounds through `audioClips()` and its text tables ("texts/*.json") through
/// `services().texts`. Main thread only.

#include <memory>
#include <string>

namespace orvex {

class Bundle;

/// Mounts `bundle`. Its files win over those of bundles mounted before. False, with the cause in `error`, when an
/// atlas or a text table of it cannot be read; the rest of it is mounted all the same.
bool mountBundle(const std::shared_ptr<const Bundle>& bundle, std::string& error);

} // namespace orvex
