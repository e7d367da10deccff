/*
 * Damages messages, JSON answers and wire frames by weighted dice. All draws come from one seeded
 * generator, so a run repeats only when the same calls come in the same order; one more draw
 * shifts those after it. The outgoing path spoils a copy and remembers the original for stale
 * repeats, pushes picks from the caller's pool and leaves its picks unspoiled, and frames moves
 * only the cuts between bytes. Web answers take a path of their own, with the same kinds of damage
 * applied to JSON.
 */
#include "sandbox/Hostile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace orvex::sandbox {

namespace {

// Bounds the history that stale repeats are drawn from; the oldest message leaves first.
constexpr std::size_t recentKept = 32;
/// Nesting beyond this gets plain values only, so that spoiled values stay within the wire form's depth.
constexpr int deepest = 4;

} // namespace

// Picks evenly among numbers around zero and at the limits of common integer widths, where
// narrowing or negating tends to go wrong.
std::int64_t Hostile::oddNumber() {
    static constexpr std::array<std::int64_t, 12> odd = {0,
                                                         -1,
                                                         1,
                                                         -2,
                                                         255,
                                                         65535,
                                                         std::numeric_limits<std::int32_t>::max(),
                                                         std::numeric_limits<std::int32_t>::min(),
                                                         std::int64_t(1) << 40,
                                                         -(std::int64_t(1) << 40),
                                                         std::numeric_limits<std::int64_t>::max(),
                                                         std::numeric_limits<std::int64_t>::min()};
    return odd[std::size_t(below(int(odd.size())))];
}

Value Hostile::anyValue(int depth) {
    // From depth 4 on the draw is 0 to 2, which gives only numbers and texts; that is what ends
    // the recursion.
    switch (below(depth >= deepest ? 3 : 5)) {
    case 0: return oddNumber();
    case 1:
        // The big sizes, here and below, are kept to depth 1: nested inside each other they would
        // multiply.
        return Value(
            std::string(depth == 1 && chance(20) ? std::size_t(70000) : std::size_t(below(40)), char('a' + below(26))));
    // The length is passed because the text holds a zero byte, where a plain C string would end.
    // The bytes 0xFF and 0xFE never occur in valid UTF-8.
    case 2: return Value(std::string("\xff\xfe[FF0000]#07\0x", 14));
    case 3: {
        std::vector<Value> items(std::size_t(depth == 1 && chance(10) ? 5000 : below(6)));
        for (Value& item : items)
            item = chance(30) ? Value() : anyValue(depth + 1);
        return Value::vector(std::move(items));
    }
    default: {
        const std::size_t columns = std::size_t(below(4));
        std::vector<std::vector<Value>> rows(std::size_t(depth == 1 && chance(10) ? 1000 : below(5)));
        for (auto& row : rows) {
            row.resize(columns);
            for (Value& cell : row)
                cell = chance(30) ? Value() : anyValue(depth + 1);
        }
        // Every column bears the same name, so a lookup by name meets duplicates.
        return Value::table(std::vector<std::optional<std::string>>(columns, std::string("x")), std::move(rows));
    }
    }
}

// In 70 of 100 cases the value itself stays, and its items and cells go through the same dice one
// level down; otherwise it is replaced whole. The caller's value is never changed.
Value Hostile::spoil(const Value& value, int depth) {
    if (!chance(30)) {
        // Left as it is on top, perhaps spoiled inside.
        Value kept = value;
        if (depth < deepest) {
            for (Value& item : kept.items)
                item = spoil(item, depth + 1);
            for (auto& row : kept.rows)
                for (Value& cell : row)
                    cell = spoil(cell, depth + 1);
            // The new length is 0 to size + 1: a vector of 3 ends up with 0 to 4 items, the fourth
            // an empty value.
            if (kept.kind == Value::Kind::Vector && chance(10))
                kept.items.resize(std::size_t(below(int(kept.items.size()) + 2)));
        }
        return kept;
    }
    switch (below(4)) {
    case 0: // negative; the lowest number has no negative and stays
        // 500 becomes -500; zero, and a value that is no number, becomes -1.
        if (value.kind != Value::Kind::Number || value.number == 0)
            return Value(-1);
        return value.number == std::numeric_limits<std::int64_t>::min() ? value : Value(-value.number);
    case 1: // huge or off the end
        return value.kind == Value::Kind::Number ? Value(oddNumber()) : anyValue(depth);
    case 2: // empty
        return Value();
    default: // of another kind
        // A text turns into a number, and every other kind, numbers included, into a text.
        return value.kind == Value::Kind::String ? Value(oddNumber()) : Value(std::string("không phải số"));
    }
}

