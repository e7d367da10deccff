// The Xiangqi board as its scene builds it: the two armies, the points each piece marks, the pick and its switch,
// the cannon's capture over a screen into the tray, and the face-down mode's freer elephants and advisors.
#include "shell/overlay/OverlayFixture.h"

#include "games/cards1/xiangqi/BroadCheckMove.h"
#include "games/cards1/xiangqi/ItemCheckMove.h"
#include "games/cards1/xiangqi/ItemChessBase.h"

#include <gmock/gmock.h>

#include <set>

namespace orvex {
namespace {

using ::testing::UnorderedElementsAreArray;

using Marks = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Mounts the card assets in the constructor, before a test opens a scene, and drives the board
// only through clicks on its points.
class XiangqiBoard : public testing::OverlayFixture {
protected:
    XiangqiBoard() { assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/comon_card")); }

    // The scene must hold a BroadCheckMove, since the search result is dereferenced at once; a
    // failed load is recorded but does not stop the test here.
    BroadCheckMove& open(std::string_view scene) {
        EXPECT_TRUE(loadScene(scene));
        frames(3);
        return *world().findObject<BroadCheckMove>();
    }
    // One click serves for everything: it picks a piece, drops the picked one, or moves it to a
    // marked point, depending on what is picked already.
    static void tap(BroadCheckMove& board, std::int32_t x, std::int32_t y) { board.point(x, y)->OnClickNow(); }
    /// The points marked with `kind`.
    static Marks marked(const BroadCheckMove& board, mTypeCheck kind) {
        Marks found;
        for (std::int32_t x = 0; x < 9; ++x)
            for (std::int32_t y = 0; y < 10; ++y)
                if (board.point(x, y)->check() == kind)
                    found.emplace_back(x, y);
        return found;
    }
    // An empty point reads as NONE, so callers need no null check.
    static mTypeChess typeAt(const BroadCheckMove& board, std::int32_t x, std::int32_t y) {
        const ItemChessBase* piece = board.point(x, y)->GetItemChess();
        return piece ? piece->typeBase() : mTypeChess::NONE;
    }
};

TEST_F(XiangqiBoard, BothArmiesStandOnTheirRanks) {
    BroadCheckMove& board = open("xiangqi");
    std::int32_t mine = 0, theirs = 0;
    for (std::int32_t x = 0; x < 9; ++x)
        for (std::int32_t y = 0; y < 10; ++y)
            if (const ItemChessBase* piece = board.point(x, y)->GetItemChess())
                ++(piece->GetEnemy() == 0 ? mine : theirs);
    EXPECT_EQ(mine, 16);
    EXPECT_EQ(theirs, 16);
    // The own army, GetEnemy() 0, starts at the high y and advances towards y 0.
    EXPECT_EQ(typeAt(board, 4, 9), mTypeChess::TUONG);
    EXPECT_EQ(typeAt(board, 1, 2), mTypeChess::PHAO);
    EXPECT_EQ(board.point(4, 9)->GetItemChess()->picture(), 15);
    EXPECT_EQ(board.point(4, 0)->GetItemChess()->picture(), 7);
}

TEST_F(XiangqiBoard, EachPieceMarksWhereItMayGoAtTheStart) {
    struct Case {
        std::int32_t x, y;
        Marks moves, captures;
    };
    // The cannon at (1, 7) slides up to (1, 3) and stops before the piece on (1, 2). That piece is
    // its screen, so the capture lies beyond it at (1, 0). The horse at (1, 9) has no move to (3,
    // 8), because the elephant on (2, 9) blocks that way.
    const Case cases[] = {
        {0, 9, {{0, 8}, {0, 7}}, {}},
        {1, 9, {{0, 7}, {2, 7}}, {}},
        {2, 9, {{0, 7}, {4, 7}}, {}},
        {1, 7, {{1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 8}, {0, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}, {{1, 0}}},
        {4, 9, {{4, 8}}, {}},
        {3, 9, {{4, 8}}, {}},
        {4, 6, {{4, 5}}, {}},
    };
    BroadCheckMove& board = open("xiangqi");
    for (const Case& each : cases) {
        tap(board, each.x, each.y);
        EXPECT_THAT(marked(board, mTypeCheck::MOVE), UnorderedElementsAreArray(each.moves)) << each.x << each.y;
        EXPECT_THAT(marked(board, mTypeCheck::EAT), UnorderedElementsAreArray(each.captures)) << each.x << each.y;
        // Tapping the picked piece again drops it and clears its marks; the cases share one board,
        // so each must leave it as it was.
        tap(board, each.x, each.y);
        EXPECT_EQ(board.GetItemChoosing(), nullptr);
        EXPECT_TRUE(marked(board, mTypeCheck::MOVE).empty());
    }
}

TEST_F(XiangqiBoard, ACannonIgnoresOwnPiecesInItsLinesAndTakesOverAScreen) {
    BroadCheckMove& board = open("xiangqi");
    tap(board, 1, 7);
    tap(board, 1, 9); // the own horse is the screen of the cannon's line down: nothing happens
    EXPECT_EQ(board.GetItemChoosing(), board.point(1, 7)->GetItemChess());
    tap(board, 0, 9); // not in its lines: the chariot is picked instead
    EXPECT_EQ(board.GetItemChoosing(), board.point(0, 9)->GetItemChess());
    // Drops the chariot, so that the next tap starts a new pick with the other cannon.
    tap(board, 0, 9);
    tap(board, 7, 7);
    // The piece on (7, 2) is the screen, and the horse behind it on (7, 0) is taken.
    tap(board, 7, 0);
    frames(10);
    EXPECT_EQ(typeAt(board, 7, 0), mTypeChess::PHAO);
    EXPECT_EQ(board.point(7, 0)->GetItemChess()->GetEnemy(), 0);
    // Asserted rather than expected, because the next line indexes the tray.
    ASSERT_EQ(board.captured().size(), 1u);
    EXPECT_EQ(board.captured()[0]->typeBase(), mTypeChess::MA);
    EXPECT_EQ(typeAt(board, 7, 7), mTypeChess::NONE);
    EXPECT_EQ(board.GetItemChoosing(), nullptr);
}

TEST_F(XiangqiBoard, SoldiersGoSidewaysOnlyAcrossTheRiver) {
    BroadCheckMove& board = open("xiangqi");
    // The three taps pick the soldier, move it to (0, 5) and pick it again. It is still on its own
    // side there, so the only move is forward.
    tap(board, 0, 6);
    tap(board, 0, 5);
    tap(board, 0, 5);
    EXPECT_THAT(marked(board, mTypeCheck::MOVE), UnorderedElementsAreArray(Marks{{0, 4}}));
    tap(board, 0, 4);
    tap(board, 0, 4);
    // At y 4 the soldier has crossed, so sideways opens up. Only x 1 is marked because x 0 is the
    // edge, and straight ahead stands an opposing soldier to capture.
    EXPECT_THAT(marked(board, mTypeCheck::MOVE), UnorderedElementsAreArray(Marks{{1, 4}}));
    EXPECT_THAT(marked(board, mTypeCheck::EAT), UnorderedElementsAreArray(Marks{{0, 3}}));
}

TEST_F(XiangqiBoard, FaceDownElephantsCrossTheRiverAndAdvisorsLeaveThePalace) {
    BroadCheckMove& normal = open("xiangqi");
    // The points are taps in pairs of pick and move: the elephant goes from (2, 9) to (4, 7), then
    // to (6, 5) at the river's edge.
    for (const auto& [x, y] : Marks{{2, 9}, {4, 7}, {4, 7}, {6, 5}})
        tap(normal, x, y);
    tap(normal, 6, 5);
    // Only the two points behind it are marked; (4, 3) and (8, 3) lie across the river.
    EXPECT_THAT(marked(normal, mTypeCheck::MOVE), UnorderedElementsAreArray(Marks{{4, 7}, {8, 7}}));
    EXPECT_TRUE(marked(normal, mTypeCheck::EAT).empty());
    // In the palace an advisor at (4, 8) reaches its four corners, the own ones excepted.
    tap(normal, 6, 5);
    tap(normal, 3, 9);
    tap(normal, 4, 8);
    tap(normal, 4, 8);
    // (3, 9) is free because the advisor has just left it, while (5, 9) still holds the other one.
    EXPECT_THAT(marked(normal, mTypeCheck::MOVE), UnorderedElementsAreArray(Marks{{3, 7}, {5, 7}, {3, 9}}));

    world().loadScene("main");
    frames(2);
    BroadCheckMove& hidden = open("xiangqiHide");
    EXPECT_EQ(hidden.mode(), mGamePlay::HIDE);
    for (const auto& [x, y] : Marks{{2, 9}, {4, 7}, {4, 7}, {6, 5}})
        tap(hidden, x, y);
    tap(hidden, 6, 5);
    // The same taps in this mode mark the far points too, as captures, since opposing soldiers
    // stand there.
    EXPECT_THAT(marked(hidden, mTypeCheck::EAT), UnorderedElementsAreArray(Marks{{4, 3}, {8, 3}}));
    tap(hidden, 6, 5);
    tap(hidden, 5, 9);
    // (6, 8) lies outside the palace, whose columns are x 3 to 5.
    EXPECT_THAT(marked(hidden, mTypeCheck::MOVE), UnorderedElementsAreArray(Marks{{4, 8}, {6, 8}}));
}

} // namespace
} // namespace orvex
