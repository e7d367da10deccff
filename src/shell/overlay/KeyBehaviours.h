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

/// Runs the actions bound in the scene on the submit key, at its level; it hears the key while enabled.
class SubmitBehavior : public Component, public ISubmitBehavior {
public:
    static void describe(Type<SubmitBehavior>& type);

    [[nodiscard]] int getLevel() const override { return _level; }
    /// Runs `_events`; true.
    bool onSubmit() override;

    int _level = 0;
    std::vector<ActionCall> _events;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// A submit listener that answers only while the text input on its own node has the focus, so that the key
/// otherwise goes on to lower levels.
class UIInputSubmitBehavior : public SubmitBehavior {
public:
    static void describe(Type<UIInputSubmitBehavior>&) {}

    bool onSubmit() override;
};

} // namespace orvex