Message Hostile::spoil(const Message& message) {
    Message spoiled{.type = message.type};
    for (const auto& [index, value] : message.fields) {
        if (chance(15))
            continue; // missing
        // A field's own value counts as depth 1, as in anyValue.
        spoiled.fields[index] = spoil(value, 1);
    }
    // The index may be one that is already filled, whose value is then replaced.
    if (chance(20))
        spoiled.fields[std::uint8_t(below(256))] = anyValue(1);
    return spoiled;
}

std::vector<Message> Hostile::outgoing(const Message& message) {
    std::vector<Message> out;
    // A lost message is neither counted nor remembered, so it can't come back as a stale one.
    if (chance(5))
        return out; // lost
    if (!recent.empty() && chance(10))
        out.push_back(spoil(recent[std::size_t(below(int(recent.size())))])); // a stale one first
    out.push_back(chance(20) ? message : spoil(message));
    // Repeats the message exactly as it went out, spoiled or not.
    if (chance(5))
        out.push_back(out.back()); // twice
    // Keeps the original rather than the spoiled copy, so damage doesn't pile up. Added after the
    // stale draw above, which therefore picks among earlier messages.
    recent.push_back(message);
    if (recent.size() > recentKept)
        recent.pop_front();
    sent += out.size();
    return out;
}

Value Hostile::extremeValue() {
    switch (below(6)) {
    case 0: { // as deep as the wire form goes: a field's vector is at depth 1, and 32 is the last
        Value deep = Value::vector({oddNumber(), "đáy"});
        // Each turn wraps one more vector around the last. At the most, below(31) gives 30: depth
        // starts at 31, 30 turns make 31 nested vectors, and the innermost items sit at depth 32.
        for (int depth = 1 + below(31); depth > 1; --depth)
            deep = Value::vector({deep, Value(), depth});
        return deep;
    }
    case 1:
    case 2: { // wide: every row empty, or one cell at the end of each (rows are as short as their cells)
        // Built by hand because Value::table pads each row to the number of columns: 20,000
        // columns and 2,000 rows would become 40 million cells.
        Value wide;
        wide.kind = Value::Kind::Table;
        const bool empty = chance(50);
        wide.columns.resize(empty ? 20000 : 3000);
        wide.rows.resize(std::size_t(empty ? 2000 + below(20000) : 100));
        if (!empty)
            for (auto& row : wide.rows) {
                row.resize(wide.columns.size());
                row.back() = oddNumber();
            }
        return wide;
    }
    case 3: { // long
        std::vector<std::vector<Value>> rows(std::size_t(20000 + below(80000)));
        for (auto& row : rows)
            row = {Value(std::string(1, char('a' + below(26)))), Value(below(30)), Value()};
        return Value::table({"name", "money", std::nullopt}, std::move(rows));
    }
    case 4: { // a vector of a hundred thousand codes
        std::vector<Value> items(std::size_t(100000));
        for (Value& item : items)
            item = below(60);
        return Value::vector(std::move(items));
    }
    default: return Value(std::string(std::size_t(900000), char('a' + below(26))));
    }
}

Message Hostile::unprompted() {
    Message message{.type = neverSent[std::size_t(below(int(neverSent.size())))]};
    for (std::uint8_t index = 0; index < 10; ++index) {
        if (chance(25))
            continue;
        switch (below(5)) {
        case 0: message.fields[index] = below(5); break; // a code, a kind, a game
        // A round amount from 0 to 99,999,000.
        case 1: message.fields[index] = 1000 * std::int64_t(below(100000)); break;
        case 2: message.fields[index] = index % 2 ? "Minh Anh" : "nguoichoi1"; break;
        case 3: message.fields[index] = "[FF0000]Thông báo[-] #07 " + std::string(std::size_t(below(300)), 'x'); break;
        default: message.fields[index] = anyValue(1); break;
        }
    }
    return message;
}

