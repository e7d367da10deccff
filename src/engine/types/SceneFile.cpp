/*
 * Builds node trees and data assets from XML files and collects the faults in an error list. A
 * `Builder` handles one file in two stages: it makes the objects while queuing references, records
 * and components, then `resolve` binds the references, calls the load hooks and checks the
 * required fields. Templates are built once, cached as prototypes and cloned for each use.
 * `loadScene` reads the theme and the data files before the nodes, because asset references are
 * looked up in the shared `dataAssets()` store.
 */
#include "engine/types/SceneFile.h"

#include "engine/types/Type.h"
#include "engine/widgets/TextStyles.h"

#include <pugixml.hpp>

#include <algorithm>

namespace orvex {

std::string SceneError::text() const {
    return fmt::format("{}:{}: {}", file, line, cause);
}

// A template once built: the tree that each use clones, and the extra attributes that a using
// element may set on its clone.
struct SceneFiles::Template {
    // Where a parameter's value goes. `node` is a path from the clone's root; an empty `component`
    // accepts the first component that has the field.
    struct Param {
        std::string node;
        std::string component;
        std::string field;
    };
    std::unique_ptr<Node> prototype;
    /// A parameter may set fields of several nodes (a tab's text on its label for each state).
    std::map<std::string, std::vector<Param>, std::less<>> params;
};

namespace {

// Counts the line breaks before the offset and adds one: offset 5 in "ab\ncd\nef" has one break
// before it, so the line is 2. An offset past the end is cut to the end, and a negative one gives
// 0.
int lineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0)
        return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, std::ptrdiff_t(text.size()));
    return int(std::count(text.begin(), end, '\n')) + 1;
}

// A reference that was read but is not bound yet. `object` points into a component, record or
// asset, which must therefore stay at its address until `resolve` has run. `base` is the node from
// which relative paths start.
struct PendingReference {
    const FieldInfo* field;
    void* object;
    std::string text;
    Node* base;
    int line;
};

// Looks up the targets of references. A path with a leading slash starts at one of the file's
// roots, any other at `base`.
class TreeResolver : public Resolver {
public:
    TreeResolver(Node* base, const std::vector<Node*>& roots) : base(base), roots(roots) {}

    Node* node(std::string_view path) const override {
        if (path.starts_with('/')) {
            path.remove_prefix(1);
            // For "/Hud/Score" the first part is "Hud", and "Score" is then searched below that
            // root. The first root with a matching name decides, even if the rest is not found
            // there.
            const auto slash = path.find('/');
            const auto first = path.substr(0, slash);
            for (Node* root : roots)
                if (root->name() == first)
                    return slash == std::string_view::npos ? root : root->find(path.substr(slash + 1));
            return nullptr;
        }
        return base->find(path);
    }
    DataAsset* asset(std::string_view name) const override { return dataAssets().find(name); }

private:
    Node* base;
    // Held by reference, so the list must outlive the resolver.
    const std::vector<Node*>& roots;
};

} // namespace

/// Builds the nodes of one file, then resolves its references.
class SceneFiles::Builder {
public:
    // `text` must be the text the document was parsed from, because element offsets are turned
    // into line numbers with it. It and `errors` are not copied and must outlive the builder.
    Builder(SceneFiles& owner, std::string file, std::string_view text, std::vector<SceneError>& errors)
        : owner(owner), file(std::move(file)), text(text), errors(errors) {}

    void fail(const pugi::xml_node& at, std::string cause) {
        errors.push_back({file, lineOf(text, at.offset_debug()), std::move(cause)});
    }
    void fail(int line, std::string cause) { errors.push_back({file, line, std::move(cause)}); }

    /// Builds a node from a `<node>` element.
    std::unique_ptr<Node> buildNode(const pugi::xml_node& element) {
        std::unique_ptr<Node> node;
        const Template* used = nullptr;
        if (const auto use = element.attribute("use")) {
            // May read and build the template's file first, with a builder of its own, in the
            // middle of building this one.
            used = owner.findTemplate(use.value(), errors);
            if (!used) {
                fail(element, fmt::format("unknown template {}", use.value()));
                // An empty node takes the place, so that the parent and its other children are
                // still built and checked. What this element contains is not read.
                return std::make_unique<Node>(element.attribute("name").value());
            }
            // Changes made by the using element go to the clone and leave the cached prototype as
            // it was.
            node = used->prototype->clone();
        } else {
            node = std::make_unique<Node>();
        }
        if (const auto name = element.attribute("name"))
            node->setName(name.value());
        fillNode(*node, used, element);
        return node;
    }

