#pragma once

#include "framework/core/Singleton.h"

namespace orvex {

/// One instance of the component class `T` for the whole run, kept across scene loads. The first instance wins;
/// a later duplicate destroys its whole node (at the end of the frame, so a subclass's set-up after the base hook
/// still runs once). `T` is the deriving class itself.
template <class T>
class PersistentSingleton : public Component {
public:
    /// The kept instance; when none is live, the first active `T` of the loaded scenes, or a new one on a new root.
    [[nodiscard]] static T& Instance() { return detail::findOrCreate(_instance()); }

protected:
    /// The creation hook. A subclass that overrides it calls it first, unless it replaces the rule.
    void awake() override {
        Ref<T>& stored = _instance();
        if (!stored) {
            stored = static_cast<T*>(this);
            world().keepAcrossScenes(node());
            _enabled = true;
        } else if (stored.get() != static_cast<T*>(this)) {
            node().destroy();
        }
    }

    [[nodiscard]] static Ref<T>& _instance() {
        return runLocal<detail::SingletonSlot<PersistentSingleton, T>>().instance;
    }

    /// True on the object that became the kept instance.
    bool _enabled = false;
};

} // namespace orvex
