#pragma once
/// The guide panels of the line slots: a list of the symbols, each with three lines of text. The 25-line panel
/// (`BoxGuide2WingScripts`, texts under "2wing") places its thirteen entries itself, a heading and three rows of
/// four; the free-spin panel (`BoxGuideVirAzeDozaviScript`, "virazedozavi") lets its grid lay out nine. Both
/// build their entries once, the first time they show.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;

/// The text key of label `line` of entry `nType`: entries past 2 of the other panels share their texts in pairs.
[[nodiscard]] std::string guideTextKey(std::string_view gamename, std::int32_t nType, std::int32_t line);

/// One entry: a symbol picture and its three labels.
class SprGuideScripts : public Component {
public:
    static void describe(Type<SprGuideScripts>& type);
    void SetInfoGuide(std::string_view gamename, std::int32_t nType);

    std::vector<Ref<Label>> LstLabel;
};

class BoxGuide2WingScripts : public Component {
public:
    static void describe(Type<BoxGuide2WingScripts>& type);
    [[nodiscard]] std::size_t entries() const { return _lstGuide.size(); }

    Ref<Node> SprGuide0;
    Ref<Node> attacment;

protected:
    void onEnable() override;

private:
    std::vector<Ref<Node>> _lstGuide;
};

class BoxGuideVirAzeDozaviScript : public Component {
public:
    static void describe(Type<BoxGuideVirAzeDozaviScript>& type);
    [[nodiscard]] std::size_t entries() const { return _lstGuide.size(); }
    /// Its close button: the panel goes at once.
    void close();

    Ref<Node> SprGuide1;
    /// The node that holds the grid the entries go in.
    Ref<Node> Parent;

protected:
    void onEnable() override;

private:
    std::vector<Ref<Node>> _lstGuide;
};

} // namespace orvex
