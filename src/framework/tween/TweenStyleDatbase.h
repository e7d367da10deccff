#pragma once

#include "engine/types/DataAsset.h"
#include "engine/types/SceneFile.h"
#include "framework/tween/BaseTween.h"

#include <string>
#include <vector>

namespace orvex {

/// The one set of named tween styles of the app, shipped as "data/TweenStyleDatabase.xml" of the core bundle. A
/// style is a description whose `_IDTween` is its name; players copy a style and execute the copy, never the
/// entry itself. The database made last is the one in force.
class TweenStyleDatbase : public DataAsset {
public:
    /// The data file that holds the database.
    static constexpr std::string_view file = "data/TweenStyleDatabase.xml";

    TweenStyleDatbase();

    std::vector<Poly<BaseTween>> tweens;

    /// The loaded database, or null; it never loads anything.
    [[nodiscard]] static TweenStyleDatbase* Instance();
    /// Loads `file` from `files` into the run's data assets, which makes it the database.
    static bool load(SceneFiles& files, std::vector<SceneError>& errors);

    /// The first style of that exact name, or null; none when no database is loaded. "None" names no style.
    [[nodiscard]] static const BaseTween* find(std::string_view name);
    /// A deep copy of that style, sharing the engine objects it names; null when there is none.
    [[nodiscard]] static Poly<BaseTween> copy(std::string_view name);

    static void describe(Type<TweenStyleDatbase>& type);
};

/// The name of a tween style, written as plain text in scene files.
struct SelectorTween {
    std::string tween = "ScalePress";

    SelectorTween() = default;
    SelectorTween(std::string name) : tween(std::move(name)) {}
    SelectorTween(const char* name) : tween(name) {}
    operator const std::string&() const { return tween; }

    static bool parse(std::string_view text, SelectorTween& value);
    friend bool operator==(const SelectorTween&, const SelectorTween&) = default;
};

} // namespace orvex
