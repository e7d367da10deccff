#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "framework/tween/TweenStyleDatbase.h"

namespace orvex {

/// Plays a named tween style (or an inline description) on its node when it is pressed, released, entered and
/// left. The pointer's press and hover on its node's collider call `OnPress` and `OnHover`, as may a message or
/// code. Each play first completes the node's running tweens, so a release starts from where the press ended.
class ButtonStyle : public Component, public PointerTarget {
public:
    std::string onPressStyle = "ScalePress";
    Poly<BaseTween> PressTween;
    std::string onUnPressStyle = "ScaleUnPress";
    Poly<BaseTween> UnPressTween;
    std::string onHoverInStyle = "HoverIn";
    Poly<BaseTween> HoverInTween;
    std::string onHoverOutStyle = "HoverOut";
    Poly<BaseTween> HoverOutTween;
    /// This component's own copies of the named styles; not copied with the component.
    Poly<BaseTween> cachePressTween, cacheUnPressTween, cacheHoverInTween, cacheHoverOutTween;

    void OnPress(bool press);
    void OnHover(bool hover);
    void onPress(bool down, const PointerEvent&) override { OnPress(down); }
    void onHover(bool over, const PointerEvent&) override { OnHover(over); }

    static void describe(Type<ButtonStyle>& type);

protected:
    /// Fills the copies when the database is loaded already (hover end, hover, press, release).
    void awake() override;
    /// A hover end, applied at once at its end values.
    void onDisable() override;
    void onDestroy() override;

private:
    void play(const std::string& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache);
};

/// Like `ButtonStyle`, with style names that default to "None" (no animation). A missing style leaves the node's
/// running tweens alone; without `cacheTween` every play copies the style afresh.
class CommonStyle : public Component, public PointerTarget {
public:
    SelectorTween onPressStyle = "None";
    Poly<BaseTween> PressTween;
    SelectorTween onUnPressStyle = "None";
    Poly<BaseTween> UnPressTween;
    SelectorTween onHoverInStyle = "None";
    Poly<BaseTween> HoverInTween;
    SelectorTween onHoverOutStyle = "None";
    Poly<BaseTween> HoverOutTween;
    bool cacheTween = true;
    Poly<BaseTween> cachePressTween, cacheUnPressTween, cacheHoverInTween, cacheHoverOutTween;

    void OnPress(bool press);
    void OnHover(bool hover);
    void onPress(bool down, const PointerEvent&) override { OnPress(down); }
    void onHover(bool over, const PointerEvent&) override { OnHover(over); }

    static void describe(Type<CommonStyle>& type);

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void play(const SelectorTween& style, const Poly<BaseTween>& inline_, Poly<BaseTween>& cache);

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
