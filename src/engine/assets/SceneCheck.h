#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// One fault found in a scene or template file, reported as "file:line: cause".
struct SceneProblem {
    int line = 0;
    std::string cause;
};

/// Checks one XML file of a bundle before it is packed: `file` names it in messages and tells a scene from a
/// template; `text` is its content. The scene loader provides the full check; `checkXml` is the least of it.
using SceneCheck = std::function<std::vector<SceneProblem>(std::string_view file, std::string_view text)>;

/// Whether the text is well-formed XML; the problem's line counts from 1.
[[nodiscard]] std::vector<SceneProblem> checkXml(std::string_view file, std::string_view text);

} // namespace orvex
