#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/types/Codec.h"
#include "engine/types/Value.h"

#include <fmt/format.h>

#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace orvex {

class TypeInfo;
class DataAsset;
struct TypeRegistryAccess;
namespace detail {
template <class T, class Base>
void describeType(TypeInfo& info, std::string_view name);
}

/// A record that can stand behind a base pointer in a scene file: `Poly<Base>` holds one and copies it deeply.
class Record {
public:
    virtual ~Record() = default;
};

/// Maps an object of a copied subtree to its copy; others map to themselves.
using Remap = std::function<Object*(const Object*)>;

/// How a reference's text finds its object while a scene loads.
class Resolver {
public:
    virtual ~Resolver() = default;
    /// A node by path from the component's node ("" itself, "a/b", ".."), or from the scene's roots ("/a/b").
    [[nodiscard]] virtual Node* node(std::string_view path) const = 0;
    /// A shared data asset by name.
    [[nodiscard]] virtual DataAsset* asset(std::string_view name) const = 0;
};

/// Marks a member as the code's own, for `Type::with`: read, copied with a clone and shown like any other, but a
/// scene file that sets it fails at its line, since what it would set is overwritten or was never the scene's.
struct ReadOnlyAttribute {};

/// One named member of a registered type: a field, or a property made of a getter and a setter.
class FieldInfo {
public:
    enum class Kind { Plain, Reference, Record, List, Poly };

    FieldInfo(std::string name, Kind kind) : fieldName(std::move(name)), fieldKind(kind) {}
    virtual ~FieldInfo() = default;

    [[nodiscard]] const std::string& name() const { return fieldName; }
    [[nodiscard]] Kind kind() const { return fieldKind; }
    /// A reference that a scene must bind.
    bool required = false;
    /// A part of a look that a style gives (a label's size and colour): the bundles' files may not set it.
    bool styled = false;
    /// The code's own (`ReadOnlyAttribute`): no scene file may set it.
    bool readOnly = false;
    /// The type that declares it. Every operation below takes the object as that type's `self` gives it.
    const TypeInfo* owner = nullptr;
    /// Converts a root pointer (the `Object*` of a component or asset, the `Record*` of a polymorphic record, the
    /// record itself otherwise) to what the operations take.
    [[nodiscard]] void* self(void* root) const;

    /// Plain fields: reads the text into the object's member.
    virtual bool parse(void* /*object*/, std::string_view /*text*/) const { return false; }
    /// References: binds the member to what `text` names. Fills `error` when it names nothing of the right kind.
    virtual bool resolve(void* /*object*/, std::string_view /*text*/, const Resolver&, std::string& /*error*/) const {
        return false;
    }
    [[nodiscard]] virtual Value get(const void* object) const = 0;
    virtual bool set(void* object, const Value& value) const = 0;
    virtual void copy(const void* from, void* to, const Remap& remap) const = 0;
    /// The member itself, for code that works on it in place (a handler list named by text); null for a property.
    [[nodiscard]] virtual void* address(void* /*object*/) const { return nullptr; }
    /// The type of the member's value.
    [[nodiscard]] virtual std::type_index valueType() const { return typeid(void); }
    /// Made of a getter and a setter rather than a member.
    [[nodiscard]] virtual bool isProperty() const { return false; }

    /// Lists: removes every item.
    virtual void clear(void* /*object*/) const {}
    /// Records, lists and polymorphic records: the type of what they hold (for a list, of its items).
    [[nodiscard]] virtual const TypeInfo* itemType() const { return nullptr; }
    /// Records: the nested record. Lists: a new item at the end, of `type` (for lists of `Poly`). Poly: a new
    /// value of `type`. Null when `type` does not fit.
    virtual void* open(void* /*object*/, const TypeInfo* /*type*/) const { return nullptr; }
    /// Lists: makes room for `count` more items, so that items opened next do not move while references into
    /// them wait to be bound.
    virtual void reserve(void* /*object*/, std::size_t /*count*/) const {}

private:
    std::string fieldName;
    Kind fieldKind;
};

/// One named operation of a registered type, callable with values; used by buttons, messages and animations.
class ActionInfo {
public:
    ActionInfo(std::string name, std::size_t arity) : actionName(std::move(name)), parameters(arity) {}
    virtual ~ActionInfo() = default;

    [[nodiscard]] const std::string& name() const { return actionName; }
    [[nodiscard]] std::size_t arity() const { return parameters; }
    /// Missing arguments take their type's zero value; an argument that does not convert throws.
    virtual Value invoke(void* object, const std::vector<Value>& arguments) const = 0;
    Value invoke(Component& component, const std::vector<Value>& arguments) const;

