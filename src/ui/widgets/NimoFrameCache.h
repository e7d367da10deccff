#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvex {

class Button;
class Sprite;

/// Switches the picture of its node's sprite among frames chosen by a number: card faces, chip values, digits,
/// state icons. Frame i is the picture `_frameCache[i]`; a number past the list is loaded by the name that
/// `frameNamePrefix` makes of it ("card_{0}" and 12 give "card_12", under `atlas` when one is set). Each number
/// may have a sound, played on every change to it. A `Button` on the node follows the frame as its normal picture.
///
///     <Sprite/><NimoFrameCache _frameCache="chips/c1;chips/c5;chips/c10" frameNamePrefix="chips/c{0}"/>
///
/// Numbers often come from the server: a negative one shows nothing and plays nothing (it is still recorded).
class NimoFrameCache : public Component {
public:
    static void describe(Type<NimoFrameCache>& type);

    /// Picture names, frame 0 first.
    std::vector<std::string> _frameCache;
    /// Sound names by frame; may be shorter than the frames, or empty.
    std::vector<std::string> audios;
    /// A sprite sheet for frames loaded by name; empty: each name is a picture of its own.
    std::string atlas;
    /// The composite format of a frame's name, with the number as {0} (and a second as {1}); empty: none.
    std::string frameNamePrefix;
    bool isMakerPixelPerFect = false;
    bool disableAudio = false;
    /// Shown once as the component starts; negative: none.
    std::int32_t intialFrame = -1;
    /// The box that a pixel-perfect frame is fitted into, its proportions kept; (0, 0): its own size.
    Vec2 claimSize{0, 0};
    /// The counter of `nextIndex`, apart from the number last set.
    std::int32_t currentIndex = 0;

    void setFrameIndex(std::int32_t index) { setFrameIndex(index, true); }
    void setFrameIndex(std::int32_t index, bool pixelPerfect);
    void setFrameIndexUnPixelPerfect(std::int32_t index) { setFrameIndex(index, false); }
    void setFrameIndex3(std::int32_t index) { setFrameIndex(index, isMakerPixelPerFect); }
    /// Shows the first frame of that picture name; 1 when there is one, else -1 and nothing changes.
    std::int32_t setFrameIndexByname(const std::string& name);
    /// The next frame of the list, round to the first.
    void nextIndex();
    /// The frame named by the format with both numbers; records no number and plays no sound.
    void setFrameIndex2(std::span<const std::int32_t> index);
    /// The frame loaded by that name.
    void setFrame(const std::string& frame);
    [[nodiscard]] std::int32_t getFrameIndex() const { return _nIndexNow; }
    void playAudio(std::int32_t pIndex);
    /// With exactly two frames: the other one.
    void OnChangeFrame();
    /// Shows the recorded number again.
    void testIndexFrame() { setFrameIndex(_nIndexNow, true); }

    /// The sprite's colour.
    [[nodiscard]] Color getColor() const { return color; }
    void setColor(Color value);

    /// The sprite shown on, found on the node on first use.
    [[nodiscard]] Sprite* sprite2D();
    void setSprite2D(Sprite* sprite);
    [[nodiscard]] Button* button();

protected:
    void start() override;

private:
    void showPicture(const std::string& picture, bool pixelPerfect);
    [[nodiscard]] std::string formatName(std::span<const std::int32_t> numbers) const;

    Ref<Sprite> _sprite2D;
    Ref<Button> _button;
    Color color{1, 1, 1, 1};
    std::int32_t _nIndexNow = 0;
};

} // namespace orvex
