#include "engine/base/Log.h"

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <list>
#include <mutex>

namespace orvex {
namespace {

struct Log {
    Log() { console.set_pattern("%T.%e %^%l%$ %v"); }

    std::recursive_mutex lock;
    std::list<std::function<void(LogLevel, std::string_view)>> listeners;
    spdlog::logger console{"orvex", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Log& theLog() {
    static Log log;
    return log;
}

} // namespace

void writeLog(LogLevel level, std::string_view text) {
    Log& log = theLog();
    const std::scoped_lock guard(log.lock);
    for (const auto& listener : log.listeners)
        listener(level, text);
    if (log.listeners.empty())
        log.console.log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, text);
}

Subscription captureLog(std::function<void(LogLevel, std::string_view)> listener) {
    Log& log = theLog();
    const std::scoped_lock guard(log.lock);
    const auto entry = log.listeners.insert(log.listeners.end(), std::move(listener));
    return Subscription([&log, entry] {
        const std::scoped_lock endGuard(log.lock);
        log.listeners.erase(entry);
    });
}

void logException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& failure) {
        logError("Exception in {}: {}", where, failure.what());
    } catch (...) {
        logError("Exception in {}", where);
    }
}

} // namespace orvex
