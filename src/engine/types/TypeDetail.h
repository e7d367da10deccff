#pragma once

// The part of the type registry that needs the whole of Type.h; included at its end.

#include "engine/types/DataAsset.h"

namespace orvex::detail {

template <class T, class Base>
void describeType(TypeInfo& info, std::string_view name) {
    info.typeName = std::string(name);
    info.parentId = typeid(Base);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.typeKind = TypeInfo::Kind::Component;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.makeObject = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        info.fromObject = [](void* object) -> void* { return dynamic_cast<T*>(static_cast<Object*>(object)); };
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        info.typeKind = TypeInfo::Kind::Asset;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.makeObject = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        info.fromObject = [](void* object) -> void* { return dynamic_cast<T*>(static_cast<Object*>(object)); };
    } else {
        info.typeKind = TypeInfo::Kind::Record;
        if constexpr (std::is_base_of_v<Record, T>) {
            if constexpr (!std::is_abstract_v<T>) {
                info.makeRecord = [] { return std::unique_ptr<Record>(std::make_unique<T>()); };
                info.cloneRecord = [](const Record& record) {
                    return std::unique_ptr<Record>(std::make_unique<T>(static_cast<const T&>(record)));
                };
            }
            info.fromObject = [](void* object) -> void* { return dynamic_cast<T*>(static_cast<Record*>(object)); };
        } else {
            info.fromObject = [](void* object) { return object; };
        }
        if constexpr (requires(T & record) { record.OnAfterDeserialize(); }) {
            info.afterLoad = [](void* object) {
                if constexpr (std::is_base_of_v<Record, T>)
                    dynamic_cast<T&>(*static_cast<Record*>(object)).OnAfterDeserialize();
                else
                    static_cast<T*>(object)->OnAfterDeserialize();
            };
        }
    }
    if constexpr (requires(Type<T> & type) { T::describe(type); }) {
        Type<T> type(info);
        T::describe(type);
    }
}

} // namespace orvex::detail
