#include "journey/Monkey.h"

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "journey/Journey.h"
#include "journey/Screen.h"
#include "sandbox/Players.h"
#include "shell/lobby/MainScene.h"
#include "shell/login/LoginManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace orvex::journey {

namespace {

constexpr float frameSeconds = 1.0f / 60;

/// What a person might type: nothing, digits, Vietnamese, markup, a quote, far too much.
const std::array<std::string, 9> typed = {
    "",           "123456",   "Xin chào bạn",        "[FF0000]đỏ[-] #07",   "'; --",
    "nguoichoi1", "Matkhau9", std::string(300, 'x'), "99999999999999999999"};

/// How long, on the journey's clock, a rest may take to find the way back.
constexpr double restSeconds = 20;
/// How long a rest waits for a match to end when the table refuses to let a player in it leave, as it says: the
/// way back is then the match's end, which the table's turn timers bring.
constexpr double matchSeconds = 300;
constexpr std::string_view leaveRefused = "Bạn không được thoát khi bàn chơi đang diễn ra";
/// The texts of the buttons that close a dialog, as the client shows them.
const std::array<std::string, 6> wayBack = {"Đồng ý", "Đồng Ý", "Bỏ Qua", "Bỏ qua", "Đóng", "Hủy"};

bool inLobby() {
    return world().sceneName() == "main" && world().findObject<MainScene>();
}

/// True while the overlay's dialog shows: it covers the form and the lobby alike.
bool dialogShown() {
    for (const VisibleText& shown : visibleTexts())
        if (shown.label->node().path().starts_with("overlay/dialog/"))
            return true;
    return false;
}

bool loginFormShown() {
    const Ref<LoginManager> form = LoginManager::InstanceRaw();
    return world().sceneName().find("login") != std::string::npos && form && form->activeAndEnabled() &&
           form->lblUsername && form->lblUsername->node().activeInScene();
}

} // namespace

void Monkey::pass(float seconds) {
    for (float waited = 0; waited < seconds; waited += frameSeconds) {
        journey.frame();
        ++frames;
        clock += frameSeconds;
    }
}

Vec2 Monkey::anywhere() {
    std::uniform_real_distribution<float> x(-640, 640), y(-360, 360);
    return {x(random), y(random)};
}

void Monkey::tap(Vec2 at) {
    inputSystem().pointerDown(0, at);
    pass(frameSeconds);
    inputSystem().pointerUp(0, at);
    pass(frameSeconds);
}

void Monkey::drag(Vec2 from, Vec2 by) {
    InputSystem& input = inputSystem();
    input.pointerDown(0, from);
    pass(frameSeconds);
    const int steps = 2 + below(8);
    for (int i = 1; i <= steps; ++i) {
        input.pointerMove(0, from + by * (float(i) / float(steps)));
        pass(frameSeconds);
    }
    input.pointerUp(0, from + by);
    pass(frameSeconds);
}

void Monkey::noteScreen() {
    // A screen is the scene with what stands open on it: the lobby's boxes and arenas, the windows of the
    // mini-games above every scene, the overlay's dialog.
    const std::string& scene = world().sceneName();
    reached.insert(scene);
    for (const std::string_view holder : {"main", "GameTop", "GameTop/games", "overlay"}) {
        const std::string_view rootName = holder.substr(0, holder.find('/'));
        for (Node* root : world().roots()) {
            if (root->name() != rootName)
                continue;
            const Node* open = rootName == holder ? root : root->find(holder.substr(rootName.size() + 1));
            if (open)
                for (const Node* child : open->children())
                    if (child->activeInScene())
                        reached.insert(fmt::format("{}:{}/{}", scene, holder, child->name()));
        }
    }
}

void Monkey::openGame() {
    // The lobby's tiles lie in a grid wider than the canvas: one chosen at random is dragged into view and
    // tapped, so that every game's table, mini-game and slot is reached, not only the tiles that show first.
    Node* grid = inLobby() ? world().find("main/LobbyArena/GridListGame/view/content") : nullptr;
    std::vector<Node*> tiles;
    if (grid)
        for (Node* tile : grid->children())
            if (tile->activeInScene())
                tiles.push_back(tile);
    if (tiles.empty())
        return;
    // A drag's frames may take the lobby away (a cut of the connection), and the tile with it.
    const Ref<Node> tile = tiles[std::size_t(below(int(tiles.size())))];
    const auto at = [&] { return Canvas::worldToCanvas(Vec3(tile->worldMatrix() * glm::vec4(0, 0, 0, 1))); };
    for (int drags = 0; drags < 4 && tile && std::abs(at().x) > 500; ++drags) {
        drag({0, at().y}, {std::clamp(-at().x, -500.0f, 500.0f), 0});
        pass(0.5f);
    }
    if (tile)
        tap(at());
}

