/*
 * Loads the sound and music sliders from the sound service when the box is shown and writes them
 * back when a slider action fires or the box closes. The hot-line button depends on the number
 * held by the session.
 */
#include "shell/lobby/BoxSetup.h"

#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "framework/util/Texts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToogleSlider.h"

#include <fmt/format.h>

namespace orvex {

void BoxSetup::describe(Type<BoxSetup>& type) {
    type.field("sound", &BoxSetup::sound)
        .required()
        .field("music", &BoxSetup::music)
        .required()
        .field("notifi", &BoxSetup::notifi)
        .field("hotline", &BoxSetup::hotline)
        .action("turnSound", &BoxSetup::turnSound)
        .action("turnMusic", &BoxSetup::turnMusic)
        .action("close", &BoxSetup::close)
        .action("OnCallHotline", &BoxSetup::OnCallHotline);
}
ORVEX_TYPE(BoxSetup, Component);

std::string BoxSetup::hotlineText(std::string_view number) {
    return uiText("lobby/setup_hotline", {number});
}

void BoxSetup::onEnable() {
    const SoundManager& sounds = SoundManager::Instance();
    sound->setValue(sounds.SfxOn());
    music->setValue(sounds.MusicOn());
    // Evaluated just when the box is shown, so a number that arrives later enables the button at
    // the next showing.
    if (hotline)
        hotline->setIsEnabled(!UserInfo::Instance().HotLine().empty());
}

void BoxSetup::turnSound() {
    SoundManager::Instance().setSfxOn(sound->Value());
}

void BoxSetup::turnMusic() {
    SoundManager::Instance().setMusicOn(music->Value());
}

void BoxSetup::close() {
    // Both sliders are written back before the box hides, so their positions are stored even if no
    // slider action has fired.
    turnSound();
    turnMusic();
    node().setActive(false);
}

void BoxSetup::OnCallHotline() {
    const std::string& number = UserInfo::Instance().HotLine();
    if (number.empty())
        return;
    TopLayer::dialog(hotlineText(number), ERR_LOCAL_CALL_HOTLINE);
}

} // namespace orvex
