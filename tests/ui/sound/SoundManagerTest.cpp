/*
 * Follows the SoundManager from the stored switches to the samples that reach a device. Most tests
 * read the results from a recording mixer, where played lists each start and volumes holds the
 * voices not yet stopped, and from SwitchEvents, which lists the announcements. The first
 * Instance() call of a run reads the preferences, announces what is off and silences sources, so
 * preferences, listeners and playing sources are set up before it. The later tests use a real SDL
 * mixer and a scene that contains the service and five background tracks.
 */
#include "ui/sound/SoundFixture.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "net/connection/ConnectManager.h"
#include "platform/SdlAudio.h"
#include "support/TempFolder.h"
#include "ui/sound/SoundBackgroundSub.h"
#include "ui/widgets/NimoFrameCache.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::SwitchEvents;

class SoundManagerTest : public testing::SoundTest {
protected:
    // Looked up at each call, so it follows a store that is installed during the test.
    static Preferences& prefs() { return *services().preferences; }
};

TEST_F(SoundManagerTest, AFirstRunHasBothSwitchesOnWritesThemAndAnnouncesNothing) {
    // The listener has to exist before the first Instance() call, or an announcement made there
    // would be missed and the empty list would prove nothing.
    SwitchEvents events;
    SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(sound.SfxOn());
    EXPECT_TRUE(sound.MusicOn());
    EXPECT_TRUE(events.heard.empty());
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(prefs().getInt("Sound", -1), 1);
    EXPECT_EQ(prefs().getInt("Music", -1), 1);
    EXPECT_EQ(soundEffects(), &sound) << "widgets play their sounds through it";
}

TEST_F(SoundManagerTest, MusicStoredOffIsAnnouncedOnceAndSilencesEveryActiveSource) {
    prefs().setInt("Music", 0);
    SwitchEvents events;
    // This source already plays when the service first appears, so its stop comes from reading the
    // stored 0, not from a call to setMusicOn.
    auto& effect = source("effect", "coin");
    effect.play();
    SoundManager& sound = SoundManager::Instance();
    EXPECT_FALSE(sound.MusicOn());
    EXPECT_TRUE(sound.SfxOn());
    EXPECT_THAT(events.heard, ElementsAre("music off"));
    EXPECT_FALSE(effect.isPlaying()) << "effects too, not only music";
    // The recording mixer drops a voice only when told to stop it, so an empty map shows that the
    // device itself was reached.
    EXPECT_TRUE(mixer.volumes.empty());
}

TEST_F(SoundManagerTest, TheSwitchesSurviveARestart) {
    const testing::TempFolder folder;
    const auto file = folder / "preferences.json";
    services().preferences.install<FilePreferences>(file);
    SoundManager::Instance().setSfxOn(false);
    SoundManager::Instance().setMusicOn(false);
    // Ending the run means that the next Instance() call starts over and knows only what the file
    // holds.
    endRun();

    services().preferences.install<FilePreferences>(file);
    SwitchEvents events;
    SoundManager& again = SoundManager::Instance();
    EXPECT_FALSE(again.SfxOn());
    EXPECT_FALSE(again.MusicOn());
    // Both switches are announced as the service starts, sound before music.
    EXPECT_THAT(events.heard, ElementsAre("sound off", "music off"));
    again.setMusicOn(true);
    endRun();

    services().preferences.install<FilePreferences>(file);
    EXPECT_FALSE(SoundManager::Instance().SfxOn());
    EXPECT_TRUE(SoundManager::Instance().MusicOn());
    // A second reader opened on the same file shows what was written to disk rather than what the
    // running service remembers.
    EXPECT_EQ(FilePreferences(file).getInt("Sound", -1), 0) << "stored as the integer 0";
}

TEST_F(SoundManagerTest, SettingASwitchWritesItEveryTimeAndAnnouncesOnlyAChange) {
    SoundManager& sound = SoundManager::Instance();
    SwitchEvents events;
    // Removes the values written at the first run. The 1 found after the next call must then come
    // from that call, although the switch was on already.
    prefs().deleteAll();
    sound.setSfxOn(true);
    EXPECT_EQ(prefs().getInt("Sound", -1), 1);
    EXPECT_TRUE(events.heard.empty());
    sound.setSfxOn(false);
    // The repeated call changes nothing, so it adds no second "sound off" to the events.
    sound.setSfxOn(false);
    EXPECT_EQ(prefs().getInt("Sound", -1), 0);
    sound.setMusicOn(false);
    sound.setMusicOn(true);
    EXPECT_THAT(events.heard, ElementsAre("sound off", "music off", "music on"));
}

