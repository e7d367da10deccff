/*
 * Checks the money rules of the wallet, first as plain functions and then through the screens that
 * use them. The function tests pass figures and names in and compare the fee split or the refusal
 * text that comes back. The screen tests open a scene, type into its inputs, call the handlers
 * directly, and feed in server messages or finish recorded HTTP calls by hand, so the order of
 * request and answer is under the test's control. They then look at labels, at what was sent and
 * at UserInfo, the singleton through which the screens share balances, names and passwords.
 */
#include "shell/overlay/OverlayFixture.h"
#include "support/FakeHttp.h"

#include "engine/assets/FolderSource.h"
#include "engine/base/Log.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/settings/ClientSettings.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/session/MD5.h"
#include "net/session/UserInfo.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/EventOnDataItem.h"
#include "wallet/BoxGoogle2FA.h"
#include "wallet/account/LayerActive.h"
#include "wallet/account/LayerInfoScripts.h"
#include "wallet/safe/LayerBank.h"
#include "wallet/transfer/BoxDailyScripts.h"
#include "wallet/transfer/BoxTransferDaiLy.h"
#include "wallet/transfer/LayerHistoryTransfer.h"
#include "wallet/transfer/LayerTransferMoney.h"
#include "wallet/transfer/TransferRules.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

using testing::FakeHttp;
using testing::number;
using testing::server;
using testing::words;

// Largest signed 64-bit value, used to put sums and products right at the edge of overflow.
constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();

// --- The rules, as plain functions ---

TEST(TransferFeesRule, CutsEachFeeTowardZeroAndHasNoneForFiguresPast64Bits) {
    // The fees are whole percentages of the amount. The pair holds what the sender pays and then
    // what the receiver gets, and nullopt means the figures must be refused outright.
    struct Case {
        std::int64_t amount, taxSend, taxReceive;
        std::optional<std::pair<std::int64_t, std::int64_t>> totalAndReceived;
    };
    // In the first row 100,000 at 2 and 3 percent costs the sender 102,000 and gives the receiver
    // 97,000. At 150 percent the receiver's share would be -50,000, so it is held at 0. The row
    // built on most / 100 * 99 adds 1 percent to about 99 hundredths of the limit, which still
    // fits and must therefore be accepted.
    const Case cases[] = {
        {100'000, 2, 3, {{102'000, 97'000}}},
        {10'050, 1, 1, {{10'150, 9'950}}}, // 100.5 and 100.5, both cut
        {100'000, 0, 100, {{100'000, 0}}}, // a receiver's fee of all of it
        {100'000, 0, 150, {{100'000, 0}}}, // or more: nothing, never below 0
        {most / 2, 3, 0, std::nullopt},    // the product leaves 64 bits
        {most - 10, 1, 0, std::nullopt},   // the product fits only once divided: still refused
        {most / 100 * 99, 1, 0, {{most / 100 * 99 + most / 100 * 99 / 100, most / 100 * 99}}},
        {most, 0, 0, {{most, most}}},
        {most, 0, -1, std::nullopt}, // what the receiver gets leaves 64 bits
    };
    for (const Case& c : cases) {
        const std::optional<TransferFees> fees = transferFees(c.amount, c.taxSend, c.taxReceive);
        // ASSERT leaves the test on a mismatch, so whenever fees has a value below, the expected
        // pair has one too and may be dereferenced.
        ASSERT_EQ(fees.has_value(), c.totalAndReceived.has_value()) << c.amount << " at " << c.taxSend;
        if (fees) {
            EXPECT_EQ(fees->total, c.totalAndReceived->first) << c.amount;
            EXPECT_EQ(fees->received, c.totalAndReceived->second) << c.amount;
        }
    }
}

// The refusals are compared as displayed text, so the text tables must be loaded from the lobby
// assets first. loadTextTables reports through a string that is empty on success. EXPECT is used
// because ASSERT cannot be used in a constructor.
class TransferRefusals : public testing::OverlayFixture {
public:
    TransferRefusals() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        EXPECT_EQ(loadTextTables(assets()), "");
    }
};

