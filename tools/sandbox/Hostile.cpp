#include "sandbox/Hostile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace orvex::sandbox {

namespace {

constexpr std::size_t recentKept = 32;
/// Nesting beyond this gets plain values only, so that spoiled values stay within the wire form's depth.
constexpr int deepest = 4;

} // namespace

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
    switch (below(depth >= deepest ? 3 : 5)) {
    case 0: return oddNumber();
    case 1:
        return Value(
            std::string(depth == 1 && chance(20) ? std::size_t(70000) : std::size_t(below(40)), char('a' + below(26))));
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
        return Value::table(std::vector<std::optional<std::string>>(columns, std::string("x")), std::move(rows));
    }
    }
}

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
            if (kept.kind == Value::Kind::Vector && chance(10))
                kept.items.resize(std::size_t(below(int(kept.items.size()) + 2)));
        }
        return kept;
    }
    switch (below(4)) {
    case 0: // negative
        return value.kind == Value::Kind::Number && value.number != 0 ? Value(-value.number) : Value(-1);
    case 1: // huge or off the end
        return value.kind == Value::Kind::Number ? Value(oddNumber()) : anyValue(depth);
    case 2: // empty
        return Value();
    default: // of another kind
        return value.kind == Value::Kind::String ? Value(oddNumber()) : Value(std::string("không phải số"));
    }
}

Message Hostile::spoil(const Message& message) {
    Message spoiled{.type = message.type};
    for (const auto& [index, value] : message.fields) {
        if (chance(15))
            continue; // missing
        spoiled.fields[index] = spoil(value, 1);
    }
    if (chance(20))
        spoiled.fields[std::uint8_t(below(256))] = anyValue(1);
    return spoiled;
}

std::vector<Message> Hostile::outgoing(const Message& message) {
    std::vector<Message> out;
    if (chance(5))
        return out; // lost
    if (!recent.empty() && chance(10))
        out.push_back(spoil(recent[std::size_t(below(int(recent.size())))])); // a stale one first
    out.push_back(chance(20) ? message : spoil(message));
    if (chance(5))
        out.push_back(out.back()); // twice
    recent.push_back(message);
    if (recent.size() > recentKept)
        recent.pop_front();
    sent += out.size();
    return out;
}

std::vector<Message> Hostile::pushes(const std::map<std::uint16_t, Message>& pool) {
    std::vector<Message> out;
    if (pool.empty())
        return out;
    for (int i = 0; i < pushesPerStep; ++i) {
        auto at = pool.begin();
        std::advance(at, below(int(pool.size())));
        out.push_back(at->second);
    }
    return out;
}

void Hostile::spoil(nlohmann::json& json, int depth) {
    if (json.is_object() || json.is_array()) {
        if (json.is_object()) {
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
    case 0: json = json.is_number() ? nlohmann::json(-json.get<double>()) : nlohmann::json(-1); break;
    case 1: json = oddNumber(); break;
    case 2: json = 1e300; break;
    case 3: json = nullptr; break;
    case 4: json = std::string(std::size_t(chance(20) ? 70000 : 3), 'x'); break;
    default: json = json.is_string() ? nlohmann::json(12345) : nlohmann::json("không phải số"); break;
    }
}

std::string Hostile::answer(const std::string& body) {
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded())
        return body;
    ++spoiledAnswers;
    if (chance(5))
        return body.substr(0, std::size_t(below(int(body.size()) + 1))); // cut short
    if (chance(3))
        return "<html><body>502 Bad Gateway</body></html>";
    if (chance(3))
        json = nlohmann::json::array({json});
    spoil(json, 0);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace orvex::sandbox