TEST_F(SoundManagerTest, TheMusicSwitchStartsAndStopsEveryActiveSourceEvenWhenUnchanged) {
    SoundManager& sound = SoundManager::Instance();
    // Held by Ref because the service removes an effect's node when its clip ends. At 5 s the clip
    // outlasts the half second stepped below.
    Ref<AudioSource> effect = sound.PlaySound(clip("win", 5), Vec3(0), false);
    auto& idle = source("idle", "theme");
    auto& hidden = source("hidden", "bell");
    hidden.node().setActive(false);
    auto& playing = source("playing", "reel");
    playing.play();
    // Moves the playing source to 0.5 s, so that a restart by the switch would show as a time of
    // 0.
    frames(1, 0.5f);

    sound.setMusicOn(true);
    EXPECT_TRUE(idle.isPlaying()) << "unchanged, yet every active source starts";
    EXPECT_NEAR(playing.time(), 0.5, 1e-6) << "one that plays keeps its place";
    EXPECT_TRUE(effect->isPlaying());

    sound.setMusicOn(false);
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_FALSE(playing.isPlaying());
    EXPECT_FALSE(effect->isPlaying()) << "effects are sources like any other";
    EXPECT_TRUE(mixer.volumes.empty());
    // It was inactive during both switch calls, and becoming active does not start it afterwards.
    hidden.node().setActive(true);
    EXPECT_FALSE(hidden.isPlaying());
}

TEST_F(SoundManagerTest, TheBackgroundTrackLoopsAtTheMusicVolumeAndChangesOnlyForAnotherClip) {
    SoundManager& sound = SoundManager::Instance();
    auto& lobby = source("lobby", "theme");
    // A separate source on another node, whose clip has the same name as the lobby's.
    auto& twin = source("twin", "theme");
    auto& slot = source("slot", "viking");

    sound.PlayBackgroundMusic(lobby);
    EXPECT_TRUE(lobby.isPlaying());
    EXPECT_TRUE(lobby.loop());
    EXPECT_FLOAT_EQ(lobby.volume(), 0.3f);
    sound.PlayBackgroundMusic(twin);
    EXPECT_FALSE(twin.isPlaying()) << "a clip of the same name keeps the present track";
    EXPECT_EQ(sound._backgroundMusic.get(), &lobby);

    // The volume is applied when a track is started, so the new value reaches the next track.
    sound.MusicVolume = 0.5f;
    sound.PlayBackgroundMusic(slot);
    EXPECT_FALSE(lobby.isPlaying());
    EXPECT_TRUE(slot.isPlaying());
    EXPECT_FLOAT_EQ(slot.volume(), 0.5f);
    // Two entries only: the twin never started, or "theme loop" would stand here twice.
    EXPECT_THAT(mixer.played, ElementsAre("theme loop", "viking loop"));
}

TEST_F(SoundManagerTest, ATrackGivenWhileMusicIsOffIsNotRememberedButStartsWithTheSwitch) {
    SoundManager& sound = SoundManager::Instance();
    sound.setMusicOn(false);
    auto& track = source("track", "theme");
    // With music off the call leaves the source untouched: it does not play, is not set to loop
    // and is not kept as the background track.
    sound.PlayBackgroundMusic(track);
    EXPECT_FALSE(track.isPlaying());
    EXPECT_FALSE(sound._backgroundMusic);

    // The switch starts the track as it would any active source, which is why it plays without
    // looping and is still not remembered.
    sound.setMusicOn(true);
    EXPECT_TRUE(track.isPlaying()) << "every active source is started by the switch";
    EXPECT_FALSE(track.loop());
    EXPECT_FALSE(sound._backgroundMusic);
}

