#pragma once
/// Builds a request in one expression: `request(MSG_GET_MAIL_REQ, {{mGetMailREQ::TAG_PAGE, page}})`.

#include "net/message/KxMessage.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvex {

/// One field of a request: its tag and its value, given as a number, a text or a value tree.
struct KxField {
    template <class Number>
    requires(std::integral<Number> || std::is_enum_v<Number>) KxField(FieldTag tag, Number number)
        : tag(tag), value(KxObject::fromNumber(static_cast<std::int64_t>(number))) {}
    KxField(FieldTag tag, std::string_view text) : tag(tag), value(KxObject::fromString(text)) {}
    KxField(FieldTag tag, const char* text) : tag(tag), value(KxObject::fromString(text)) {}
    KxField(FieldTag tag, const std::string& text) : tag(tag), value(KxObject::fromString(text)) {}
    KxField(FieldTag tag, KxValue value) : tag(tag), value(std::move(value)) {}

    FieldTag tag;
    KxValue value;
};

/// A message of `type` with these fields. Unless the fields give field 0 themselves, the session id goes there
/// for every request that carries one, once a source of it is installed.
[[nodiscard]] KxMessagePtr request(std::uint16_t type, std::initializer_list<KxField> fields = {});

/// False for the four requests that go without a session id: register, login, start-up configuration and account
/// activation.
[[nodiscard]] bool carriesSessionId(std::uint16_t type);

/// Installs where `request` takes the session id from; an empty function uninstalls it. Main thread, for this run.
void setSessionIdSource(std::function<std::string()> source);

} // namespace orvex
