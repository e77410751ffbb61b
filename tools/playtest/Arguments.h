#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gm::playtest {

// Ends the running command with an error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

// The words of a command, taken from left to right. Each reader fails, saying what was expected, on a word that is
// missing or of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return rest_.empty(); }
    std::string Word(std::string_view what);
    int Integer(std::string_view what);
    double Number(std::string_view what);
    // A number that is not negative.
    double Seconds();
    // The position of the next word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);
    std::string Rest();

private:
    std::string_view rest_;
};

}  // namespace gm::playtest
