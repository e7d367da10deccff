#pragma once
/// The progress of a game's bundle download, raised on the event bus (`NmEventManager`) by the lobby tiles and by
/// the overlay's loader; heard by the tiles, the loader, the overlay and the mini-game host.

#include <cstdint>
#include <memory>
#include <vector>

namespace orvex {

class Bundle;

enum class ProcessLoadGame : std::int32_t { START = 0, LOAD = 1, COMPLETE = 2, SAVE = 3 };

struct LoadGameEvent {
    LoadGameEvent(std::int64_t gameID, float percent, ProcessLoadGame step, std::shared_ptr<Bundle> assets = {},
                  std::shared_ptr<Bundle> scene = {}, std::vector<std::uint8_t> bytes = {})
        : process(step), _gameID(gameID), _percent(percent), bundle(std::move(assets)), bundleScene(std::move(scene)),
          datas(std::move(bytes)) {}

    /// A copy whose receiver that loads scenes (the overlay) is to load the scene of `bundleScene` now, or not.
    [[nodiscard]] LoadGameEvent goGame(bool flag) const {
        LoadGameEvent copy = *this;
        copy.goGameNow = flag;
        return copy;
    }

    ProcessLoadGame process;
    /// The game whose bundles load; 0 for a load by bundle name.
    std::int64_t _gameID;
    /// 0 at START, the assets download's progress at LOAD, 1 at COMPLETE.
    float _percent;
    /// At COMPLETE: the assets bundle, and (from the overlay's loader) the scene bundle.
    std::shared_ptr<Bundle> bundle;
    std::shared_ptr<Bundle> bundleScene;
    std::vector<std::uint8_t> datas;
    bool goGameNow = false;
};

} // namespace orvex
