#pragma once
/// The rules of Sicbo: a title and ten paragraphs from the text table ("txt_guide_taixiu_0" to "_10"), so that the
/// rules change without a new build. Built once, the first time the panel shows; each paragraph goes under the one
/// before it, as tall as its text.

#include "engine/core/Component.h"

#include <vector>

namespace orvex {

class Label;
template <class>
class Type;

class GuideTaixiuScripts : public Component {
public:
    static void describe(Type<GuideTaixiuScripts>& type);

    static constexpr int entries = 11;

    void OnCloseBox();
    [[nodiscard]] std::size_t built() const { return _lstGuideInfo.size(); }

    Ref<Label> GuildLabel;
    Ref<Label> GuildInfo;
    /// Where the entries go; the panel's content.
    Ref<Node> Parent;
    /// Where the first entry's top sits, and the gap between entries.
    float top = 0;
    float gap = 10;

protected:
    void onEnable() override;

private:
    std::vector<Ref<Node>> _lstGuideInfo;
};

} // namespace orvex
