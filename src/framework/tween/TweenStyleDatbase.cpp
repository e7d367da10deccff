/*
 * Keeps a list of named tween styles and gives out copies of them by name. Constructing a database
 * makes it the current instance, replacing any earlier one, and the static lookups read from that
 * instance.
 */
#include "framework/tween/TweenStyleDatbase.h"

#include "engine/base/RunLocal.h"

namespace orvex {

namespace {

Ref<TweenStyleDatbase>& instance() {
    return runLocal<Ref<TweenStyleDatbase>>();
}

} // namespace

TweenStyleDatbase::TweenStyleDatbase() {
    instance() = this;
}

TweenStyleDatbase* TweenStyleDatbase::Instance() {
    return instance().get();
}

bool TweenStyleDatbase::load(SceneFiles& files, std::vector<SceneError>& errors) {
    return files.loadData(file, errors);
}

const BaseTween* TweenStyleDatbase::find(std::string_view name) {
    const TweenStyleDatbase* database = Instance();
    if (!database)
        return nullptr;
    // Names need not be unique: the first style with the id is returned. The pointer refers to the
    // database's own style, so use `copy()` for one to change.
    for (const auto& style : database->tweens)
        if (style && style->_IDTween == name)
            return style.get();
    return nullptr;
}

Poly<BaseTween> TweenStyleDatbase::copy(std::string_view name) {
    const BaseTween* style = find(name);
    if (!style)
        return {};
    // The copy is made through the style's registered type, so it keeps the fields of its derived
    // kind.
    const TypeInfo* type = TypeRegistry::of(*style);
    auto made = type ? type->copyRecord(*style) : nullptr;
    if (!dynamic_cast<BaseTween*>(made.get()))
        return {};
    // The check above must come first, since `release()` gives up ownership and the cast itself
    // tests nothing.
    return Poly<BaseTween>(std::unique_ptr<BaseTween>(static_cast<BaseTween*>(made.release())));
}

void TweenStyleDatbase::describe(Type<TweenStyleDatbase>& type) {
    type.field("tweens", &TweenStyleDatbase::tweens);
}
ORVEX_TYPE(TweenStyleDatbase, DataAsset);

bool SelectorTween::parse(std::string_view text, SelectorTween& value) {
    // Any text is accepted; whether a style has that name shows only at lookup.
    value.tween = std::string(trimText(text));
    return true;
}

} // namespace orvex
