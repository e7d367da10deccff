#pragma once

#include "engine/assets/Assets.h"
#include "engine/types/SceneFile.h"

#include <functional>
#include <string_view>
#include <vector>

namespace orvex {

/// Checks one XML file of a bundle before it is packed. `bundle` holds every file of the bundle being packed
/// (for templates and data that the file names), `path` is the file's path in it ("scenes/login.xml") and `text`
/// its content. An error whose `file` is empty is taken to be in `path`. `SceneFiles(bundle).validate(path, text)`
/// is the full check; `checkXml` is the least of it.
using SceneCheck =
    std::function<std::vector<SceneError>(const AssetSource& bundle, std::string_view path, std::string_view text)>;

/// Whether the text is well-formed XML; the error's line counts from 1.
[[nodiscard]] std::vector<SceneError> checkXml(const AssetSource& bundle, std::string_view path, std::string_view text);

} // namespace orvex
