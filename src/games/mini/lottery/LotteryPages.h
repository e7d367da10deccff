#pragma once
/// The two pages of the lottery box, the bet form and the results: one shows at a time.

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace orvex {

template <class>
class Type;

class LotteryPages : public Component {
public:
    static void describe(Type<LotteryPages>& type);

    /// Shows page `index` and hides the others; an index past them changes nothing.
    void show(std::int32_t index);

    std::vector<Ref<Node>> pages;
    /// The chosen look of each page's tab.
    std::vector<Ref<Node>> marks;
};

} // namespace orvex