    /// Gives a node the element's components, attributes and child nodes. A child `<node find="a/b">` changes
    /// the node already at that path (one a template made) in the same way instead of adding one.
    void fillNode(Node& node, const Template* used, const pugi::xml_node& element) {
        // Components first, so that the node's other attributes can find their fields.
        for (const auto& child : element.children()) {
            // Child nodes are left for the last loop, and anything that is not an element is
            // passed over.
            if (child.type() != pugi::node_element || std::string_view(child.name()) == "node")
                continue;
            buildComponent(node, child);
        }
        for (const auto& attribute : element.attributes())
            if (std::string_view(attribute.name()) != "find")
                applyNodeAttribute(node, used, element, attribute);
        // Goes in file order, so a `find` can also reach a node that an earlier sibling element
        // has just added.
        for (const auto& child : element.children("node")) {
            if (const auto path = child.attribute("find")) {
                if (Node* target = node.find(path.value()))
                    fillNode(*target, nullptr, child);
                else
                    fail(child, fmt::format("find=\"{}\" names no node here", path.value()));
                continue;
            }
            node.adopt(buildNode(child));
        }
    }

    // Tries the node's own keys first, then the template's parameters, then the fields of the
    // node's components. A parameter called "scale" would thus be hidden by the node's own key.
    void applyNodeAttribute(Node& node, const Template* used, const pugi::xml_node& element,
                            const pugi::xml_attribute& attribute) {
        const std::string_view key = attribute.name();
        const std::string_view value = attribute.value();
        if (key == "name" || key == "use")
            return;
        if (key == "at") {
            // Two numbers are enough, and z is then 0.
            Vec3 at{};
            if (!parseText(value, at))
                return fail(element, fmt::format("at=\"{}\" is not a position", value));
            node.setLocalPosition(at);
        } else if (key == "rotation") {
            // A single number turns the node about z: "90" gives (0, 0, 90). It must be tried by
            // itself, because the vector reader needs at least two numbers.
            Vec3 angles{};
            double z = 0;
            if (parseText(value, z))
                angles = {0, 0, float(z)};
            else if (!parseText(value, angles))
                return fail(element, fmt::format("rotation=\"{}\" is not an angle", value));
            node.setLocalEulerAngles(angles);
        } else if (key == "scale") {
            // "2" gives (2, 2, 2), and "2 3" gives (2, 3, 1), so that a flat scale leaves the
            // depth alone. Three numbers are refused, since the Vec2 reader takes exactly two.
            Vec3 scale{1};
            double uniform = 1;
            if (parseText(value, uniform))
                scale = Vec3(float(uniform));
            else if (Vec2 flat; parseText(value, flat))
                scale = Vec3(flat, 1);
            else
                return fail(element, fmt::format("scale=\"{}\" is not a scale", value));
            node.setLocalScale(scale);
        } else if (key == "active") {
            bool active = true;
            if (!parseText(value, active))
                return fail(element, fmt::format("active=\"{}\" is not true or false", value));
            node.setActive(active);
        } else if (used && used->params.contains(key)) {
            // Each place is set independently, so one that is missing is reported and the others
            // still get the value.
            for (const auto& param : used->params.find(key)->second) {
                Node* target = node.find(param.node);
                if (!target)
                    fail(element, fmt::format("the template's parameter {} names no node {}", key, param.node));
                else if (!setField(*target, param.component, param.field, value, element))
                    fail(element, fmt::format("the template's parameter {} has no field {} at {}", key, param.field,
                                              param.node));
            }
        } else if (!setField(node, {}, std::string(key), value, element)) {
            fail(element, fmt::format("unknown attribute {}", key));
        }
    }

    /// Sets the field of the first component that has it (of type `component`, when given). False when none has.
    bool setField(Node& node, std::string_view component, const std::string& name, std::string_view value,
                  const pugi::xml_node& element) {
        for (Component* part : node.components()) {
            // A component may have no registered type; it has no fields to offer and is passed
            // over.
            const TypeInfo* type = part->type();
            if (!type || (!component.empty() && type->name() != component))
                continue;
            if (const FieldInfo* field = type->field(name)) {
                applyField(*field, static_cast<Object*>(part), value, node, element);
                // True says that the field was found, not that the value fitted. `applyField`
                // reports a bad value itself, and the caller must not add an "unknown attribute"
                // to it.
                return true;
            }
        }
        return false;
    }