TEST_F(SoundManagerTest, AnEffectRemovesItsNodeAfterItsClipAndALoopWaitsToBeStopped) {
    SoundManager& sound = SoundManager::Instance();
    // The Ref turns empty once the node is gone, which is how the checks below see the removal.
    Ref<AudioSource> once = sound.PlaySound(clip("coin", 2), Vec3(10, 20, 0), false);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->node().name(), "coin");
    EXPECT_EQ(once->node().position(), Vec3(10, 20, 0));
    EXPECT_FLOAT_EQ(once->volume(), 1);
    EXPECT_TRUE(once->isPlaying());
    Ref<AudioSource> loop = sound.PlaySound(clip("spin", 1), Vec3(0), true);

    // 19 steps of 0.1 s leave the 2 s clip unfinished, and two more reach 2.1 s. The looping clip
    // lasts only 1 s, yet its node stays.
    frames(19, 0.1f);
    EXPECT_TRUE(once) << "1.9 s of a 2 s clip";
    frames(2, 0.1f);
    EXPECT_FALSE(once);
    EXPECT_TRUE(loop);
    EXPECT_TRUE(loop->isPlaying());

    sound.StopLoopingSound(loop);
    // A null source is accepted and does nothing.
    sound.StopLoopingSound(nullptr);
    // The node of the stopped loop is gone after this frame.
    frames(1);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(mixer.volumes.empty()) << "both voices ended";
    EXPECT_THAT(mixer.played, ElementsAre("coin", "spin loop"));

    EXPECT_FALSE(sound.PlaySound(nullptr, Vec3(0), false)) << "no clip";
    auto& icon = world().createRoot("icon").add<NimoFrameCache>();
    icon.audios = {"coin"};
    icon.playAudio(0);
    EXPECT_THAT(mixer.played, ElementsAre("coin", "spin loop", "coin")) << "a widget's sound goes through the service";
    sound.setSfxOn(false);
    EXPECT_FALSE(sound.PlaySound(clip("coin"), Vec3(0), true));
    soundEffects()->playOnce("coin");
    // No frame has run since the icon's coin began, so its node still counts. The two requests
    // made with effects off added none.
    EXPECT_EQ(world().roots().size(), 3u) << "the service's own root, the icon and the last coin, nothing new";
}

TEST_F(SoundManagerTest, AStoppedTrackIsReplacedByAFreshCopyAtTheEndOfTheFrame) {
    SoundManager& sound = SoundManager::Instance();
    Node& overlay = world().createRoot("overlay");
    Node& music = overlay.addChild("music");
    auto& track = music.add<AudioSource>();
    track.setClip(clip("theme", 10));
    // The copy takes this setting over, so it starts by itself when it becomes active.
    track.playOnAwake = true;
    sound.PlayBackgroundMusic(track);
    frames(1);
    EXPECT_EQ(overlay.childCount(), 1u);

    // Refers to the original node, so that a replacement under the same name can be told from the
    // original playing on.
    const Ref<Node> old = music;
    // A pause counts as stopped here: the service finds its track not playing and replaces the
    // node.
    track.pause();
    frames(1);
    EXPECT_FALSE(old);
    ASSERT_EQ(overlay.childCount(), 1u);
    Node* copy = overlay.childNamed("music");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->get<AudioSource>()->isPlaying()) << "it plays on activation";
    EXPECT_FALSE(sound._backgroundMusic) << "the copy is not remembered";

    // A track whose node is destroyed is gone, not stopped.
    auto& next = copy->get<AudioSource>()->node().addChild("next").add<AudioSource>();
    next.setClip(clip("viking", 10));
    sound.PlayBackgroundMusic(next);
    next.node().destroy();
    frames(1);
    // No copy appears, since the service makes one only while the stopped track still exists.
    EXPECT_EQ(copy->childCount(), 0u);
}

TEST_F(SoundManagerTest, SoundsReachTheDeviceAtTheirVolumesAndStopWithTheSwitches) {
    // SDL reads this variable when audio is opened, so it must be set first. The dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto audio = SdlAudio::open(error, false);
    ASSERT_TRUE(audio) << error;
    // Takes the place of the fixture's recording mixer for this test.
    setAudioMixer(audio.get());
    SoundManager& sound = SoundManager::Instance();

    // Every sample has the same level, so a mixed sample is simply the sum of level times volume:
    // 10000 + 0.3 * 20000 = 16000.
    const auto tone = [](std::string name, std::int16_t level) {
        return std::make_shared<AudioClip>(std::move(name), 1, SdlAudio::frequency,
                                           std::vector<std::int16_t>(SdlAudio::frequency, level));
    };
    std::vector<std::int16_t> out(8);
    Ref<AudioSource> effect = sound.PlaySound(tone("coin", 10000), Vec3(0), false);
    audio->mix(out);
    EXPECT_EQ(out[0], 10000);
    auto& track = world().createRoot("music").add<AudioSource>();
    track.setClip(tone("theme", 20000));
    sound.PlayBackgroundMusic(track);
    audio->mix(out);
    EXPECT_NEAR(out[0], 10000 + 0.3 * 20000, 2) << "music at 0.3";
    EXPECT_EQ(audio->voices(), 2);

    sound.setMusicOn(false);
    EXPECT_EQ(audio->voices(), 0);
    sound.setSfxOn(false);
    EXPECT_FALSE(sound.PlaySound(tone("coin", 10000), Vec3(0), false));
    audio->mix(out);
    EXPECT_THAT(out, ::testing::Each(0));

    // The mixer is a local and is destroyed before the fixture's destructor runs. Sources must go
    // and the global pointer must be cleared while it still exists.
    world().clear();
    setAudioMixer(nullptr);
}

