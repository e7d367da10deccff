// The wallet: the deposit and withdraw rates, the payment service (invented banks, deposit orders that point at a
// payment page of the sandbox, the saved bank account, the signed transfer details, the two histories), the
// provider gateway's withdraw conditions and two-factor codes, a QR picture that holds no address, phone cards and
// the pack list. Money moves in the account store; nothing here resembles a real bank, wallet or address.
//
// Two-factor codes come from no authenticator: the sandbox prints each account's code with its setup, and the code
// stays the same for that account, so that a journey can type it.
#include "engine/base/Log.h"
#include "net/ids/MainMessages.h"
#include "net/session/MD5.h"
#include "sandbox/Area.h"
#include "sandbox/Players.h"
#include "sandbox/areas/Areas.h"

#include <fmt/format.h>

#include <array>
#include <memory>

namespace orvex::sandbox {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view paymentPath = "/payment";
constexpr std::string_view gatewayPath = "/gateway";
// The same path serves as the route of the picture and as part of the setup picture's address, so
// both change together.
constexpr std::string_view qrPath = "/qr/v1/create-qr-code/";
/// The in-payment signing key of the sandbox's client settings.
constexpr std::string_view paymentKey = "SandboxPayKey016";

// A withdrawal's bank code is not looked up in this list. The demo account's saved bank names its
// entry by code, "NHSL", so renaming that code means changing openBooks too.
struct Bank {
    const char* code;
    const char* name;
};
constexpr Bank banks[] = {
    {"NHAD", "Ngân hàng Ánh Dương"},   {"NHSL", "Ngân hàng Sông Lam"}, {"NHPM", "Ngân hàng Phú Mỹ"},
    {"NHTC", "Ngân hàng Trường Châu"}, {"NHBV", "Ngân hàng Bến Vân"},
};

/// The USDT rates the sandbox knows, by id; the first is the one it quotes. A journey may announce the second.
struct UsdtRate {
    // The client sends this id back with a crypto withdrawal, and the handler looks the rate up by
    // it.
    const char* id;
    // Xu charged for one USDT. The rate replies write the first rate out again as the text
    // "25400", so a change here must be made there as well.
    std::int64_t xu;
};
constexpr UsdtRate usdtRates[] = {{"usdt-1", 25'400}, {"usdt-2", 25'650}};

/// Phone cards: the telco, the face value and the Xu it gives.
struct Card {
    const char* telco;
    std::int64_t face;
};
// These pairs are both the list the client is shown and the check on a card it sends in: a face
// value counts only together with its telco. 300'000 is taken for VMS but refused for VTT.
constexpr Card cards[] = {{"VTT", 10'000},  {"VTT", 20'000},  {"VTT", 50'000},  {"VTT", 100'000},
                          {"VTT", 200'000}, {"VTT", 500'000}, {"VNP", 20'000},  {"VNP", 50'000},
                          {"VNP", 100'000}, {"VMS", 50'000},  {"VMS", 100'000}, {"VMS", 300'000}};

// Gives 85 % of the face value in whole Xu, so 10'000 becomes 8'500. The multiplication comes
// first because 85 / 100 alone would be 0 in integers.
std::int64_t cardXu(std::int64_t face) {
    return face * 85 / 100;
}

struct Pack {
    const char* code;
    std::int64_t vnd;
    std::int64_t xu;
};
// The packs are sent in this order, which is not sorted by price.
constexpr Pack packs[] = {{"orvex.pack.50k", 50'000, 52'000},     {"orvex.pack.10k", 10'000, 10'000},
                          {"orvex.pack.200k", 200'000, 215'000},  {"orvex.pack.20k", 20'000, 20'500},
                          {"orvex.pack.500k", 500'000, 550'000},  {"orvex.pack.1m", 1'000'000, 1'120'000},
                          {"orvex.pack.2m", 2'000'000, 2'300'000}};

/// A bank account that withdrawals go to.
struct BankAccount {
    // Both places that fill this do so by position, as code, holder, number. Reordering the fields
    // would silently swap them, since all three are strings.
    std::string code, holder, number;
};

/// What the sandbox remembers of the wallet for one run.
struct Ledger {
    // Each row's "amount" is the whole cost in Xu, fee included, also for crypto. The withdraw
    // condition sums that field.
    std::map<std::int64_t, std::vector<Json>> withdrawals; ///< by player id, newest first
    /// The saved account by player id: the demo account's is known, others save the first one they withdraw to.
    std::map<std::int64_t, BankAccount> savedAccounts;
    // Number of the last deposit order. It is raised before use, so the first order after a reset
    // is ORD000001.
    std::int64_t orders = 0;
};

} // namespace

