/*
 * Sends the submit key through a scene built from in-memory XML and checks who receives it.
 * Listeners are asked from the highest level down until one takes the key: the search field at
 * level 5, the form at level 2, then the chat shortcut. SubmitNotes is the target of the scene's
 * event bindings, so its counters tell which listener acted.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/widgets/Input.h"
#include "shell/overlay/KeyBehaviours.h"
#include "shell/widgets/SceneHelpers.h"

#include <gmock/gmock.h>

namespace orvex {

/// Counts the calls that a scene binds to it.
class SubmitNotes : public Component {
public:
    // The names given here are the ones that the scene's _events attributes use, as in
    // "SubmitNotes.form". Renaming one means changing the XML below as well.
    static void describe(Type<SubmitNotes>& type) {
        type.action("form", &SubmitNotes::form).action("search", &SubmitNotes::search);
    }
    void form() { ++forms; }
    void search() { ++searches; }
    int forms = 0, searches = 0;
};
ORVEX_TYPE(SubmitNotes, Component);

namespace {

class SubmitKey : public testing::OverlayFixture {
protected:
    // Loading failures are thrown, because a fatal gtest assertion cannot be used in a
    // constructor. The exception carries the first scene error's text.
    SubmitKey() {
        // The chat node starts inactive, so its becoming active proves that the shortcut ran. The
        // input's label and the shortcut's boxChat are node paths, so the node names and nesting
        // matter.
        files.files["scenes/keys.xml"] = R"xml(<scene>
  <node name="keys">
    <SubmitNotes/>
    <node name="form"><SubmitBehavior _level="2" _events="SubmitNotes.form"/></node>
    <node name="search">
      <Sprite size="200 40"/><Input label="text"/>
      <node name="text"><Label size="200 40"/></node>
      <UIInputSubmitBehavior _level="5" _events="SubmitNotes.search"/>
    </node>
    <node name="chatKey"><ButtonShowChat boxChat="../chat"/></node>
    <node name="chat" active="false"/>
  </node>
</scene>)xml";
        SceneFiles scenes(files);
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("keys", errors);
        if (!roots)
            throw std::runtime_error(errors.front().text());
        // The world takes ownership of the root; keys only points into it.
        keys = &world().addRoot(std::move((*roots)[0]));
        frames();
    }
    SubmitNotes& notes() const { return *keys->get<SubmitNotes>(); }
    // The key is fed to the input system first, and the frames that follow give the listeners the
    // chance to act on it.
    static void submit() {
        inputSystem().key(Key::Submit);
        frames();
    }

    MemorySource files;
    Node* keys = nullptr;
};

TEST_F(SubmitKey, AFieldTakesTheKeyOnlyWhileFocusedAndTheRestGoesDownByLevel) {
    submit();
    EXPECT_EQ(notes().searches, 0) << "an unfocused field lets the key pass";
    EXPECT_EQ(notes().forms, 1) << "to the next level down, which takes it";

    // Focus is the only thing that changes between the two presses, so the move from form to
    // search comes from it alone.
    keys->find("search")->get<Input>()->focus();
    submit();
    EXPECT_EQ(notes().searches, 1);
    EXPECT_EQ(notes().forms, 1) << "the focused field, higher, took it";

    // Both higher listeners are switched off through their nodes, which leaves the chat shortcut
    // as the only candidate.
    keys->find("search")->setActive(false);
    keys->find("form")->setActive(false);
    submit();
    EXPECT_TRUE(keys->find("chat")->activeSelf()) << "with nothing above it, the chat shortcut opens the chat";
    EXPECT_EQ(notes().forms, 1) << "a disabled listener hears nothing";
}

} // namespace
} // namespace orvex