    /// Set by the registry: converts a component to the registered class before the call.
    void* (*cast)(Component&) = nullptr;
    /// Set by the registry: the type of each parameter, references and constness dropped.
    std::vector<std::type_index> parameterTypes;
    /// Set by the registry: the type of the result (`void` for none), references and constness dropped.
    std::type_index resultType = typeid(void);
    /// Set by the registry: the type that declares it.
    const TypeInfo* owner = nullptr;

private:
    std::string actionName;
    std::size_t parameters;
};

/// Everything the registry knows of one type.
class TypeInfo {
public:
    enum class Kind { Component, Asset, Record };

    [[nodiscard]] const std::string& name() const { return typeName; }
    [[nodiscard]] Kind kind() const { return typeKind; }
    [[nodiscard]] const TypeInfo* base() const { return parent; }
    [[nodiscard]] bool derivesFrom(const TypeInfo& other) const;

    /// Searched in this type, then its bases.
    [[nodiscard]] const FieldInfo* field(std::string_view name) const;
    [[nodiscard]] const ActionInfo* action(std::string_view name) const;
    /// The bases' first.
    [[nodiscard]] std::vector<const FieldInfo*> fields() const;
    /// The bases' first.
    [[nodiscard]] std::vector<const ActionInfo*> actions() const;

    [[nodiscard]] bool canCreate() const { return makeObject != nullptr; }
    [[nodiscard]] std::unique_ptr<Component> createComponent() const;
    [[nodiscard]] std::unique_ptr<DataAsset> createAsset() const;
    [[nodiscard]] std::unique_ptr<Record> createRecord() const;
    [[nodiscard]] std::unique_ptr<Record> copyRecord(const Record& record) const;
    /// Copies every field, the bases' too, between two objects of this type, given as root pointers.
    void copyFields(const void* from, void* to, const Remap& remap) const;

    /// Converts a root pointer of an object of this type to the registered class.
    void* (*fromObject)(void*) = nullptr;
    /// Records whose class has `OnAfterDeserialize()`: runs it on a record, given as a root pointer. Scene files
    /// call it on each record they filled once the file's references are bound, inner records first.
    void (*afterLoad)(void*) = nullptr;

private:
    friend class TypeRegistry;
    friend struct TypeRegistryAccess;
    template <class>
    friend class Type;
    template <class T, class Base>
    friend void detail::describeType(TypeInfo& info, std::string_view name);

    void addField(std::unique_ptr<FieldInfo> field);
    void addAction(std::unique_ptr<ActionInfo> action, std::vector<std::type_index> parameterTypes,
                   std::type_index resultType, void* (*cast)(Component&));

    std::string typeName;
    Kind typeKind = Kind::Component;
    const TypeInfo* parent = nullptr;
    std::type_index parentId = typeid(void);
    std::vector<std::unique_ptr<FieldInfo>> ownFields;
    std::vector<std::unique_ptr<ActionInfo>> ownActions;
    std::unique_ptr<Object> (*makeObject)() = nullptr;
    std::unique_ptr<Record> (*makeRecord)() = nullptr;
    std::unique_ptr<Record> (*cloneRecord)(const Record&) = nullptr;
};

/// An owning pointer to a polymorphic record that copies what it holds, by its registered type.
template <class Base>
class Poly {
public:
    Poly() = default;
    explicit Poly(std::unique_ptr<Base> held) : held(std::move(held)) {}
    Poly(const Poly& other);
    Poly(Poly&&) noexcept = default;
    Poly& operator=(const Poly& other) {
        if (this != &other)
            *this = Poly(other);
        return *this;
    }
    Poly& operator=(Poly&&) noexcept = default;

    [[nodiscard]] Base* get() const { return held.get(); }
    Base* operator->() const { return held.get(); }
    Base& operator*() const { return *held; }
    explicit operator bool() const { return bool(held); }
    void reset(std::unique_ptr<Base> value = nullptr) { held = std::move(value); }

private:
    std::unique_ptr<Base> held;
};

/// The one registry of types: factories by name, typed fields, properties and actions.
class TypeRegistry {
public:
    [[nodiscard]] static const TypeInfo* find(std::string_view name);
    [[nodiscard]] static const TypeInfo* find(std::type_index id);
    [[nodiscard]] static const TypeInfo* of(const Component& component) { return find(typeid(component)); }
    [[nodiscard]] static const TypeInfo* of(const Record& record) { return find(typeid(record)); }
    [[nodiscard]] static std::vector<const TypeInfo*> all();