/// The overlay's five tracks from a scene, each on its own node, playing on activation, and the service placed in
/// the scene.
class BackgroundTracks : public testing::SoundTest {
protected:
    SoundBackgroundSub& overlay(int theme) {
        // Set before the scene is loaded, because the overlay chooses its first track from the
        // theme when it starts.
        ConnectManager::Instance().nThemeId = theme;
        std::string tracks;
        for (const char* name : {"normal", "noel", "tulinh", "viking", "tet"}) {
            (void)clip(name, 30);
            tracks += fmt::format(R"(<node name="{}"><AudioSource clip="{}" playOnAwake="true"/></node>)", name, name);
        }
        // The volume of 0.4 differs from the default of 0.3, so a test can tell that the scene's
        // service is the one in use.
        files.files["scenes/top.xml"] = fmt::format(R"xml(<scene>
  <node name="sound"><SoundManager MusicVolume="0.4"/></node>
  <node name="GameTop">
    <SoundBackgroundSub audioNormal="normal" audioNoel="noel" audioTulinh="tulinh" audioViking="viking" audioTet="tet"/>
    {}
  </node>
</scene>)xml",
                                                    tracks);
        std::vector<SceneError> errors;
        auto roots = SceneFiles(files).loadScene("top", errors);
        EXPECT_TRUE(roots && errors.empty()) << (errors.empty() ? "no scene" : errors[0].text());
        // Ends up as the last root added, which is GameTop, the second of the scene's two.
        Node* top = nullptr;
        for (auto& root : *roots)
            top = &world().addRoot(std::move(root));
        frames(1);
        return *top->get<SoundBackgroundSub>();
    }
    /// The names of the active track nodes.
    std::vector<std::string> active(const SoundBackgroundSub& sub) {
        std::vector<std::string> names;
        // Looks at each child's own flag, so the result does not depend on whether the parent is
        // active.
        for (Node* child : sub.node().children())
            if (child->activeSelf())
                names.push_back(child->name());
        return names;
    }
};

TEST_F(BackgroundTracks, TheThemeAndTheSceneChooseTheTrack) {
    SoundBackgroundSub& sub = overlay(2);
    EXPECT_THAT(active(sub), ElementsAre("tet"));
    EXPECT_EQ(sub.playing, "home");
    EXPECT_EQ(SoundManager::Instance()._backgroundMusic.get(), sub.audioTet.get());
    EXPECT_FLOAT_EQ(sub.audioTet->volume(), 0.4f) << "the service of the scene";

    // The scene's name can outrank the theme: "3x5" brings viking and "dong200" tulinh, while
    // "home" goes back to tet, the track of theme 2.
    sub.OnPlayBackgroundMusic("3x5");
    EXPECT_THAT(active(sub), ElementsAre("viking"));
    EXPECT_TRUE(sub.audioViking->isPlaying());
    // Emptied so that a track started again by the repeated call would show.
    mixer.played.clear();
    sub.OnPlayBackgroundMusic("3x5");
    EXPECT_TRUE(mixer.played.empty()) << "the same scene changes nothing";
    sub.OnPlayBackgroundMusic("home");
    EXPECT_THAT(active(sub), ElementsAre("tet"));
    EXPECT_TRUE(sub.audioTet->isPlaying());
    sub.OnPlayBackgroundMusic("dong200");
    EXPECT_THAT(active(sub), ElementsAre("tulinh"));
}

TEST_F(BackgroundTracks, WithoutAThemeTheNormalTrackPlays) {
    // Theme 1 has a track of its own, while 0 and the unknown 7 both fall back to the normal one.
    for (const auto& [theme, track] : {std::pair{0, "normal"}, {1, "noel"}, {7, "normal"}}) {
        SoundBackgroundSub& sub = overlay(theme);
        EXPECT_THAT(active(sub), ElementsAre(track)) << theme;
        // Removes this round's service and overlay before the next round loads the same scene
        // again.
        world().clear();
    }
}

} // namespace
} // namespace orvex