/// The two-factor key of an account: 16 letters and digits of base 32, drawn from its name.
std::string twoFactorKey(const Player& player) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::uint64_t hash = 1469598103934665603ull;
    // The key depends on nothing but the username, so it comes out the same on every call and in
    // every run, and needs no storage.
    for (const char c : "orvex-2fa:" + player.username)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    std::string key;
    // Each turn takes the top five bits as an index from 0 to 31, which fits the 32 letters
    // exactly, then steps the value on. The unsigned arithmetic wraps, as the mixing needs.
    for (int i = 0; i < 16; ++i, hash = hash * 6364136223846793005ull + 1442695040888963407ull)
        key += alphabet[(hash >> 59) & 31];
    return key;
}

/// The code that the account's authenticator would show: six digits of its key.
std::string twoFactorCode(const Player& player) {
    std::uint64_t hash = 14695981039346656037ull;
    // The code is worked out from the key, not from the name directly, so a change to how keys are
    // drawn changes the codes as well.
    for (const char c : twoFactorKey(player))
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    // The remainder is padded to six digits, so 42 gives "000042". Callers compare the code as
    // text, and the leading zeros count.
    return fmt::format("{:06}", hash % 1'000'000);
}

namespace {

// Builds the common answer of the web services: a code, 0 for success, a message and perhaps data.
// With null data the "data" field is left out altogether, so a caller that must send an explicit
// null builds its answer itself.
WebAnswer envelope(std::int64_t code, std::string_view message, Json data = nullptr) {
    Json body{{"errorCode", code}, {"errorMessage", message}};
    if (!data.is_null())
        body["data"] = std::move(data);
    return WebAnswer::json(body);
}

/// A time of the sandbox's calendar: the run starts on 29 December 2026 at 09:00.
std::string stamp(double seconds) {
    // Counts seconds from midnight of the 29th, so 0 gives 09:00:00 that day, and 54'000 seconds
    // (15 hours) make 86'400 in total, which is the 30th at 00:00:00.
    const auto total = std::int64_t(seconds) + 9 * 3600;
    return fmt::format("2026-12-{:02}T{:02}:{:02}:{:02}", 29 + total / 86400, total / 3600 % 24, total / 60 % 60,
                       total % 60);
}

// Builds the same thirteen rows on every call, with codes falling from NAP-24100 to NAP-24088.
// Deposit orders add nothing to them.
std::vector<Json> depositRows() {
    std::vector<Json> rows;
    constexpr std::array methods{"Ngân hàng", "Ví MoMo", "USDT"};
    for (int i = 0; i < 13; ++i) {
        const std::string method = methods[std::size_t(i % 3)];
        const bool usdt = method == "USDT";
        // USDT rows hold small amounts in USDT, the others amounts in the hundred thousands: row 0
        // is 100'000 and row 2 is 22.
        const std::int64_t amount = usdt ? 20 + i : 100'000 * (i + 1);
        Json row{{"code", fmt::format("NAP-{:05}", 24'100 - i)},
                 {"timeCreated", fmt::format("2026-12-{:02}T{:02}:{:02}:00", 28 - i / 4, 8 + i, 5 * i % 60)},
                 {"amount", amount},
                 {"method", {{"name", method}}}};
        // Rows 3, 7 and 11 carry no wallet, so a reader of the history has to cope with the
        // field's absence.
        if (i % 4 != 3)
            row["wallet"] = {{"name", "Ví chính"}};
        // Row 5, a USDT row of 25, comes without a deposited amount, though it does have "amount".
        if (i != 5)
            row["depositAmount"] = amount;
        rows.push_back(std::move(row));
    }
    return rows;
}

// --- The QR picture: a grid of modules drawn from the address's hash, three corner marks, written as a PNG ---

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        // The cast to an unsigned byte matters: a negative char would be sign-extended and flip
        // the upper bits of the sum.
        crc ^= std::uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes the most significant byte first, the order that PNG uses for its lengths and checksums
// and that zlib uses for its closing checksum.
void put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xff);
}

void chunk(std::string& png, std::string_view type, const std::string& data) {
    // The length counts the data alone, while the checksum below covers the type and the data. An
    // empty chunk such as IEND therefore has length 0 but still a checksum.
    put32(png, std::uint32_t(data.size()));
    const std::string body = std::string(type) + data;
    png += body;
    put32(png, crc32(body));
}

/// A grey picture as PNG, its pixel rows kept in stored (uncompressed) deflate blocks.
std::string png(int width, int height, const std::vector<std::uint8_t>& pixels) {
    // Expects one byte per pixel, row after row, and at least width * height of them; the size is
    // not checked here.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // PNG wants a filter byte before every row; 0 means that the row is stored unfiltered.
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(pixels.data()) + std::size_t(y) * std::size_t(width),
                   std::size_t(width));
    }
    std::string zlib = "\x78\x01";
    // A stored block has a 16-bit length, hence at most 65'535 bytes each. The test for at == 0
    // lets an empty picture still get one final block, without which the stream would have no end.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        // The lowest bit marks the last block, and the zero bits above it say that the block is
        // stored. The header fills a whole byte because stored data starts on a byte boundary.
        zlib += char(at + length >= raw.size() ? 1 : 0);
        // The length goes low byte first, unlike put32, and is followed by its complement, which
        // decoders compare with it.
        zlib += char(length & 0xff);
        zlib += char(length >> 8);
        zlib += char(~length & 0xff);
        zlib += char((~length >> 8) & 0xff);
        zlib.append(raw, at, length);
        if (at + length >= raw.size())
            break;
    }
    // Adler-32 over the uncompressed rows, filter bytes included, as the zlib format demands at
    // its end. Reducing both sums at every step keeps them well within 32 bits.
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + std::uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, (b << 16) | a);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    // Eight bits per pixel, grey, then the standard compression, filter and no interlacing. The
    // explicit length of 5 is needed because the literal would otherwise end at its first zero
    // byte.
    header += std::string("\x08\x00\x00\x00\x00", 5);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib);
    chunk(out, "IEND", "");
    return out;
}