    /// Called by `ORVEX_TYPE`; `describe` runs at first use of the registry, with `name`.
    static void enrol(std::type_index id, std::type_index base, const char* name,
                      void (*describe)(TypeInfo&, std::string_view name));
};

template <class T>
class Type;

namespace detail {

template <class V>
struct FieldTraits {
    static constexpr FieldInfo::Kind kind = FieldInfo::Kind::Plain;
};
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldInfo::Kind kind = FieldInfo::Kind::Reference;
    using Target = T;
};
template <class T>
struct FieldTraits<std::vector<Ref<T>>> {
    static constexpr FieldInfo::Kind kind = FieldInfo::Kind::Reference;
    using Target = T;
};
template <class B>
struct FieldTraits<Poly<B>> {
    static constexpr FieldInfo::Kind kind = FieldInfo::Kind::Poly;
};

template <class V>
constexpr bool isRecordList = false;
template <class V>
constexpr bool isRecordList<std::vector<V>> =
    std::is_class_v<V> && !std::is_same_v<V, std::string> && !std::is_same_v<V, Vec2> && !std::is_same_v<V, Vec3> &&
    !std::is_same_v<V, Color> && FieldTraits<V>::kind != FieldInfo::Kind::Reference &&
    !requires(std::string_view t, V& v) {
    V::parse(t, v);
};

template <class V>
constexpr bool isRecord =
    std::is_class_v<V> && !std::is_same_v<V, std::string> && !std::is_same_v<V, Vec2> && !std::is_same_v<V, Vec3> &&
    !std::is_same_v<V, Color> && FieldTraits<V>::kind == FieldInfo::Kind::Plain && !requires {
    typename V::value_type;
}
&&!requires(std::string_view t, V& v) {
    V::parse(t, v);
};

/// See `FieldInfo::self`.
template <class X>
void* rootPointer(X* pointer) {
    if constexpr (std::is_base_of_v<Record, X>)
        return static_cast<Record*>(pointer);
    else if constexpr (std::is_base_of_v<Object, X>)
        return static_cast<Object*>(pointer);
    else
        return pointer;
}

template <class V>
Value toValue(const V& value) {
    if constexpr (std::is_enum_v<V>)
        return Value(std::int64_t(value));
    else if constexpr (std::is_constructible_v<Value, const V&>)
        return Value(value);
    else
        return Value();
}

template <class V>
bool fromValue(const Value& value, V& out) {
    if constexpr (requires { value.as<V>(); }) {
        if (auto converted = value.as<V>()) {
            out = std::move(*converted);
            return true;
        }
    }
    return false;
}

/// How a reference of one target type takes what a scene names: the target as a `void*` of the target type, or
/// null when it is not one.
struct TargetType {
    void* (*fromAsset)(Object* asset);
    void* (*fromNode)(Node& node);
    const std::type_info* type;
};

/// Finds the object a reference names: "@name" a data asset, else a node by path and the target on it.
void* resolveObject(std::string_view text, const Resolver& resolver, std::string& error, const TargetType& target);

template <class T>
inline constexpr TargetType targetType{
    [](Object* asset) -> void* { return dynamic_cast<T*>(asset); },
    [](Node& node) -> void* {
        if constexpr (std::is_same_v<T, Node>)
            return &node;
        else
            return node.get<T>();
    },
    &typeid(T),
};

/// Where a data member lies in its class. In the Itanium C++ ABI, which every compiler that builds this project
/// follows, a pointer to a data member is the member's offset from the start of the object.
template <class C, class V>
std::ptrdiff_t memberOffset(V C::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    return std::bit_cast<std::ptrdiff_t>(member);
}

/// A data member of type `V`, in any class: one compiled class for each value type, found in the object at its
/// offset.
template <class V>
class ValueField final : public FieldInfo {
public:
    ValueField(std::string name, std::ptrdiff_t offset) : FieldInfo(std::move(name), kindOf()), offset(offset) {}

    static constexpr Kind kindOf() {
        if constexpr (isRecordList<V>)
            return Kind::List;
        else if constexpr (isRecord<V>)
            return Kind::Record;
        else
            return FieldTraits<V>::kind;
    }

