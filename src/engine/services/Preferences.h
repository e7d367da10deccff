#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

/// The device's key-value store of user settings: whole numbers and texts by key. A key holds one kind at a time;
/// reading it as the other kind gives the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    [[nodiscard]] virtual bool hasKey(std::string_view key) const = 0;
    [[nodiscard]] virtual std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const = 0;
    [[nodiscard]] virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void setInt(std::string_view key, std::int64_t value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteAll() = 0;
};

/// Preferences kept in one JSON file, written whole and atomically on every change, so that a crash never leaves
/// half a file. A file that cannot be read is logged and the store starts empty. With an empty path the store
/// lives in memory only.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(std::filesystem::path file = {});
    ~FilePreferences() override;

    [[nodiscard]] bool hasKey(std::string_view key) const override;
    [[nodiscard]] std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const override;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    void setInt(std::string_view key, std::int64_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;

private:
    struct Store;
    std::unique_ptr<Store> store;
};

} // namespace orvex
