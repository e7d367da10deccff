/*
 * Sends two independent requests on every enable, one for the table of levels and one for the
 * player's own figures, and shows whichever answer comes first. Both go through `post`, which
 * reports a request that cannot be built and one that fails with the same dialog, and hands a good
 * body to the member passed as `read`. Levels end up as rows through executeInfos, while the
 * profile is written straight into four optional labels. An answer of an unexpected shape is
 * dropped without a dialog.
 */
#include "shell/news/BoxVip.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/values/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"

#include <charconv>
#include <chrono>
#include <functional>

namespace orvex {
namespace {

constexpr std::string_view maintenance = "vip/maintenance";
/// Ticks from 1 January of year 1 to 1970.
constexpr std::int64_t ticksAt1970 = 621'355'968'000'000'000;

/// A level's figure as the player reads it: a whole amount grouped by thousands, any other text as it came.
std::string shownFigure(const std::string& text) {
    std::int64_t amount = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text to count as an amount. "1500000" is grouped, while
    // "1.5%" stops at the point and is returned as it came, as are an empty text and a number too
    // large for 64 bits.
    const auto [stop, failure] = std::from_chars(text.data(), end, amount);
    return !text.empty() && failure == std::errc() && stop == end ? StringUtils::addDotMoney(amount) : text;
}

/// A whole amount, as a number or its decimal text; anything else 0.
std::int64_t asAmount(const Json& item, const char* key) {
    const auto found = item.find(key);
    return found == item.end() ? 0 : jsonInteger(*found).value_or(0);
}

/// Posts `body` to `url` for `owner`; a failure shows the maintenance dialog and calls `failed` when given, an
/// answer goes to `read`.
void post(BoxVip& owner, const std::string& url, const Json& body, void (BoxVip::*read)(std::string_view),
          const std::function<void()>& failed = {}) {
    HttpRequest request;
    try {
        // Building the request can throw before anything is sent. The callback below would then
        // never run, so this path has to show the dialog and call `failed` itself.
        request = SupportScripts::baseSendApi(url, toJsonText(body));
    } catch (const std::invalid_argument&) {
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText(maintenance));
        if (failed)
            failed();
        return;
    }
    // The callback holds `owner` by reference, which relies on the call being tied to that
    // component and not answering once it has stopped running. `failed` is copied, because the
    // caller's function object may be a temporary that is gone by then.
    SupportScripts::callApi(owner, std::move(request), [&owner, read, failed](const HttpCall& call) {
        if (!call.ok()) {
            TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText(maintenance));
            if (failed)
                failed();
            return;
        }
        (owner.*read)(call.body());
    });
}

} // namespace

void ItemVip::describe(Type<ItemVip>& type) {
    type.field("lbLevel", &ItemVip::lbLevel)
        .required()
        .field("totalDeposit", &ItemVip::totalDeposit)
        .required()
        .field("tradeVolume", &ItemVip::tradeVolume)
        .required()
        .field("firstTime", &ItemVip::firstTime)
        .required()
        .field("rewardMonthly", &ItemVip::rewardMonthly)
        .required()
        .field("liveLoseRefund", &ItemVip::liveLoseRefund)
        .required()
        .field("turretConditions", &ItemVip::turretConditions);
}
ORVEX_TYPE(ItemVip, RowItem);

void ItemVip::setInfo(VipInfo info) {
    BaseItem::setInfo(std::move(info));
    lbLevel->setText(_info._level);
    totalDeposit->setText(shownFigure(_info._totalDepositRequired));
    tradeVolume->setText(shownFigure(_info._tradeVolumeRequired));
    firstTime->setText(shownFigure(_info._firstTimeLevelUp));
    rewardMonthly->setText(shownFigure(_info._rewardMonthly));
    liveLoseRefund->setText(shownFigure(_info._liveLoseRefund));
    // This is the only label of the row that is not a required field, so it is the only one
    // tested.
    if (turretConditions)
        turretConditions->setText(shownFigure(_info._turretConditions));
}