    bool parse(void* object, std::string_view text) const override {
        if constexpr (kindOf() == Kind::Plain)
            return parseField(text, slot(object));
        else
            return false;
    }
    Value get(const void* object) const override { return toValue(slot(object)); }
    bool set(void* object, const Value& value) const override { return fromValue(value, slot(object)); }
    std::type_index valueType() const override { return typeid(V); }
    void copy(const void* from, void* to, const Remap& remap) const override {
        const V& source = slot(from);
        V& target = slot(to);
        target = source;
        // Nested records are copied whole; their references are then remapped like the object's own.
        if constexpr (kindOf() == Kind::Record) {
            remapNested(TypeRegistry::find(typeid(V)), &source, &target, remap);
        } else if constexpr (kindOf() == Kind::Poly) {
            if (source)
                remapNested(TypeRegistry::of(static_cast<const Record&>(*source)), source.get(), target.get(), remap);
        } else if constexpr (kindOf() == Kind::List) {
            using Item = typename V::value_type;
            for (std::size_t i = 0; i < source.size() && i < target.size(); ++i) {
                if constexpr (FieldTraits<Item>::kind == Kind::Poly) {
                    if (source[i])
                        remapNested(TypeRegistry::of(static_cast<const Record&>(*source[i])), source[i].get(),
                                    target[i].get(), remap);
                } else {
                    remapNested(TypeRegistry::find(typeid(Item)), &source[i], &target[i], remap);
                }
            }
        }
    }
    /// Lists: the items a scene file gives replace the defaults.
    void clear(void* object) const override {
        if constexpr (kindOf() == Kind::List)
            slot(object).clear();
    }
    const TypeInfo* itemType() const override {
        if constexpr (kindOf() == Kind::List)
            return itemInfo<typename V::value_type>();
        else if constexpr (kindOf() == Kind::Record)
            return TypeRegistry::find(typeid(V));
        else if constexpr (kindOf() == Kind::Poly)
            return itemInfo<V>();
        return nullptr;
    }
    void reserve(void* object, std::size_t count) const override {
        if constexpr (kindOf() == Kind::List) {
            V& slot = this->slot(object);
            slot.reserve(slot.size() + count);
        }
    }
    void* open(void* object, const TypeInfo* type) const override {
        V& slot = this->slot(object);
        if constexpr (kindOf() == Kind::Record) {
            return rootPointer(&slot);
        } else if constexpr (kindOf() == Kind::List) {
            using Item = typename V::value_type;
            if constexpr (FieldTraits<Item>::kind == Kind::Poly) {
                Item made = makePoly<Item>(type);
                if (!made)
                    return nullptr;
                slot.push_back(std::move(made));
                return rootPointer(slot.back().get());
            } else {
                slot.emplace_back();
                return rootPointer(&slot.back());
            }
        } else if constexpr (kindOf() == Kind::Poly) {
            slot = makePoly<V>(type);
            return slot ? rootPointer(slot.get()) : nullptr;
        }
        return nullptr;
    }

    void* address(void* object) const override { return static_cast<char*>(object) + offset; }

private:
    /// The member in `object`, given as `FieldInfo::self` gives it.
    [[nodiscard]] V& slot(void* object) const { return *static_cast<V*>(address(object)); }
    [[nodiscard]] const V& slot(const void* object) const { return slot(const_cast<void*>(object)); }

private:
    template <class X>
    static void remapNested(const TypeInfo* type, const X* from, X* to, const Remap& remap) {
        if (type)
            type->copyFields(rootPointer(const_cast<X*>(from)), rootPointer(to), remap);
    }
    template <class Item>
    static const TypeInfo* itemInfo() {
        if constexpr (FieldTraits<Item>::kind == Kind::Poly)
            return TypeRegistry::find(typeid(std::remove_cvref_t<decltype(*std::declval<Item>())>));
        else
            return TypeRegistry::find(typeid(Item));
    }
    template <class P>
    static P makePoly(const TypeInfo* type) {
        using B = std::remove_cvref_t<decltype(*std::declval<P>())>;
        if (!type)
            return P();
        auto made = type->createRecord();
        auto* cast = dynamic_cast<B*>(made.get());
        if (!cast)
            return P();
        made.release();
        return P(std::unique_ptr<B>(cast));
    }

    std::ptrdiff_t offset;
};

// The value types that most classes have, compiled once.
extern template class ValueField<bool>;
extern template class ValueField<std::int32_t>;
extern template class ValueField<std::int64_t>;
extern template class ValueField<float>;
extern template class ValueField<double>;
extern template class ValueField<std::string>;
extern template class ValueField<Vec2>;
extern template class ValueField<Vec3>;
extern template class ValueField<Color>;
extern template class ValueField<std::vector<std::string>>;

