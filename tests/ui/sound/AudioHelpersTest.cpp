/*
 * Runs the sound components the way a scene uses them: most tests write XML into the in-memory
 * files, load it into the world and then step frames or flip switches. What reached the device is
 * read from mixer.played, and what a component called is read from the notes of a Recorder on the
 * same node. The switches live in the SoundManager singleton, so a test that needs a stored state
 * writes the preference before it loads its scene.
 */
#include "ui/sound/SoundFixture.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "ui/sound/AudioBehavior.h"
#include "ui/sound/AudioPlay.h"
#include "ui/sound/PlayAudioAction.h"
#include "ui/sound/PlayAudioByString.h"

#include <gmock/gmock.h>

#include <set>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// Writes down the notes that scene calls send it.
class Recorder : public Component {
public:
    // The name given here is what a scene string such as Recorder.note("music off") calls, so it
    // must match the text in the scenes below.
    static void describe(Type<Recorder>& type) { type.action("note", &Recorder::note); }
    void note(std::string text) { notes.push_back(std::move(text)); }
    std::vector<std::string> notes;
};
ORVEX_TYPE(Recorder, Component);

class AudioHelpers : public testing::SoundTest {
protected:
    /// The roots of "scenes/NAME.xml", added to the world.
    void load(const std::string& name, const std::string& text) {
        files.files["scenes/" + name + ".xml"] = text;
        std::vector<SceneError> errors;
        auto roots = SceneFiles(files).loadScene(name, errors);
        // A failed assertion returns from load() only, not from the calling test, which then runs
        // on without the scene's nodes.
        ASSERT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
        for (auto& root : *roots)
            world().addRoot(std::move(root));
    }
    // The node and its Recorder must exist, as neither lookup is checked. Inactive nodes are found
    // too.
    std::vector<std::string>& notes(std::string_view path) { return world().find(path)->get<Recorder>()->notes; }
};

constexpr const char* switchIcons = R"xml(<scene>
  <node name="settings"><Recorder/>
    <AudioBehavior eventOnMusicOff='Recorder.note("music off")' eventOnMusicOn='Recorder.note("music on")'
                   eventOnSoundOff='Recorder.note("sound off")' eventOnSoundOn='Recorder.note("sound on")'/>
  </node>
  <node name="closed" active="false"><Recorder/><AudioBehavior eventOnMusicOff='Recorder.note("music off")'/></node>
</scene>)xml";

TEST_F(AudioHelpers, SwitchIconsShowTheStateWhenMadeAndFollowEveryChangeWhileActive) {
    // Stored before the load because the behaviours report the state as they wake: the 0 gives
    // "sound off", while music, never stored, defaults to on.
    services().preferences->setInt("Sound", 0);
    load("settings", switchIcons);
    EXPECT_THAT(notes("settings"), ElementsAre("music on", "sound off"));

    SoundManager::Instance().setMusicOn(false);
    SoundManager::Instance().setSfxOn(true);
    EXPECT_THAT(notes("settings"), ElementsAre("music on", "sound off", "music off", "sound on"));
    EXPECT_THAT(notes("closed"), IsEmpty()) << "an inactive one neither woke nor listens";

    // While hidden the node misses the switch to music on, so its four notes stay four.
    world().find("settings")->setActive(false);
    SoundManager::Instance().setMusicOn(true);
    EXPECT_EQ(notes("settings").size(), 4u);
    world().find("closed")->setActive(true);
    EXPECT_THAT(notes("closed"), IsEmpty()) << "music is on, and it has no call for that";
    SoundManager::Instance().setMusicOn(false);
    EXPECT_THAT(notes("closed"), ElementsAre("music off"));
}

