/*
 * Keeps a message in one of two forms, a flat block or a native handle. Decoding copies the native
 * fields into a block and frees the native message, and `getAt` then reads from the block. The
 * first `setAt`, `msgPtr` or `encode` goes through `native`, which rebuilds a native message and
 * drops the block, so later reads ask the library. `Dispose`, which the destructor also calls,
 * releases whichever form is held.
 */
#include "net/message/KxMessage.h"

#include "net/message/KxBlock.h"
#include "net/message/KxNative.h"

#include <algorithm>
#include <stdexcept>

namespace orvex {

KxMessage::KxMessage(std::uint16_t type) : m_type(type), m_ptr(kxNative().msg_new(type)) {}

KxMessage::KxMessage(Adopt, void* native) : m_ptr(native) {
    if (!native)
        return;
    // Every field into one block, and the native message freed: reading then costs no call into the library, and
    // the message holds its values once.
    const KxNative& kx = kxNative();
    m_type = kx.msg_type(native);
    try {
        kxflat::Builder builder(kx);
        // Ascending order leaves `fields` sorted by index, which the binary search in `getAt`
        // relies on. The counter is an int because an 8-bit one would wrap before reaching 256.
        for (int index = 0; index < 256; ++index)
            if (void* field = kx.msg_get(native, std::uint8_t(index)))
                builder.made().fields.emplace_back(std::uint8_t(index), builder.add(field));
        auto block = builder.finish();
        // A large message gives back the room its arrays grew into; a small one keeps it rather than copy again.
        constexpr std::size_t slack = 4096;
        if ((block->cells.capacity() - block->cells.size()) * sizeof(kxflat::Cell) > slack)
            block->cells.shrink_to_fit();
        if ((block->words.capacity() - block->words.size()) * sizeof(std::uint32_t) > slack)
            block->words.shrink_to_fit();
        if (block->bytes.capacity() - block->bytes.size() > slack)
            block->bytes.shrink_to_fit();
        m_block = std::move(block);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the native message has to be freed
        // here.
        kx.msg_delete_all(native);
        m_ptr = nullptr;
        throw;
    }
    kx.msg_delete_all(native);
    m_ptr = nullptr;
}

std::shared_ptr<KxMessage> KxMessage::fromNativePtr(void* native) {
    // Plain `new`, because `make_shared` cannot reach the private constructor.
    return std::shared_ptr<KxMessage>(new KxMessage(Adopt(), native));
}

// Changes the form of the message although it is const, without a lock: calls on one message must
// not overlap between threads.
void* KxMessage::native() const {
    if (m_disposed)
        return nullptr;
    if (m_block) {
        const KxNative& kx = kxNative();
        void* made = kx.msg_new(m_type);
        for (const auto& [index, cell] : m_block->fields)
            (void)kx.msg_set(made, index, KxObject::KxObjectToIntPtr(kxflat::valueOf(m_block, cell)));
        m_ptr = made;
        // Values read earlier as views share ownership of the block, so they stay valid after
        // this.
        m_block.reset();
    }
    return m_ptr;
}

void* KxMessage::msgPtr() const {
    return native();
}

KxMessage::~KxMessage() {
    Dispose();
}

std::uint16_t KxMessage::msgType() const {
    return m_disposed ? 0 : m_type;
}

std::int32_t KxMessage::setAt(FieldTag tag, const KxValue& value) {
    void* msg = native();
    if (!msg)
        throw std::logic_error("a message was filled after its release");
    return kxNative().msg_set(msg, tag.index(), KxObject::KxObjectToIntPtr(value));
}

KxValue KxMessage::getAt(FieldTag tag) const {
    if (m_block) {
        const auto& fields = m_block->fields;
        const auto found = std::lower_bound(fields.begin(), fields.end(), tag.index(),
                                            [](const auto& field, std::uint8_t index) { return field.first < index; });
        // `lower_bound` may stop at the next higher field, so the index is compared again.
        if (found == fields.end() || found->first != tag.index())
            return kxflat::null();
        return kxflat::valueOf(m_block, found->second);
    }
    return KxObject::PtrToKxObject(m_ptr ? kxNative().msg_get(m_ptr, tag.index()) : nullptr);
}

std::vector<std::uint8_t> KxMessage::encode() const {
    const KxNative& kx = kxNative();
    void* msg = native();
    void* wire = msg ? kx.msg_encode(msg) : nullptr;
    if (!wire)
        throw std::length_error("the message is beyond the limits of the wire form");
    const std::int32_t length = kx.string_len(wire);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(kx.string_to_cstring(wire));
    std::vector<std::uint8_t> result;
    // The bytes are copied out before the wire text that holds them is deleted.
    if (length > 0 && bytes)
        result.assign(bytes, bytes + length);
    kx.kxptr_delete(wire);
    return result;
}

KxMessage::MsgDecodeResult_t KxMessage::decode(std::span<const std::uint8_t> bytes) {
    return decode(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

KxMessage::MsgDecodeResult_t KxMessage::decode(const void* bytes, std::int32_t length) {
    // A negative length counts as 0 instead of turning into a huge unsigned one.
    const msg_decode_result_t native = kxNative().msg_decode(bytes, static_cast<std::uint32_t>(std::max(length, 0)));
    MsgDecodeResult_t result{native.code, native.consumed, nullptr};
    if (native.code == 1 && native.msg) {
        // `fromNativePtr` has already freed the native message when it throws; `consumed` is kept,
        // so the caller can still step past the bytes.
        try {
            result.msg = fromNativePtr(native.msg);
        } catch (const std::exception&) {
            // Beyond what a block can address: skipped as a message that breaks the rules.
            result.code = -1;
        }
    }
    return result;
}

void KxMessage::Dispose() {
    if (m_disposed)
        return;
    // Set first, so that a second call, or the destructor after a call, frees nothing again.
    m_disposed = true;
    m_block.reset();
    if (m_ptr) {
        kxNative().msg_delete_all(m_ptr);
        m_ptr = nullptr;
    }
}

} // namespace orvex
