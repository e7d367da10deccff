#pragma once
/// The pop-up over a seat whose result holds one to four special events: an animated figure whose animation is
/// named by the number of events, one caption per event and the amount won. The thrown-item layer clones the
/// template at the seat, sets it up, scales it in, shows it and removes it a few seconds later.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class SkeletonAnimation;

class ItemEffectMb : public Component {
public:
    static void describe(Type<ItemEffectMb>& type);

    /// Activates the effect, makes its widget opaque white and hides the figure.
    void OnSetupItem();
    void OnHideRig();
    /// Shows the figure playing the animation named by the count of `events`, a caption per event (for one to four
    /// events), the figure scaled for the own seat or another, and a positive `amount` with thousands dots. An
    /// event number with no caption is logged and its caption left hidden.
    void OnShowRig(const std::vector<std::int32_t>& events, std::int64_t amount, bool isMe);

    // --- Scene data ---

    Ref<SkeletonAnimation> RigThrow;
    Ref<Label> lbMoney;
    /// The captions; at least four.
    std::vector<Ref<Label>> lbTitleText;

    /// The text key of each event number's caption.
    std::array<std::string, 6> arrayName{"effect/name_0", "effect/name_1", "effect/name_2",
                                         "effect/name_3", "effect/name_4", "effect/name_5"};
};

} // namespace orvex
