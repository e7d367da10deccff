#pragma once

#include "framework/actions/NimoAction.h"
#include "framework/tween/NimoMethodInfo.h"
#include "framework/tween/NimoType.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

/// One value slot of an action description, read as the kind its action needs. A slot marked `isMethod` reads
/// its member reference first and keeps what it read.
struct TypeInfoAction {
    NimoReflectionSupport::NimoMethodInfo methodInfo;
    mutable Vec3 vector3{0};
    mutable orvex::Color color{0, 0, 0, 0};
    /// Written "float" in scene files.
    mutable float float_ = 0;
    bool isMethod = false;

    [[nodiscard]] Vec3 Vector3() const;
    void setVector3(Vec3 value) { vector3 = value; }
    [[nodiscard]] orvex::Color Color() const;
    void setColor(orvex::Color value) { color = value; }
    [[nodiscard]] float Float() const;
    void setFloat(float value) { float_ = value; }
    [[nodiscard]] const NimoReflectionSupport::NimoMethodInfo& MethodInfo() const { return methodInfo; }
    void setMethodInfo(NimoReflectionSupport::NimoMethodInfo value);
    [[nodiscard]] bool IsMethod() const { return isMethod; }
    void setIsMethod(bool value) { isMethod = value; }

    static void describe(Type<TypeInfoAction>& type);
};

/// Stands for any component kind in an action class's list of kinds.
class NimoAllType {};

/// Which action class a description makes. Scene files write it as the class's name: `selectedAction="NimoMove"`.
struct NimoActionContructor {
    NimoType mainType;
    std::string mainComponent;
    /// The component kinds the action applies to, for the editor.
    std::vector<NimoType> types;
    std::string name;
    bool enableTwoType = false;
    bool enableLocal = false;

    NimoActionContructor() = default;
    /// "Sequences" also sets the class reference to `Sequences`.
    NimoActionContructor(std::string name, bool enableTwoType, bool enableLocal, std::vector<NimoType> types);

    /// The value for sequences: ("Sequences", false, false, [any kind]).
    [[nodiscard]] static NimoActionContructor Sequences();
    [[nodiscard]] const TypeInfo* MainType() const { return mainType.Type(); }
    void setMainType(const TypeInfo* type) { mainType.setType(type); }
    [[nodiscard]] const std::string& MainComponent() const { return mainComponent; }
    void setMainComponent(std::string value) { mainComponent = std::move(value); }

    /// A registered class's name.
    static bool parse(std::string_view text, NimoActionContructor& value);
};

/// An action made in the editor: a class, its start and step values, unit, easing, passes and local flag, with
/// child descriptions for sequences. `ActionCustomExtends::covertAction` makes the running action.
struct NimoActionInfo {
    std::int32_t id = 0;
    std::int32_t timeRepeat = 0;
    /// Not 0: follow `curveEase` instead of `easeType`.
    std::int32_t easeTypePopUp = 0;
    /// Not 0: the pass count -1.
    std::int32_t loopType = 0;
    std::int32_t loopTime = 1;
    /// 0: `unit` is a duration; otherwise a speed.
    std::int32_t unitType = 0;
    /// Not 0: the start is fixed (`infoFrom`).
    std::int32_t typeInfoIn = 0;
    std::int32_t typeInfoOut = 0;
    std::int32_t layer = 0;
    float unit = 0;
    bool realTime = false;
    /// The step value is a BY step rather than an end value.
    bool isEnableBy = false;
    bool isLocal = true;
    std::string name;
    NimoActionContructor selectedAction;
    Ref<Node> targetFrom;
    TypeInfoAction infoFrom;
    Ref<Node> targetStep;
    TypeInfoAction infoStep;
    /// The parent in the editor's tree.
    NimoActionInfo* actionParrent = nullptr;
    AnimationCurve curveEase;
    EaseCustomType easeType = EaseCustomType::linear;
    std::vector<NimoActionInfo> listActionInfo;
    std::vector<std::function<void()>> onComplete;

    /// Empty slots, the sequence class, the name "None" and the straight curve from (0, 0) to (1, 1).
    void init();
    void init(const NimoActionContructor& select);
    /// The direct children in order, then each child's descendants; each direct child learns its parent.
    [[nodiscard]] std::vector<NimoActionInfo*> getAllChilds();
    void onaddListChild(NimoActionInfo& child);
    [[nodiscard]] bool isChild(const NimoActionInfo* pParrent) const;
    /// Removes `pAction` from the children, else from the subtree of every child, last child first.
    void removeActionChild(const NimoActionInfo* pAction);
    /// Replaces the direct child of that id, searching from the last.
    void editActionChild(std::int32_t pID, NimoActionInfo pAction);
    void setID(std::int32_t value) { id = value; }
    [[nodiscard]] NimoActionInfo Clone() const { return *this; }

    static void describe(Type<NimoActionInfo>& type);
};

/// One description and the node it runs on.
struct NimoActionWithTarget {
    Ref<Node> _target;
    NimoActionInfo _info;

    NimoActionWithTarget() = default;
    NimoActionWithTarget(NimoActionInfo info, Node* target) : _target(target), _info(std::move(info)) {}

    static void describe(Type<NimoActionWithTarget>& type);
};

/// A named group of descriptions that a runner holds; a default group runs when the runner starts.
struct NimoActionInfoGroup {
    bool _isDefault = false;
    std::string _name;
    std::vector<NimoActionWithTarget> _arrayAction;

    void init() { _arrayAction.clear(); }
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// A different name is written into every entry's description too.
    void setName(std::string value);

    static void describe(Type<NimoActionInfoGroup>& type);
};

/// Turns descriptions into running actions.
struct ActionCustomExtends {
    /// A sequence of the converted children, or an object of the named action class filled from the description;
    /// null (and logged) when the class is unknown or not an action.
    [[nodiscard]] static std::shared_ptr<NimoAction> covertAction(const NimoActionInfo& pAction);

    template <class T>
    [[nodiscard]] static bool checkExist(const std::vector<T*>& ts, const T* t) {
        for (const T* entry : ts)
            if (entry == t)
                return true;
        return false;
    }
};

} // namespace orvex
