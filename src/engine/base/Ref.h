#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace orvex {

/// Something that a `Ref` can point at: a node, a component or a data asset.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once it has been destroyed. Its memory stays valid until the end of that frame.
    [[nodiscard]] bool alive() const { return *living; }

protected:
    void expire() { *living = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> living = std::make_shared<bool>(true);
};

/// Thrown when an empty `Ref` is followed.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("followed a reference to an absent or destroyed object") {}
};

/// A weak handle: it tests false once the object is destroyed, and throws when followed then.
/// `T` derives from `Object`, or is an interface that an `Object` implements.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
    Ref(Pointer pointer) requires std::is_pointer_v<Pointer> : object(pointer) {
        if (pointer)
            living = dynamic_cast<const Object&>(*pointer).living;
    }

    template <class U>
    Ref(U& target) requires(std::is_class_v<U>&& std::convertible_to<U*, T*>) : Ref(&target) {}

    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : object(other.get()), living(other.living) {}

    /// The object, or null when there is none any more.
    [[nodiscard]] T* get() const { return living && *living ? object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = get())
            return target;
        throw DeadReference();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class>
    friend class Ref;

    T* object = nullptr;
    std::shared_ptr<const bool> living;
};

} // namespace orvex
