#pragma once

#include "engine/base/Signal.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace orvex {

enum class LogLevel { Info, Error };

/// Writes one line to the log, from any thread. Never pass it a password, code, token or message body.
void writeLog(LogLevel level, std::string_view text);

/// While the subscription lasts, lines go to `listener` (on the thread that logs) and not to standard error.
[[nodiscard]] Subscription captureLog(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception being handled as having left `where`.
void logException(std::string_view where);

/// Runs code that we do not control; an exception is logged and goes no further.
template <class Body>
void guarded(std::string_view where, Body&& body) {
    try {
        body();
    } catch (...) {
        logException(where);
    }
}

} // namespace orvex
