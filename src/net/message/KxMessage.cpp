#include "net/message/KxMessage.h"

#include "net/message/KxNative.h"

#include <stdexcept>

namespace orvex {

KxMessage::KxMessage(std::uint16_t type) : m_ptr(kxNative().msg_new(type)) {}

std::shared_ptr<KxMessage> KxMessage::fromNativePtr(void* native) {
    return std::shared_ptr<KxMessage>(new KxMessage(Adopt(), native));
}

KxMessage::~KxMessage() {
    Dispose();
}

std::uint16_t KxMessage::msgType() const {
    return m_ptr ? kxNative().msg_type(m_ptr) : 0;
}

std::int32_t KxMessage::setAt(FieldTag tag, const KxValue& value) {
    if (!m_ptr)
        throw std::logic_error("a message was filled after its release");
    return kxNative().msg_set(m_ptr, tag.index(), KxObject::KxObjectToIntPtr(value));
}

KxValue KxMessage::getAt(FieldTag tag) const {
    return KxObject::PtrToKxObject(m_ptr ? kxNative().msg_get(m_ptr, tag.index()) : nullptr);
}

std::vector<std::uint8_t> KxMessage::encode() const {
    const KxNative& kx = kxNative();
    void* wire = m_ptr ? kx.msg_encode(m_ptr) : nullptr;
    if (!wire)
        throw std::length_error("the message is beyond the limits of the wire form");
    const std::int32_t length = kx.string_len(wire);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(kx.string_to_cstring(wire));
    std::vector<std::uint8_t> result;
    if (length > 0 && bytes)
        result.assign(bytes, bytes + length);
    kx.kxptr_delete(wire);
    return result;
}

KxMessage::MsgDecodeResult_t KxMessage::decode(std::span<const std::uint8_t> bytes) {
    return decode(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

KxMessage::MsgDecodeResult_t KxMessage::decode(const void* bytes, std::int32_t length) {
    const msg_decode_result_t native = kxNative().msg_decode(bytes, static_cast<std::uint32_t>(std::max(length, 0)));
    MsgDecodeResult_t result{native.code, native.consumed, nullptr};
    if (native.code == 1 && native.msg)
        result.msg = fromNativePtr(native.msg);
    return result;
}

void KxMessage::Dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_ptr) {
        kxNative().msg_delete_all(m_ptr);
        m_ptr = nullptr;
    }
}

} // namespace orvex
