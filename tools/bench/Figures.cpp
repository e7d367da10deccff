#include "bench/Figures.h"

#include "app/App.h"
#include "bench/Process.h"
#include "bench/Ways.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/WallClock.h"
#include "engine/services/WebSocket.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WrapList.h"
#include "games/cards1/samloc/SamlocMessages.h"
#include "journey/Journey.h"
#include "net/connection/KxWebSocket.h"
#include "net/message/Cells.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/KxObject.h"
#include "net/message/Request.h"
#include "shell/login/LoginManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <malloc.h>
#include <numeric>
#include <thread>

namespace orvex::bench {
namespace {

using Seconds = std::chrono::duration<double>;

// The way to a Sâm lốc table, as a player goes: the lobby, its tile, a room, a table, a seat.
constexpr std::string_view toTheTable = R"(lobby
tap GameTop/sicbo/table/close
wait 1
tap main/LobbyArena/GridListGame/view/content/game_8
tap "Phòng Đồng"
tap "101"
see "Cược 2.000"
wait 1
tap "NGỒI VÀO BÀN"
see "SẴN SÀNG"
wait 1
)";

// From the table's door to the own turn: ready, no sâm, and the deal that the first seat leads.
constexpr std::string_view toTheOwnTurn = R"(tap "SẴN SÀNG"
see "Bạn có muốn báo sâm không?"
wait 1
tap "KHÔNG"
wait 8
see "BỎ LƯỢT"
wait 1
)";