TEST_F(AudioHelpers, AnEntrySoundPlaysEachTimeTheNodeIsShownAndADelayedOneIsCancelledByHiding) {
    // Clips have to be registered before the scene that names them is loaded.
    for (const char* name : {"a", "b", "c", "d"})
        clip(name, 0.1f);
    // A fixed seed makes the 40 draws below repeatable, so the set of clips heard does not vary
    // between runs.
    services().random.seed(7);
    // The range x=0, y=3 excludes its upper end: indexes 0, 1 and 2 give a, b and c, and d at
    // index 3 is out of reach. The node with playOnAwake false adds nothing to the count of 41.
    load("box", R"xml(<scene>
  <node name="box"><AudioPlay audios="a;b;c;d"><randomAudio x="0" y="3"/></AudioPlay></node>
  <node name="late" active="false"><AudioPlay audios="a" delay="0.5"/></node>
  <node name="quiet"><AudioPlay audios="a" playOnAwake="false"/></node>
</scene>)xml");
    Node& box = *world().find("box");
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        box.setActive(false);
        box.setActive(true);
    }
    heard.insert(mixer.played.begin(), mixer.played.end());
    EXPECT_EQ(mixer.played.size(), 41u) << "once as it loaded, then at every showing";
    EXPECT_THAT(heard, UnorderedElementsAre("a", "b", "c")) << "never the fourth";

    mixer.played.clear();
    Node& late = *world().find("late");
    late.setActive(true);
    frames(3, 0.1f);
    late.setActive(false);
    frames(5, 0.1f);
    EXPECT_THAT(mixer.played, IsEmpty()) << "hidden after 0.3 s of 0.5";
    // Showing the node again starts the delay from zero. After 0.4 s nothing plays, although 0.3
    // and 0.4 together exceed 0.5, and the next 0.2 s bring the clip.
    late.setActive(true);
    frames(4, 0.1f);
    EXPECT_THAT(mixer.played, IsEmpty());
    frames(2, 0.1f);
    EXPECT_THAT(mixer.played, ElementsAre("a"));
}

TEST_F(AudioHelpers, AnEntryWithABackgroundTrackStartsThatTrackAndCanPauseIt) {
    SoundManager& sound = SoundManager::Instance();
    auto& track = world().createRoot("track").add<AudioSource>();
    track.setClip(clip("theme", 20));
    Node& panel = world().createRoot("panel");
    // Hidden before the component is added, so that its clip and track can be set before
    // activation makes it play.
    panel.setActive(false);
    auto& entry = panel.add<AudioPlay>();
    entry.audios = {SoundClip{"a", clip("a")}};
    entry.backGroundMusic = track;
    panel.setActive(true);
    EXPECT_EQ(sound._backgroundMusic.get(), &track);
    EXPECT_THAT(mixer.played, ElementsAre("theme loop")) << "the track instead of a clip";
    entry.pauseBackGroundMusic();
    EXPECT_TRUE(track.isPaused());
}

/// A table's caller, with a clip for each word.
class Announcer : public AudioHelpers {
protected:
    // Each word serves as both symbol and clip name, so the name of a clip that plays tells which
    // word was matched.
    PlayAudioByString& announcer(std::vector<std::string> words) {
        std::string items;
        for (const std::string& word : words) {
            clip(word);
            items += fmt::format(R"(<item _symbol="{}" audiosRandom="{}"/>)", word, word);
        }
        load("table", fmt::format(R"xml(<scene><node name="caller"><PlayAudioByString>
  <configs>{}</configs></PlayAudioByString></node></scene>)xml",
                                  items));
        return *world().find("caller")->get<PlayAudioByString>();
    }
    /// The clip names that `findWords` gives for `text`.
    static std::vector<std::string> words(const PlayAudioByString& caller, std::string_view text) {
        // Gives each match as "name@index", for example "chiu@2". The index is a byte offset into
        // the text, and at(0) throws if a match has no clip.
        std::vector<std::string> names;
        for (const IndexFindAudoSymbol& found : caller.findWords(text))
            names.push_back(fmt::format("{}@{}", found.clips.at(0).name, found.indexArray));
        return names;
    }
    /// Steps until no player is left, for at most `seconds`.
    void playOut(float seconds = 10) {
        // A player removes itself when done, which ends the loop. The time limit keeps a player
        // that never finishes from hanging the test.
        for (float t = 0; t < seconds && world().findObject<PlayAudioAction>(); t += 0.1f)
            frames(1, 0.1f);
    }
};

