#pragma once
/// The notice ticker: the band across the top of the screen in which notices scroll from right to left, one after
/// another. `NoticeLayer` keeps a queue ordered by priority and moves the labels across a clipped panel;
/// `NoticeNystra` feeds it with the lobby's two sources, the server's notices (177) and the lobby notice list, one
/// of which it queues every 45 s, round and round. It hangs under the overlay and lives with it. Main thread.

#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
class Panel;

/// One queued notice.
struct noticeStruct {
    std::string text;
    /// Which label template shows it.
    std::int32_t type = 0;
    /// Priority: lower runs first.
    std::int32_t oder = 0;
    /// The number of the `addNewNotice` call that made it; copies of one call share it.
    std::int32_t id = 0;
};

class NoticeLayer : public Singleton<NoticeLayer> {
public:
    static void describe(Type<NoticeLayer>& type);

    /// Queues `time` copies of the notice under one new id, then orders the queue by priority and id.
    void addNewNotice(std::string_view text, std::int32_t time, std::int32_t nOder, std::int32_t pType);
    /// Starts one label moving across the band.
    void OnRunNotifi(const noticeStruct& info);
    /// Stops everything: the queue, the moving labels and every child of `attachMent`.
    void OnClearAllNoti();
    /// Moves the band to one of the places its scene lays out under `spots` (a node with a widget: the window's
    /// centre and size), its back and loudspeaker with it, and shows the ticker. False when there is no such place.
    bool placeAt(std::string_view spot);

    [[nodiscard]] const std::vector<noticeStruct>& queue() const { return _lstNoticeInfo; }
    [[nodiscard]] const std::vector<Ref<Label>>& moving() const { return playingText; }
    /// The id that the next `addNewNotice` takes; class-wide, kept for the run.
    [[nodiscard]] static std::int32_t& idNoti();

    /// Scroll speed in units a second (its size is used) and the gaps after the previous label: small for a notice
    /// of `lastID`, big for any other.
    float speed = 160;
    float distanceSmall = 40;
    float distanceBig = 120;
    Ref<Panel> panel;
    Ref<Node> attachMent;
    /// One label template a notice `type`; inactive nodes that are copied.
    std::vector<Ref<Label>> labelTemplate;
    Ref<Node> backGround;
    Ref<Node> iconNoti;
    /// The places the band can take (`placeAt`), one child each.
    Ref<Node> spots;
    std::int32_t lastID = -1;

protected:
    void start() override;
    void update() override;

private:
    [[nodiscard]] float viewWidth() const;
    void finish(const Ref<Label>& label);

    std::vector<noticeStruct> _lstNoticeInfo;
    std::vector<Ref<Label>> playingText;
    Ref<Label> _mainLabel;
};

/// A lobby notice of the HTTP list.
struct noticeAPI {
    std::string title;
    std::string content;
};

class NoticeNystra : public NoticeLayer {
public:
    static void describe(Type<NoticeNystra>& type);

    /// The request for the lobby notice list, and its answer; a transport failure changes nothing.
    Routine GetNotice();
    /// Replaces the list by the answer's and restarts the rotation at once.
    void executeNoticLobbyAPI(std::string_view answer);
    /// One step of the rotation: in the lobby, queues the next lobby notice and waits 45 s for the next step;
    /// elsewhere it looks again in a second.
    void StartNotice();
    Routine OnShowNotice(float after);
    /// A server notice: its text (field 0), once, at its priority (field 2).
    void executeNoticLobbyNTF(const KxMessage& message);
    /// A check of the ticker from the scene.
    void test();

    [[nodiscard]] const std::vector<noticeAPI>& lobbyNotices() const { return pInfoHistorys; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onExecuteMsg(const KxMessagePtr& message);

    std::vector<noticeAPI> pInfoHistorys;
    std::int32_t nCount = 0;
    RoutineHandle rotation;
    Subscription serverMessages;
};

/// Puts the overlay's ticker at one of its places (`NoticeLayer::placeAt`), when the overlay carries one.
void placeTicker(std::string_view spot);

} // namespace orvex
