/*
 * Writes the banner state as one binary record of fixed size and reads it back. Saving and loading
 * go through the fields in the same order, so a change to a field must be made in both, and in
 * `recordSize`. A failed load gives no record.
 */
#include "shell/notify/SaveSystem.h"

#include "engine/base/Log.h"
#include "engine/services/DataFolder.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {
namespace {

// The file: this tag, then the record's four 32-bit integers' and three floats' bits, little-endian.
constexpr std::string_view tag = "ORVEX-BANNER-1";
// 14 bytes of tag and 24 of data, three integers and three floats of 4 bytes each: 38 in all.
constexpr std::size_t recordSize = tag.size() + 6 * 4;

void put(std::string& out, std::uint32_t bits) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((bits >> (8 * i)) & 0xFF));
}

// Moves `at` on by 4 without a bounds check, so the caller checks the size first. The cast through
// `uint8_t` matters where `char` is signed: 0xFF would otherwise widen to 0xFFFFFFFF and fill the
// higher bytes too.
std::uint32_t take(const std::string& in, std::size_t& at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t(std::uint8_t(in[at++])) << (8 * i);
    return bits;
}

} // namespace

std::filesystem::path SaveSystem::path() {
    return dataFolder() / "banner.fun";
}

void SaveSystem::SaveSystemBanner(std::int32_t isLoad, std::int32_t day, std::int32_t hours) {
    const PlayerData data{isLoad, day, hours, {0, 1, 2}};
    std::string bytes(tag);
    put(bytes, std::uint32_t(data.isLoad));
    put(bytes, std::uint32_t(data.date));
    put(bytes, std::uint32_t(data.hour));
    for (float value : data.position)
        put(bytes, std::bit_cast<std::uint32_t>(value));
    std::error_code error;
    // With the error code a failure here does not throw; a folder that could not be made shows in
    // the stream, which then fails to open.
    std::filesystem::create_directories(path().parent_path(), error);
    std::ofstream file(path(), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file)
        logError("Could not save the banner state to {}", path().string());
}

std::optional<PlayerData> SaveSystem::LoadBanner() {
    std::ifstream file(path(), std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() != recordSize || std::string_view(bytes).substr(0, tag.size()) != tag) {
        logError("The banner state in {} is not one; it is left alone", path().string());
        return std::nullopt;
    }
    std::size_t at = tag.size();
    PlayerData data;
    data.isLoad = std::int32_t(take(bytes, at));
    data.date = std::int32_t(take(bytes, at));
    data.hour = std::int32_t(take(bytes, at));
    for (float& value : data.position)
        value = std::bit_cast<float>(take(bytes, at));
    return data;
}

} // namespace orvex
