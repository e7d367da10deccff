#pragma once
/// The overlay in the lobby over an open game connection, with the shipped table bundle mounted, so that a test
/// can open the table's social boxes from their templates, see what they send and hand them replies.

#include "shell/games/StandInGames.h"
#include "shell/overlay/OverlayFixture.h"

#include "engine/draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/widgets/Canvas.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex::testing {

class SocialFixture : public OverlayFixture {
public:
    SocialFixture() {
        registerTableGames();
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/comon_card"));
        UserInfo::Instance().setUsername("nguoichoi1");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setGameId(8);
        setGlyphSource(std::make_shared<FakeGlyphs>());
        ui.add<UIRoot>();
    }

    /// A copy of the template under a canvas root, active unless the template says otherwise; `configure` sees it
    /// before it joins the scene.
    Node& open(std::string_view name, const std::function<void(Node&)>& configure = {}) {
        auto made = makeScene(name);
        if (configure)
            configure(*made);
        Node& node = ui.adopt(std::move(made));
        frames();
        return node;
    }

    /// The messages of `type` that the client sent, oldest first.
    std::vector<KxMessagePtr> sentOf(std::uint16_t type) {
        std::vector<KxMessagePtr> found;
        for (const KxMessagePtr& message : socket().sent)
            if (message && message->msgType() == type)
                found.push_back(message);
        return found;
    }
    /// A message as the server sends it.
    static KxMessagePtr from(std::uint16_t type, std::initializer_list<KxField> fields = {}) {
        auto message = std::make_shared<KxMessage>(type);
        for (const KxField& field : fields)
            message->setAt(field.tag, field.value);
        return message;
    }
    static std::string label(const Node& root, std::string_view path) {
        const Node* node = root.find(path);
        const Label* shown = node ? node->get<Label>() : nullptr;
        return shown ? shown->text() : "(none)";
    }
    static bool active(const Node& root, std::string_view path) {
        const Node* node = root.find(path);
        return node && node->activeInScene();
    }
    [[nodiscard]] static std::string toast() { return shown("toast") ? text("toast/label") : ""; }

    Node& ui = world().createRoot("table");
};

} // namespace orvex::testing
