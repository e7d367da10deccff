/*
 * Pushes SDL events as an input method would send them and checks the text that ends up in a
 * focused field. An event travels from send() into SDL's queue, from there through pump() to the
 * field, and a frame is run before text input is matched to the focus. The tests compare events
 * that arrive all in one turn with events spread over one turn each. The last test needs no window
 * and checks which locale variable has to be set so that text is UTF-8.
 */
#include "support/Fresh.h"

#include "../engine/draw/Fakes.h"
#include "engine/draw/GlyphCache.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "platform/SdlSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <variant>

namespace orvex {
namespace {

/// What an input method hands SDL, one event at a time.
struct Editing {
    const char* text;
    int cursor;
};
struct Commit {
    const char* text;
};
struct Press {
    SDL_Keycode key;
};
using ImeEvent = std::variant<Editing, Commit, Press>;

class SdlTextInput : public testing::Fresh {
protected:
    // The driver is named before the system is created, since SDL reads the variable when its
    // video starts. For the same reason system is an optional: a plain member would be built
    // before this body runs.
    SdlTextInput() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        system.emplace(true);
        root.add<UIRoot>();
        setGlyphSource(std::make_shared<testing::FakeGlyphs>());
        node.add<Sprite>().setSize({300, 48});
        node.add<Collider>();
        auto& label = node.addChild("text").add<Label>();
        label.setSize({280, 40});
        input = &node.add<Input>();
        input->label = &label;
        input->characterLimit = 100;
    }
    ~SdlTextInput() override {
        // The system is shut down first, while the variable that chose its driver is still set.
        system.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    /// One turn of the app's loop: the device's events, a frame, and the text input following the focus.
    void turn() {
        system->pump({}, 0);
        frames();
        SdlSystem::followTextFocus([](Vec2 point) { return point; });
    }

    void send(const ImeEvent& step) {
        // The event starts as zeros and each copy stops one byte short of its buffer, so the text
        // stays terminated even when it is cut; strncpy alone does not ensure that.
        SDL_Event event{};
        if (const auto* editing = std::get_if<Editing>(&step)) {
            event.type = SDL_TEXTEDITING;
            std::strncpy(event.edit.text, editing->text, sizeof event.edit.text - 1);
            event.edit.start = editing->cursor;
        } else if (const auto* commit = std::get_if<Commit>(&step)) {
            event.type = SDL_TEXTINPUT;
            std::strncpy(event.text.text, commit->text, sizeof event.text.text - 1);
        } else {
            event.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.sym = std::get<Press>(step).key;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    std::optional<SdlSystem> system;
    Node& root = world().createRoot("ui");
    Node& node = root.addChild("field");
    Input* input = nullptr;
};

TEST_F(SdlTextInput, WhatAnInputMethodCommitsReachesTheFocusedField) {
    const struct {
        const char* what;
        std::vector<ImeEvent> steps;
        const char* value;
    } cases[] = {
        {"a composition shown in place, then committed",
         {Editing{"m", 1}, Editing{"mo", 2}, Editing{"mọ", 2}, Editing{"mọi", 3}, Commit{"mọi"}, Editing{"", 0}},
         "mọi"},
        {"the letter typed, then taken back and given again with its mark",
         {Commit{"m"}, Commit{"o"}, Press{SDLK_BACKSPACE}, Commit{"ọ"}, Commit{"i"}},
         "mọi"},
        {"several letters of several bytes in one event", {Commit{"người ơi"}}, "người ơi"},
        {"a mark on its own after its letter", {Commit{"o"}, Commit{"\u031B"}, Commit{"\u0301"}}, "ớ"},
        {"the composition cleared before its commit", {Editing{"ơi", 2}, Editing{"", 0}, Commit{"ơi"}}, "ơi"},
    };
    for (const auto& [what, steps, value] : cases) {
        // The field is shared by all cases, so it is emptied first and what one case typed cannot
        // leak into the next.
        input->setValueSilently({});
        input->focus();
        turn();
        ASSERT_TRUE(SDL_IsTextInputActive()) << what;
        // All events of a case are queued before the one turn that handles them, so their order
        // within a turn is tested too.
        for (const ImeEvent& step : steps)
            send(step);
        turn();
        EXPECT_EQ(input->value(), value) << what;
        // Nothing half composed may be left, even in cases that end with a commit and no empty
        // editing event.
        EXPECT_EQ(input->composition(), "") << what;
    }
}

TEST_F(SdlTextInput, EachEventOfAComposingTurnIsHeard) {
    input->focus();
    turn();
    // The input method gives its events one turn of the loop at a time, as a person types.
    for (const ImeEvent& step : std::vector<ImeEvent>{Commit{"m"}, Commit{"o"}, Press{SDLK_BACKSPACE}, Commit{"ọ"},
                                                      Commit{"i"}, Commit{" "}, Editing{"ng", 2}, Editing{"ngư", 3},
                                                      Editing{"người", 5}, Commit{"người"}, Editing{"", 0}}) {
        send(step);
        turn();
    }
    // The first five events leave "mọi", because the backspace takes back the plain "o". The blank
    // follows, and the three compositions add nothing until "người" is committed.
    EXPECT_EQ(input->value(), "mọi người");
}

TEST(Utf8TextLocale, TheInputMethodOpensForUtf8WhateverTheEnvironmentNames) {
    using Env = std::map<std::string, std::string>;
    using Set = std::optional<std::pair<std::string, std::string>>;
    const struct {
        Env env;
        Set set;
    } cases[] = {
        {{}, Set({"LC_CTYPE", "C.UTF-8"})},
        {{{"LANG", "C"}}, Set({"LC_CTYPE", "C.UTF-8"})},
        {{{"LANG", "vi_VN.UTF-8"}}, std::nullopt},
        {{{"LANG", "C.utf8"}}, std::nullopt},
        {{{"LANG", "de_DE.UTF-8@euro"}}, std::nullopt},
        {{{"LANG", "vi_VN"}}, Set({"LC_CTYPE", "C.UTF-8"})},
        {{{"LANG", "vi_VN.UTF-8"}, {"LC_CTYPE", "POSIX"}}, Set({"LC_CTYPE", "C.UTF-8"})},
        {{{"LANG", "C"}, {"LC_CTYPE", "en_US.utf8"}}, std::nullopt},
        {{{"LANG", "vi_VN.UTF-8"}, {"LC_ALL", "C"}}, Set({"LC_ALL", "C.UTF-8"})},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}, std::nullopt},
        {{{"LANG", ""}, {"LC_ALL", ""}}, Set({"LC_CTYPE", "C.UTF-8"})},
    };
    for (const auto& [env, set] : cases) {
        // Stands in for the environment and, like getenv, gives null for a name that is not there.
        // The pointer leads into the row's own map, which outlives the call.
        const auto lookup = [&env](const char* name) -> const char* {
            const auto found = env.find(name);
            return found == env.end() ? nullptr : found->second.c_str();
        };
        std::string named;
        for (const auto& [key, value] : env)
            named += key + "=" + value + " ";
        EXPECT_EQ(utf8TextLocale(lookup), set) << named;
    }
}

} // namespace
} // namespace orvex
