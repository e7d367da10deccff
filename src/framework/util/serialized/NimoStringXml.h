#pragma once

#include "engine/types/Type.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A label's text: a fixed default, or a key looked up in the localization table of the current language.
struct NimoStringXml {
    std::string _tag;           ///< the localization key
    std::string _stringDefault; ///< the text while `_xml` is off
    std::string _stringXml;     ///< the last text looked up
    bool _xml = false;

    static void describe(Type<NimoStringXml>& type);

    /// The default text, or the key's text now (also kept in `_stringXml`).
    [[nodiscard]] std::string nm_str();
    /// Sets the key when `_xml` is on, else the default text.
    void setNm_str(std::string value);
    [[nodiscard]] bool Xml() const { return _xml; }
    void setXml(bool value) { _xml = value; }

    friend bool operator==(const NimoStringXml&, const NimoStringXml&) = default;
};

/// The asset of label texts, kept as XML: a root element named after the container holding `nimoStrings`, one
/// `NimoStringXml` element each with its `_tag`, `_stringDefault`, `_stringXml`, `nm_str` and `Xml`.
class NimoStringContainer {
public:
    std::vector<NimoStringXml> nimoStrings;

    /// The container of the run, read on first use from "texts/nimostring.xml"; null while there is none, and
    /// the next call tries again.
    [[nodiscard]] static NimoStringContainer* getInstance();
    /// Where the run keeps the container that `getInstance` read: empty until it has been read, and with each new
    /// run.
    [[nodiscard]] static std::optional<NimoStringContainer>& xmlString();
    /// The container in the asset at `path`, or nothing when it is missing or holds none.
    [[nodiscard]] static std::optional<NimoStringContainer> Load(std::string_view path);
    [[nodiscard]] static std::optional<NimoStringContainer> LoadFromText(std::string_view text);
    /// Writes the XML to a file made or replaced at `path`; false when it cannot be written.
    bool Save(const std::filesystem::path& path) const;
    [[nodiscard]] std::string toXml() const;

    /// The key's text in the current language; the entries are not read.
    [[nodiscard]] static std::string getString(std::string_view key);
    [[nodiscard]] std::string getStringByTag(std::string_view key) const { return getString(key); }
};

} // namespace orvex