std::vector<Message> Hostile::pushes(const std::map<std::uint16_t, Message>& pool) {
    std::vector<Message> out;
    if (pool.empty())
        return out;
    // Hands out a copy, so the carrier below can be altered without touching the pool.
    auto drawn = [&] {
        auto at = pool.begin();
        std::advance(at, below(int(pool.size())));
        return at->second;
    };
    for (int i = 0; i < pushesPerStep; ++i)
        out.push_back(drawn());
    // With no pushes asked for, the notices, extreme values and floods stay off as well.
    if (pushesPerStep == 0)
        return out;
    if (chance(10))
        out.push_back(unprompted());
    if (chance(2)) {
        Message carrier = chance(50) ? drawn() : unprompted();
        carrier.fields[std::uint8_t(below(12))] = extremeValue();
        out.push_back(std::move(carrier));
    }
    // The draw is made once, so the 200 to 999 copies are all of one message.
    if (chance(1))
        out.insert(out.end(), std::size_t(200 + below(800)), drawn()); // a flood
    return out;
}

std::vector<std::string> Hostile::frames(std::string bytes) {
    std::vector<std::string> out;
    // Fewer than two bytes have no inner place to cut, and below(0) would be an invalid range.
    if (bytes.size() < 2 || !chance(20)) {
        out.push_back(std::move(bytes));
        return out;
    }
    // Cut at a few places, the first byte alone now and then, and the length's bytes apart.
    std::vector<std::size_t> cuts;
    if (chance(30))
        cuts.push_back(1);
    // Makes 1 to 4 cuts, each from 1 to size - 1, so the last piece is never empty. The cap keeps
    // the count within an int.
    for (int i = below(4); i >= 0; --i)
        cuts.push_back(1 + std::size_t(below(int(std::min<std::size_t>(bytes.size() - 1, 1u << 30)))));
    std::ranges::sort(cuts);
    std::size_t from = 0;
    // Equal cuts are passed over, so no empty frame goes out: 10 bytes cut at 1, 4 and 4 give
    // pieces of 1, 3 and 6.
    for (const std::size_t cut : cuts)
        if (cut > from) {
            out.push_back(bytes.substr(from, cut - from));
            from = cut;
        }
    out.push_back(bytes.substr(from));
    return out;
}

// Objects and arrays lose members but keep their kind; only the plain values inside them are
// replaced.
void Hostile::spoil(nlohmann::json& json, int depth) {
    if (json.is_object() || json.is_array()) {
        if (json.is_object()) {
            // The names are copied first, since erasing a member during the walk would invalidate
            // its iterator.
            std::vector<std::string> names;
            for (const auto& [name, member] : json.items())
                names.push_back(name);
            for (const std::string& name : names)
                if (chance(15))
                    json.erase(name);
        } else if (chance(10)) {
            json.erase(json.begin() + below(int(json.size()) + 1), json.end()); // cut short
        }
        if (depth < 8)
            for (auto& member : json)
                spoil(member, depth + 1);
        return;
    }
    if (!chance(30))
        return;
    switch (below(6)) {
    // Negating goes through a double: 500 becomes -500.0, and integers beyond 2^53 may be rounded.
    case 0: json = json.is_number() ? nlohmann::json(-json.get<double>()) : nlohmann::json(-1); break;
    case 1: json = oddNumber(); break;
    case 2: json = 1e300; break;
    case 3: json = nullptr; break;
    case 4: json = std::string(std::size_t(chance(20) ? 70000 : 3), 'x'); break;
    default: json = json.is_string() ? nlohmann::json(12345) : nlohmann::json("không phải số"); break;
    }
}

std::string Hostile::answer(const std::string& body) {
    // The false turns exceptions off, so a body that is no JSON comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded())
        return body;
    // Counts each JSON answer that gets this far, even if the dice then leave it unchanged.
    ++spoiledAnswers;
    if (chance(5))
        return body.substr(0, std::size_t(below(int(body.size()) + 1))); // cut short
    if (chance(3))
        return "<html><body>502 Bad Gateway</body></html>";
    if (chance(3))
        json = nlohmann::json::array({json});
    spoil(json, 0);
    // By default dump throws on invalid UTF-8; this mode writes a replacement character instead.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace orvex::sandbox
