/*
 * Turns stored action descriptions into running actions, and holds the editing and naming
 * operations on the description tree. Text from a scene file becomes a class choice through
 * `parse`, the `describe` functions bind stored names to members, and `covertAction` walks the
 * tree, making a sequence or one object of the chosen class for each description. Value slots are
 * read later, when an action copies from its description. Parent links are plain addresses into
 * child lists, so they hold only while those lists stay unchanged.
 */
#include "framework/actions/NimoActionInfo.h"

#include "engine/base/Log.h"
#include "framework/actions/Sequences.h"

#include <algorithm>

namespace orvex {

// --- Slots ---

Vec3 TypeInfoAction::Vector3() const {
    // The read writes into the slot from a const method, which is why the value members are
    // mutable. Without a member reference the stored value is returned as it is.
    if (isMethod)
        methodInfo.getValue(vector3);
    return vector3;
}

// The return type is qualified because the method's own name hides the type `Color` inside the
// struct.
orvex::Color TypeInfoAction::Color() const {
    if (isMethod)
        methodInfo.getValue(color);
    return color;
}

float TypeInfoAction::Float() const {
    if (isMethod)
        methodInfo.getValue(float_);
    return float_;
}

// Setting the flag here makes the next read go through the reference. Clearing it with
// `setIsMethod(false)` goes back to the stored value and keeps the reference.
void TypeInfoAction::setMethodInfo(NimoReflectionSupport::NimoMethodInfo value) {
    methodInfo = std::move(value);
    isMethod = true;
}

void TypeInfoAction::describe(Type<TypeInfoAction>& type) {
    // These strings are the stored names, so renaming a member is harmless but changing a string
    // loses existing data. "float" differs from its member because it is a C++ keyword.
    type.field("methodInfo", &TypeInfoAction::methodInfo)
        .field("vector3", &TypeInfoAction::vector3)
        .field("color", &TypeInfoAction::color)
        .field("float", &TypeInfoAction::float_)
        .field("isMethod", &TypeInfoAction::isMethod);
}

// --- Classes ---

NimoActionContructor::NimoActionContructor(std::string name, bool enableTwoType, bool enableLocal,
                                           std::vector<NimoType> types)
    : types(std::move(types)), name(std::move(name)), enableTwoType(enableTwoType), enableLocal(enableLocal) {
    // Other names leave the class reference unset here; `parse` fills it in afterwards.
    if (this->name == "Sequences")
        mainType.setType(TypeRegistry::find("Sequences"));
}

NimoActionContructor NimoActionContructor::Sequences() {
    return NimoActionContructor("Sequences", false, false, {NimoType()});
}

// Surrounding spaces are ignored. `value` is written only on success, so a failed parse leaves the
// caller's choice as it was.
bool NimoActionContructor::parse(std::string_view text, NimoActionContructor& value) {
    const std::string name(trimText(text));
    // Handled before the registry lookup so that the result carries the "any kind" entry, which
    // the general path leaves empty.
    if (name == "Sequences") {
        value = Sequences();
        return true;
    }
    const TypeInfo* type = TypeRegistry::find(name);
    const TypeInfo* base = TypeRegistry::find(typeid(NimoAction));
    // An abstract class cannot be made, so a file that names one fails where it names it.
    if (!type || !base || !type->derivesFrom(*base) || !type->createRecord())
        return false;
    value = NimoActionContructor(name, false, false, {});
    value.setMainType(type);
    return true;
}

// --- Descriptions ---

void NimoActionInfo::init() {
    // Only these five members are reset; the id, unit, pass count and child list keep their
    // values.
    infoFrom = {};
    infoStep = {};
    selectedAction = NimoActionContructor::Sequences();
    name = "None";
    curveEase = AnimationCurve::linear();
}

void NimoActionInfo::init(const NimoActionContructor& select) {
    // The reset must come first, since it selects the sequence class itself.
    init();
    selectedAction = select;
}

// With children A and B, where A holds A1 and B holds B1, the result is A, B, A1, B1. The pointers
// lead into the lists themselves, so adding or removing a child can invalidate them.
std::vector<NimoActionInfo*> NimoActionInfo::getAllChilds() {
    std::vector<NimoActionInfo*> all;
    for (auto& child : listActionInfo) {
        child.actionParrent = this;
        all.push_back(&child);
    }
    for (auto& child : listActionInfo)
        for (NimoActionInfo* below : child.getAllChilds())
            all.push_back(below);
    return all;
}

void NimoActionInfo::onaddListChild(NimoActionInfo& child) {
    child.actionParrent = this;
}

// Follows the parent links upwards, so it is right only after `getAllChilds` or `onaddListChild`
// has set them. A description is not its own child, and a null argument gives false.
bool NimoActionInfo::isChild(const NimoActionInfo* pParrent) const {
    for (const NimoActionInfo* up = actionParrent; up; up = up->actionParrent)
        if (up == pParrent)
            return true;
    return false;
}

void NimoActionInfo::removeActionChild(const NimoActionInfo* pAction) {
    // Matched by address, not by id or content: a copy of a child is never found.
    const auto found = std::ranges::find_if(listActionInfo, [&](const auto& child) { return &child == pAction; });
    if (found != listActionInfo.end()) {
        listActionInfo.erase(found);
        return;
    }
    for (auto child = listActionInfo.rbegin(); child != listActionInfo.rend(); ++child)
        child->removeActionChild(pAction);
}

void NimoActionInfo::editActionChild(std::int32_t pID, NimoActionInfo pAction) {
    for (auto child = listActionInfo.rbegin(); child != listActionInfo.rend(); ++child)
        if (child->id == pID) {
            *child = std::move(pAction);
            return;
        }
}

void NimoActionInfo::describe(Type<NimoActionInfo>& type) {
    // The parent link and the `onComplete` callbacks are not described, so a loaded tree has no
    // parent links until `getAllChilds` sets them.
    type.field("id", &NimoActionInfo::id)
        .field("timeRepeat", &NimoActionInfo::timeRepeat)
        .field("easeTypePopUp", &NimoActionInfo::easeTypePopUp)
        .field("loopType", &NimoActionInfo::loopType)
        .field("loopTime", &NimoActionInfo::loopTime)
        .field("unitType", &NimoActionInfo::unitType)
        .field("typeInfoIn", &NimoActionInfo::typeInfoIn)
        .field("typeInfoOut", &NimoActionInfo::typeInfoOut)
        .field("layer", &NimoActionInfo::layer)
        .field("unit", &NimoActionInfo::unit)
        .field("realTime", &NimoActionInfo::realTime)
        .field("isEnableBy", &NimoActionInfo::isEnableBy)
        .field("isLocal", &NimoActionInfo::isLocal)
        .field("name", &NimoActionInfo::name)
        .field("selectedAction", &NimoActionInfo::selectedAction)
        .field("targetFrom", &NimoActionInfo::targetFrom)
        .field("infoFrom", &NimoActionInfo::infoFrom)
        .field("targetStep", &NimoActionInfo::targetStep)
        .field("infoStep", &NimoActionInfo::infoStep)
        .field("curveEase", &NimoActionInfo::curveEase)
        .field("easeType", &NimoActionInfo::easeType)
        .field("listActionInfo", &NimoActionInfo::listActionInfo);
}

void NimoActionWithTarget::describe(Type<NimoActionWithTarget>& type) {
    type.field("_target", &NimoActionWithTarget::_target).field("_info", &NimoActionWithTarget::_info);
}

// The entries' names become the names of the converted actions, so keeping them equal to the
// group's name lets a runner stop or pause the group's actions by it.
void NimoActionInfoGroup::setName(std::string value) {
    if (value == _name)
        return;
    _name = std::move(value);
    for (auto& entry : _arrayAction)
        entry._info.name = _name;
}

void NimoActionInfoGroup::describe(Type<NimoActionInfoGroup>& type) {
    type.field("_isDefault", &NimoActionInfoGroup::_isDefault)
        .field("_name", &NimoActionInfoGroup::_name)
        .field("_arrayAction", &NimoActionInfoGroup::_arrayAction);
}

ORVEX_TYPE(TypeInfoAction, TypeInfoAction);
ORVEX_TYPE(NimoActionInfo, NimoActionInfo);
ORVEX_TYPE(NimoActionWithTarget, NimoActionWithTarget);
ORVEX_TYPE(NimoActionInfoGroup, NimoActionInfoGroup);

// --- Conversion ---

std::shared_ptr<NimoAction> ActionCustomExtends::covertAction(const NimoActionInfo& pAction) {
    // Sequences are told apart by name, before the class reference is looked at. Children are
    // converted recursively in list order, and that order is kept in the sequence.
    if (pAction.selectedAction.name == NimoActionContructor::Sequences().name) {
        auto sequence = orvex::Sequences::create();
        for (const NimoActionInfo& child : pAction.listActionInfo)
            sequence->_listAction.push_back(covertAction(child));
        sequence->setName(pAction.name);
        return sequence;
    }
    const TypeInfo* type = pAction.selectedAction.MainType();
    std::unique_ptr<Record> made = type ? type->createRecord() : nullptr;
    // `made` still owns the object here, so one that is not an action is destroyed on the early
    // return.
    auto* action = dynamic_cast<NimoAction*>(made.get());
    if (!action) {
        logError("The action {} names no action class", pAction.name);
        return nullptr;
    }
    // Ownership passes to a `shared_ptr` before any setter runs, because `shared_from_this` works
    // only on an object that one already owns.
    made.release();
    std::shared_ptr<NimoAction> converted(action);
    converted->copyFromInfo(pAction);
    converted->setName(pAction.name);
    return converted;
}

} // namespace orvex
