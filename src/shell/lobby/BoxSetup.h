#pragma once
/// The lobby's settings box: the sound and music switches, stored by the sound service, and the hot-line notice.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <string>
#include <string_view>

namespace orvex {

class Button;
class ToogleSlider;

class BoxSetup : public Component {
public:
    static void describe(Type<BoxSetup>& type);

    /// The sound-effect switch follows the `sound` slider; the music switch the `music` slider.
    void turnSound();
    void turnMusic();
    /// Applies both sliders and hides the box at once.
    void close();
    /// The hot-line notice; nothing when no hot line is known.
    void OnCallHotline();

    [[nodiscard]] static std::string hotlineText(std::string_view number);

    Ref<ToogleSlider> sound, music, notifi;
    /// The support button, when the scene has one: greyed out while no hot line is known, since it would do nothing.
    Ref<Button> hotline;

protected:
    void onEnable() override;
};

} // namespace orvex
