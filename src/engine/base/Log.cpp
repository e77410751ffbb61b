/*
 * Sends messages to a coloured spdlog logger on standard error and keeps the first errors in
 * memory for Errors to return.
 */
#include "engine/base/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace gm::Log {
namespace {

// An error raised every frame must not fill the memory.
constexpr size_t MostErrorsKept = 1000;

std::vector<std::string> errors;

// Made on the first message. The level from the environment is loaded once the logger exists; the
// "_st" sink has no lock, so logging belongs on one thread.
spdlog::logger& Logger() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("galemask");
        made->set_pattern("%^%l%$: %v");
        spdlog::cfg::load_env_levels();
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, const std::string& message) {
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    Logger().log(Levels[static_cast<int>(level)], message);
    // Errors are kept even when the logger's level hides them.
    if (level == Level::Error && errors.size() < MostErrorsKept) errors.push_back(message);
}

const std::vector<std::string>& Errors() { return errors; }

void ForgetErrors() { errors.clear(); }

}  // namespace gm::Log
