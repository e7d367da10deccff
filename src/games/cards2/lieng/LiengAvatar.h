#pragma once
/// One seat of a Liêng table: the betting seat with the hand's level caption at the end of a match ("5 Điểm",
/// "Liêng" …), hidden for a level that names no hand and for a player who folded.

#include "table/betting/BetSeat.h"

namespace orvex {

class LiengAvatar : public BetSeat {
public:
    static void describe(Type<LiengAvatar>& type);

    void setLevelCard(std::int32_t level) override;
    void refreshNewMatch() override;

    Ref<Label> TitleCuoc;
    /// What holds the caption: shown with it.
    Ref<Node> levelBox;
};

} // namespace orvex