    void applyField(const FieldInfo& field, void* root, std::string_view value, Node& base,
                    const pugi::xml_node& element) {
        // `void*` carries no type, so components and assets are cast to `Object*` before they are
        // passed in, and `self` goes from that address to the object the field works on.
        void* object = field.self(root);
        // Applies only while `stylesOnly` is on, which `validate` sees to. Otherwise a styled
        // field can be set directly.
        if (field.styled && owner.stylesOnly)
            return fail(element,
                        fmt::format("{} is given by a text style: name one with style= instead", field.name()));
        if (field.readOnly)
            return fail(element, fmt::format("{} is kept by the code: a scene cannot set it", field.name()));
        switch (field.kind()) {
        case FieldInfo::Kind::Plain:
            if (!field.parse(object, value))
                fail(element, fmt::format("{}=\"{}\" does not fit the field", field.name(), value));
            break;
        case FieldInfo::Kind::Reference:
            // The target may stand further down the file, so binding waits for `resolve`. The line
            // is worked out now, because the element is not kept.
            pending.push_back({&field, object, std::string(value), &base, lineOf(text, element.offset_debug())});
            break;
        default: fail(element, fmt::format("{} takes a nested element, not an attribute", field.name()));
        }
    }

    void buildComponent(Node& node, const pugi::xml_node& element) {
        const TypeInfo* type = TypeRegistry::find(element.name());
        if (!type || type->kind() != TypeInfo::Kind::Component)
            return fail(element, fmt::format("unknown component {}", element.name()));
        // Tested before anything is made, and it also counts a widget that came with a template's
        // clone.
        if (const Component* drawn = widgetOf(node); drawn && isWidget(*type))
            return fail(element, fmt::format("the node already has the widget {}: only one is drawn, so give {} a "
                                             "child node of its own",
                                             drawn->type()->name(), element.name()));
        auto made = type->createComponent();
        if (!made)
            return fail(element, fmt::format("{} cannot be made from a scene", element.name()));
        // The node owns the component from here on, and it is filled in place, so the pointers
        // queued during the fill stay good.
        Component& component = node.addComponent(std::move(made));
        if (const auto enabled = element.attribute("enabled")) {
            bool on = true;
            parseText(enabled.value(), on);
            component.setEnabled(on);
        }
        // "enabled" was dealt with above and is skipped, or it would be looked up as a field of
        // the type.
        fillObject(*type, static_cast<Object*>(&component), element, node, {"enabled"});
        // Kept for the check of required references, which makes sense only after binding.
        components.push_back({&component, type, lineOf(text, element.offset_debug())});
    }

    /// A node is drawn, sized and hit through its first widget alone (a sprite, a label, a plain box …).
    static bool isWidget(const TypeInfo& type) {
        // Looked up by name at each call. While no such type is registered, nothing counts as a
        // widget and the limit of one does not apply.
        const TypeInfo* widget = TypeRegistry::find("Widget");
        return widget && type.derivesFrom(*widget);
    }

    static const Component* widgetOf(Node& node) {
        for (const Component* part : node.components())
            if (part->type() && isWidget(*part->type()))
                return part;
        return nullptr;
    }

    /// Fills an object's fields from an element's attributes and child elements.
    void fillObject(const TypeInfo& type, void* root, const pugi::xml_node& element, Node& base,
                    std::initializer_list<std::string_view> skip) {
        for (const auto& attribute : element.attributes()) {
            // `skip` names the attributes that the caller has already used itself.
            if (std::ranges::find(skip, std::string_view(attribute.name())) != skip.end())
                continue;
            const FieldInfo* field = type.field(attribute.name());
            if (!field) {
                fail(element, fmt::format("{} has no field {}", type.name(), attribute.name()));
                // Goes on with the next attribute, so that one load reports each unknown name and
                // not just the first.
                continue;
            }
            applyField(*field, root, attribute.value(), base, element);
        }
        for (const auto& child : element.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const FieldInfo* field = type.field(child.name());
            if (!field) {
                fail(child, fmt::format("{} has no field {}", type.name(), child.name()));
                continue;
            }
            // `fillNested` expects the address that `self` gives, while `applyField` takes the
            // root and calls `self` itself.
            fillNested(*field, field->self(root), child, base);
        }
    }

