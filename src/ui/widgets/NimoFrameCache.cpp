/*
 * Turns a frame number into a picture on the node's sprite. `setFrameIndex` records the number,
 * plays its sound, then shows the listed picture or, past the list, has `formatName` make a name
 * for `setFrame`. The other ways of choosing by a single number lead through it, while
 * `setFrameIndex2` goes straight to `setFrame`. The sprite and button are looked up when first
 * needed and then kept.
 */
#include "ui/widgets/NimoFrameCache.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/values/CompositeFormat.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/extensions/WidgetExtension.h"
#include "ui/sound/SoundEffects.h"

#include <stdexcept>

namespace orvex {

void NimoFrameCache::describe(Type<NimoFrameCache>& type) {
    type.field("_frameCache", &NimoFrameCache::_frameCache)
        .field("audios", &NimoFrameCache::audios)
        .field("atlas", &NimoFrameCache::atlas)
        .field("frameNamePrefix", &NimoFrameCache::frameNamePrefix)
        .field("isMakerPixelPerFect", &NimoFrameCache::isMakerPixelPerFect)
        .field("disableAudio", &NimoFrameCache::disableAudio)
        .field("intialFrame", &NimoFrameCache::intialFrame)
        .field("claimSize", &NimoFrameCache::claimSize)
        .property("Color", &NimoFrameCache::getColor, &NimoFrameCache::setColor)
        .action("setFrameIndex", static_cast<void (NimoFrameCache::*)(std::int32_t)>(&NimoFrameCache::setFrameIndex))
        .action("setFrameIndexUnPixelPerfect", &NimoFrameCache::setFrameIndexUnPixelPerfect)
        .action("setFrameIndex3", &NimoFrameCache::setFrameIndex3)
        .action("setFrameIndexByname", &NimoFrameCache::setFrameIndexByname)
        .action("nextIndex", &NimoFrameCache::nextIndex)
        .action("setFrame", &NimoFrameCache::setFrame)
        .action("getFrameIndex", &NimoFrameCache::getFrameIndex)
        .action("playAudio", &NimoFrameCache::playAudio)
        .action("OnChangeFrame", &NimoFrameCache::OnChangeFrame)
        .action("testIndexFrame", &NimoFrameCache::testIndexFrame);
}
ORVEX_TYPE(NimoFrameCache, Component);

Sprite* NimoFrameCache::sprite2D() {
    // Looked up again as long as the reference is empty, so a sprite that joins the node later is
    // still found, and `setSprite2D(nullptr)` returns to the node's own.
    if (!_sprite2D)
        _sprite2D = node().get<Sprite>();
    return _sprite2D.get();
}

void NimoFrameCache::setSprite2D(Sprite* sprite) {
    _sprite2D = sprite;
}

Button* NimoFrameCache::button() {
    if (!_button)
        _button = node().get<Button>();
    return _button.get();
}

void NimoFrameCache::setColor(Color value) {
    if (Sprite* sprite = sprite2D())
        sprite->setColor(value);
    // Recorded even without a sprite; `getColor` returns this record and does not ask the sprite.
    color = value;
}

void NimoFrameCache::start() {
    if (intialFrame >= 0)
        setFrameIndex(intialFrame, true);
}

void NimoFrameCache::setFrameIndex(std::int32_t index, bool pixelPerfect) {
    // Recorded before the checks, so `getFrameIndex` also reports a negative number or one that
    // has no picture.
    _nIndexNow = index;
    if (index < 0)
        return;
    playAudio(index);
    // Negative numbers have returned by now, so the cast cannot wrap. With three listed frames, 2
    // comes from the list and 3 goes on to the name format.
    if (std::size_t(index) < _frameCache.size()) {
        showPicture(_frameCache[std::size_t(index)], pixelPerfect);
        return;
    }
    if (!frameNamePrefix.empty()) {
        const std::int32_t numbers[] = {index};
        setFrame(formatName(numbers));
    }
}

void NimoFrameCache::showPicture(const std::string& picture, bool pixelPerfect) {
    Sprite* sprite = sprite2D();
    if (!sprite)
        return;
    sprite->setPicture(picture);
    if (Button* own = button())
        own->normalPicture = picture;
    if (!pixelPerfect)
        return;
    if (claimSize == Vec2(0, 0))
        sprite->makePixelPerfect();
    else
        WidgetExtension::MakePixelPerfectClaimIn(*sprite, claimSize);
}

std::string NimoFrameCache::formatName(std::span<const std::int32_t> numbers) const {
    std::vector<std::string> texts;
    for (std::int32_t number : numbers)
        texts.push_back(std::to_string(number));
    // The views point into `texts`, so they are taken only once it is complete: growing the vector
    // could move the strings. It must also outlive the format call.
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    try {
        return formatComposite(frameNamePrefix, arguments);
    } catch (const std::invalid_argument& fault) {
        // A malformed format is logged and gives an empty name, which `setFrame` ignores, so the
        // picture stays.
        logError("Frame of {}: {}", node().path(), fault.what());
        return {};
    }
}

void NimoFrameCache::setFrame(const std::string& frame) {
    if (frame.empty())
        return;
    Sprite* sprite = sprite2D();
    if (!sprite)
        return;
    // Atlas "cards" and frame "card_12" give "cards/card_12". Listed pictures take no atlas
    // prefix.
    const std::string picture = atlas.empty() ? frame : atlas + "/" + frame;
    sprite->setPicture(picture);
    if (Button* own = button())
        own->normalPicture = picture;
    if (isMakerPixelPerFect)
        sprite->makePixelPerfect();
}

std::int32_t NimoFrameCache::setFrameIndexByname(const std::string& name) {
    // With duplicate names the lowest index wins. The result 1 means found and is not the frame's
    // index.
    for (std::size_t i = 0; i < _frameCache.size(); ++i)
        if (_frameCache[i] == name) {
            setFrameIndex(std::int32_t(i), isMakerPixelPerFect);
            return 1;
        }
    return -1;
}

void NimoFrameCache::nextIndex() {
    // Counts before showing: from 0 with three frames, the calls show 1, 2, 0. The test below also
    // brings a negative counter back to 0.
    ++currentIndex;
    if (currentIndex < 0 || std::size_t(currentIndex) >= _frameCache.size())
        currentIndex = 0;
    setFrameIndex(currentIndex, true);
}

void NimoFrameCache::setFrameIndex2(std::span<const std::int32_t> index) {
    if (frameNamePrefix.empty() || index.empty())
        return;
    // `first` must not ask for more than the span holds, hence the minimum; numbers after the
    // second are ignored.
    setFrame(formatName(index.first(std::min<std::size_t>(index.size(), 2))));
}

void NimoFrameCache::playAudio(std::int32_t pIndex) {
    // A frame without a sound is normal, so a short list or an empty name passes silently.
    if (disableAudio || pIndex < 0 || std::size_t(pIndex) >= audios.size() || audios[std::size_t(pIndex)].empty())
        return;
    if (SoundEffects* sounds = soundEffects())
        sounds->playOnce(audios[std::size_t(pIndex)]);
}

void NimoFrameCache::OnChangeFrame() {
    if (_frameCache.size() != 2)
        return;
    // Any number other than 0 goes to 0, so a recorded -1 or 7 also leads to the first frame.
    _nIndexNow = _nIndexNow == 0 ? 1 : 0;
    setFrameIndex(_nIndexNow, true);
}

} // namespace orvex