TEST_F(Announcer, WordsAreFoundLongestFirstOnceEachAndPlayInTheOrderOfTheText) {
    PlayAudioByString& caller = announcer({"chiu", "u", "chi", "ù"});
    // "chiu" is matched before "chi" and "u" and taken out of the text, so "chi" finds nothing and
    // "u" is left with the letter at 0.
    EXPECT_THAT(words(caller, "U CHIU"), ElementsAre("u@0", "chiu@2"));
    EXPECT_THAT(words(caller, "chiu u u"), ElementsAre("chiu@0", "u@3"))
        << "a word twice plays once, placed where it first occurs, here inside the longer word";
    // The accented letter takes two bytes in UTF-8 and the space one, which puts "chi" at 3 rather
    // than 2.
    EXPECT_THAT(words(caller, "Ù chi"), ElementsAre("ù@0", "chi@3")) << "letters beyond ASCII lower-case too";
    // "chi" inside "chiu" was taken out with it; "u" then matches the last "u" but is placed at its first.
    EXPECT_THAT(words(caller, "chiu"), ElementsAre("chiu@0"));

    // The accented "chíu" is not the word "chiu", so only the last word matches it, and further
    // u's add nothing to the first.
    caller.playAudio("U chíu CHIU");
    playOut();
    EXPECT_THAT(mixer.played, ElementsAre("u", "chiu")) << "one after the other";
    EXPECT_FALSE(world().findObject<PlayAudioAction>()) << "the player removed itself";
}

TEST_F(Announcer, OverlappingWordsGoToTheLongerInLettersAndAPrefixAtOnePositionIsHeardToo) {
    PlayAudioByString& caller = announcer({"a", "ab", "ààb", "bcde"});
    // "ab" takes the first two letters and "a" matches the last one, but is placed at its first
    // occurrence, 0. With equal positions the order is left open.
    EXPECT_THAT(words(caller, "ab a"), UnorderedElementsAre("ab@0", "a@0"));
    // Both words need the same "b". The longer in letters, "bcde", gets it, which leaves "ààb"
    // without a match. Its offset is 4 because two accented letters come before it.
    EXPECT_THAT(words(caller, "ààbcde"), ElementsAre("bcde@4")) << "four letters before three, though fewer bytes";
}

TEST_F(Announcer, ATextWithNothingToSayOrWithEffectsOffLeavesNoPlayer) {
    PlayAudioByString& caller = announcer({"u"});
    // The text contains no "u", the only word in the table.
    caller.testString = "xyz";
    caller.test();
    frames(1);
    EXPECT_FALSE(world().findObject<PlayAudioAction>());
    SoundManager::Instance().setSfxOn(false);
    caller.playAudio("u");
    frames(1);
    EXPECT_FALSE(world().findObject<PlayAudioAction>());
    EXPECT_THAT(mixer.played, IsEmpty());
}

TEST_F(Announcer, APlayerPassesOverAnEntryWithoutAClipAndDrawsAmongAnEntrysClips) {
    auto& player = world().createRoot("player").add<PlayAudioAction>();
    // The middle entry has no clips, and the last has two to draw from.
    player.audios = {{SoundClip{"one", clip("one", 0.3f)}},
                     {},
                     {SoundClip{"two", clip("two", 0.2f)}, SoundClip{"three", clip("three", 0.2f)}}};
    // No clip comes back for the empty entry, for an index past the end or for a negative one.
    EXPECT_FALSE(player.getAudio(1));
    EXPECT_FALSE(player.getAudio(3));
    EXPECT_FALSE(player.getAudio(-1));
    player.playStart();
    playOut();
    ASSERT_EQ(mixer.played.size(), 2u);
    EXPECT_EQ(mixer.played[0], "one");
    // The draw is not seeded here, so either clip of the last entry is right.
    EXPECT_THAT(mixer.played[1], ::testing::AnyOf("two", "three"));
}

} // namespace
} // namespace orvex