void Monkey::event() {
    InputSystem& input = inputSystem();
    const int roll = below(100);
    if (roll < 25) {
        // Most taps go where something is written, which is where the controls are.
        const auto shown = visibleTexts();
        tap(shown.empty() ? anywhere() : shown[std::size_t(below(int(shown.size())))].bounds.centre());
    } else if (roll < 40) {
        // Or on a control that shows a picture alone: a game's tile, a close button, the mini-game button.
        const auto controls = tappableControls();
        tap(controls.empty() ? anywhere() : controls[std::size_t(below(int(controls.size())))]);
    } else if (roll < 60) {
        tap(anywhere());
    } else if (roll < 72) {
        std::uniform_real_distribution<float> by(-500, 500);
        drag(anywhere(), {by(random), by(random)});
    } else if (roll < 79) {
        input.key(below(3) == 0 ? Key::Submit : Key::Back);
        pass(frameSeconds);
    } else if (roll < 85) {
        static constexpr std::array keys = {Key::Tab, Key::Left, Key::Right, Key::Up, Key::Down, Key::Home};
        input.key(keys[std::size_t(below(int(keys.size())))]);
        input.text(typed[std::size_t(below(int(typed.size())))]);
        pass(frameSeconds);
    } else if (roll < 88) {
        input.setPaused(true);
        pass(0.1f + float(below(10)) / 10);
        input.setPaused(false);
        pass(frameSeconds);
    } else if (roll < 90) {
        input.wheel(anywhere(), float(below(11) - 5));
        pass(frameSeconds);
    } else if (roll < 92) {
        openGame();
        pass(frameSeconds);
    } else if (roll < 99) {
        pass(float(below(10)) / 10);
    } else {
        std::string ignored;
        journey.server().control(Step{.verb = "drop"}, ignored);
        ++cuts;
        pass(frameSeconds);
    }
}

bool Monkey::balanceHolds(std::string& why) {
    std::int64_t held = 0;
    std::string shown;
    // A bet or a win may still be on its way, or held back until the dice are seen: the shown balance gets a
    // few seconds to reach the account's.
    for (int look = 0; look < 20; ++look) {
        const auto money = journey.server().balance(sandbox::Players::demoUsername);
        MainScene* lobby = world().findObject<MainScene>();
        if (!money || !lobby || !lobby->moneyLabel)
            return true;
        held = *money;
        shown = lobby->moneyLabel->text();
        if (shown == StringUtils::addDotMoney(held))
            return true;
        pass(0.5f);
    }
    why = fmt::format("at rest in the lobby the balance shows \"{}\" while the account holds {}", shown, held);
    return false;
}

bool Monkey::rest(std::string& why) {
    ++rests;
    // Longer than the dialog's 15 s watchdog, which ends a wait that nothing else will.
    double giveUp = clock + restSeconds;
    bool waitingForMatch = false;
    // Dialogs met, for taking turns between the back key and a button: counted apart from the attempts, since the
    // back key that a table answers with its leave question makes every other attempt meet a dialog.
    int dialogs = 0;
    for (int attempt = 0; attempt < 16 || clock < giveUp; ++attempt) {
        pass(0.25f);
        // A dialog first: it covers the form and the lobby alike. The back key, else a button that closes it.
        if (dialogShown()) {
            const auto shown = visibleTexts();
            const VisibleText* button = nullptr;
            for (const std::string& text : wayBack)
                if ((button = findVisibleText(shown, text)))
                    break;
            if (button && dialogs++ % 2 == 1)
                tap(button->bounds.centre());
            else
                inputSystem().key(Key::Back);
            pass(0.5f);
            continue;
        }
        if (loginFormShown()) {
            // The way back that a cut or a logout leaves: the login form. Signing in again goes on playing.
            // Something may cover it, a dialog still opening or a mini-game: the back key, then another look.
            ++signIns;
            std::string covered;
            if (journey.signIn(covered)) {
                if (journey.within(10, inLobby))
                    return balanceHolds(why);
                // A hostile server may refuse every login: the form it came back to is the way back.
                if (!journey.server().balance(sandbox::Players::demoUsername))
                    return true;
                continue;
            }
        } else if (inLobby()) {
            return balanceHolds(why);
        }
        // The back key closes panels and asks to leave a table.
        inputSystem().key(Key::Back);
        pass(1);
        if (!waitingForMatch && findVisibleText(visibleTexts(), leaveRefused)) {
            waitingForMatch = true;
            giveUp = std::max(giveUp, clock + matchSeconds);
        }
    }
    // A hostile server can leave the client waiting on what only the server can give (a name it refuses, a
    // login it spoils); that is the server's doing, and the monkey goes on from there.
    if (!journey.server().balance(sandbox::Players::demoUsername)) {
        ++stuck;
        return true;
    }
    why = fmt::format("no way back to the lobby or the login form from scene \"{}\"", world().sceneName());
    return false;
}

bool Monkey::run(int events, int restEvery, std::string& why) {
    restEvery = std::max(restEvery, 1);
    for (int i = 0; i < events; ++i) {
        event();
        noteScreen();
        ++done;
        if ((i + 1) % restEvery == 0 || i + 1 == events) {
            std::string cause;
            if (!rest(cause)) {
                why = fmt::format("monkey {} after event {}: {}\non screen:\n{}", seed, done, cause, describeScreen());
                return false;
            }
        }
    }
    return true;
}

std::string Monkey::summary() const {
    return fmt::format("monkey {}: {} events, {} rests, {} sign-ins, {} cuts, {} frames, {:.0f} s of clock, {} screens "
                       "({})",
                       seed, done, rests, signIns, cuts, frames, clock, reached.size(), fmt::join(reached, " "));
}

} // namespace orvex::journey
