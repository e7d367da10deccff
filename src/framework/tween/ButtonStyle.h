#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "framework/tween/TweenStyleDatbase.h"

namespace orvex {

/// What a pointer style holds and does, whatever names its styles: a tween for each of press, release, hover
/// and hover end, inline or by name from the style database, and this component's own copies of the named ones
/// (not copied with the component). The pointer's press and hover on its node's collider call `OnPress` and
/// `OnHover`, as may a message or code; the subclass says how a style plays.
template <class StyleName>
class PointerStyles : public Component, public PointerTarget {
public:
    StyleName onPressStyle;
    Poly<BaseTween> PressTween;
    StyleName onUnPressStyle;
    Poly<BaseTween> UnPressTween;
    StyleName onHoverInStyle;
    Poly<BaseTween> HoverInTween;
    StyleName onHoverOutStyle;
    Poly<BaseTween> HoverOutTween;
    Poly<BaseTween> cachePressTween, cacheUnPressTween, cacheHoverInTween, cacheHoverOutTween;

    void OnPress(bool press) {
        if (press)
            play(onPressStyle, PressTween, cachePressTween);
        else
            play(onUnPressStyle, UnPressTween, cacheUnPressTween);
    }
    void OnHover(bool hover) {
        if (hover)
            play(onHoverInStyle, HoverInTween, cacheHoverInTween);
        else
            play(onHoverOutStyle, HoverOutTween, cacheHoverOutTween);
    }
    void onPress(bool down, const PointerEvent&) override { OnPress(down); }
    void onHover(bool over, const PointerEvent&) override { OnHover(over); }

protected:
    PointerStyles(StyleName press, StyleName release, StyleName hoverIn, StyleName hoverOut)
        : onPressStyle(std::move(press)), onUnPressStyle(std::move(release)), onHoverInStyle(std::move(hoverIn)),
          onHoverOutStyle(std::move(hoverOut)) {}

    /// Fills the copies when the database is loaded already (hover end, hover, press, release).
    void awake() override;
    /// A hover end, applied at once at its end values.
    void onDisable() override;
    void onDestroy() override;

    virtual void play(const StyleName& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache) = 0;

    /// The fields of every pointer style, under their scene names.
    template <class T>
    static void describeStyles(Type<T>& type);
};

/// Plays a named tween style (or an inline description) on its node when it is pressed, released, entered and
/// left. Each play first completes the node's running tweens, so a release starts from where the press ended.
class ButtonStyle : public PointerStyles<std::string> {
public:
    ButtonStyle() : PointerStyles("ScalePress", "ScaleUnPress", "HoverIn", "HoverOut") {}

    static void describe(Type<ButtonStyle>& type);

protected:
    void play(const std::string& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache) override;
};

/// Like `ButtonStyle`, with style names that default to "None" (no animation). A missing style leaves the node's
/// running tweens alone; without `cacheTween` every play copies the style afresh.
class CommonStyle : public PointerStyles<SelectorTween> {
public:
    bool cacheTween = true;

    CommonStyle() : PointerStyles("None", "None", "None", "None") {}

    static void describe(Type<CommonStyle>& type);

protected:
    void play(const SelectorTween& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache) override;

private:
    std::vector<std::pair<Poly<BaseTween>, std::weak_ptr<Tween>>> spent;
};

/// Runs its own description while its node is active, under the text id `_mainKey`.
class NimoTweenBehaviour : public Component {
public:
    Poly<BaseTween> tween;
    /// Calls made on this node when it becomes active, before the tween starts.
    std::vector<ActionCall> onEnableCalls;
    std::string _mainKey;

    /// Stops the running tween, without completing it.
    void Kill();
    /// Points the description at this node (the editor calls it when the description changes).
    void changeValue();

    static void describe(Type<NimoTweenBehaviour>& type);

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Marks a node as a tweened button; it has no behaviour of its own.
class ButtonTween : public Component {};

} // namespace orvex
