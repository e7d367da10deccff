#pragma once
/// The listeners of the back key and of the submit key. The overlay offers each key, once a frame, to its listeners
/// from the highest level down until one answers that it handled it.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Type.h"

#include <vector>

namespace orvex {

/// Hears the back key.
class IBackBehavior {
public:
    virtual ~IBackBehavior() = default;
    /// True when it handled the key, so that lower levels are not asked.
    virtual bool onBack() = 0;
    [[nodiscard]] virtual int getLevel() const = 0;
};

/// Hears the submit key.
class ISubmitBehavior {
public:
    virtual ~ISubmitBehavior() = default;
    virtual bool onSubmit() = 0;
    [[nodiscard]] virtual int getLevel() const = 0;
};

/// Closes its panel on the back key, then runs the actions bound in the scene. Level 1 unless the scene says.
class OnBackBox : public Component, public IBackBehavior {
public:
    static void describe(Type<OnBackBox>& type);

    [[nodiscard]] int getLevel() const override { return level; }
    /// Closes its node (with the panel's closing), runs `onBackEvent`; true.
    bool onBack() override;

    std::vector<ActionCall> onBackEvent;
    int level = 1;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace orvex
