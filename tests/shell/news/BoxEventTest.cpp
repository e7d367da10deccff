/*
 * Loads a small events scene from memory and opens its box under several time zones. It checks
 * that ten rows are filled and that one fixed timestamp is shown with the right local date and
 * twelve-hour time.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Label.h"
#include "shell/news/BoxEvent.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class EventList : public testing::Fresh {};

TEST_F(EventList, TheBoxShowsItsTenEntriesInLocalTimeOnTheTwelveHourClock) {
    MemorySource files;
    files.files["scenes/events.xml"] = R"xml(<scene>
  <node name="events" active="false">
    <BoxEvent categoryEvent="1" attachMent="content" templateItem="row"/>
    <node name="content"><Grid cellSize="300 40" perLine="1"/></node>
    <node name="row" active="false">
      <ItemEvent title="title" date="date" time="time"/>
      <node name="title"><Label/></node><node name="date"><Label/></node><node name="time"><Label/></node>
    </node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("events", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& box = world().addRoot(std::move((*roots)[0]));
    // Takes the row by index and the label by node name; at() throws if the row is missing, where
    // plain indexing would be undefined.
    const auto shown = [&](std::size_t row, const char* label) {
        return box.get<BoxEvent>()->items.at(row)->node().find(label)->get<Label>()->text();
    };
    // 1528689876 is 2018-06-11 04:04:36 UTC.
    for (const auto& [zone, date, time] :
         {std::tuple{7, "11/06/2018", "11:04"}, std::tuple{10, "11/06/2018", "02:04"},
          std::tuple{-5, "10/06/2018", "11:04"}, std::tuple{-4, "11/06/2018", "12:04"}}) {
        // The zone is given as an offset in seconds, so 7 becomes 25200. At -4 the local time is
        // 00:04, which a twelve-hour clock shows as 12:04; at -5 it is 23:04 on the day before,
        // shown as 11:04.
        services().timeZone.install<FixedTimeZone>(zone * 3600);
        box.setActive(true);
        frames();
        // The count must still be ten on later passes, so opening the box again may not pile up
        // rows.
        ASSERT_EQ(box.get<BoxEvent>()->items.size(), 10u);
        EXPECT_EQ(shown(0, "title"), "Su kien0");
        EXPECT_EQ(shown(9, "title"), "Su kien9");
        EXPECT_EQ(shown(3, "date"), date) << zone;
        EXPECT_EQ(shown(3, "time"), time) << zone;
        // Closing the box makes the next setActive(true) a real activation, which fills the rows
        // with the newly installed zone.
        box.setActive(false);
    }
}

} // namespace
} // namespace orvex