/// What a reference field needs of its target type, so that one class serves the references of every type.
struct ReferenceOps {
    TargetType target;
    /// The object a `Ref<T>` at `ref` holds, or null.
    Object* (*read)(const void* ref);
    /// Stores in the `Ref<T>` at `ref` a target that `target` found.
    void (*bind)(void* ref, void* found);
    /// Stores `object` when it is a `T`, and an empty reference otherwise.
    void (*assign)(void* ref, Object* object);
    /// A list of references, `std::vector<Ref<T>>`: its length, its item at an index, a new empty item at its end.
    std::size_t (*count)(const void* list);
    const void* (*item)(const void* list, std::size_t index);
    void* (*append)(void* list);
    void (*clear)(void* list);
};

template <class T>
inline constexpr ReferenceOps referenceOps{
    targetType<T>,
    [](const void* ref) -> Object* {
        T* held = static_cast<const Ref<T>*>(ref)->get();
        return held ? dynamic_cast<Object*>(held) : nullptr;
    },
    [](void* ref, void* found) { *static_cast<Ref<T>*>(ref) = static_cast<T*>(found); },
    [](void* ref, Object* object) { *static_cast<Ref<T>*>(ref) = object ? dynamic_cast<T*>(object) : nullptr; },
    [](const void* list) { return static_cast<const std::vector<Ref<T>>*>(list)->size(); },
    [](const void* list, std::size_t index) -> const void* {
        return &(*static_cast<const std::vector<Ref<T>>*>(list))[index];
    },
    [](void* list) -> void* { return &static_cast<std::vector<Ref<T>>*>(list)->emplace_back(); },
    [](void* list) { static_cast<std::vector<Ref<T>>*>(list)->clear(); },
};

/// A field that is a reference (`Ref<T>`) or a list of them (`std::vector<Ref<T>>`), of any target type and in
/// any class: one compiled class for all of them.
class ReferenceField final : public FieldInfo {
public:
    ReferenceField(std::string name, const ReferenceOps& ops, bool list, std::type_index type, std::ptrdiff_t offset)
        : FieldInfo(std::move(name), Kind::Reference), ops(ops), list(list), type(type), offset(offset) {}

    bool resolve(void* object, std::string_view text, const Resolver& resolver, std::string& error) const override;
    Value get(const void* object) const override;
    /// A single reference takes an object of its target type, or nothing; a list takes no value.
    bool set(void* object, const Value& value) const override;
    std::type_index valueType() const override { return type; }
    void copy(const void* from, void* to, const Remap& remap) const override;
    void* address(void* object) const override { return static_cast<char*>(object) + offset; }

private:
    const ReferenceOps& ops;
    bool list;
    std::type_index type;
    std::ptrdiff_t offset;
};

template <class C, class Getter, class Setter>
class PropertyField final : public FieldInfo {
public:
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const C&>>;

    PropertyField(std::string name, Getter getter, Setter setter)
        : FieldInfo(std::move(name), Kind::Plain), getter(getter), setter(setter) {}

    bool parse(void* object, std::string_view text) const override {
        V value{};
        if (!parseField(text, value))
            return false;
        std::invoke(setter, *static_cast<C*>(object), value);
        return true;
    }
    Value get(const void* object) const override {
        return toValue(std::invoke(getter, *static_cast<const C*>(object)));
    }
    bool set(void* object, const Value& value) const override {
        V converted{};
        if (!fromValue(value, converted))
            return false;
        std::invoke(setter, *static_cast<C*>(object), converted);
        return true;
    }
    std::type_index valueType() const override { return typeid(V); }
    bool isProperty() const override { return true; }
    void copy(const void* from, void* to, const Remap&) const override {
        std::invoke(setter, *static_cast<C*>(to), std::invoke(getter, *static_cast<const C*>(from)));
    }

private:
    Getter getter;
    Setter setter;
};

template <class A>
std::remove_cvref_t<A> argumentAt(const std::vector<Value>& arguments, std::size_t index, std::string_view action) {
    using V = std::remove_cvref_t<A>;
    if (index >= arguments.size() || arguments[index].empty())
        return V{};
    V converted{};
    if (!fromValue(arguments[index], converted))
        throw std::invalid_argument(fmt::format("argument {} of {} does not fit", index + 1, action));
    return converted;
}

