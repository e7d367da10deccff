#pragma once

#include "engine/types/Type.h"

#include <stdexcept>

namespace orvex {

/// Copies one object's registered members onto another of the same type.
struct objExtend {
    /// Every field and property that `T` and its bases describe, from `source` to `target`; references are shared.
    /// Throws std::logic_error when `T` is not registered.
    template <class T>
    static void CopyAllTo(const T& source, T& target) {
        const TypeInfo* type = TypeRegistry::find(typeid(T));
        if (!type)
            throw std::logic_error("copied the members of a type that is not registered");
        type->copyFields(detail::rootPointer(const_cast<T*>(&source)), detail::rootPointer(&target),
                         [](const Object* object) { return const_cast<Object*>(object); });
    }
};

} // namespace orvex
