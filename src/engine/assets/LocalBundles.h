#pragma once

#include "engine/assets/Bundle.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace orvex {

/// The installation's read-only data folder, where bundles may ship beside the program so that they are not
/// downloaded. Empty (the default) means that nothing ships.
[[nodiscard]] const std::filesystem::path& readOnlyDataFolder();
void setReadOnlyDataFolder(std::filesystem::path folder);

/// The bundle `name` from the read-only data folder: the folder or zip file "NAME", else the zip file
/// "NAME.bundle". Nothing when there is none, the name is not a plain file name, or it does not open (that is
/// logged, and the caller downloads instead).
[[nodiscard]] std::shared_ptr<Bundle> openLocalBundle(std::string_view name);

/// Mounts the resources that ship with the program, the local bundle "resources", into `assets()`. False, and
/// logged, when there are none.
bool mountBuiltInResources();

} // namespace orvex
