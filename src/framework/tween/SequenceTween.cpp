/*
 * Builds one running sequence from child descriptions, either by joining them all or by starting a
 * chain that goes on through completion links. Null children are skipped throughout. In a chain
 * the sequence holds the first child alone, so its loops do not cover the later ones.
 */
#include "framework/tween/SequenceTween.h"

#include "engine/tween/Tweens.h"

namespace orvex {

void SequenceTween::setTarget(Node* pObject) {
    for (const auto& child : tween)
        if (child)
            child->setTarget(pObject);
}

void SequenceTween::ResetTween() {
    for (const auto& child : tween)
        if (child)
            child->ResetTween();
}

std::shared_ptr<Tween> SequenceTween::onExcuteTween() {
    auto sequence = tweens().sequence();
    registerCallbacks(*sequence);
    std::vector<BaseTween*> children;
    // Dropping null entries first lets the chain bridge gaps: A, null, B links A to B.
    for (const auto& child : tween)
        if (child)
            children.push_back(child.get());
    if (parallel) {
        for (BaseTween* child : children)
            if (auto running = child->onExcute())
                sequence->join(running);
    } else if (!children.empty()) {
        // Each link is set afresh on every execution, so a chain played again runs each child once a play.
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + 1 == children.size()) {
                children[i]->_onCompleteCallBack.setLink(nullptr);
                continue;
            }
            BaseTween* next = children[i + 1];
            next->_onCompleteCallBack.setLink(nullptr);
            // With A, B and C, A starts B, B starts C, and C has no link. `next` is a bare pointer
            // to a child held in `tween`, so the lifetime check keeps a late completion from using
            // it once this description is gone.
            children[i]->_onCompleteCallBack.setLink([alive = lifetime(), next] {
                if (!alive.expired())
                    (void)next->onExcute();
            });
        }
        if (auto first = children.front()->onExcute())
            sequence->append(first);
    }
    sequence->setLoops(loop, LoopType::Incremental).setId(_IDTween);
    return sequence;
}

void SequenceTween::describe(Type<SequenceTween>& type) {
    type.field("parallel", &SequenceTween::parallel).field("tween", &SequenceTween::tween);
}
ORVEX_TYPE(SequenceTween, BaseTween);

} // namespace orvex
