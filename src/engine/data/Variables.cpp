/*
 * Expands the "${...}" parts of a text one after another. What stands inside is first looked up
 * whole as a variable and otherwise worked out as arithmetic, by splitting at an operator and
 * evaluating both sides until single operands are left. A failure in one part makes the whole
 * result absent.
 */
#include "engine/data/Variables.h"

#include <fmt/core.h>

#include "engine/data/Parse.h"

namespace gm {
namespace {

std::optional<double> Operand(std::string_view text, const Variables& variables) {
    const auto words = Split(text, " ");
    if (words.empty()) return 0;  // The left side of a leading minus.
    const auto variable = variables.find(words.front());
    double value = 0;
    // A variable's text must itself be a number here. Two words with no operator between them,
    // such as "2 3", are refused.
    if (words.size() == 1 && Parse(variable == variables.end() ? words.front() : variable->second, value)) return value;
    return std::nullopt;
}

// The last plus or minus, other than a sign that follows another operator.
size_t FindLastSum(std::string_view text) {
    for (size_t at; (at = text.find_last_of("+-")) != text.npos;) {
        text = text.substr(0, at);
        const size_t before = text.find_last_not_of(' ');
        // In "2 * -3" the minus follows "*", so it is passed over and the text is split at "*";
        // the right side "-3" then becomes 0 - 3.
        if (before == text.npos || text.find_first_of("+-*/%", before) != before) return at;
    }
    return text.npos;
}

// Splits at the last of the weakest operators. There are no brackets.
std::optional<double> Evaluate(std::string_view text, const Variables& variables) {
    // Splitting at the last operator groups from the left: "10 - 3 - 2" is (10 - 3) - 2 = 5.
    size_t at = FindLastSum(text);
    if (at == text.npos) at = text.find_last_of("*/%");
    if (at == text.npos) return Operand(text, variables);
    const auto left = Evaluate(text.substr(0, at), variables), right = Evaluate(text.substr(at + 1), variables);
    if (!left || !right) return std::nullopt;
    switch (text[at]) {
        case '+': return *left + *right;
        case '-': return *left - *right;
        case '*': return *left * *right;
        case '/': return *left / *right;
        default: return std::fmod(*left, *right);
    }
}

}  // namespace

std::optional<std::string> Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open; (open = text.find("${")) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) return std::nullopt;
        const std::string_view inner = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        // The variable goes in as it stands, so it need not be a number.
        if (const auto variable = variables.find(inner); variable != variables.end()) {
            result += variable->second;
        } else if (const auto value = Evaluate(inner, variables)) {
            // Adding 0.0 turns a negative zero, as from "0 * -1", into a plain zero.
            result += fmt::format("{}", *value + 0.0);
        } else {
            return std::nullopt;
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace gm
