#pragma once

#include "framework/tween/BaseTween.h"

namespace orvex {

/// Child descriptions run together (`parallel`) or as a chain. A chain puts only its first child in the running
/// sequence; each later child is executed, once a play, when the one before it completes, and runs as a tween of
/// its own with no id. The sequence plays `loop` times, incrementally, under the text id `_IDTween`.
class SequenceTween : public BaseTween {
public:
    bool parallel = false;
    std::vector<Poly<BaseTween>> tween;

    void setTarget(Node* pObject) override;
    void ResetTween() override;
    std::shared_ptr<Tween> onExcuteTween() override;

    static void describe(Type<SequenceTween>& type);
};

} // namespace orvex
