#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

// The developer's log, on standard error. Ordinary play logs no error.
namespace gm::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, const std::string& message);

// The errors logged so far, oldest first.
const std::vector<std::string>& Errors();
// Starts the list of errors anew, as a new run has it.
void ForgetErrors();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace gm::Log
