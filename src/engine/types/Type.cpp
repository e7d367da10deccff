/*
 * Collects type enrolments and turns them into TypeInfo descriptions when a lookup first needs
 * them. Enrolment stores an id, a name and a describe function in one shared registry; find and
 * all build the descriptions, then link each to its base. Field and action lookups, copies and
 * derivation checks climb those parent links. Reference fields turn scene text into objects
 * through a Resolver, and work on any target type through the function table they hold.
 */
#include "engine/types/Type.h"

#include "engine/base/RunLocal.h"

#include <mutex>

namespace orvex {
namespace {

struct Enrolled {
    std::type_index base;
    // Kept as a pointer, so the text must outlive the registry; ORVEX_TYPE passes a string
    // literal.
    const char* name;
    void (*describe)(TypeInfo&, std::string_view);
};

/// Registration happens before main, from every translation unit; the description waits for first use.
struct Registry {
    std::vector<std::pair<std::type_index, Enrolled>> enrolled;
    // Owns the descriptions; byName and the parent links only point into it.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byId;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    bool described = false;
};

// A function's static is built on first call, so enrolments from any translation unit find it
// ready, whatever order static initialisation takes.
Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

struct TypeRegistryAccess {
    static void describeAll() {
        Registry& r = registry();
        if (r.described)
            return;
        // Set before the loop so that a lookup made while a type is being described returns at
        // once instead of starting over.
        r.described = true;
        for (auto& [id, entry] : r.enrolled) {
            auto info = std::make_unique<TypeInfo>();
            entry.describe(*info, entry.name);
            // Must come before the move below, which empties info. When two types share a name,
            // the later enrolment takes it.
            r.byName[info->name()] = info.get();
            r.byId[id] = std::move(info);
        }
        // Linking waits until every type is built, since a derived type may be enrolled before its
        // base. A base that is not registered leaves the parent null, and searches stop there.
        for (auto& [id, info] : r.byId) {
            // A plain record names itself as its base: it has none.
            const auto parent = r.byId.find(info->parentId);
            info->parent = parent == r.byId.end() || parent->first == id ? nullptr : parent->second.get();
        }
    }
};

void TypeRegistry::enrol(std::type_index id, std::type_index base, const char* name,
                         void (*describe)(TypeInfo&, std::string_view)) {
    Registry& r = registry();
    r.enrolled.emplace_back(id, Enrolled{base, name, describe});
    // Discards what was built, so the next lookup describes every type again. TypeInfo, field and
    // action pointers handed out earlier die here, so enrolment belongs before the first lookup.
    r.described = false;
    r.byId.clear();
    r.byName.clear();
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    TypeRegistryAccess::describeAll();
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::type_index id) {
    TypeRegistryAccess::describeAll();
    const auto found = registry().byId.find(id);
    return found == registry().byId.end() ? nullptr : found->second.get();
}

// Sorted by name, the order of the map, not by enrolment.
std::vector<const TypeInfo*> TypeRegistry::all() {
    TypeRegistryAccess::describeAll();
    std::vector<const TypeInfo*> list;
    for (const auto& [name, info] : registry().byName)
        list.push_back(info);
    return list;
}

void* detail::resolveObject(std::string_view text, const Resolver& resolver, std::string& error,
                            const TargetType& target) {
    if (text.starts_with('@')) {
        // "@gameId" asks for the asset "gameId". An unknown name and an asset of another type both
        // end as null here, hence the one message for both.
        void* found = target.fromAsset(reinterpret_cast<Object*>(resolver.asset(text.substr(1))));
        if (!found)
            error = fmt::format("no data asset named {} of the right type", text.substr(1));
        return found;
    }
    Node* node = resolver.node(text);
    if (!node) {
        error = fmt::format("no node at {}", text);
        return nullptr;
    }
    void* found = target.fromNode(*node);
    if (!found)
        error = fmt::format("the node at {} has no {}", text, target.type->name());
    return found;
}

bool detail::ReferenceField::resolve(void* object, std::string_view text, const Resolver& resolver,
                                     std::string& error) const {
    void* member = address(object);
    if (!list) {
        // Empty text unbinds a single reference and counts as success; it never reaches the
        // resolver as the path "".
        if (trimText(text).empty()) {
            ops.bind(member, nullptr);
            return true;
        }
        void* found = resolveObject(trimText(text), resolver, error, ops.target);
        // Binds even when nothing was found, so a failed reference ends up empty rather than
        // keeping its default.
        ops.bind(member, found);
        return found != nullptr;
    }
    // The listed items replace the defaults. "a; b;" binds a, then b, and the blank rest after the
    // last semicolon ends the loop. A name that fails stops it, leaving the items before it bound.
    ops.clear(member);
    while (!trimText(text).empty()) {
        const auto end = text.find(';');
        void* found = resolveObject(trimText(text.substr(0, end)), resolver, error, ops.target);
        if (!found)
            return false;
        ops.bind(ops.append(member), found);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return true;
}

Value detail::ReferenceField::get(const void* object) const {
    if (list)
        return Value();
    Object* held = ops.read(address(const_cast<void*>(object)));
    return held ? Value(Ref<Object>(held)) : Value();
}

// These match the extern template declarations in the header, which keep other translation units
// from instantiating the classes themselves; a type listed there needs its line here too.
template class detail::ValueField<bool>;
template class detail::ValueField<std::int32_t>;
template class detail::ValueField<std::int64_t>;
template class detail::ValueField<float>;
template class detail::ValueField<double>;
template class detail::ValueField<std::string>;
template class detail::ValueField<Vec2>;
template class detail::ValueField<Vec3>;
template class detail::ValueField<Color>;
template class detail::ValueField<std::vector<std::string>>;

bool detail::ReferenceField::set(void* object, const Value& value) const {
    if (list)
        return false;
    if (value.empty()) {
        ops.bind(address(object), nullptr);
        return true;
    }
    const auto* held = std::get_if<Ref<Object>>(&value.storage());
    if (!held)
        return false;
    // Despite its name, fromAsset is a dynamic_cast that takes any Object. It is needed because
    // bind casts the void pointer straight back to the target type, so the address must already be
    // that of the target type. An object of another type leaves the member unchanged.
    void* target = held->get() ? ops.target.fromAsset(held->get()) : nullptr;
    if (held->get() && !target)
        return false;
    ops.bind(address(object), target);
    return true;
}

void detail::ReferenceField::copy(const void* from, void* to, const Remap& remap) const {
    const void* source = address(const_cast<void*>(from));
    void* target = address(to);
    // Reads from the source object, so the remap sees the original reference even where the target
    // was first copied whole, as nested records are.
    const auto map = [&](const void* ref) {
        Object* original = ops.read(ref);
        return original ? remap(original) : nullptr;
    };
    if (!list) {
        ops.assign(target, map(source));
        return;
    }
    // Source and target must be different objects, or this would empty the list about to be read.
    ops.clear(target);
    for (std::size_t i = 0; i < ops.count(source); ++i)
        ops.assign(ops.append(target), map(ops.item(source, i)));
}

// Member offsets count from the class that declared the field, which may lie elsewhere in the
// object than its Object or Record base.
void* FieldInfo::self(void* root) const {
    return owner && owner->fromObject ? owner->fromObject(root) : root;
}

Value ActionInfo::invoke(Component& component, const std::vector<Value>& arguments) const {
    // The cast gives null when the component is not of the registered class, and otherwise the
    // class that declares the method, which is what the virtual invoke expects.
    void* target = cast ? cast(component) : nullptr;
    if (!target)
        throw std::logic_error(fmt::format("{} is not an action of this component", name()));
    return invoke(target, arguments);
}

// A type derives from itself. Comparing addresses is enough, as the registry holds one TypeInfo
// per type id.
bool TypeInfo::derivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* at = this; at; at = at->parent)
        if (at == &other)
            return true;
    return false;
}

// The nearest declaration wins, so a derived field hides a base field of the same name, though
// fields() lists both.
const FieldInfo* TypeInfo::field(std::string_view name) const {
    for (const TypeInfo* at = this; at; at = at->parent)
        for (const auto& field : at->ownFields)
            if (field->name() == name)
                return field.get();
    return nullptr;
}

const ActionInfo* TypeInfo::action(std::string_view name) const {
    for (const TypeInfo* at = this; at; at = at->parent)
        for (const auto& action : at->ownActions)
            if (action->name() == name)
                return action.get();
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::fields() const {
    std::vector<const FieldInfo*> list = parent ? parent->fields() : std::vector<const FieldInfo*>();
    for (const auto& field : ownFields)
        list.push_back(field.get());
    return list;
}

std::vector<const ActionInfo*> TypeInfo::actions() const {
    std::vector<const ActionInfo*> list = parent ? parent->actions() : std::vector<const ActionInfo*>();
    for (const auto& action : ownActions)
        list.push_back(action.get());
    return list;
}

std::unique_ptr<Component> TypeInfo::createComponent() const {
    if (typeKind != Kind::Component || !makeObject)
        return nullptr;
    auto made = makeObject();
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

std::unique_ptr<DataAsset> TypeInfo::createAsset() const {
    if (typeKind != Kind::Asset || !makeObject)
        return nullptr;
    auto made = makeObject();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    // Ownership is given up only once the cast succeeds; otherwise made still destroys the object.
    if (asset)
        made.release();
    return std::unique_ptr<DataAsset>(asset);
}

std::unique_ptr<Record> TypeInfo::createRecord() const {
    return makeRecord ? makeRecord() : nullptr;
}

std::unique_ptr<Record> TypeInfo::copyRecord(const Record& record) const {
    return cloneRecord ? cloneRecord(record) : nullptr;
}

void TypeInfo::addField(std::unique_ptr<FieldInfo> field) {
    field->owner = this;
    // Appending matters: required, with and styled in Type mark the last field in this list.
    ownFields.push_back(std::move(field));
}

void TypeInfo::addAction(std::unique_ptr<ActionInfo> action, std::vector<std::type_index> parameterTypes,
                         std::type_index resultType, void* (*cast)(Component&)) {
    action->parameterTypes = std::move(parameterTypes);
    action->resultType = resultType;
    action->owner = this;
    action->cast = cast;
    ownActions.push_back(std::move(action));
}

void TypeInfo::copyFields(const void* from, void* to, const Remap& remap) const {
    // Each field converts both root pointers for its own declaring class. Bases go first, then
    // declaration order, so a property's setter runs on a target whose earlier fields are already
    // copied.
    for (const FieldInfo* field : fields())
        field->copy(field->self(const_cast<void*>(from)), field->self(to), remap);
}

} // namespace orvex
