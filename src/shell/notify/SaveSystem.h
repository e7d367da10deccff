#pragma once
/// Saves and loads the small banner state in the file "banner.fun" of the app's data folder. Nothing in the app
/// calls it at present: the daily banner keeps its state in the preferences.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvex {

/// The banner state as the file holds it.
struct PlayerData {
    std::int32_t isLoad = 0;
    /// A day of the month.
    std::int32_t date = 0;
    std::int32_t hour = 0;
    std::array<float, 3> position{0, 1, 2};

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

class SaveSystem {
public:
    /// The file: the data folder followed by "/banner.fun".
    [[nodiscard]] static std::filesystem::path path();
    /// Writes a new record, creating or replacing the file.
    static void SaveSystemBanner(std::int32_t isLoad, std::int32_t day, std::int32_t hours);
    /// The record in the file; none when there is no file or it holds something else.
    [[nodiscard]] static std::optional<PlayerData> LoadBanner();
};

} // namespace orvex
