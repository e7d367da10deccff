/*
 * Reads scalars in two ways: the `get` readers take absent values as 0 or "" and let `as` throw on
 * a wrong kind, while `numberOf` and `textOf` test the kind first and so never reach that throw.
 */
#include "net/message/ConnectSupoort.h"

namespace orvex {
namespace {

bool absent(const KxValue& value) {
    return !value || value->getType() == KX_UNDEFINED;
}

/// The value as a `T`, read in place; throws KxCastError for another kind.
template <class T>
const T& as(const KxValue& value) {
    // `static_cast` checks nothing, so the kind is compared first; callers have ruled out null.
    if (value->getType() != T::kind)
        throw KxCastError(value->getType(), T::kind);
    return static_cast<const T&>(*value);
}

} // namespace

std::int64_t ConnectSupoort::getLong(const KxValue& value) {
    return absent(value) ? 0 : as<KxNumber>(value).value();
}

std::int32_t ConnectSupoort::getInt(const KxValue& value) {
    // The unsigned steps keep the low 32 bits: 4294967295 gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(getLong(value))));
}

bool ConnectSupoort::tryGetInt(const KxValue& value, std::int32_t& out) {
    // Cleared before `getInt` can throw.
    out = 0;
    if (absent(value))
        return false;
    out = getInt(value);
    return true;
}

std::string ConnectSupoort::getString(const KxValue& value) {
    return absent(value) ? "" : as<KxString>(value).value();
}

std::optional<std::int64_t> ConnectSupoort::numberOf(const KxValue& value) {
    if (!value || value->getType() != KX_NUMBER)
        return std::nullopt;
    return getLong(value);
}

std::string ConnectSupoort::textOf(const KxValue& value) {
    return value && value->getType() == KX_STRING ? getString(value) : std::string();
}

} // namespace orvex