std::string qrPicture(std::string_view data) {
    constexpr int modules = 25, scale = 8, margin = 2;
    // 25 modules and a margin of 2 on both sides make 29, times 8 pixels gives 232. With filter
    // bytes the rows take 54'056 bytes, which fit into one stored block.
    constexpr int side = (modules + 2 * margin) * scale;
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : data)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    // Tells what a corner mark with its top left module at (cx, cy) puts on a module: -1 outside
    // its 7 by 7 square, 0 for light, 1 for dark.
    const auto mark = [](int x, int y, int cx, int cy) {
        const int dx = x - cx, dy = y - cy;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6)
            return -1;
        // Distance from the mark's centre, counted in square rings: 3 is the dark frame, 2 the
        // light gap, 0 and 1 the dark 3 by 3 core.
        const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
        return ring == 2 ? 0 : 1;
    };
    std::vector<std::uint8_t> pixels(std::size_t(side) * side, 255);
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            int dark = -1;
            // Three corners get a mark, the bottom right one none. The squares do not overlap, so
            // at most one of them sets the module.
            for (const auto& [cx, cy] : {std::pair{0, 0}, std::pair{modules - 7, 0}, std::pair{0, modules - 7}})
                if (const int m = mark(mx, my, cx, cy); m >= 0)
                    dark = m;
            if (dark < 0) {
                // Outside the marks a module depends on the hash and its own position, so equal
                // data gives an equal picture and different data will generally give another
                // pattern.
                std::uint64_t bit =
                    hash ^ (std::uint64_t(my) * 0x9e3779b97f4a7c15ull + std::uint64_t(mx) * 0xbf58476d1ce4e5b9ull);
                bit ^= bit >> 29;
                bit *= 0x94d049bb133111ebull;
                dark = int((bit >> 31) & 1);
            }
            if (!dark)
                continue;
            // Paints one dark module as an 8 by 8 square. The margin shifts module (0, 0) to pixel
            // (16, 16), and module 24 ends at pixel 215, which leaves 16 light pixels on the far
            // side.
            for (int y = 0; y < scale; ++y)
                for (int x = 0; x < scale; ++x)
                    pixels[std::size_t((my + margin) * scale + y) * side + std::size_t((mx + margin) * scale + x)] = 24;
        }
    return png(side, side, pixels);
}

} // namespace

