#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace orvex {
namespace {

/// Where the closed Sicbo tables' badges start, against what the lobby and the card tables show there. The badges
/// float over every scene, so a badge that starts on a tile or on a seat hides it until the player drags it away.
class BadgePlacement : public testing::Fresh {
protected:
    BadgePlacement() {
        for (const char* bundle : {"core", "common", "asset_lobby", "asset_main", "comon_card", "chan_assets",
                                   "chan_scene", "sam_assets", "sam_scene"})
            assets().mount(FolderSource::open(std::string(ORVEX_SOURCE_DIR "/assets/") + bundle));
    }

    /// A node's rectangle in the units of the root it was made under, from the positions on its way up.
    static Rect placed(const Node& node, Rect local) {
        Vec2 offset{};
        for (const Node* at = &node; at && at->parent(); at = at->parent()) {
            EXPECT_EQ(at->localScale(), Vec3(1)) << at->path() << ": the sum of positions holds at scale 1 only";
            offset += Vec2(at->localPosition());
        }
        return {local.min + offset, local.max + offset};
    }
    static Rect placed(const Node& node) { return placed(node, node.get<Widget>()->localRect()); }

    static bool overlap(const Rect& a, const Rect& b) { return !a.clipped(b).empty(); }

    /// A template, or the root of a scene named `root`.
    std::unique_ptr<Node> make(std::string_view name, std::string_view root = {}) {
        std::vector<SceneError> errors;
        std::unique_ptr<Node> made;
        if (root.empty())
            made = scenes.instantiate(name, errors);
        else if (auto roots = scenes.loadScene(name, errors))
            for (auto& each : *roots)
                if (each->name() == root)
                    made = std::move(each);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        return made;
    }
    static const Node& at(const Node& root, std::string_view path) {
        const Node* found = root.find(path);
        if (!found)
            throw std::runtime_error(fmt::format("{} has no {}", root.path(), path));
        return *found;
    }

    SceneFiles scenes{assets()};
};

TEST_F(BadgePlacement, TheBadgesStartClearOfTheLobbysTilesAndBarsAndOfEverySeatAndItsChatBubble) {
    auto badges = make("sicbo/badges");
    auto lobby = make("main", "main");
    auto chan = make("Chan", "chan");
    auto samloc = make("samloc", "samloc");
    ASSERT_TRUE(badges && lobby && chan && samloc);

    // Each badge: its face, and its caption beside it.
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Node* badge : badges->children()) {
        drawn.emplace_back(badge->name(), placed(*badge));
        const Node& caption = at(*badge, "caption");
        drawn.emplace_back(badge->name() + " caption", placed(caption));
    }
    ASSERT_EQ(drawn.size(), 4u);

    std::vector<std::pair<std::string, Rect>> kept;
    const Node& view = at(*lobby, "LobbyArena/GridListGame/view");
    const Panel& clip = *view.get<Panel>();
    kept.emplace_back("the lobby's tiles", placed(view, Rect::around(clip.clipCentre, clip.clipSize)));
    kept.emplace_back("the lobby's top bar", placed(at(*lobby, "top/back")));
    kept.emplace_back("the lobby's notice band", placed(at(*lobby, "notice")));
    for (const Node* table : {chan.get(), samloc.get()})
        for (int i = 0; i < 4; ++i) {
            const Node& seat = at(*table, fmt::format("seat{}", i));
            kept.emplace_back(seat.path(), placed(seat));
            kept.emplace_back(seat.path() + "'s chat", placed(at(seat, "filled/chat")));
        }

    for (const auto& [badge, rect] : drawn)
        for (const auto& [what, other] : kept)
            EXPECT_FALSE(overlap(rect, other)) << badge << " starts over " << what;
}

} // namespace
} // namespace orvex
