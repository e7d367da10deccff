/*
 * Loads an invite history box from an inline scene and checks that it fills its limit of four with
 * blank rows, sends nothing when it is shown or told to load its history, and keeps the rows blank
 * when a message of type 113 arrives.
 */
#include "shell/overlay/OverlayFixture.h"

#include "shell/invite/BoxSendInviteScripts.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class InviteHistory : public testing::OverlayFixture {};

TEST_F(InviteHistory, TheBoxShowsItsEmptyRowsAndAsksForNothing) {
    MemorySource files;
    files.files["scenes/history.xml"] = R"xml(<scene>
  <node name="history" active="false">
    <BoxHistoryInvite attachMent="rows" templateItem="row" limitItem="4" createItemEmpty="true"/>
    <node name="rows"><Grid cellSize="300 40" perLine="1"/></node>
    <node name="row" active="false">
      <HistoryInviteItem _name="name" _money="money"/>
      <node name="name"><Label text="(tên)"/></node><node name="money"><Label text="(xu)"/></node>
    </node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("history", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& box = world().find("main-root")->adopt(std::move((*roots)[0]));
    // Counted before the box is switched on, so that anything sent by its opening would show in
    // the last comparison.
    const std::size_t sentBefore = socket().sent.size();
    // A row is blank only if its node is on and both labels are empty. The template's labels carry
    // text, so a plain copy of it would not count.
    const auto blankRows = [&] {
        int blank = 0;
        for (const Ref<RowItem>& row : box.get<BoxHistoryInvite>()->items)
            blank += row->node().activeSelf() && row->node().find("name")->get<Label>()->text().empty() &&
                     row->node().find("money")->get<Label>()->text().empty();
        return blank;
    };

    box.setActive(true);
    frames();
    ASSERT_EQ(box.get<BoxHistoryInvite>()->items.size(), 4u);
    EXPECT_EQ(blankRows(), 4);
    box.get<BoxHistoryInvite>()->progressloadHistory();
    arrives(testing::server(113, {{0, testing::number(0)}}));
    EXPECT_EQ(blankRows(), 4);
    EXPECT_EQ(socket().sent.size(), sentBefore);
}

} // namespace
} // namespace orvex