// Registers the wallet's handlers, some for game messages and some for web requests. Those that
// need the ledger hold the same shared one, which thus outlives this function. The area is
// captured by reference and must outlive its handlers.
void addWallet(Area& area) {
    auto ledger = std::make_shared<Ledger>();
    const std::string payment(paymentPath);

    // --- Rates ---
    area.on(MSG_LOAD_CASH_IN_RATING_REQ, [](const Message& request, Peer& peer) {
        using T = mLoadCashInRatingACK;
        // Rates, factors and limits travel as text. The limits for the origin currency repeat the
        // 50'000 and 50'000'000 that RequestDeposit enforces, so both places must change together.
        peer.reply(
            request,
            {{mACKBaseParam::ERRCODE, 0},
             {T::PAYMENT_RATE_ORIGIN, "1"},
             {T::PAYMENT_RATE_CURRENCY,
              Value::table({"name", "id", "rate"}, {{"usdt", usdtRates[0].id, "25400"}, {"vnd", "vnd-1", "1"}})},
             {T::PAYMENT_RATE_METHOD,
              Value::table({"name", "factor"}, {{"bank", "1"}, {"momopay", "1"}, {"momo", "0.98"}, {"crypto", "1"}})},
             {T::MIN_ORIGIN_REQUIRED, "50000"},
             {T::MAX_ORIGIN_REQUIRED, "50000000"},
             {T::LIMIT_CURRENCY_REQUIRED, Value::table({"name", "min", "max"}, {{"usdt", "10", "2000"}})}});
    });
    area.on(MSG_LOAD_CASH_OUT_RATING_REQ, [](const Message& request, Peer& peer) {
        using T = mLoadCashOutRatingACK;
        // The factor 1.02 for bank and momo must agree with the 102 / 100 that the withdraw
        // handler charges; otherwise the client would show another cost than the one taken.
        peer.reply(
            request,
            {{mACKBaseParam::ERRCODE, 0},
             {T::PAYMENT_RATE_ORIGIN, "1"},
             {T::PAYMENT_RATE_CURRENCY, Value::table({"name", "id", "rate"}, {{"usdt", usdtRates[0].id, "25400"}})},
             {T::PAYMENT_RATE_METHOD,
              Value::table({"name", "factor"}, {{"bank", "1.02"}, {"momo", "1.02"}, {"crypto", "1"}})}});
    });

    // --- Deposits ---
    area.post(payment + "/api/RequestDeposit", [&area, ledger](const WebRequest& request) {
        const nlohmann::json body = request.json();
        if (!area.tokenOwner(body))
            return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
        const std::string type = body.value("type", "");
        if (type != "crypto" && type != "wangguan" && type != "bankcode" && type != "momopay")
            return envelope(10, "Kênh thanh toán không tồn tại.");
        // The type is checked before the value is read, so money sent as a string or a fraction is
        // refused with code 11.
        if (!body.contains("money") || !body["money"].is_number_integer() || body["money"].get<std::int64_t>() <= 0)
            return envelope(11, "Số tiền nạp không hợp lệ.");
        const std::int64_t money = body["money"].get<std::int64_t>();
        // The limits are in VND, so crypto, whose amount is in USDT, is exempt: 20 passes as
        // crypto and is refused for a bank.
        if (type != "crypto" && (money < 50'000 || money > 50'000'000))
            return envelope(12, "Số tiền nạp nằm ngoài hạn mức của kênh.");
        return envelope(
            0, "", fmt::format("{}{}/pay/ORD{:06}?amount={}", area.site().web, paymentPath, ++ledger->orders, money));
    });
    area.get(payment + "/pay/*", [](const WebRequest&) {
        return WebAnswer::text(200, "<html><body><h1>Trang thanh toán thử nghiệm</h1></body></html>");
    });
    area.get(std::string(qrPath), [](const WebRequest& request) {
        const auto data = request.query.find("data");
        if (data == request.query.end() || data->second.empty())
            return WebAnswer::text(400, "no data");
        return WebAnswer::bytes(qrPicture(data->second), "image/png");
    });

    // Makes the handler for either channel. The two differ just in the receiver fields they fill:
    // bank name and number, or phone name and number.
    const auto inPayment = [](bool bank) {
        return [bank](const WebRequest& request) {
            const nlohmann::json body = request.json();
            // The timestamp must be an integer because the signature is taken over its decimal
            // text.
            if (!body.is_object() || !body.contains("timestamp") || !body["timestamp"].is_number_integer())
                return envelope(1, "Yêu cầu không hợp lệ.");
            // The expected signature is the MD5 of the key followed directly by the timestamp, so
            // 1700 is hashed as the key and then "1700". No other field of the request goes into
            // it.
            const std::string signature =
                MD5::ComputeHash(std::string(paymentKey) + std::to_string(body["timestamp"].get<std::int64_t>()));
            if (body.value("signature", "") != signature)
                return envelope(2, "Chữ ký không hợp lệ.");
            Json data{{"content", fmt::format("OVX {} NAP", body.value("username", ""))}, {"timeActive", "900"}};
            if (bank) {
                data["bankName"] = "CONG TY TNHH ORVEX";
                data["bankNumber"] = "9704000012345";
            } else {
                data["phoneName"] = "ORVEX";
                data["phoneNumber"] = "0900000000";
            }
            return envelope(0, "", std::move(data));
        };
    };
    area.post(payment + "/api/v1/Main/RequestBankInPayment", inPayment(true));
    area.post(payment + "/api/v1/Main/RequestMomoInPayment", inPayment(false));

    // --- Banks, the saved account and the conditions ---
    area.post(payment + "/api/GetBanks", [&area](const WebRequest& request) {
        if (!area.tokenOwner(request.json()))
            return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
        Json result = Json::array();
        for (const Bank& bank : banks)
            result.push_back({{"code", bank.code}, {"name", bank.name}, {"url", ""}});
        return envelope(0, "", {{"result", std::move(result)}});
    });
    // The books as the sandbox starts them: only the demo account has a saved bank account. A reset, which
    // replaces the accounts, opens them afresh.
    const auto openBooks = [&area, ledger] {
        *ledger = Ledger();
        // The account is looked up by name each time, so the saved bank account is filed under the
        // id that the demo player has after the reset.
        if (const Player* demo = area.players().find(Players::demoUsername))
            ledger->savedAccounts[demo->id] = {"NHSL", "MINH ANH", "0123456789"};
    };
    openBooks();
    area.onReset(openBooks);
    area.post(payment + "/api/GetAccountBank", [&area, ledger](const WebRequest& request) {
        Player* player = area.tokenOwner(request.json());
        if (!player)
            return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
        const auto saved = ledger->savedAccounts.find(player->id);
        // Without a saved account the answer carries "data" as an explicit null. It is built by
        // hand because envelope would drop the field.
        if (saved == ledger->savedAccounts.end())
            return WebAnswer::json({{"errorCode", 0}, {"errorMessage", ""}, {"data", nullptr}});
        const BankAccount& account = saved->second;
        return envelope(0, "",
                        {{"bankCode", account.code}, {"bankName", account.holder}, {"bankNumber", account.number}});
    });
    area.post(std::string(gatewayPath) + "/api/GetWithdrawCondition", [&area, ledger](const WebRequest& request) {
        Player* player = area.tokenOwner(request.json());
        if (!player)
            return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
        // Adds up the full cost of the withdrawals since the last reset. With 5'100'000 withdrawn,
        // 14'900'000 of the limit remain; beyond 20'000'000 the remainder stays at 0.
        std::int64_t withdrawn = 0;
        for (const Json& row : ledger->withdrawals[player->id])
            withdrawn += row["amount"].get<std::int64_t>();
        constexpr std::int64_t limit = 20'000'000;
        return envelope(0, "",
                        {{"totalTradeVolumeInDay", 3'250'000},
                         {"totalWithdrawInDay", withdrawn},
                         {"totalWithdrawValidAmount", std::max<std::int64_t>(0, limit - withdrawn)},
                         {"isValidCondition", true},
                         {"totalDepositIn24H", 2'000'000},
                         {"totalLimitWithdraw24HAmount", limit},
                         {"maxWithdrawPerDay", limit},
                         {"totalDepositFromLastWithdraw", 2'000'000},
                         {"totalTradeFromLastWitdraw", 3'250'000}});
    });

    // --- Two-factor codes: the setup, turning them on with the first code, and off with a current one ---
    const std::string gateway(gatewayPath);
    area.post(gateway + "/api/ActiveGoogleAuthen", [&area](const WebRequest& request) {
        Player* player = area.tokenOwner(request.json());
        if (!player)
            return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
        // Setup leaves the account's state alone, so it may be asked for again and gives the same
        // key until VerifyGoogleAuthen turns the codes on.
        if (player->twoFactor)
            return envelope(20, "Tài khoản đã bật Google 2FA.");
        const std::string account = "Orvex:" + player->username;
        const std::string key = twoFactorKey(*player);
        logInfo("sandbox: two-factor key {} for {}; its code is {}", key, player->username, twoFactorCode(*player));
        // Set-up pictures have always been named over plain "http:"; the client asks for them over TLS.
        std::string picture = area.site().web + std::string(qrPath) + "?data=" + account + "-" + key;
        // Removes the "s" at index 4, turning "https:" into "http:". An address that is already
        // plain stays as it is.
        if (picture.starts_with("https:"))
            picture.erase(4, 1);
        return envelope(0, "", {{"qrCodeSetupImageUrl", picture}, {"account", account}, {"manualEntryKey", key}});
    });
    // Makes the handler for turning the codes on or off; both want the current code.
    const auto twoFactorChange = [&area](bool on) {
        return [&area, on](const WebRequest& request) {
            const nlohmann::json body = request.json();
            Player* player = area.tokenOwner(body);
            if (!player)
                return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
            // An account already in the wanted state is told so before its code is looked at.
            if (player->twoFactor == on)
                return envelope(20, on ? "Tài khoản đã bật Google 2FA." : "Tài khoản chưa bật Google 2FA.");
            // Presence and type come first, so a code sent as a number is refused as wrong even if
            // its digits match.
            if (!body.contains("code") || !body["code"].is_string() || body["code"] != twoFactorCode(*player))
                return envelope(21, "Mã Google 2FA không đúng.");
            player->twoFactor = on;
            return envelope(0, "");
        };
    };
    area.post(gateway + "/api/VerifyGoogleAuthen", twoFactorChange(true));
    area.post(gateway + "/api/DisableGoogleAuthen", twoFactorChange(false));

    // --- Histories ---
    const auto history = [&area, ledger](bool deposits) {
        return [&area, ledger, deposits](const WebRequest& request) {
            const nlohmann::json body = request.json();
            Player* player = area.tokenOwner(body);
            if (!player)
                return envelope(401, "Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.");
            const std::vector<Json> rows = deposits ? depositRows() : ledger->withdrawals[player->id];
            // Limit and page are raised to at least 1. A limit of 0 would divide by zero below,
            // and a page of 0 would give a negative start.
            const std::int64_t limit = std::max<std::int64_t>(1, body.value("limit", 10));
            const std::int64_t page = std::max<std::int64_t>(1, body.value("page", 1));
            Json result = Json::array();
            // Pages count from 1. With 13 rows and a limit of 10, page 2 covers indexes 10 to 12,
            // and a page past the end gives an empty list.
            for (std::size_t i = std::size_t((page - 1) * limit); i < rows.size() && i < std::size_t(page * limit); ++i)
                result.push_back(rows[i]);
            // Rounds up, so 13 rows at 10 a page make 2 pages. An empty history still reports 1.
            const std::int64_t pages = std::max<std::int64_t>(1, (std::int64_t(rows.size()) + limit - 1) / limit);
            return envelope(0, "",
                            {{"result", std::move(result)}, {"pagination", {{"totalPage", std::to_string(pages)}}}});
        };
    };
    area.post(payment + "/api/v1/TransactionHistory/GetDepositTransaction", history(true));
    area.post(payment + "/api/v1/TransactionHistory/GetWithdrawTransaction", history(false));

    // --- Withdrawals: the cost at the quoted rate comes off the balance, and the row joins the history ---
    area.on(MSG_REQUEST_WITHDRAW_WITH_KALDE_REQ, [&area, ledger](const Message& request, Peer& peer) {
        using T = mRequestWithdrawWithKALDEREQ;
        const auto refuse = [&](std::int64_t code, const char* text) {
            peer.reply(request, {{mACKBaseParam::ERRCODE, code}, {mACKBaseParam::ERRDES, text}});
        };
        if (!peer.player)
            return refuse(1, "Bạn chưa đăng nhập.");
        const std::string code = request.text(T::TAG_PIN);
        // Type 1 means a two-factor code, which the account must have turned on and which must
        // match.
        if (request.number(T::TAG_TYPE_GETOTP) == 1) {
            if (!peer.player->twoFactor)
                return refuse(8, "Tài khoản chưa bật Google 2FA.");
            if (code != twoFactorCode(*peer.player))
                return refuse(7, "Mã Google 2FA không đúng.");
        } else if (code.empty() || code == "000000") {
            // For other types nothing was sent out to compare with, so any code passes except an
            // empty one and "000000", which lets a journey provoke this refusal.
            return refuse(7, "Mã xác nhận không đúng hoặc đã hết hạn.");
        }
        const std::string method = request.text(T::TAG_METHOD);
        const std::int64_t amount = request.number(T::TAG_AMOUNT);
        if (amount <= 0)
            return refuse(3, "Số tiền rút không hợp lệ.");
        // Parsing without exceptions turns malformed text into a discarded value, which is no
        // object and so ends in refusal 4.
        const nlohmann::json data = nlohmann::json::parse(request.text(T::TAG_DATA), nullptr, false);
        if (!data.is_object() || data.value("address", "").empty() || (method == "bank" && !data.contains("bank_code")))
            return refuse(4, "Thông tin tài khoản nhận không hợp lệ.");
        // Adds 2 % and drops the fraction: 1'000'000 costs 1'020'000, and 1'010 costs 1'030.
        // Crypto replaces this figure below.
        std::int64_t cost = amount * 102 / 100;
        std::string currency = "VND";
        if (method == "crypto") {
            const std::string rateId = request.text(T::TAG_CURRENCY_RATE_ID);
            // Either known rate is accepted, and the one named sets the price: 20 USDT cost
            // 508'000 Xu with "usdt-1" and 513'000 with "usdt-2". An unknown id is refused as a
            // changed rate.
            const auto rate = std::ranges::find(usdtRates, rateId, &UsdtRate::id);
            if (rate == std::end(usdtRates))
                return refuse(5, "Tỷ giá đã thay đổi. Vui lòng thử lại.");
            cost = amount * rate->xu;
            currency = "USDT";
        }
        if (peer.player->money < cost)
            return refuse(2, "Số dư không đủ để thực hiện giao dịch.");
        // The last refusal lies behind this point, so a refused request leaves the balance, the
        // saved account and the history untouched.
        peer.player->money -= cost;
        // try_emplace keeps an account that is already saved, so later withdrawals to another bank
        // account do not replace the first.
        if (method == "bank")
            ledger->savedAccounts.try_emplace(peer.player->id, data.value("bank_code", ""), data.value("name", ""),
                                              data.value("address", ""));
        auto& rows = ledger->withdrawals[peer.player->id];
        // The code is numbered by the player's rows before this one is added: RUT-31000, then
        // RUT-31001. Codes are therefore unique per player, not across players.
        Json row{{"code", fmt::format("RUT-{:05}", 31'000 + rows.size())},
                 {"timeCreated", stamp(area.now())},
                 {"amount", cost},
                 {"wallet", {{"name", "Ví chính"}}},
                 {"amountWithdraw", amount},
                 {"state", {{"name", "Đang xử lý"}}},
                 {"name", currency},
                 {"data", data.dump()}};
        if (method == "crypto")
            row["fee"] = 1;
        else
            row["amountWithdrawFee"] = cost - amount;
        // Inserting at the front keeps the newest first, the order in which the history pages show
        // the rows.
        rows.insert(rows.begin(), std::move(row));
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mACKBaseParam::ERRDES, ""},
                             {mRequestWithdrawACK::BALANCE, peer.player->money}});
    });

    // --- Phone cards and packs ---
    area.on(MSG_GET_CHARGE_CARD_INFO_REQ, [](const Message& request, Peer& peer) {
        std::vector<std::vector<Value>> rows;
        for (const Card& card : cards)
            rows.push_back({card.telco, card.face, cardXu(card.face)});
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetChargeCardInfoACK::LIST_CHARGE_CARD_INFO,
                              Value::table({"telco", "vnd", "xu"}, std::move(rows))}});
    });
    // A code of twelve digits or more and a serial of ten or more is taken, unless it begins with "0000" (a used
    // card); the face value must be one that the telco sells.
    area.on(MSG_CHARGE_CARD_REQ, [](const Message& request, Peer& peer) {
        using T = mChargeCardREQ;
        // Tests for at least the given number of characters, all of them ASCII digits; spaces or
        // dashes make the text fail.
        const auto digits = [](const std::string& text, std::size_t least) {
            return text.size() >= least && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        };
        const std::string telco = request.text(T::TELCO), number = request.text(T::NUMBER);
        const std::int64_t face = request.number(T::VALUE);
        const bool sold =
            std::ranges::any_of(cards, [&](const Card& card) { return card.telco == telco && card.face == face; });
        // This answer goes out as a message of its own type through send, where the other handlers
        // use reply.
        Message answer{MSG_CHARGE_CARD_ACK, {}};
        // A missing login, an unsold card and malformed numbers share code 3. This comes before
        // the used-card test, so "0000" alone is invalid, not used.
        if (!peer.player || !sold || !digits(number, 12) || !digits(request.text(T::SERIAL), 10)) {
            answer.fields = {{mACKBaseParam::ERRCODE, 3},
                             {mACKBaseParam::ERRDES, "Thẻ không hợp lệ. Vui lòng kiểm tra lại."}};
        } else if (number.starts_with("0000")) {
            answer.fields = {{mACKBaseParam::ERRCODE, 4}, {mACKBaseParam::ERRDES, "Thẻ đã được sử dụng."}};
        } else {
            // The face value has matched an entry of the card table by now, so the credit is one
            // of the listed amounts: a 100'000 card adds 85'000.
            peer.player->money += cardXu(face);
            answer.fields = {{mACKBaseParam::ERRCODE, 0}, {mACKBaseParam::ERRDES, ""}};
        }
        peer.send(answer);
    });
    area.on(MSG_GET_CHARGE_IAP_INFO_REQ, [](const Message& request, Peer& peer) {
        std::vector<std::vector<Value>> rows;
        for (const Pack& pack : packs)
            rows.push_back({pack.code, pack.vnd, pack.xu});
        // The columns are matched by position, so the order of the values in each row must follow
        // the names given here.
        peer.reply(request, {{mACKBaseParam::ERRCODE, 0},
                             {mGetChargeIAPInfoACK::LIST_CHARGE_IAP_INFO,
                              Value::table({"code", "vnd", "xu"}, std::move(rows))}});
    });
}

} // namespace orvex::sandbox
