#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

class BaseDontDestroy;

/// The registry of kept-alive objects by id: none until the first `BaseDontDestroy` is created. It ends with the run.
struct ListBase {
    using Registry = std::map<std::string, Ref<BaseDontDestroy>, std::less<>>;

    [[nodiscard]] static std::optional<Registry>& listBase();
};

/// Keeps its node across scene loads and registers it under `selfID`, so that code anywhere can find it by id and
/// destroy it on purpose (the overlay's root is "GameTop").
///
/// An entry goes only through `forceDestroy` or a replacing object; an object destroyed any other way leaves a dead
/// entry, which counts as absent: `getInstance` gives an empty reference and a new object of that id registers.
class BaseDontDestroy : public Component {
public:
    static void describe(Type<BaseDontDestroy>& type);

    /// The object registered under `id`; empty when none is, or it has been destroyed.
    [[nodiscard]] static Ref<BaseDontDestroy> getInstance(std::string_view id);
    [[nodiscard]] static std::optional<ListBase::Registry>& listBase() { return ListBase::listBase(); }

    /// Unregisters `selfID` and destroys this node.
    void forceDestroy();

    std::string selfID;
    /// What a new object does when its id is taken by a live one: true, it destroys itself; false, it destroys the
    /// registered one and takes its place.
    bool isDestroyNew = true;

protected:
    void awake() final;
};

} // namespace orvex
