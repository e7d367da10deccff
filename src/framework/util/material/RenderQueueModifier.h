#pragma once

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/draw/Material.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Widget;
template <class>
class Type;

/// Where the followed queue puts the renderers: one in front, one behind, or level.
enum class RenderType : std::int32_t { FRONT = 0, BACK = 1, SAME = 2 };

/// One explicit material and the offset added to the followed queue for it.
struct MatRenderOrder {
    Ref<Material> mat;
    std::int32_t delta = 0;

    static void describe(Type<MatRenderOrder>& type);
};

/// Keeps the widgets of its node (and, by default, of the active nodes below) drawn in front of, behind or level
/// with one target widget, by copying the render queue the target is drawn with, each time it is drawn, into
/// their materials. Render queues order what is drawn at one panel and depth. The target itself is never
/// changed, even when it sits below this node.
class RenderQueueModifier : public Component {
public:
    static void describe(Type<RenderQueueModifier>& type);

    Ref<Widget> m_target;
    RenderType m_type = RenderType::FRONT;
    /// Follow every drawing of the target; when false, only the first drawing this component ever hears counts.
    bool runOnUpdateObjectRender = true;
    /// Change the widgets' shared materials (every user of them follows) rather than a copy of their own.
    bool sharedMat = true;
    /// Also the widgets of the active nodes below, not only those of this node.
    bool isIncludeChild = true;
    /// When not empty, only these materials change, each with its offset.
    std::vector<MatRenderOrder> mats;

    [[nodiscard]] bool isHaveMat() const { return !mats.empty(); }
    /// Follows `pTarget` from now on, no longer the previous target. None stops following.
    void setTarget(Widget* pTarget);
    /// Takes the queue that the target was just drawn with.
    void resort(int renderQueue);

    /// The queue applied last; 0 after each activation.
    [[nodiscard]] int lastQueue() const { return _lastQueue; }

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void gather();
    void hook();
    /// The widgets that the settings select now.
    [[nodiscard]] std::vector<Widget*> selected() const;

    std::vector<Ref<Widget>> _renderers;
    bool gathered = false;
    int _lastQueue = 0;
    /// Drawings of the target heard; never reset.
    int index = 0;
    Subscription hooked;
};

} // namespace orvex
