/*
 * Turns label texts into XML and back, and resolves each one to a fixed default or to a lookup by
 * key. Reading runs from `getInstance` through `Load` to `LoadFromText`, which builds a fresh
 * container; writing runs from `Save` through `toXml`. The container that `getInstance` reads
 * stays in a run-local slot, while `getString` asks the text service directly and needs no
 * container.
 */
#include "framework/util/serialized/NimoStringXml.h"

#include "engine/assets/Assets.h"
#include "engine/base/RunLocal.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Services.h"

#include <pugixml.hpp>

#include <sstream>

namespace orvex {

void NimoStringXml::describe(Type<NimoStringXml>& type) {
    type.field("tag", &NimoStringXml::_tag)
        .field("default", &NimoStringXml::_stringDefault)
        .field("xml", &NimoStringXml::_xml);
}
ORVEX_TYPE(NimoStringXml, NimoStringXml);

// Not const, because a lookup refreshes `_stringXml`. That field takes part in `operator==`, so
// reading the text can change how two entries compare.
std::string NimoStringXml::nm_str() {
    if (!_xml)
        return _stringDefault;
    _stringXml = services().texts.text(_tag);
    return _stringXml;
}

void NimoStringXml::setNm_str(std::string value) {
    (_xml ? _tag : _stringDefault) = std::move(value);
}

std::optional<NimoStringContainer>& NimoStringContainer::xmlString() {
    return runLocal<std::optional<NimoStringContainer>>();
}

NimoStringContainer* NimoStringContainer::getInstance() {
    std::optional<NimoStringContainer>& held = xmlString();
    if (!held)
        held = Load("texts/nimostring.xml");
    return held ? &*held : nullptr;
}

std::optional<NimoStringContainer> NimoStringContainer::Load(std::string_view path) {
    const auto text = assets().read(path);
    return text ? LoadFromText(*text) : std::nullopt;
}

std::optional<NimoStringContainer> NimoStringContainer::LoadFromText(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("NimoStringContainer");
    if (!root)
        return std::nullopt;
    NimoStringContainer container;
    // A missing `nimoStrings` element gives a null node with no children, so the result is a
    // container without entries, not a failure.
    for (const pugi::xml_node item : root.child("nimoStrings").children("NimoStringXml")) {
        NimoStringXml entry;
        // `child_value` gives "" for a missing child, so a missing text reads as empty and a
        // missing `Xml` as off.
        entry._tag = item.child_value("_tag");
        entry._stringDefault = item.child_value("_stringDefault");
        entry._stringXml = item.child_value("_stringXml");
        // `nm_str` is derived from the others, so it is written for readers but not read back.
        entry._xml = std::string_view(item.child_value("Xml")) == "true";
        container.nimoStrings.push_back(std::move(entry));
    }
    return container;
}

std::string NimoStringContainer::toXml() const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("NimoStringContainer").append_child("nimoStrings");
    // Each entry is copied, since `nm_str()` writes to it and this method is const. `_stringXml`
    // is written before that call, so its element holds the previous lookup while `nm_str` holds
    // the text of now.
    for (NimoStringXml entry : nimoStrings) {
        pugi::xml_node item = list.append_child("NimoStringXml");
        item.append_child("_tag").text().set(entry._tag.c_str());
        item.append_child("_stringDefault").text().set(entry._stringDefault.c_str());
        item.append_child("_stringXml").text().set(entry._stringXml.c_str());
        item.append_child("nm_str").text().set(entry.nm_str().c_str());
        item.append_child("Xml").text().set(entry._xml ? "true" : "false");
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

bool NimoStringContainer::Save(const std::filesystem::path& path) const {
    return writeFileAtomically(path, toXml());
}

std::string NimoStringContainer::getString(std::string_view key) {
    return services().texts.text(key);
}

} // namespace orvex
