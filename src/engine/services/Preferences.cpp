#include "engine/services/Preferences.h"

#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"

#include <nlohmann/json.hpp>

namespace orvex {

struct FilePreferences::Store {
    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();

    template <class Value>
    void set(std::string_view key, const Value& value) {
        const auto found = values.find(key);
        if (found != values.end() && *found == value)
            return;
        values[std::string(key)] = value;
        save();
    }

    void save() const {
        if (file.empty())
            return;
        std::string why;
        if (!writeFileAtomically(file, values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n",
                                 &why))
            logError("Preferences not saved: {}", why);
    }
};

FilePreferences::FilePreferences(std::filesystem::path file) : store(std::make_unique<Store>()) {
    store->file = std::move(file);
    if (store->file.empty() || !std::filesystem::exists(store->file))
        return;
    const std::optional<std::string> content = readWholeFile(store->file);
    nlohmann::json read = content ? nlohmann::json::parse(*content, nullptr, false) : nlohmann::json();
    if (!read.is_object()) {
        logError("Preferences in {} cannot be read; starting with none", store->file.string());
        return;
    }
    // Keeps only the kinds that this store writes, so that a hand-edited file cannot surprise a reader.
    for (auto& [key, value] : read.items())
        if (value.is_number_integer() || value.is_string())
            store->values[key] = std::move(value);
}

FilePreferences::~FilePreferences() = default;

bool FilePreferences::hasKey(std::string_view key) const {
    return store->values.contains(key);
}

std::int64_t FilePreferences::getInt(std::string_view key, std::int64_t fallback) const {
    const auto found = store->values.find(key);
    if (found == store->values.end() || !found->is_number_integer())
        return fallback;
    return found->get<std::int64_t>();
}

std::string FilePreferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = store->values.find(key);
    if (found == store->values.end() || !found->is_string())
        return std::string(fallback);
    return found->get<std::string>();
}

void FilePreferences::setInt(std::string_view key, std::int64_t value) {
    store->set(key, value);
}

void FilePreferences::setString(std::string_view key, std::string_view value) {
    store->set(key, std::string(value));
}

void FilePreferences::deleteAll() {
    store->values = nlohmann::json::object();
    store->save();
}

} // namespace orvex
