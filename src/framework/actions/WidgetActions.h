#pragma once

#include "framework/actions/ValueActions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvex {

class Label;
class Panel;
class SkeletonAnimation;
class Widget;
class WidgetEditMaterial;

/// The alpha of the node's widget, or of its panel when it has no widget. The widget and the panel are found on
/// the runner's node at set-up (or on the stepped node) and kept for the action's life.
class WidgetFadeAction : public NimoFloatAction {
public:
    using NimoFloatAction::NimoFloatAction;
    WidgetFadeAction() = default;

    Ref<Widget> widget;
    Ref<Panel> panel;
    /// Called in every step that ends a pass, before the runner's end callback.
    std::function<void()> actionOnComplete;

    static std::shared_ptr<WidgetFadeAction> to(float pTo, float pUnit, bool calculByTime);
    std::shared_ptr<WidgetFadeAction> from(float pFrom);
    std::shared_ptr<WidgetFadeAction> setOnComplete(std::function<void()> callback);

    void setUpAction(RootMotionController* pRoot) override;
    void extendCallBack(Node& pObject) override;

    static void describe(Type<WidgetFadeAction>& type);
};

/// The height of the node's widget, in whole canvas units (truncated toward zero).
class WidgetHeight : public NimoFloatAction {
public:
    using NimoFloatAction::NimoFloatAction;
    WidgetHeight() = default;

    Ref<Widget> widget;
    std::function<void()> actionOnComplete;

    static std::shared_ptr<WidgetHeight> to(float pTo, float pUnit, bool calculByTime);
    std::shared_ptr<WidgetHeight> from(float pFrom);
    std::shared_ptr<WidgetHeight> setOnComplete(std::function<void()> callback);

    void setUpAction(RootMotionController* pRoot) override;
    void extendCallBack(Node& pObject) override;

    static void describe(Type<WidgetHeight>& type);
};

/// The skeleton alpha of the node's `SkeletonAnimation`.
class SkeletonFadeAction : public NimoFloatAction {
public:
    using NimoFloatAction::NimoFloatAction;
    SkeletonFadeAction() = default;

    Ref<SkeletonAnimation> ske;
    std::function<void()> actionOnComplete;

    static std::shared_ptr<SkeletonFadeAction> to(float pTo, float pUnit, bool calculByTime);
    std::shared_ptr<SkeletonFadeAction> from(float pFrom);
    std::shared_ptr<SkeletonFadeAction> setOnComplete(std::function<void()> callback);

    void setUpAction(RootMotionController* pRoot) override;
    void extendCallBack(Node& pObject) override;

    static void describe(Type<SkeletonFadeAction>& type);
};

/// A number counted on the node's label, from 0 unless a start is given (the label's text is not read).
///
/// With a whole-number end (`isInt`) each step shows the count's decimal digits, then calls `lateUpdateCount`
/// with the count clamped to 32 bits and `lateUpdateCountLong` with the full 64-bit count; callers rewrite the
/// label there, typically as a grouped amount. Whole-number ends and starts are kept exactly: the count moves
/// between them by the eased progress and ends on the end itself, however large. With a float end the label
/// shows the float and no callback runs.
class WidgetLabelCountAction : public NimoFloatAction {
public:
    using CountCallback = std::function<void(Label&, std::int32_t)>;
    using LongCountCallback = std::function<void(Label&, std::int64_t)>;

    using NimoFloatAction::NimoFloatAction;
    WidgetLabelCountAction() = default;

    Ref<Label> label;
    CountCallback lateUpdateCount;
    LongCountCallback lateUpdateCountLong;
    bool isInt = true;

    static std::shared_ptr<WidgetLabelCountAction> to(std::int32_t pTo, float pUnit, bool calculByTime);
    static std::shared_ptr<WidgetLabelCountAction> to(std::int64_t pTo, float pUnit, bool calculByTime);
    static std::shared_ptr<WidgetLabelCountAction> to(float pTo, float pUnit, bool calculByTime);
    std::shared_ptr<WidgetLabelCountAction> from(std::int32_t pFrom);
    std::shared_ptr<WidgetLabelCountAction> from(float pFrom);
    /// Replaces the 32-bit callback.
    std::shared_ptr<WidgetLabelCountAction> onUpdate(CountCallback callback);
    /// Replaces the 64-bit callback.
    std::shared_ptr<WidgetLabelCountAction> onUpdate(LongCountCallback callback);
    /// A lambda goes to the callback whose count type its second parameter has.
    template <class F>
    std::shared_ptr<WidgetLabelCountAction> onUpdate(F callback) requires(!std::is_same_v<F, CountCallback> &&
                                                                          !std::is_same_v<F, LongCountCallback>) {
        using Signature = decltype(std::function(callback));
        static_assert(std::is_same_v<Signature, CountCallback> || std::is_same_v<Signature, LongCountCallback>,
                      "a count callback takes (Label&, std::int32_t) or (Label&, std::int64_t)");
        return onUpdate(Signature(std::move(callback)));
    }

    /// The count of the last step.
    [[nodiscard]] std::int64_t count() const { return shown; }

    void extendCallBack(Node& pObject) override;
    void resetTime() override;

    static void describe(Type<WidgetLabelCountAction>& type);

private:
    /// The exact whole-number end and fixed start, when they were given as whole numbers.
    std::optional<std::int64_t> exactTo, exactFrom;
    /// Where the present pass counts from, after a pass that was not the last.
    std::optional<std::int64_t> passStart;
    std::int64_t shown = 0;
};

/// Red, green and blue of the node's widget in 0 to 255 units; it is written back with alpha 1.
class WidgetColorAction : public NimoColor3F {
public:
    using NimoColor3F::NimoColor3F;
    WidgetColorAction() = default;

    Ref<Widget> label;

    static std::shared_ptr<WidgetColorAction> to(Vec3 pTo, float pUnit, bool calculByTime);
    std::shared_ptr<WidgetColorAction> from(Vec3 pFrom);

    void setUpAction(RootMotionController* pRoot) override;
    void extendCallBack(Node& pObject) override;

    static void describe(Type<WidgetColorAction>& type);
};

/// A float property of the node's `WidgetEditMaterial`, set by name (reaching the ones below it when that
/// component's `includeChild` is set); without a fixed start it starts at the property's amount.
class WidgetPropertyMaterialAction : public NimoFloatAction {
public:
    using NimoFloatAction::NimoFloatAction;
    WidgetPropertyMaterialAction() = default;

    Ref<WidgetEditMaterial> mat;
    std::string nameProp;

    static std::shared_ptr<WidgetPropertyMaterialAction> to(std::string nameProp, std::int32_t pTo, float pUnit,
                                                            bool calculByTime);
    std::shared_ptr<WidgetPropertyMaterialAction> from(std::int32_t pFrom);

    void setUpAction(RootMotionController* pRoot) override;
    void extendCallBack(Node& pObject) override;

    static void describe(Type<WidgetPropertyMaterialAction>& type);
};

} // namespace orvex
