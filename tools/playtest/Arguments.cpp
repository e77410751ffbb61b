/*
 * Takes a command's text apart word by word, failing with a message that names what was expected.
 * The remaining text is kept trimmed at both ends, so it is empty exactly when no word is left.
 */
#include "playtest/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/data/Parse.h"

namespace gm::playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // In a text of blanks alone nothing is found, and the minimum cuts the huge result down to the
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // Nothing found plus 1 wraps round to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
T Parsed(const std::string& word, std::string_view what) {
    T value{};
    // Also turns down infinities and NaN, which a parser of doubles may accept.
    if (!Parse(word, value) || !std::isfinite(value)) Fail("expected {}, not \"{}\"", what, word);
    return value;
}

}  // namespace

// Only a view is kept, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : rest_(Trimmed(text)) {}

std::string Arguments::Word(std::string_view what) {
    if (Empty()) Fail("expected {}", what);
    // For the last word no blank is found, and substr then takes all that is left.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(Blanks));
    rest_ = Trimmed(rest_.substr(word.size()));
    return std::string(word);
}

int Arguments::Integer(std::string_view what) { return Parsed<int>(Word(what), what); }

double Arguments::Number(std::string_view what) { return Parsed<double>(Word(what), what); }

double Arguments::Seconds() {
    const double seconds = Number("a number of seconds");
    if (seconds < 0) Fail("time does not run backwards");
    return seconds;
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::format("{}", fmt::join(choices, " or "));
    const std::string word = Word(what);
    const auto chosen = std::ranges::find(choices, word);
    if (chosen == choices.end()) Fail("expected {}, not \"{}\"", what, word);
    return static_cast<int>(chosen - choices.begin());
}

std::string Arguments::Rest() { return std::string(std::exchange(rest_, {})); }

}  // namespace gm::playtest