TEST_F(TransferRefusals, EachCheckRefusesWithItsOwnText) {
    // Fills in the sender "Minh Anh" and a balance of 1,000,000, leaving receiver, total and limit
    // to each check. The default limit of -1 means no limit: 10,000 passes although it is greater
    // than -1.
    const auto player = [](std::string receiver, std::int64_t total, Decimal limit = Decimal(-1)) {
        return playerTransferRefusal({std::move(receiver), "Minh Anh", total, limit, 1'000'000});
    };
    // "Lan Hu" has 6 characters and the next name 25, so both ends of the allowed range are
    // accepted; the two after them, with 5 and 26, fall just outside.
    EXPECT_EQ(player("Lan Hu", 10'000), std::nullopt);
    EXPECT_EQ(player(std::string(25, 'a'), 10'000), std::nullopt);
    EXPECT_EQ(player("Lan H", 10'000), "Tên người nhận phải từ 6 tới 25 ký tự");
    EXPECT_EQ(player(std::string(26, 'a'), 10'000), "Tên người nhận phải từ 6 tới 25 ký tự");
    // The comparison with the sender's own name ignores case, otherwise "MINH ANH" would pass as
    // somebody other than "Minh Anh".
    EXPECT_EQ(player("MINH ANH", 10'000), "Bạn không thể tự chuyển cho chính mình");
    // Zero and -5,000 are both multiples of 1,000 and below the balance, so neither of those
    // checks would stop them; the sign needs a check of its own.
    EXPECT_EQ(player("Lan Huong", 0), "Số Xu không hợp lệ.") << "nothing of 0 or less is sent";
    EXPECT_EQ(player("Lan Huong", -5'000), "Số Xu không hợp lệ.");
    EXPECT_EQ(player("Lan Huong", 10'100), "Số Xu chuyển phải chia hết cho 1.000");
    // This total breaks both the limit and the 1,000,000 balance. The limit's text is expected,
    // which fixes the order of the two checks.
    EXPECT_EQ(player("Lan Huong", 5'001'000, Decimal(5'000'000)), "Số Xu không hợp lệ hoặc lớn hơn 5.000.000 Xu");
    EXPECT_EQ(player("Lan Huong", 1'001'000), "Xu của bạn không đủ để thực hiện giao diện này.");

    // The arguments are the amount, the total with fees, and the balance. 999 is under the minimum
    // and also no multiple of 1,000; the minimum is reported first.
    EXPECT_EQ(agentTransferRefusal(999, 999, 10'000), "Số Xu không hợp lệ hoặc ít hơn 1.000 Xu");
    EXPECT_EQ(agentTransferRefusal(0, 0, 10'000), "Số Xu không hợp lệ hoặc ít hơn 1.000 Xu");
    EXPECT_EQ(agentTransferRefusal(1'500, 1'500, 10'000), "Số Xu chuyển phải chia hết cho 1.000");
    // The balance is held against the total and not the amount: 9,000 alone would be covered by
    // 9,000, but 9,090 is not.
    EXPECT_EQ(agentTransferRefusal(9'000, 9'090, 9'000), "Xu của bạn không đủ để thực hiện giao diện này.");
    // Sending exactly the minimum, and exactly the whole balance, is allowed.
    EXPECT_EQ(agentTransferRefusal(1'000, 1'000, 1'000), std::nullopt);

    EXPECT_EQ(safePutRefusal(1'500, 10'000), "Số Xu gửi phải chia hết cho 1.000");
    EXPECT_EQ(safeTakeRefusal(1'500, 10'000), "Số Xu rút phải chia hết cho 1.000");
    EXPECT_EQ(safeTakeRefusal(999, 10'000), "Số Xu không hợp lệ hoặc ít hơn 1.000 Xu");
    // Putting in and taking out share the amount checks but name different balances, the player's
    // own or the safe's, when there is too little. An amount equal to the balance is accepted, as
    // the last line shows.
    EXPECT_EQ(safePutRefusal(50'000'000, 40'000'000), "Xu của bạn không đủ để gửi vào két.");
    EXPECT_EQ(safeTakeRefusal(50'000'000, 40'000'000), "Xu trong két của bạn không đủ để rút.");
    EXPECT_EQ(safePutRefusal(50'000'000, 50'000'000), std::nullopt);
}

// The level shown is one below the stored one and does not drop under 0. A phone number may
// contain spaces and dots, which are removed, and one leading plus, which is kept. Letters, other
// signs, a plus further in, or a text without digits give no address at all, rather than one made
// of the digits that remain.
TEST(AgentRules, TheLevelShownAndTheAddressDialled) {
    EXPECT_EQ(agentLevelShown(2), 1);
    EXPECT_EQ(agentLevelShown(3), 2);
    EXPECT_EQ(agentLevelShown(-1), 0);
    EXPECT_EQ(dialAddress("0901 234 567"), "tel://0901234567");
    EXPECT_EQ(dialAddress("0904.567.890"), "tel://0904567890");
    EXPECT_EQ(dialAddress("+84903456789"), "tel://+84903456789");
    for (const char* refused : {"", "   ", "Zalo: 0901", "0901;rm", "https://x.example/0901", "09+01", "+"})
        EXPECT_EQ(dialAddress(refused), std::nullopt) << refused;
}

// --- The screens over the overlay, the server and the gateway answered by hand ---

class WalletScreens : public TransferRefusals {
public:
    // Installs the fake HTTP service and keeps a reference to it, so tests can read requests and
    // finish them by hand. ConnectManager and UserInfo are singletons, so addresses, name and
    // balances are set here for each test before a screen opens. Money and MoneyQueue start equal.
    WalletScreens() : http(services().http.install<FakeHttp>()) {
        ConnectManager& connect = ConnectManager::Instance();
        connect.url_3rd_master_connect = "https://127.0.0.1:9/gateway";
        connect.api_get_withdraw_condition = "/api/GetWithdrawCondition";
        connect.url_live_casino = "https://127.0.0.1:9/providers";
        connect.url_api = "https://127.0.0.1:9/api";
        UserInfo& user = UserInfo::Instance();
        user.setToken3rd("token-7");
        user.setFullname("Minh Anh");
        user.setMoney(1'000'000);
        user.setMoneyQueue(1'000'000);
    }

    // Adds the scene to the world and runs frames before returning, so a test that needs values in
    // UserInfo at opening must set them before this call.
    Node& open(std::string_view templateName) {
        Node& root = world().addRoot(makeScene(templateName));
        frames();
        return root;
    }
    // Fetches a component from the node at the path, or from the root itself when the path is
    // empty.
    template <class T>
    T& on(Node& root, std::string_view path = "") {
        Node* node = path.empty() ? &root : root.find(path);
        EXPECT_TRUE(node) << path;
        return *node->get<T>();
    }
    // Runs frames after the change, so that what the screen does in answer to new text has
    // happened before the next step.
    static void typeIn(Node& root, std::string_view path, std::string text) {
        root.find(path)->get<Input>()->setValue(std::move(text));
        frames();
    }
    // Gathers sent messages of one type in sending order: back() is the latest. Nothing is cleared
    // between calls, so the counts cover the whole test so far.
    [[nodiscard]] std::vector<KxMessagePtr> sentOf(std::uint16_t type) const {
        std::vector<KxMessagePtr> found;
        for (const KxMessagePtr& message : fakeServer.sent())
            if (message && message->msgType() == type)
                found.push_back(message);
        return found;
    }
    static std::string label(Node& root, std::string_view path) { return root.find(path)->get<Label>()->text(); }

    FakeHttp& http;
};

// Builds a successful fee answer: field 0 is the result, 6 the sender's percentage and 7 the
// receiver's. It names no receiver, so a screen cannot tell from the answer alone whose fees these
// are.
KxMessagePtr config(std::int64_t taxSend, std::int64_t taxReceive) {
    return server(MSG_LOAD_TRANSFER_CONFIG_ACK, {{0, number(0)}, {6, number(taxSend)}, {7, number(taxReceive)}});
}

// The receiver is changed while the name check is still open. The late answers must neither
// overwrite the new name nor lend it their fees, and paying must wait until the new receiver's own
// fees are known.
TEST_F(WalletScreens, ALateNameCheckOrFeesForAReceiverSinceChangedAreDropped) {
    Node& screen = open("wallet/transfer");
    typeIn(screen, "left/name", "bao tram");
    on<LayerTransferMoney>(screen).OnCheckReceiver();
    typeIn(screen, "left/name", "hoang long");
    // The answers for the first name come after the second was typed.
    arrives(server(MSG_VALIDATE_FULLNAME_ACK, {{0, number(0)}, {2, words("Bảo Trâm")}, {3, number(0)}}));
    arrives(config(1, 2));
    EXPECT_EQ(screen.find("left/name")->get<Input>()->value(), "hoang long");
    typeIn(screen, "left/amount", "100000");
    // With the dropped 1 percent this would read 101.000; the bare amount shows that no fee is
    // applied yet.
    EXPECT_EQ(label(screen, "right/send/value"), "100.000 Xu") << "the first receiver's fees are not this one's";
    typeIn(screen, "code/input", "123457");
    on<LayerTransferMoney>(screen).ProgressTransferMoney();
    EXPECT_TRUE(sentOf(MSG_TRANSFER_MONEY_REQ).empty()) << "nothing goes before this receiver's fees";
    // The attempt to pay without fees asks for them instead, and the latest request carries the
    // new receiver in field 1.
    ASSERT_FALSE(sentOf(MSG_LOAD_TRANSFER_CONFIG_REQ).empty());
    EXPECT_EQ(ConnectSupoort::textOf(sentOf(MSG_LOAD_TRANSFER_CONFIG_REQ).back()->getAt(FieldTag::at(1))),
              "hoang long");

    // Its own answers, in order.
    arrives(server(MSG_VALIDATE_FULLNAME_ACK, {{0, number(0)}, {2, words("Hoàng Long")}, {3, number(0)}}));
    // The same fees arriving twice do not add up: 100,000 plus 2 percent stays 102,000.
    arrives(config(2, 0));
    arrives(config(2, 0));
    EXPECT_EQ(label(screen, "right/send/value"), "102.000 Xu");
    on<LayerTransferMoney>(screen).ProgressTransferMoney();
    on<LayerTransferMoney>(screen).ProgressTransferMoney();
    const std::vector<KxMessagePtr> transfers = sentOf(MSG_TRANSFER_MONEY_REQ);
    ASSERT_EQ(transfers.size(), 1u) << "a double tap pays once";
    // The message carries the total including the sender's fee, not the 100,000 that was typed.
    EXPECT_EQ(ConnectSupoort::getLong(transfers[0]->getAt(mTransferMoneyREQ::MONEY)), 102'000);
    EXPECT_TRUE(dialog().inProgress()) << "the wait dialog covers the form";

    arrives(server(MSG_TRANSFER_MONEY_ACK,
                   {{0, number(mTransferMoneyErr::MAX_TODAY_TRANSFER)}, {1, words("Quá hạn mức.")}}));
    EXPECT_EQ(message(), "Quá hạn mức.") << "a refusal never reads as a success";
    EXPECT_EQ(screen.find("code/input")->get<Input>()->value(), "123457") << "the form keeps its contents";
}

TEST_F(WalletScreens, AnAmountPast64BitsOrOfNothingShowsNoFeesAndSendsNothing) {
    Node& screen = open("wallet/transfer");
    typeIn(screen, "left/name", "bao tram");
    on<LayerTransferMoney>(screen).OnCheckReceiver();
    arrives(server(MSG_VALIDATE_FULLNAME_ACK, {{0, number(0)}, {2, words("Bảo Trâm")}, {3, number(0)}}));
    arrives(config(3, 0));
    typeIn(screen, "code/input", "123457");
    // A balance this large keeps a shortage of money from being the reason that nothing is sent.
    UserInfo::Instance().setMoney(most);
    // Fits in 64 bits, but not once multiplied by the fee.
    typeIn(screen, "left/amount", std::to_string(most / 2));
    EXPECT_EQ(label(screen, "right/send/value"), "Số Xu không hợp lệ.");
    on<LayerTransferMoney>(screen).ProgressTransferMoney();
    typeIn(screen, "left/amount", "0");
    on<LayerTransferMoney>(screen).ProgressTransferMoney();
    EXPECT_TRUE(sentOf(MSG_TRANSFER_MONEY_REQ).empty());
}

// The first agent's fees arrive before the panel is shown again for the second. They have to be
// forgotten at that point, and a transfer has to wait for the second agent's answer.
TEST_F(WalletScreens, AnAgentTransferWaitsForThatAgentsFeesAndPaysOnceOnADoubleTap) {
    UserInfo::Instance().setIsEnablePIN(1);
    Node& list = open("wallet/agents");
    BoxTransferDaiLy& panel = on<BoxTransferDaiLy>(list, "send");
    const auto agent = [](std::string nickname) {
        DaiLyInfo info;
        info.strNickName = std::move(nickname);
        info.nLevel = 2;
        return std::make_unique<DataItem>(std::any(info));
    };
    // Both items are owned here for the whole test body, as the panel is handed no more than a Ref
    // to each.
    const auto first = agent("DaiLyMot"), second = agent("DaiLyHai");
    panel.showBox(Ref<DataItem>(first.get()));
    frames();
    arrives(config(0, 50));
    panel.showBox(Ref<DataItem>(second.get()));
    frames();
    typeIn(list, "send/amount", "100000");
    // The first agent's 50 percent would leave 50.000 here. Once the second agent's 1 percent
    // arrives, the receiver's share becomes 99.000.
    EXPECT_EQ(label(list, "send/receive/value"), "100.000 Xu") << "the other agent's fee is not this one's";
    typeIn(list, "send/code", "246810");
    panel.OnProgressTransferDaily();
    EXPECT_TRUE(sentOf(MSG_TRANSFER_MONEY_REQ).empty());
    arrives(config(0, 1));
    EXPECT_EQ(label(list, "send/receive/value"), "99.000 Xu");
    panel.OnProgressTransferDaily();
    panel.OnProgressTransferDaily();
    const std::vector<KxMessagePtr> transfers = sentOf(MSG_TRANSFER_MONEY_REQ);
    ASSERT_EQ(transfers.size(), 1u);
    // The typed code travels as its MD5 hash, not as plain text.
    EXPECT_EQ(ConnectSupoort::getString(transfers[0]->getAt(mTransferMoneyREQ::TAG_OTP)), MD5::ComputeHash("246810"));
    EXPECT_FALSE(ConnectSupoort::numberOf(transfers[0]->getAt(mTransferMoneyREQ::TAG_TYPE_OTP)))
        << "no code kind goes to an agent";
    EXPECT_TRUE(dialog().inProgress());
    arrives(server(MSG_TRANSFER_MONEY_ACK, {{0, number(0)}}));
    panel.OnProgressTransferDaily();
    // The count is cumulative, so 1 means this third call added nothing.
    EXPECT_EQ(sentOf(MSG_TRANSFER_MONEY_REQ).size(), 1u) << "the form was emptied: the next transfer is typed anew";
}

TEST_F(WalletScreens, TheSafeKeepsItsShownValueOnARefusalAndTakesTheServersBalance) {
    UserInfo::Instance().setMoneyFreezy(300'000);
    Node& box = open("wallet/safeBox");
    EXPECT_EQ(box.find("put/amount")->get<Input>()->hint(), "Nhập số Xu gửi");
    EXPECT_EQ(box.find("take/amount")->get<Input>()->hint(), "Nhập số Xu rút");
    // Field 0 is not 0, so the answer is a refusal, and the 0 in field 2 must not replace the
    // 300,000 already held.
    arrives(server(MSG_GET_SAFE_INFO_ACK, {{0, number(1)}, {2, number(0)}}));
    EXPECT_EQ(UserInfo::Instance().MoneyFreezy(), 300'000) << "a refused answer says nothing of the safe";
    EXPECT_EQ(label(box, "put/balances/frozen"), "300.000 Xu");

    LayerBank& put = on<LayerBank>(box, "put");
    // Each press of the chip adds 100,000 to the amount, so two presses give 200.000, written with
    // the thousands separator.
    box.find("put/chips/c0")->get<SicboBtnNumber>()->onExecuteFirst();
    box.find("put/chips/c0")->get<SicboBtnNumber>()->onExecuteFirst();
    EXPECT_EQ(box.find("put/amount")->get<Input>()->value(), "200.000");
    put.ProgressPutMoney();
    put.ProgressPutMoney();
    ASSERT_EQ(sentOf(MSG_SAFE_PUT_MONEY_REQ).size(), 1u);
    // A game's result holds the shown balance meanwhile; the queue takes the server's figure, not a sum made here.
    UserInfo::Instance().setMoneyQueue(5'000'000);
    arrives(server(MSG_SAFE_PUT_MONEY_ACK,
                   {{0, number(0)}, {2, number(200'000)}, {3, number(800'000)}, {4, number(500'000)}}));
    // Taking 200,000 from the queue's 5,000,000 would give 4,800,000. Finding 800,000 proves that
    // the figure in field 3 was used. Field 4 sets the safe in the same way.
    EXPECT_EQ(UserInfo::Instance().MoneyQueue(), 800'000);
    EXPECT_EQ(UserInfo::Instance().Money(), 800'000);
    EXPECT_EQ(UserInfo::Instance().MoneyFreezy(), 500'000);
    EXPECT_EQ(message(), "Bạn đã gửi thành công 200.000 Xu vào két.");
}

TEST_F(WalletScreens, AHistoryRowWithoutAnIdIsNeverDeletedAndAChangedPasswordSignsDeletions) {
    UserInfo::Instance().setPasswordNew("Matkhau9");
    Node& history = open("wallet/transferHistory");
    LayerHistoryTransfer& list = on<LayerHistoryTransfer>(history);
    // Opening the history sends one request of its own, the baseline for the counts below.
    ASSERT_EQ(http.sent.size(), 1u);
    list.deleteFieldID("");
    list.deleteFieldID("abc");
    EXPECT_EQ(http.sent.size(), 1u) << "a deletion without an id would clear the whole list";

    Node& profile = open("wallet/profile");
    on<LayerInfoScripts>(profile).OnOpenChangePass();
    frames();
    typeIn(profile, "changePass/old", "Matkhau9");
    typeIn(profile, "changePass/new", "Matkhau10");
    typeIn(profile, "changePass/repeat", "Matkhau10");
    on<BoxChangePass>(profile, "changePass").ProgressChangePass();
    // The password change goes out as a server message and not over HTTP, so it leaves the HTTP
    // count at 1. UserInfo holds the new password once the server has confirmed it.
    ASSERT_EQ(sentOf(MSG_CHANGE_PASSWORD_REQ).size(), 1u);
    EXPECT_EQ(ConnectSupoort::getString(sentOf(MSG_CHANGE_PASSWORD_REQ)[0]->getAt(mChangePasswordREQ::NEWPASS)),
              "Matkhau10");
    arrives(server(MSG_CHANGE_PASSWORD_ACK, {{0, number(0)}}));
    EXPECT_EQ(UserInfo::Instance().PasswordNew(), "Matkhau10");

    // The history screen was opened under the old password. The deletion must read the password
    // when it is made, or its hash would still be built from the old one.
    list.deleteFieldID("9001");
    ASSERT_EQ(http.sent.size(), 2u);
    const nlohmann::json body = http.body(1);
    // The id is passed in as text but goes out as a JSON number, which is why "abc" could not be
    // sent above.
    EXPECT_EQ(body["id"], 9001);
    EXPECT_EQ(body["password"], MD5::ComputeHash("Matkhau10" + clientSettings().historyDeleteSalt));
}

// The label is read straight after each setter without running frames, so it has to follow the
// change of balance at once, and a change of gold must leave it alone.
TEST_F(WalletScreens, TheProfilesBalanceFollowsTheBalanceAndNotTheGold) {
    Node& profile = open("wallet/profile");
    EXPECT_EQ(label(profile, "info/coin/value"), "1.000.000");
    UserInfo::Instance().setGold(77);
    EXPECT_EQ(label(profile, "info/coin/value"), "1.000.000");
    UserInfo::Instance().setMoney(1'200'000);
    EXPECT_EQ(label(profile, "info/coin/value"), "1.200.000");
}

TEST_F(WalletScreens, VerificationCountsOnWhileShutConfirmsTheContactSentAndSaysATransportFailure) {
    UserInfo::Instance().setPhoneNumber("");
    Node& profile = open("wallet/profile");
    on<LayerInfoScripts>(profile).OnOpenActive();
    frames();
    LayerActive& active = on<LayerActive>(profile, "active");
    typeIn(profile, "active/contact", "0912345678");
    active.OnActiveAccount();
    ASSERT_EQ(http.sent.size(), 1u);
    // A successful answer starts the pause before another code can be requested, and the button's
    // label counts it down.
    http.calls[0]->finish(200, R"({"errorCode": 0})");
    frames();
    EXPECT_EQ(label(profile, "active/send/label"), "Thử lại (59)");
    // The contact typed since is not the one the code went to.
    typeIn(profile, "active/contact", "0999999999");
    active.OnConfirmOTP();
    EXPECT_EQ(http.sent.size(), 1u) << "an empty code is refused";
    // The code is read from the dialog on top, which the refused empty try has left open for
    // another attempt.
    top().node().find("dialog/box/body/info/text1")->get<Input>()->setValue("314159");
    active.OnConfirmOTP();
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(http.body(1)["phoneNumber"], "0912345678") << "the code goes with the number it was sent to";
    EXPECT_EQ(http.body(1)["code"], "314159");
    http.calls[1]->finish(200, R"({"errorCode": 0})");
    frames();
    // The number stored after confirmation is also the one the code was sent to, not the
    // 0999999999 now in the field.
    EXPECT_EQ(UserInfo::Instance().PhoneNumber(), "0912345678");

    profile.find("active")->setActive(false);
    // Waits longer than the 59 still shown, with the screen inactive. A countdown that moved on
    // only while active would still block sending afterwards.
    wait(61);
    profile.find("active")->setActive(true);
    frames();
    EXPECT_EQ(label(profile, "active/send/label"), "Kích Hoạt") << "the pause ended while the screen was shut";
    active.OnChangeType(LayerActive::EMAIL);
    typeIn(profile, "active/contact", "an@example.org");
    active.OnActiveAccount();
    ASSERT_EQ(http.sent.size(), 3u) << "and sending works again";
    // Status 0 with an empty body and an error text stands for a request that got no HTTP answer,
    // unlike a reply with an errorCode.
    http.calls[2]->finish(0, "", "connection refused");
    frames();
    EXPECT_EQ(message(), "Hệ thống đang bảo trì. Vui lòng thử lại sau") << "a transport failure is said";
}

TEST_F(WalletScreens, TheTwoFactorPicturesAddressNeverReachesTheLog) {
    // Declared before the subscription, so it is destroyed after it and the capturing callback
    // cannot write to a dead vector.
    std::vector<std::string> logged;
    const Subscription capture = captureLog([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    ConnectManager::Instance().api_active_google_authen = "/api/ActiveGoogleAuthen";
    UserInfo::Instance().setIsActiveGG2FA(0);
    world().addRoot(makeScene("wallet/google2fa"));
    frames();
    ASSERT_EQ(http.sent.size(), 1u);
    http.calls[0]->finish(200,
                          R"({"errorCode": 0, "data": {"qrCodeSetupImageUrl": "http://127.0.0.1:9/qr/?data=SECRETKEY7",
                                                           "account": "Orvex:an", "manualEntryKey": "SECRETKEY7"}})");
    frames();
    ASSERT_EQ(http.sent.size(), 2u);
    // The picture's address contains the key, and the error text repeats that address. Logging
    // either the request or the error unaltered would therefore put the key in the log.
    http.calls[1]->finish(0, "", "could not reach " + http.sent[1].url);
    frames();
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("SECRETKEY7"), std::string::npos) << line;
}

TEST_F(WalletScreens, ATwoFactorChangeSetsTheStateItAskedForRatherThanFlippingIt) {
    ConnectManager& connect = ConnectManager::Instance();
    connect.api_active_google_authen = "/api/ActiveGoogleAuthen";
    connect.api_verify_google_authen = "/api/VerifyGoogleAuthen";
    UserInfo::Instance().setIsActiveGG2FA(0);
    Node& root = world().addRoot(makeScene("wallet/google2fa"));
    frames();
    BoxGoogle2FA& box = *root.get<BoxGoogle2FA>();
    box.inputCode->setValue("587708");
    box.OnActiveGG2FA();
    // Opening the screen sent the first request and the change sent the second. The first is left
    // unanswered, so the change does not depend on it.
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(http.sent[1].url, "https://127.0.0.1:9/gateway/api/VerifyGoogleAuthen");
    // Another success turned them on meanwhile: this one asked for on, and on they stay.
    UserInfo::Instance().setIsActiveGG2FA(1);
    http.calls[1]->finish(200, R"({"errorCode": 0})");
    frames();
    // Flipping the current state on success would turn 1 back into 0 here.
    EXPECT_EQ(UserInfo::Instance().IsActiveGG2FA(), 1);
}

} // namespace
} // namespace orvex