void BoxVip::describe(Type<BoxVip>& type) {
    type.field("tradeVolum", &BoxVip::tradeVolum)
        .field("nextTradeVolume", &BoxVip::nextTradeVolume)
        .field("totalDep", &BoxVip::totalDep)
        .field("nextDep", &BoxVip::nextDep)
        .action("progressLoadVip", &BoxVip::progressLoadVip)
        .action("ProgressGetProfile", &BoxVip::ProgressGetProfile);
}
ORVEX_TYPE(BoxVip, ListBox);

std::string BoxVip::authTimestamp() {
    const auto since = services().clock->now().time_since_epoch();
    // The clock's epoch is taken as 1970. Nanoseconds divided by 100 give ticks, and the last term
    // moves them from UTC to local time: an offset of 7 hours is 25,200 s and adds 252,000,000,000
    // ticks.
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return std::to_string(ticks + ticksAt1970 + std::int64_t(localNow().offsetSeconds) * 10'000'000);
}

void BoxVip::onEnable() {
    BaseBox::onEnable();
    progressLoadVip();
    // The box shows the player's own standing beside the levels.
    ProgressGetProfile();
}

void BoxVip::progressLoadVip() {
    // The loading state goes on before the request, because `post` can fail at once and call the
    // function that switches it off. In the other order the box would stay in the loading state.
    setLoading(true);
    const Json body = {{"signature", clientSettings().vipLevelSignature}, {"authTimestamp", authTimestamp()}};
    post(*this, clientSettings().vipServiceUrl + "/api/v1/Main/GetLevelRules", body, &BoxVip::executeListVip,
         [this] { setLoading(false); });
}

void BoxVip::ProgressGetProfile() {
    // The stamp is taken once and used both in the hash and in the body. A second call to
    // authTimestamp could return a later time, and the signature would no longer belong to the
    // stamp sent with it.
    const std::string stamp = authTimestamp();
    const Json body = {{"signature", MD5::ComputeHash(clientSettings().profileSigningKey + stamp)},
                       {"authTimestamp", stamp}};
    // No failure function is passed, since this request has no loading state to end.
    post(*this, ConnectManager::Instance().url_promotion + "/Main/GetProfile", body, &BoxVip::executeProfile);
}

void BoxVip::executeListVip(std::string_view content) {
    // Whatever came, the wait is over: an answer that is no list leaves the empty state, not the loading text.
    setLoading(false);
    // Text that does not parse becomes a null value, which the object test below turns away, so
    // one return covers broken and misshapen answers.
    const auto answer = parseJson(content).value_or(Json());
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array())
        return;
    std::vector<VipInfo> levels;
    for (const Json& level : answer["data"]) {
        // An entry that is no object is skipped and the other levels still show.
        if (!level.is_object())
            continue;
        const std::string refund = jsonText(level, "liveLoseRefund");
        levels.push_back({jsonText(level, "level"), jsonText(level, "totalDepositRequired"),
                          jsonText(level, "tradeVolumeRequired"), jsonText(level, "firstTimeLevelUp"),
                          jsonText(level, "rewardMonthly"), refund, refund});
    }
    executeInfos(std::move(levels));
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
}

void BoxVip::executeProfile(std::string_view content) {
    const Json answer = parseJson(content).value_or(Json());
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object())
        return;
    const auto current = answer["data"].find("current");
    if (current == answer["data"].end() || !current->is_object())
        return;
    // A missing key or a value that is no whole amount shows as 0, so an accepted profile rewrites
    // every label present and leaves no older figure beside the new ones.
    const auto show = [&](const Ref<Label>& label, const char* key) {
        if (label)
            label->setText(StringUtils::addDotMoney(asAmount(*current, key)));
    };
    show(tradeVolum, "curTradeVolume");
    show(nextTradeVolume, "nextTradeVolumeRequired");
    show(totalDep, "totalDeposit");
    show(nextDep, "nextTotalDepositRequired");
}

} // namespace orvex
