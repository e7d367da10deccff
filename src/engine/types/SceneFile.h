#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace orvex {

/// A fault in a scene, template or data file.
struct SceneError {
    std::string file;
    int line = 0;
    std::string cause;

    [[nodiscard]] std::string text() const;
};

/// Builds node trees from the XML files of the mounted assets: scenes under "scenes/", templates under
/// "templates/", shared data assets under "data/".
///
///     <scene>
///       <node name="voucher" use="panel" title="MÃ QUÀ TẶNG" size="560 320">
///         <BoxVoucher input="code"/>
///         <node name="code" use="input" at="0 20" hint="Nhập mã"/>
///       </node>
///     </scene>
///
/// A node's attributes are `name`, `use` (a template), `at`, `rotation`, `scale`, `active`; any other is a
/// parameter of its template, or else a field of the first of its components that has one. A component's element
/// carries its fields; a reference names a node by path ("code", "../title", "/GameTop/dialog") or a data asset
/// ("@gameId"). Child elements of a component fill its nested records and lists.
///
///     <template>
///       <param name="title" node="title" field="text"/>
///       <param name="size" node="" field="size"/>
///       <param name="size" node="view" component="Panel" field="clipSize"/>
///       <node name="panel"> ... </node>
///     </template>
///
/// A parameter sets a field of a node of the template (the root is ""), of the named component or else of the first
/// that has it; one name may stand for several fields. Fields are set and references resolved before the tree joins
/// the world, so before any hook runs. A label names its look as a text style of the theme (`style="money/xl"`).
class SceneFiles {
public:
    explicit SceneFiles(const AssetSource& files) : files(files) {}

    /// The root nodes of "scenes/NAME.xml", after the data files its `<data src="data/X.xml"/>` lines name; none, with
    /// `errors` filled, when the file is missing or faulty.
    [[nodiscard]] std::optional<std::vector<std::unique_ptr<Node>>> loadScene(std::string_view name,
                                                                              std::vector<SceneError>& errors);
    /// A copy of a template, standing alone.
    [[nodiscard]] std::unique_ptr<Node> instantiate(std::string_view templateName, std::vector<SceneError>& errors);
    /// Builds the nodes of any scene or template text, or the assets of a data file, without keeping them: what the
    /// pack step checks. The data assets of every data file are registered first, for the "@name" references. From
    /// then on a label that sets what its text style gives (its size, colour, font) is a fault.
    [[nodiscard]] std::vector<SceneError> validate(std::string_view path, std::string_view text);
    /// Registers the data assets of "data/NAME.xml" in `dataAssets()`; a file read already is not read again (its
    /// assets outlive the scenes that name them).
    bool loadData(std::string_view path, std::vector<SceneError>& errors);
    /// Scene names ("login" for "scenes/login.xml").
    [[nodiscard]] std::vector<std::string> sceneNames() const;

    /// Forgets parsed templates, as after a new bundle is mounted.
    void forget() { templates.clear(); }

private:
    struct Template;
    class Builder;

    const Template* findTemplate(std::string_view name, std::vector<SceneError>& errors);
    /// The theme's text styles, which every scene and template may name without a `<data>` line.
    void loadTheme(std::vector<SceneError>& errors);
    /// Builds the data assets of a parsed data file; registers them when `keep`, else drops them once checked.
    bool buildData(std::string_view path, std::string_view text, const pugi::xml_document& document,
                   std::vector<SceneError>& errors, bool keep);

    const AssetSource& files;
    std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
    std::vector<std::string> building;
    bool stylesOnly = false;
};

} // namespace orvex
