#pragma once
/// A whole-number count on its node's label, from a start to an end over a time: each step writes the plain number,
/// then hands the label and the number to the update callback, which may rewrite the text. The count is 64-bit
/// throughout and its last step writes the end exactly, so a jackpot never lands one off.

#include "framework/actions/NimoAction.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvex {

class Label;

class WidgetLabelCountAction : public NimoAction {
public:
    using Update = std::function<void(Label& label, std::int64_t current)>;

    /// A count to `target`; `pUnit` is the duration in seconds when `calculByTime`, else numbers per second.
    [[nodiscard]] static std::shared_ptr<WidgetLabelCountAction> to(std::int64_t target, float pUnit,
                                                                    bool calculByTime);
    /// A fixed start; without one the count starts at 0.
    std::shared_ptr<WidgetLabelCountAction> from(std::int64_t start);
    std::shared_ptr<WidgetLabelCountAction> onUpdate(Update callback);

    [[nodiscard]] std::int64_t current() const { return _current; }

    void setUpAction(RootMotionController* pRoot) override;
    int apply(float pTime) override;
    void extendCallBack(Node& pObject) override;

private:
    std::int64_t _from = 0;
    std::int64_t _to = 0;
    std::int64_t _current = 0;
    Update update;
    Ref<Label> label;
};

} // namespace orvex
