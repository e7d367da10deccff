#pragma once
/// The font swap table of a scene: pairs of font names, the first standing for the second where a label asks.

#include "engine/types/Type.h"
#include "framework/core/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// One swap: labels set in `fontA` are to use `fontB`.
struct LalBelSwap {
    std::string fontA;
    std::string fontB;
    static void describe(Type<LalBelSwap>& type);
};

class LabelManager : public Singleton<LabelManager> {
public:
    static void describe(Type<LabelManager>& type);

    /// The `fontB` of the first pair whose `fontA` has that name; none when no pair matches.
    [[nodiscard]] std::optional<std::string> findFont(std::string_view font) const;

    std::vector<LalBelSwap> listSwap;
};

} // namespace orvex
