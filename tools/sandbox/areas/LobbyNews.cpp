// The lobby's news: the mailbox (twelve mails, five a page, the first two unread), the event pictures, the daily
// banner and the VIP levels with the player's VIP profile. The pictures are our own, served from the "news"
// folder of the lobby's art.
#include "net/ids/MainMessages.h"
#include "net/session/MD5.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include "engine/assets/Bundle.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace orvex::sandbox {
namespace {

// Answers the lobby's news requests from fixed tables and a small record per player. The mail
// handlers share one map of `MailBox` by player id: listing reads it, reading and deleting a mail
// write to it, and a reset clears it. The event and banner answers give picture addresses under
// "/news/", which the picture handler serves out of the bundle. The VIP answers depend on a
// signature in the request body and are the same for each player.
constexpr int mailsPerPage = 5;

struct Mail {
    std::int32_t id;
    const char* title;
    const char* content;
};
// The mailbox lists mails in this order, and the time of a mail is worked out from its id, so new
// entries belong at the top with a higher id, and the 112 in that sum has to follow.
constexpr Mail mails[] = {
    {112, "Quà chào mừng", "Chào mừng bạn đến với Orvex! Hệ thống đã tặng bạn 50.000 Xu để bắt đầu."},
    {111, "Giải Sâm lốc cuối tuần", "Giải Sâm lốc tối thứ Bảy lúc 20:00 đã mở đăng ký. Phí tham gia 10.000 Xu."},
    {110, "Bảo vệ tài khoản", "Hãy tạo mã PIN trong phần Cài đặt để bảo vệ tài khoản của bạn."},
    {109, "Nhận thưởng điểm danh", "Bạn đã điểm danh 3 ngày liên tiếp và nhận 3.000 Xu."},
    {108, "Lịch bảo trì", "Hệ thống bảo trì từ 2:00 đến 4:00 sáng thứ Hai. Mong bạn thông cảm."},
    {107, "Kết quả giải Chắn", "Chúc mừng bạn lọt vào vòng bán kết giải Chắn tháng này."},
    {106, "Sự kiện nạp Xu", "Nạp Xu cuối tuần nhận thêm 10% giá trị thẻ."},
    {105, "Quà sinh nhật Orvex", "Orvex tròn một tuổi: đăng nhập mỗi ngày để nhận quà."},
    {104, "Cập nhật phiên bản", "Phiên bản mới có thêm bàn Bầu cua và nhiều cải tiến nhỏ."},
    {103, "Hũ Tài xỉu", "Hũ Tài xỉu đã vượt 48 triệu Xu. Thử vận may ngay hôm nay!"},
    {102, "Mời bạn bè", "Mời bạn bè bằng mã giới thiệu để cùng nhận 20.000 Xu."},
    {101, "Thư cảm ơn", "Cảm ơn bạn đã đồng hành cùng Orvex."},
};
constexpr std::int64_t mailTime = 1'717'200'000;

struct MailBox {
    // A new box starts with these ids as read; 112 and 111 are left out, which makes them the
    // unread ones.
    std::set<std::int32_t> read{110, 109, 108, 107, 106, 105, 104, 103, 102, 101};
    // The mails are one constant table for all players, so deleting a mail just hides its id from
    // this player's list.
    std::set<std::int32_t> deleted;
};

/// The VIP levels: level, deposit, trade volume, first level-up gift, monthly reward, refund of live losses.
struct Level {
    int level;
    const char* deposit;
    std::int64_t volume;
    const char* firstTime;
    std::int64_t monthly;
    const char* refund;
};
// The profile answer further down quotes the third row's deposit and volume as the next level's
// needs, so the two must change together.
constexpr Level levels[] = {
    {1, "0", 0, "0", 0, "0%"},
    {2, "500000", 5'000'000, "50000", 20'000, "0.5%"},
    {3, "2000000", 20'000'000, "200000", 80'000, "1%"},
    {4, "10000000", 100'000'000, "1000000", 400'000, "1.5%"},
    {5, "50000000", 500'000'000, "5000000", 2'000'000, "2%"},
};

} // namespace

void addLobbyNews(Area& area) {
    // The boxes are made by `[]` the first time a player's id is looked up. Clearing the map on a
    // reset therefore gives each player the starting state again, with nothing deleted.
    auto boxes = std::make_shared<std::map<std::int64_t, MailBox>>();
    area.onReset([boxes] { boxes->clear(); });

    area.on(MSG_GET_MAIL_REQ, [boxes](const Message& request, Peer& peer) {
        if (!peer.player)
            return;
        MailBox& box = (*boxes)[peer.player->id];
        std::vector<const Mail*> kept;
        for (const Mail& mail : mails)
            if (!box.deleted.contains(mail.id))
                kept.push_back(&mail);
        // Rounds up over the mails that are left: 12 give 3 pages, 10 give 2 and none give 0.
        const int pages = int((kept.size() + mailsPerPage - 1) / mailsPerPage);
        // Pages count from 0 and a page past the end becomes the last one: when 12 mails shrink to
        // 9, a request for page 2 gets page 1. With no mail left, `max` keeps the upper bound at
        // 0, since `clamp` needs it not to be below the lower one.
        const int page =
            int(std::clamp<std::int64_t>(request.number(mGetMailREQ::TAG_PAGE), 0, std::max(0, pages - 1)));
        std::vector<std::vector<Value>> rows;
        // Page 2 of 12 mails starts at index 10 and stops with the list, after two mails.
        for (std::size_t i = std::size_t(page) * mailsPerPage;
             i < kept.size() && i < std::size_t(page + 1) * mailsPerPage; ++i) {
            const Mail& mail = *kept[i];
            // The status is 1 for a read mail. The time falls by 3'600 for each id below 112, so
            // mail 101 lies 39'600 before `mailTime`.
            rows.push_back({mail.id, mail.title, mail.content, 0, box.read.contains(mail.id) ? 1 : 0,
                            mailTime - 3'600 * (112 - mail.id), 30});
        }
        peer.reply(request,
                   {{mACKBaseParam::ERRCODE, 0},
                    {mGetMailACK::LIST_MAIL,
                     Value::table({"id", "title", "content", "sender", "status", "time", "expire"}, std::move(rows))},
                    {mGetMailACK::TAG_TOTAL_PAGE, pages}});
    });
    area.on(MSG_READ_MAIL_REQ, [boxes](const Message& request, Peer& peer) {
        // Nothing is sent back; the new status shows in the next list. Reading a mail twice
        // changes nothing, as the set holds an id once.
        if (peer.player)
            (*boxes)[peer.player->id].read.insert(std::int32_t(request.number(mReadMailREQ::ID)));
    });
    area.on(MSG_DELETE_MAIL_REQ, [boxes](const Message& request, Peer& peer) {
        // The next list is paged over the remaining mails, so those behind a deleted one move up.
        // An id that is no mail is stored but hides nothing.
        if (peer.player)
            (*boxes)[peer.player->id].deleted.insert(std::int32_t(request.number(mDeleteMailREQ::ID)));
    });

    // The pictures of the news bundle, by file name.
    area.get("/news/*", [&area](const WebRequest& request) {
        // Only what follows the last slash counts as the name; folders before it are dropped.
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        const auto news = Bundle::open(area.site().bundles / "news.bundle");
        const bool plain = !name.empty() && name.find("..") == std::string::npos;
        // `news` is tested before it is read through. A bundle that did not open, a name that is
        // empty or holds "..", and a read without a result all end in the same 404.
        auto bytes = news && plain ? news->read("pictures/" + name) : std::nullopt;
        if (!bytes)
            return WebAnswer::text(404, "no such picture");
        return WebAnswer::bytes(std::move(*bytes), "image/png");
    });

    area.on(MSG_LOAD_EVENT_REQ, [&area](const Message& request, Peer& peer) {
        const std::string pictures = area.site().web + "/news/";
        std::vector<std::vector<Value>> rows;
        for (const char* event : {"event1", "event2", "event3"})
            rows.push_back({pictures + event + ".png", area.site().web + "/events/" + event});
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mLoadEventACK::LIST_EVENT, Value::table({"image", "url"}, std::move(rows))}});
    });

    area.post("/api/v1/Public/GetBanner", [&area](const WebRequest&) {
        const std::string pictures = area.site().web + "/news/";
        nlohmann::json list = nlohmann::json::array();
        list.push_back({{"imageUrl", pictures + "banner1.png"},
                        {"redirectUrl", area.site().web + "/events/welcome"},
                        {"buttonUrl", nullptr},
                        {"imagePositionX", 0},
                        {"imagePositionY", 40},
                        {"buttonPositionX", 0},
                        {"buttonPositionY", -285}});
        list.push_back({{"imageUrl", pictures + "banner2.png"},
                        {"redirectUrl", ""},
                        {"buttonUrl", nullptr},
                        {"imagePositionX", 0},
                        {"imagePositionY", 40},
                        {"buttonPositionX", 0},
                        {"buttonPositionY", -285}});
        list.push_back({{"imageUrl", pictures + "banner3.png"},
                        {"redirectUrl", area.site().web + "/events/topup"},
                        {"buttonUrl", nullptr},
                        {"imagePositionX", 0},
                        {"imagePositionY", 40},
                        {"buttonPositionX", 0},
                        {"buttonPositionY", -285}});
        return WebAnswer::json({{"errorCode", 0}, {"data", list}});
    });

    area.post("/vip/api/v1/Main/GetLevelRules", [](const WebRequest& request) {
        const nlohmann::json body = request.json();
        // The test for an object comes first because `value` throws on any other kind of JSON.
        if (!body.is_object() || body.value("signature", "") != "sbox")
            return WebAnswer::json({{"errorCode", 1}, {"message", "Sai chữ ký"}});
        nlohmann::json list = nlohmann::json::array();
        // Some values as numbers and some as texts, as the service sends them.
        for (const Level& level : levels)
            list.push_back({{"level", level.level},
                            {"totalDepositRequired", level.deposit},
                            {"tradeVolumeRequired", level.volume},
                            {"firstTimeLevelUp", level.firstTime},
                            {"rewardMonthly", level.monthly},
                            {"liveLoseRefund", level.refund}});
        return WebAnswer::json({{"errorCode", 0}, {"data", list}});
    });

    area.post("/promotion/Main/GetProfile", [](const WebRequest& request) {
        const nlohmann::json body = request.json();
        // A body that is no object gives an empty stamp, and the test below then refuses before it
        // reaches `body.value`, which would throw.
        const std::string stamp = body.is_object() ? body.value("authTimestamp", "") : std::string();
        // The signature must be the MD5 text of the fixed key followed directly by the stamp of
        // the same request, so each stamp needs its own signature.
        if (stamp.empty() || body.value("signature", "") != MD5::ComputeHash("SandboxProfileKey1" + stamp))
            return WebAnswer::json({{"errorCode", 1}, {"message", "Sai chữ ký"}});
        // The figures are fixed and fit level 2 of `levels`: the volume of 7'350'000 lies between
        // 5'000'000 and 20'000'000, and the deposit of 800'000 between 500'000 and 2'000'000.
        return WebAnswer::json({{"errorCode", 0},
                                {"data",
                                 {{"current",
                                   {{"curLevel", 2},
                                    {"curTradeVolume", 7'350'000},
                                    {"nextTradeVolumeRequired", "20000000"},
                                    {"totalDeposit", 800'000},
                                    {"nextTotalDepositRequired", "2000000"}}}}}});
    });
}

} // namespace orvex::sandbox