/// An action that calls a method of `C` taking `A...`.
template <class C, class Method, class R, class... A>
class MethodAction final : public ActionInfo {
public:
    MethodAction(std::string name, Method method) : ActionInfo(std::move(name), sizeof...(A)), method(method) {}

    Value invoke(void* object, const std::vector<Value>& arguments) const override {
        C& target = *static_cast<C*>(object);
        return [&]<std::size_t... I>(std::index_sequence<I...>)->Value {
            if constexpr (std::is_void_v<R>) {
                (target.*method)(argumentAt<A>(arguments, I, name())...);
                return {};
            } else {
                return toValue((target.*method)(argumentAt<A>(arguments, I, name())...));
            }
        }
        (std::index_sequence_for<A...>());
    }

private:
    Method method;
};

} // namespace detail

/// Describes a class to the registry. A class says what it has in a static `describe(Type<T>&)`:
///
///     static void describe(Type<BoxVoucher>& type) {
///         type.field("input", &BoxVoucher::input).required().action("submit", &BoxVoucher::submit);
///     }
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    template <class C, class V>
    Type& field(std::string_view name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        if constexpr (detail::FieldTraits<V>::kind == FieldInfo::Kind::Reference) {
            using Target = typename detail::FieldTraits<V>::Target;
            info.addField(std::make_unique<detail::ReferenceField>(std::string(name), detail::referenceOps<Target>,
                                                                   !std::is_same_v<V, Ref<Target>>, typeid(V),
                                                                   detail::memberOffset(static_cast<V T::*>(member))));
        } else {
            info.addField(std::make_unique<detail::ValueField<V>>(std::string(name),
                                                                  detail::memberOffset(static_cast<V T::*>(member))));
        }
        return *this;
    }
    /// Marks the last field as a reference that every scene must bind.
    Type& required() {
        info.ownFields.back()->required = true;
        return *this;
    }
    /// Marks the last field as the code's own: no scene file may set it.
    Type& with(ReadOnlyAttribute) {
        info.ownFields.back()->readOnly = true;
        return *this;
    }
    /// Marks the last field as one that a style sets (`FieldInfo::styled`).
    Type& styled() {
        info.ownFields.back()->styled = true;
        return *this;
    }
    template <class Getter, class Setter>
    Type& property(std::string_view name, Getter getter, Setter setter) {
        info.addField(std::make_unique<detail::PropertyField<T, Getter, Setter>>(std::string(name), getter, setter));
        return *this;
    }
    template <class C, class R, class... A>
    Type& action(std::string_view name, R (C::*method)(A...)) {
        return addAction<C, R, A...>(name, method);
    }
    template <class C, class R, class... A>
    Type& action(std::string_view name, R (C::*method)(A...) const) {
        return addAction<C, R, A...>(name, method);
    }

private:
    template <class C, class R, class... A, class Method>
    Type& addAction(std::string_view name, Method method) {
        static_assert(std::is_base_of_v<C, T>);
        info.addAction(std::make_unique<detail::MethodAction<C, Method, R, A...>>(std::string(name), method),
                       {std::type_index(typeid(std::remove_cvref_t<A>))...}, typeid(std::remove_cvref_t<R>),
                       &castComponent<C>);
        return *this;
    }
    /// The component as the class that declares an action.
    template <class C>
    static void* castComponent(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<C*>(dynamic_cast<T*>(&component));
        else
            return nullptr;
    }

    TypeInfo& info;
};

namespace detail {

template <class T, class Base>
void describeType(TypeInfo& info, std::string_view name);

template <class T, class Base>
struct Enrolment {
    explicit Enrolment(const char* name) { TypeRegistry::enrol(typeid(T), typeid(Base), name, &describeType<T, Base>); }
};

} // namespace detail

template <class Base>
Poly<Base>::Poly(const Poly& other) {
    if (!other.held)
        return;
    const TypeInfo* type = TypeRegistry::of(static_cast<const Record&>(*other.held));
    if (!type)
        throw std::logic_error("copied a record whose type is not registered");
    auto copy = type->copyRecord(*other.held);
    held.reset(dynamic_cast<Base*>(copy.release()));
}

} // namespace orvex

#include "engine/types/TypeDetail.h"

/// Registers `Class`, deriving from `Base` (whose fields and actions it inherits), under its own name.
#define ORVEX_TYPE(Class, Base)                                                                                        \
    static const ::orvex::detail::Enrolment<Class, Base> orvexEnrolment##Class {                                       \
#Class                                                                                                         \
    }