    // Calls `fillObject` for what it opens, so records and lists can nest. `base` is handed down
    // unchanged: a reference deep inside starts from the same node as one on the component itself.
    void fillNested(const FieldInfo& field, void* object, const pugi::xml_node& element, Node& base) {
        const TypeInfo* declared = field.itemType();
        switch (field.kind()) {
        case FieldInfo::Kind::Record:
            // A record whose type was never registered would otherwise be skipped in silence.
            if (!declared)
                return fail(element, fmt::format("{} is a record of no registered type", field.name()));
            // With a null type the field opens its own declared record.
            if (void* record = field.open(object, nullptr)) {
                fillObject(*declared, record, element, base, {});
                // Noted after the fill, so the records inside this one come earlier in `loaded`
                // and their hooks run first.
                filled(*declared, record);
            }
            break;
        case FieldInfo::Kind::Poly: {
            // The concrete type is chosen by the element's "type" attribute, which is therefore
            // skipped when the fields are filled.
            const char* typeName = element.attribute("type").value();
            const TypeInfo* type = TypeRegistry::find(typeName);
            void* record = type ? field.open(object, type) : nullptr;
            if (!record)
                return fail(element, fmt::format("{} cannot hold a {}", field.name(), typeName));
            fillObject(*type, record, element, base, {"type"});
            filled(*type, record);
            break;
        }
        case FieldInfo::Kind::List:
            // A list in a file replaces the field's defaults. References inside the items wait for the end of
            // the file, so the items must not move until then.
            field.clear(object);
            // Counts with the same test as the loop below. Too small a number would let the
            // storage grow and move, and the addresses in `pending` and `loaded` would dangle;
            // items that fail only leave room unused.
            field.reserve(object, std::size_t(std::ranges::count_if(element.children(), [](const pugi::xml_node& item) {
                              return item.type() == pugi::node_element;
                          })));
            for (const auto& item : element.children()) {
                if (item.type() != pugi::node_element)
                    continue;
                // `<item>` stands for the list's declared type. Another element name is itself the
                // registered type to make, which lets one list hold several types.
                const TypeInfo* type =
                    std::string_view(item.name()) == "item" ? declared : TypeRegistry::find(item.name());
                void* record = type ? field.open(object, type) : nullptr;
                if (!record) {
                    fail(item, fmt::format("{} cannot hold a {}", field.name(), item.name()));
                    // A faulty item is left out of the list, and the ones after it are still read.
                    continue;
                }
                fillObject(*type, record, item, base, {});
                filled(*type, record);
            }
            break;
        default: fail(element, fmt::format("{} is not a nested record or list", field.name()));
        }
    }

    void filled(const TypeInfo& type, void* record) {
        // Only nested records and list items come through here; components and data assets are
        // filled without this call.
        if (type.afterLoad)
            loaded.emplace_back(&type, record);
    }

    /// Binds the references once every node of the file exists, tells the records that want it that they are
    /// loaded, and checks the required ones.
    void resolve(const std::vector<Node*>& roots) {
        // The resolver is made anew for each reference, because relative paths start at that
        // reference's own node.
        for (const auto& reference : pending) {
            TreeResolver resolver(reference.base, roots);
            std::string error;
            if (!reference.field->resolve(reference.object, reference.text, resolver, error))
                fail(reference.line, fmt::format("{}: {}", reference.field->name(), error));
        }
        pending.clear();
        // Runs after the binding, so that a hook can already use the references of its record.
        for (const auto& [type, record] : loaded)
            type->afterLoad(record);
        loaded.clear();
        // Looks at the components' own fields, where an empty text from `get` means unbound.
        // Components that came with a template's clone are not in the list: they were checked when
        // the template itself was built.
        for (const auto& [component, type, line] : components)
            for (const FieldInfo* field : type->fields())
                if (field->required && field->kind() == FieldInfo::Kind::Reference &&
                    field->get(field->self(static_cast<Object*>(component))).empty())
                    fail(line, fmt::format("{}.{} is required and not bound", type->name(), field->name()));
        components.clear();
    }

    SceneFiles& owner;
    std::string file;
    // Used only to turn offsets into line numbers.
    std::string_view text;
    std::vector<SceneError>& errors;
    std::vector<PendingReference> pending;
    /// Filled records whose type wants to hear of it, in the order they were completed.
    std::vector<std::pair<const TypeInfo*, void*>> loaded;
    // A component made from this file, with the line to name if one of its required references
    // stays unbound.
    struct Made {
        Component* component;
        const TypeInfo* type;
        int line;
    };
    std::vector<Made> components;
};