/// Runs `steps` in a journey against the linked sandbox; `after` sees each step that held, `afterFrame` each frame
/// with the real seconds it took.
bool journeyRun(ClientRun& run, const std::vector<journey::Step>& steps, std::function<void(std::size_t, App&)> after,
                std::string& why, bool rasterize = true, bool window = false,
                std::function<void(App&, double)> afterFrame = {}) {
    journey::Journey runner({.bundleFolder = run.build / "shipped",
                             .shotFolder = run.build / "shots",
                             .profile = run.profile,
                             .rasterize = rasterize,
                             .window = window,
                             .afterStep = std::move(after),
                             .afterFrame = std::move(afterFrame)},
                            run.link);
    std::string report;
    if (runner.run(steps, report))
        return true;
    why = report;
    return false;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

bool loginFormShown() {
    const Ref<LoginManager> form = LoginManager::InstanceRaw();
    return form && form->activeAndEnabled() && form->lblUsername && form->lblUsername->node().activeInScene();
}

/// Process start to the first drawn frame that shows the login form, with the bundles in the profile's cache;
/// headless, or in a window.
bool startUp(ClientRun& run, std::string& why, bool window) {
    App app({.settingsFile = run.link.settingsFile(),
             .dataFolder = run.profile,
             .headless = !window,
             .bundleFolder = run.build / "shipped"});
    auto last = std::chrono::steady_clock::now();
    const auto limit = last + std::chrono::seconds(30);
    while (!loginFormShown()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > limit) {
            why = "the login form never came";
            return false;
        }
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        app.frame(std::min(elapsed, 0.1f));
        run.link.advance(elapsed);
        if (!app.busy())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.link.report(window ? "window_launch_ms" : "launch_ms", double(monotonicNanoseconds() - run.started) / 1e6);
    return true;
}

bool launch(ClientRun& run, std::string& why) {
    return startUp(run, why, false);
}

bool windowLaunch(ClientRun& run, std::string& why) {
    return startUp(run, why, true);
}

/// The client in a real window, brought by `way` to a screen, then left to its own frame loop (`App::run`) on the
/// device's clock for 20 s: its processor time over the wall time, and its peak resident memory.
bool windowRun(ClientRun& run, std::string& why, const std::string& screen, const std::string& way) {
    const auto steps = parseWay(screen, way);
    return journeyRun(
        run, steps,
        [&](std::size_t step, App& app) {
            if (step + 1 != steps.size())
                return;
            // The journey's clock stands still between its steps; from here the client's time is the device's.
            services().clock.install<SystemClock>();
            const double seconds = run.quick ? 1 : 20;
            const double before = processorSeconds();
            const auto start = std::chrono::steady_clock::now();
            app.run(seconds);
            const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
            run.link.report("window_" + screen + "_cpu_percent", 100 * (processorSeconds() - before) / wall);
            run.link.report("window_" + screen + "_rss_mib", peakResidentMib());
        },
        why, true, true);
}

bool windowLogin(ClientRun& run, std::string& why) {
    return windowRun(run, why, "login", "launch\nwait 2\n");
}

bool windowLobby(ClientRun& run, std::string& why) {
    // The ticker runs, the jackpots count, and Sicbo, put away, ticks in its badge.
    return windowRun(run, why, "lobby", "lobby\ntap GameTop/sicbo/table/close\nwait 2\n");
}

bool windowTable(ClientRun& run, std::string& why) {
    return windowRun(run, why, "table", std::string(toTheTable) + std::string(toTheOwnTurn));
}

/// The peak memory of the client seated at a Sâm lốc table.
bool table(ClientRun& run, std::string& why) {
    if (!journeyRun(run, parseWay("table", toTheTable), {}, why))
        return false;
    run.link.report("table_rss_mib", peakResidentMib());

    return true;
}

/// The processor time of the client's own frame loop on the login form, where nothing moves.
bool still(ClientRun& run, std::string& why) {
    const auto steps = parseWay("still", "launch\nwait 2\n");
    return journeyRun(
        run, steps,
        [&](std::size_t step, App& app) {
            if (step + 1 != steps.size())
                return;
            const double seconds = run.quick ? 1 : 10;
            const double before = processorSeconds();
            const auto start = std::chrono::steady_clock::now();
            app.run(seconds);
            const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
            run.link.report("still_cpu_percent", 100 * (processorSeconds() - before) / wall);
        },
        why);
}

/// Update and display list of each frame in the lobby while Sicbo reveals its dice, and the draw calls then.
bool frame(ClientRun& run, std::string& why) {
    // The round began at the login: 30 s of bets and 4 s of balancing, then the dice.
    // A quick run only checks that the measurement works, in any phase of the round.
    const auto steps = parseWay("frame", run.quick ? "lobby\nsee \"Chọn cửa TÀI hoặc XỈU\"\n"
                                                   : "lobby\nsee \"Chọn cửa TÀI hoặc XỈU\"\nwait 33.8\n");
    return journeyRun(
        run, steps,
        [&](std::size_t step, App&) {
            if (step + 1 != steps.size())
                return;
            constexpr float tick = 1.0f / 60;
            std::vector<double> times;
            int drawCalls = 0;
            const int frames = run.quick ? 30 : 360;
            for (int i = 0; i < frames; ++i) {
                const auto start = std::chrono::steady_clock::now();
                services().http->pump();
                world().frame(tick);
                drawCalls = std::max(drawCalls, canvas().prepare().drawCalls);
                times.push_back(Seconds(std::chrono::steady_clock::now() - start).count() * 1000);
                run.link.advance(tick);
            }
            run.link.report("frame_p99_ms", percentile(times, 0.99));
            run.link.report("draw_calls", drawCalls);
        },
        why, false);
}

/// Update and display list of each frame in the busiest moment of each game, from the journeys' own ways.
bool busiest(ClientRun& run, std::string& why) {
    for (Moment moment : busiestMoments()) {
        // A quick run goes the whole way and measures a moment of it.
        if (run.quick) {
            moment.skip = 0;
            moment.seconds = 0.5f;
        }
        const auto steps = wayTo(moment);
        // The last step is the wait that is measured.
        const std::size_t measured = steps.size() - 1;
        bool measuring = false;
        std::vector<double> times;
        const bool held = journeyRun(
            run, steps, [&](std::size_t step, App&) { measuring = step + 1 == measured; }, why, false, false,
            [&](App&, double seconds) {
                if (measuring)
                    times.push_back(seconds * 1000);
            });
        if (!held) {
            why = fmt::format("{}: {}", moment.figure, why);
            return false;
        }
        run.link.report(std::string(moment.figure), percentile(times, 0.99));
    }
    return true;
}

/// The most draw calls of a frame on each screen, each reached by a journey of its own.
bool screens(ClientRun& run, std::string& why) {
    const auto& all = surveyedScreens();
    for (std::size_t i = 0; i < (run.quick ? std::min<std::size_t>(2, all.size()) : all.size()); ++i) {
        const Screen& screen = all[i];
        const auto steps = journeyFile(screen.journey);
        const std::size_t first = screen.from.empty() ? 0 : findLine(steps, screen.from);
        if (first == steps.size()) {
            why = fmt::format("{}: the journey {} has no line \"{}\"", screen.name, screen.journey, screen.from);
            return false;
        }
        // The frames of the line that opens the screen and of every line after it.
        bool counting = first == 0;
        int most = 0;
        const bool held = journeyRun(
            run, steps, [&](std::size_t step, App&) { counting = step + 1 >= first; }, why, false, false,
            [&](App&, double) {
                if (counting)
                    most = std::max(most, canvas().prepare().drawCalls);
            });
        if (!held) {
            why = fmt::format("{}: {}", screen.name, why);
            return false;
        }
        run.link.report(fmt::format("draw_calls.{}", screen.name), most);
    }
    return true;
}

/// The peak memory of a client in a real window that has watched a whole match at the full Poker table, every
/// frame drawn.
bool windowHeaviest(ClientRun& run, std::string& why) {
    auto steps = parseWay("heaviest", toTheFullPokerTable + (run.quick ? "wait 1\n" : "wait 40\n"));
    if (!journeyRun(run, steps, {}, why, true, true))
        return false;
    run.link.report("heaviest_table_mib", peakResidentMib());
    return true;
}

/// The mean time of a frame that scrolls a wrap list of `records` records.
double scrollFrameMs(int records, int frames) {
    Node& root = world().createRoot("list");
    root.add<UIRoot>();
    Node& viewNode = root.addChild("view");
    auto& panel = viewNode.add<Panel>();
    panel.clipping = true;
    panel.clipSize = {600, 600};
    ScrollView& view = viewNode.add<ScrollView>();
    view.inertia = false;
    Node& rowsNode = viewNode.addChild("rows");
    rowsNode.setLocalPosition(Vec2{0, 270});
    for (int i = 0; i < 12; ++i) {
        Node& row = rowsNode.addChild(fmt::format("row{}", i));
        row.add<Sprite>().setSize({580, 56});
        row.addChild("name").add<Label>().setSize({400, 40});
    }
    WrapList& list = rowsNode.add<WrapList>();
    list.itemSize = 60;
    list.minIndex = 1 - records;
    list.fillRow = [](Node& row, int, int index) {
        row.child(0)->get<Label>()->setText(fmt::format("Bàn {} · {} người", -index, (-index) % 5));
    };
    constexpr float tick = 1.0f / 60;
    for (int i = 0; i < 3; ++i)
        world().frame(tick);
    double total = 0;
    for (int i = 0; i < frames; ++i) {
        // Down and back over the first hundred records, which both lists hold.
        const float step = (i / 90) % 2 == 0 ? 50.0f : -50.0f;
        const auto start = std::chrono::steady_clock::now();
        view.moveBy({0, step});
        world().frame(tick);
        (void)canvas().prepare();
        total += Seconds(std::chrono::steady_clock::now() - start).count() * 1000;
    }
    root.destroyImmediate();
    world().frame(tick);
    return total / frames;
}

bool list(ClientRun& run, std::string&) {
    App app({.settingsFile = run.link.settingsFile(),
             .dataFolder = run.profile,
             .headless = true,
             .bundleFolder = run.build / "shipped",
             .firstScene = ""});
    const int frames = run.quick ? 60 : 1080;
    double small = 0, large = 0;
    // Alternately, so that a slower moment of the machine weighs on both.
    for (int pass = 0; pass < 3; ++pass) {
        small += scrollFrameMs(100, frames);
        large += scrollFrameMs(10'000, frames);
    }
    run.link.report("list_ratio", large / small);
    return true;
}

/// A connection that hands the socket whatever the benchmark feeds it, as the network thread would.
class FedSockets final : public WebSocketClient {
public:
    class Connection final : public WebSocketConnection {
    public:
        explicit Connection(WebSocketEvents events) : events(std::move(events)) {}
        void connect() override { events.opened(); }
        WebSocketState state() const override { return WebSocketState::Open; }
        bool sendBinary(std::vector<std::uint8_t>) override { return true; }
        bool sendText(std::string) override { return true; }
        void close() override {}
        WebSocketEvents events;
    };
    std::unique_ptr<WebSocketConnection> open(const WebSocketEndpoint&, WebSocketEvents events) override {
        auto made = std::make_unique<Connection>(std::move(events));
        last = made.get();
        return made;
    }
    Connection* last = nullptr;
};

/// Table notices cut from the stream, decoded and handed to a listener that reads them, in a second.
bool decode(ClientRun& run, std::string& why) {
    App app({.settingsFile = run.link.settingsFile(),
             .dataFolder = run.profile,
             .headless = true,
             .bundleFolder = run.build / "shipped",
             .firstScene = ""});
    auto& sockets = services().webSockets.install<FedSockets>();
    // A put as the table sends it: who, the set, the purchases, who is next.
    using Tag = SamLocGame::mPutCardNTF;
    auto cards = std::make_shared<KxVector>();
    for (int code : {4, 5, 32, 20, 47})
        cards->push(KxObject::fromNumber(code));
    const auto notice = request(SamLocGame::PUT_CARD_NTF, {{Tag::USERNAME, "minhanh"},
                                                           {Tag::ONE_CARD_LEFT, 0},
                                                           {Tag::LIST_CARD_SET, cards},
                                                           {Tag::NEXT_USERNAME, "tuan_le"},
                                                           {Tag::TIME_PLAY, 15},
                                                           {Tag::NEXT_ACT_ID, 7}});
    const auto bytes = notice->encode();
    // The frames of a busy table: a few notices each.
    std::vector<std::uint8_t> chunk;
    for (int i = 0; i < 8; ++i)
        chunk.insert(chunk.end(), bytes.begin(), bytes.end());

    std::int64_t delivered = 0, read = 0;
    const auto listening =
        KxWebSocket::onMessage().connect([&](const KxWebSocket::Pointer&, const KxMessagePtr& message) {
            ++delivered;
            read += ConnectSupoort::getString(message->getAt(Tag::USERNAME)).size() +
                    ConnectSupoort::getInt(message->getAt(Tag::TIME_PLAY));
        });
    const auto socket = KxWebSocket::create("ws://127.0.0.1:9/bench");
    socket->Connect();
    if (!sockets.last) {
        why = "the socket opened no connection";
        return false;
    }
    const double seconds = run.quick ? 0.1 : 2;
    const auto start = std::chrono::steady_clock::now();
    double elapsed = 0;
    for (; elapsed < seconds; elapsed = Seconds(std::chrono::steady_clock::now() - start).count())
        for (int i = 0; i < 64; ++i)
            sockets.last->events.binary(chunk);
    if (read == 0) {
        why = "no notice reached the listener";
        return false;
    }
    run.link.report("decode_per_s", double(delivered) / elapsed);
    return true;
}

/// Reads a value as handlers do: the scalar readers, vectors as numbers, tables row by row and cell by cell.
std::int64_t readAsHandlers(const KxValue& value) {
    std::int64_t seen =
        ConnectSupoort::numberOf(value).value_or(0) + std::int64_t(ConnectSupoort::textOf(value).size());
    seen += std::int64_t(cells::numbers(value).size());
    if (const auto list = cells::vector(value))
        for (const auto& [index, item] : list->vector())
            seen += readAsHandlers(item);
    if (const auto rows = cells::table(value))
        for (const auto& [row, held] : rows->table()) {
            seen += std::int64_t(cells::text(*rows, row, 0).size()) + cells::number(*rows, row, 1);
            for (const auto& [column, cell] : held)
                seen += readAsHandlers(cell);
        }
    return seen;
}

std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// The worst messages a hostile server can send within the wire form, each decoded and then read on the main
/// thread as handlers read: the main thread's time per 100 KB of the message, and the memory that the decoded
/// message and its values hold, as a multiple of its size; the worst of each.
bool hostile(ClientRun& run, std::string& why) {
    using Made = std::function<KxValue()>;
    auto numbers = [](int count) {
        auto list = std::make_shared<KxVector>();
        for (int i = 0; i < count; ++i)
            list->push(KxObject::fromNumber(i % 30));
        return list;
    };
    const std::vector<std::pair<std::string, Made>> kinds = {
        {"a table of empty rows 20,000 columns wide",
         [] {
             auto rows = std::make_shared<KxTable>();
             rows->setTotalColumns(20000);
             for (std::uint32_t r = 0; r < 60000; ++r)
                 rows->addRow(r);
             return rows;
         }},
        {"a table of 3,000 columns, one cell at the end of each row",
         [] {
             auto rows = std::make_shared<KxTable>();
             rows->setTotalColumns(3000);
             for (std::uint32_t r = 0; r < 300; ++r)
                 rows->setAt(r, 2999, KxObject::fromNumber(r));
             return rows;
         }},
        {"a table of 60,000 rows",
         [] {
             auto rows = std::make_shared<KxTable>();
             rows->setTotalColumns(3);
             for (std::uint32_t r = 0; r < 60000; ++r) {
                 rows->setAt(r, 0, KxObject::fromString("Minh Anh"));
                 rows->setAt(r, 1, KxObject::fromNumber(r));
             }
             return rows;
         }},
        {"a vector of 200,000 codes", [&] { return numbers(200000); }},
        {"5,000 vectors nested 30 deep",
         [] {
             auto all = std::make_shared<KxVector>();
             for (int i = 0; i < 5000; ++i) {
                 KxValue deep = KxObject::fromNumber(i);
                 for (int d = 0; d < 29; ++d) {
                     auto level = std::make_shared<KxVector>();
                     level->push(deep);
                     deep = level;
                 }
                 all->push(deep);
             }
             return all;
         }},
        {"a text of 1,000,000 bytes", [] { return KxObject::fromString(std::string(1000000, 'a')); }},
    };
    double worstMs = 0, worstRatio = 0;
    std::int64_t seen = 0;
    for (const auto& [what, make] : kinds) {
        auto message = std::make_shared<KxMessage>(std::uint16_t(3005));
        message->setAt(FieldTag::at(2), make());
        std::vector<std::uint8_t> bytes;
        try {
            bytes = message->encode();
        } catch (const std::exception& error) {
            why = fmt::format("{}: {}", what, error.what());
            return false;
        }
        message.reset();
        if (bytes.empty()) {
            why = fmt::format("{} is beyond the wire form", what);
            return false;
        }
        for (int round = 0; round < (run.quick ? 1 : 5); ++round) {
            const std::size_t before = heapInUse();
            auto decoded = KxMessage::decode(bytes);
            if (decoded.code != 1 || !decoded.msg) {
                why = fmt::format("{} did not decode", what);
                return false;
            }
            // The main thread's part: the handler reads its fields, which makes their values.
            const auto start = std::chrono::steady_clock::now();
            std::vector<KxValue> held;
            for (int field = 0; field < 256; ++field) {
                held.push_back(decoded.msg->getAt(FieldTag::at(std::uint8_t(field))));
                seen += readAsHandlers(held.back());
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double heldBytes = double(heapInUse() - std::min(heapInUse(), before));
            worstMs = std::max(worstMs, ms / (double(bytes.size()) / 100000.0));
            worstRatio = std::max(worstRatio, heldBytes / double(bytes.size()));
        }
    }
    if (seen == 0) {
        why = "nothing was read";
        return false;
    }
    run.link.report("hostile_ms_per_100kb", worstMs);
    run.link.report("hostile_memory_ratio", worstRatio);
    return true;
}

/// Resident memory after the tenth part of the rounds (the 20th of 200) and after the last.
bool soak(ClientRun& run, std::string& why) {
    auto steps = parseWay("launch", "launch\n");
    const auto round = soakRound();
    std::vector<std::size_t> roundEnds;
    for (int i = 0; i < run.rounds; ++i) {
        steps.insert(steps.end(), round.begin(), round.end());
        roundEnds.push_back(steps.size() - 1);
    }
    const std::size_t early = roundEnds[std::size_t(std::max(1, run.rounds / 10) - 1)];
    double earlyMib = 0;
    int done = 0;
    const bool held = journeyRun(
        run, steps,
        [&](std::size_t step, App&) {
            if (std::size_t(done) < roundEnds.size() && step == roundEnds[std::size_t(done)])
                ++done;
            if (step == early)
                earlyMib = residentMib();
            if (step == roundEnds.back())
                run.link.report("soak_growth_mib", residentMib() - earlyMib);
        },
        // A quick run checks the way alone, without the drawing that takes most of a round's time.
        why, !run.quick);
    if (!held)
        why = fmt::format("in round {} of {}: {}", done + 1, run.rounds, why);
    return held;
}

} // namespace

const std::vector<std::string>& measurements() {
    static const std::vector<std::string> names = {
        "window-launch", "window-login", "window-lobby", "window-table", "window-heaviest", "launch",  "table", "still",
        "frame",         "busiest",      "screens",      "list",         "decode",          "hostile", "soak"};
    return names;
}

bool inWindow(const std::string& measurement) {
    return measurement.starts_with("window-");
}

const std::vector<std::string>& figureNames() {
    static const std::vector<std::string> names = {"window_launch_ms",
                                                   "window_login_cpu_percent",
                                                   "window_login_rss_mib",
                                                   "window_lobby_cpu_percent",
                                                   "window_lobby_rss_mib",
                                                   "window_table_cpu_percent",
                                                   "window_table_rss_mib",
                                                   "launch_ms",
                                                   "table_rss_mib",
                                                   "still_cpu_percent",
                                                   "heaviest_table_mib",
                                                   "frame_p99_ms",
                                                   "frame_p99_ms.reels",
                                                   "frame_p99_ms.baucua",
                                                   "frame_p99_ms.poker",
                                                   "frame_p99_ms.chan",
                                                   "frame_p99_ms.tournament",
                                                   "draw_calls",
                                                   "list_ratio",
                                                   "decode_per_s",
                                                   "hostile_ms_per_100kb",
                                                   "hostile_memory_ratio",
                                                   "soak_growth_mib"};
    return names;
}

bool measure(const std::string& name, ClientRun& run, std::string& why) {
    using Measurement = bool (*)(ClientRun&, std::string&);
    static const std::map<std::string, Measurement, std::less<>> all = {{"window-launch", windowLaunch},
                                                                        {"window-login", windowLogin},
                                                                        {"window-lobby", windowLobby},
                                                                        {"window-table", windowTable},
                                                                        {"launch", launch},
                                                                        {"table", table},
                                                                        {"still", still},
                                                                        {"window-heaviest", windowHeaviest},
                                                                        {"frame", frame},
                                                                        {"busiest", busiest},
                                                                        {"screens", screens},
                                                                        {"list", list},
                                                                        {"decode", decode},
                                                                        {"hostile", hostile},
                                                                        {"soak", soak}};
    const auto found = all.find(name);
    if (found == all.end()) {
        why = fmt::format("no measurement \"{}\"", name);
        return false;
    }
    if (!found->second(run, why))
        return false;
    if (glLoaded()) {
        why = "a GL library was loaded: the figures are not the engine's rasterizer's alone";
        return false;
    }
    return true;
}

} // namespace orvex::bench
