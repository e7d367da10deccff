#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

#include <string>

namespace orvex {

template <class>
class Type;

/// Sets one boolean parameter of its node's animator from a button or an event: the name with `setParameter`, the
/// value with `setBool`. The node is expected to carry an animator.
///
///     <AnimatorSetBool _param="open"/>   and a toggle with change="AnimatorSetBool.setBool"
class AnimatorSetBool : public Component {
public:
    static void describe(Type<AnimatorSetBool>& type);

    void setParameter(std::string pParam) { _param = std::move(pParam); }
    void setBool(bool pBool);

    Ref<Animator> _animator;
    std::string _param;

protected:
    void start() override;
};

/// Sets the boolean parameter `nameParameter` of its node's animator, when the node has one.
class EngineAnimatorEvent : public Component {
public:
    static void describe(Type<EngineAnimatorEvent>& type);

    [[nodiscard]] const std::string& NameParameter() const { return nameParameter; }
    void setNameParameter(std::string name) { nameParameter = std::move(name); }
    void setBool(bool pBool);

    Ref<Animator> _animator;
    std::string nameParameter;

protected:
    void start() override;
};

} // namespace orvex