namespace {

bool parseDocument(pugi::xml_document& document, std::string_view file, std::string_view text,
                   std::vector<SceneError>& errors) {
    // `load_buffer` parses a copy, so `text` stays unchanged and offsets still match it.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result) {
        errors.push_back({std::string(file), lineOf(text, result.offset), result.description()});
        return false;
    }
    return true;
}

} // namespace

// Gives the cached template or builds it from its file; null when the file is missing, cannot be
// parsed or is already being built. The map holds pointers, so the result stays good while other
// templates are added, until `validate` erases that entry.
const SceneFiles::Template* SceneFiles::findTemplate(std::string_view name, std::vector<SceneError>& errors) {
    if (const auto found = templates.find(name); found != templates.end())
        return found->second.get();
    const std::string path = fmt::format("templates/{}.xml", name);
    // `building` lists the templates under construction. A template enters the cache only when
    // complete, so if A uses B and B uses A, the second search for A misses the cache and would go
    // on without end but for this test.
    if (std::ranges::find(building, path) != building.end()) {
        errors.push_back({path, 0, "the template uses itself"});
        return nullptr;
    }
    const auto text = files.read(path);
    // Adds no error here; `buildNode` and `instantiate` report the null in their own words.
    if (!text)
        return nullptr;
    pugi::xml_document document;
    if (!parseDocument(document, path, *text, errors))
        return nullptr;
    loadTheme(errors);
    // Pushed after the last early return, so that each push is matched by the pop below.
    building.push_back(path);
    auto made = std::make_shared<Template>();
    Builder builder(*this, path, *text, errors);
    const auto top = document.document_element();
    for (const auto& param : top.children("param"))
        made->params[param.attribute("name").value()].push_back(
            {param.attribute("node").value(), param.attribute("component").value(), param.attribute("field").value()});
    const auto rootElement = top.child("node");
    if (!rootElement)
        errors.push_back({path, lineOf(*text, top.offset_debug()), "a template holds one <node>"});
    // Without a `<node>` an empty one serves as the prototype, so that callers can clone it
    // without a test for null.
    made->prototype = rootElement ? builder.buildNode(rootElement) : std::make_unique<Node>(std::string(name));
    // The prototype is the only root, so a path with a leading slash inside a template starts at
    // the template's own top node.
    builder.resolve({made->prototype.get()});
    building.pop_back();
    return templates.emplace(std::string(name), std::move(made)).first->second.get();
}

// Gives the scene's root nodes, or nothing if loading it added an error, be it from the scene, the
// theme, a data file or a template. The nodes are then dropped, but data assets already read stay
// in the store.
std::optional<std::vector<std::unique_ptr<Node>>> SceneFiles::loadScene(std::string_view name,
                                                                        std::vector<SceneError>& errors) {
    const std::string path = fmt::format("scenes/{}.xml", name);
    const auto text = files.read(path);
    if (!text) {
        errors.push_back({path, 0, "no such scene"});
        return std::nullopt;
    }
    pugi::xml_document document;
    if (!parseDocument(document, path, *text, errors))
        return std::nullopt;
    // The caller's list may hold older errors, so only growth from here on counts as failure.
    const std::size_t before = errors.size();
    loadTheme(errors);
    for (const auto& use : document.document_element().children("data"))
        loadData(use.attribute("src").value(), errors);
    Builder builder(*this, path, *text, errors);
    std::vector<std::unique_ptr<Node>> roots;
    // `roots` owns the nodes; this list holds plain pointers to them for the path lookups in
    // `resolve`.
    std::vector<Node*> rootList;
    for (const auto& element : document.document_element().children("node")) {
        roots.push_back(builder.buildNode(element));
        rootList.push_back(roots.back().get());
    }
    builder.resolve(rootList);
    if (errors.size() != before)
        return std::nullopt;
    return roots;
}

std::unique_ptr<Node> SceneFiles::instantiate(std::string_view templateName, std::vector<SceneError>& errors) {
    const Template* found = findTemplate(templateName, errors);
    if (!found) {
        // Comes on top of a more exact cause that `findTemplate` may have added.
        errors.push_back({fmt::format("templates/{}.xml", templateName), 0, "no such template"});
        return nullptr;
    }
    return found->prototype->clone();
}

