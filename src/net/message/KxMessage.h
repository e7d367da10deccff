#pragma once
/// One message of the game protocol: a 16-bit type and up to 256 fields, each holding one value. A message made
/// here owns one native message of the message library and frees it exactly once, when the last holder lets go or
/// at `Dispose`. A decoded message holds its values as one flat block (`kxflat::Block`), copied from the native
/// message as it is decoded, on the decoding thread; a native message is made again only if it is changed or its
/// handle is asked for.

#include "net/message/KxNative.h"
#include "net/message/KxObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace orvex {

namespace kxflat {
struct Block;
}

/// The index of a field. It is made from a named tag of an id table, so that no field is addressed by a bare
/// number; `FieldTag::at` is for the rare index that is computed.
class FieldTag {
public:
    template <class Tag>
    requires std::is_enum_v<Tag>
    constexpr FieldTag(Tag tag) : number(static_cast<std::uint8_t>(tag)) {}

    [[nodiscard]] static constexpr FieldTag at(std::uint8_t index) { return FieldTag(index, 0); }
    [[nodiscard]] constexpr std::uint8_t index() const { return number; }
    friend constexpr bool operator==(FieldTag, FieldTag) = default;

private:
    constexpr FieldTag(std::uint8_t index, int) : number(index) {}
    std::uint8_t number;
};

class KxMessage {
public:
    /// What the library's decode returns: code, bytes consumed, and the new native message or null.
    using msg_decode_result_t = KxNativeDecodeResult;

    /// What `decode` found at the front of the bytes: code 1 with a message, 0 when more bytes are needed, anything
    /// else when the library could not decode the front. `consumed` bytes of the front are used up.
    struct MsgDecodeResult_t {
        std::int32_t code = 0;
        std::int32_t consumed = 0;
        std::shared_ptr<KxMessage> msg;
    };

    /// A new empty message. Throws std::runtime_error when the message library cannot be loaded.
    explicit KxMessage(std::uint16_t type);
    /// Takes over a native message.
    [[nodiscard]] static std::shared_ptr<KxMessage> fromNativePtr(void* native);
    KxMessage(const KxMessage&) = delete;
    KxMessage& operator=(const KxMessage&) = delete;
    ~KxMessage();

    /// The native message; null after `Dispose`.
    [[nodiscard]] void* msgPtr() const;
    [[nodiscard]] std::uint16_t msgType() const;
    /// Stores a copy of `value`; no value or a `KxNull` leaves the field absent. Gives the library's result.
    std::int32_t setAt(FieldTag tag, const KxValue& value);
    /// A fresh copy of the field, or a `KxNull` when it is absent. The vectors and tables of a decoded message are
    /// views of its block, made in constant time; changing one gives it a copy of its own.
    [[nodiscard]] KxValue getAt(FieldTag tag) const;
    /// The whole wire form. Throws std::length_error when the message is beyond the limits of the wire form.
    [[nodiscard]] std::vector<std::uint8_t> encode() const;
    /// Decodes the front of `bytes`, which are left as they are.
    [[nodiscard]] static MsgDecodeResult_t decode(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static MsgDecodeResult_t decode(const void* bytes, std::int32_t length);
    /// Frees the native message now; the message must not be used afterwards. Later calls do nothing.
    void Dispose();

private:
    struct Adopt {};
    KxMessage(Adopt, void* native);
    /// The native message, made from the block first for a decoded one.
    void* native() const;

    bool m_disposed = false;
    std::uint16_t m_type = 0;
    mutable void* m_ptr = nullptr;
    mutable std::shared_ptr<const kxflat::Block> m_block;
};

using KxMessagePtr = std::shared_ptr<KxMessage>;

} // namespace orvex