std::vector<SceneError> SceneFiles::validate(std::string_view path, std::string_view text) {
    std::vector<SceneError> errors;
    // Makes `applyField` refuse the fields that a text style provides.
    stylesOnly = true;
    pugi::xml_document document;
    if (!parseDocument(document, path, text, errors))
        return errors;
    const auto top = document.document_element();
    const std::string_view kind = top.name();
    if (kind == "template" || kind == "scene") {
        // A scene or template may name the data assets of any data file.
        for (const std::string& data : files.list("data/"))
            if (data.ends_with(".xml"))
                loadData(data, errors);
    }
    if (kind == "template") {
        // Cuts off the folder and the ending: "templates/box.xml" has 17 characters, so 3 are
        // taken from index 10, giving "box". The path must have this form.
        const auto name = std::string_view(path).substr(10, path.size() - 14);
        // Dropped from the cache so that it is built again and its errors are told again. A
        // pointer got from an earlier `findTemplate` for this name ends here.
        templates.erase(std::string(name));
        findTemplate(name, errors);
    } else if (kind == "scene") {
        // Built as in `loadScene`, but the `<data>` elements need no reading, as the data files
        // were loaded above. The nodes are destroyed at the end of this block.
        Builder builder(*this, std::string(path), text, errors);
        std::vector<std::unique_ptr<Node>> roots;
        std::vector<Node*> rootList;
        for (const auto& element : top.children("node")) {
            roots.push_back(builder.buildNode(element));
            rootList.push_back(roots.back().get());
        }
        builder.resolve(rootList);
    } else if (kind == "data") {
        // The other data files first, for the "@name" references. This one is built whole, as a scene would read
        // it; when an earlier check read it already, it is built again and kept nowhere, so that its faults are
        // told here all the same.
        for (const std::string& data : files.list("data/"))
            if (data.ends_with(".xml") && data != path)
                loadData(data, errors);
        // `noteFile` gives true only at the first reading, so the assets are kept just once and
        // are not doubled in the store.
        buildData(path, text, document, errors, dataAssets().noteFile(path));
    } else {
        errors.push_back({std::string(path), lineOf(text, top.offset_debug()),
                          fmt::format("<{}> is not a scene, a template or data", kind)});
    }
    return errors;
}

void SceneFiles::loadTheme(std::vector<SceneError>& errors) {
    // The theme is optional. Without this test `loadData` would report a missing file as an error.
    if (files.contains(TextStyles::file))
        loadData(TextStyles::file, errors);
}

bool SceneFiles::loadData(std::string_view path, std::vector<SceneError>& errors) {
    // Noted before it is read, so a later call for the same path returns at once, whatever came of
    // the first. This makes it cheap for `loadTheme` to be called for each template.
    if (!dataAssets().noteFile(path))
        return true;
    const auto text = files.read(path);
    if (!text) {
        errors.push_back({std::string(path), 0, "no such file"});
        return false;
    }
    pugi::xml_document document;
    if (!parseDocument(document, path, *text, errors))
        return false;
    return buildData(path, *text, document, errors, true);
}

bool SceneFiles::buildData(std::string_view path, std::string_view text, const pugi::xml_document& document,
                           std::vector<SceneError>& errors, bool keep) {
    const std::size_t before = errors.size();
    // `fillObject` needs a base node for references, and a data file has none, so an empty one
    // serves.
    Node scratch;
    // Assets that are not kept must still live until `resolve` has run, because the queued
    // references point into them.
    std::vector<std::unique_ptr<DataAsset>> made;
    Builder builder(*this, std::string(path), text, errors);
    for (const auto& element : document.document_element().children()) {
        const TypeInfo* type = TypeRegistry::find(element.name());
        // Null also for a registered type that is not a data asset, such as a component.
        auto asset = type ? type->createAsset() : nullptr;
        if (!asset) {
            builder.fail(element, fmt::format("unknown data asset {}", element.name()));
            continue;
        }
        asset->setName(element.attribute("name").value());
        builder.fillObject(*type, static_cast<Object*>(asset.get()), element, scratch, {"name"});
        // Added before `resolve`, so assets of one file can name each other in either order.
        // Moving the pointer does not move the asset, so queued addresses stay good.
        if (keep)
            dataAssets().add(std::move(asset));
        else
            made.push_back(std::move(asset));
    }
    // There are no roots, so a path with a leading slash finds nothing in a data file.
    builder.resolve({});
    return errors.size() == before;
}

// Gives names in the form `loadScene` takes: "scenes/shop.xml" has 15 characters, so 4 are taken
// from index 7, giving "shop".
std::vector<std::string> SceneFiles::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& path : files.list("scenes/"))
        if (path.ends_with(".xml"))
            names.push_back(path.substr(7, path.size() - 11));
    return names;
}

} // namespace orvex
