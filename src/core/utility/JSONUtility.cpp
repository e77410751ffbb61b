/*
 * Turns JSON text into a tree of values and back. The reader descends recursively over one view of
 * the text that shrinks as it is consumed: NextToken() tells what comes next, and Read() passes it
 * to the function for that kind. When the text cannot be read on, Abandon() empties the view, so
 * each pending loop meets the end and returns, and the document becomes null. The writer recurses
 * through objects and arrays, and leaves all scalars but the reals to the library.
 */
#include "core/utility/JSONUtility.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/utility/Utf16.h"

namespace gm::JSONUtility {
namespace {

using Value = nlohmann::ordered_json;

// The number must fill the word: "12" gives 12, while "12x" gives nothing, and so does a number
// too large for the type.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view word, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base...);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return number;
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Value ReadDocument() {
        Value value = Read(NextToken(), 0);
        return abandoned_ ? Value() : value;
    }

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_WORD
    };

    static constexpr std::string_view WhiteSpace = " \t\n\r", WordBreak = " \t\n\r{}[],:\"";
    static constexpr int MaxDepth = 128;

    std::string_view Take(size_t count) {
        // substr cuts the count to what is left, so the npos of a search without a match takes the
        // whole rest.
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeWord() { return Take(rest_.find_first_of(WordBreak)); }

    // For text that cannot be read on from: the whole document then reads as null.
    void Abandon() {
        abandoned_ = true;
        rest_ = {};
    }

    // Closing brackets, commas and words are consumed here. Opening brackets, quotes, colons and
    // numbers stay in the view for the caller to take. An unknown word is consumed too, and gives
    // NONE like the end of the text.
    TOKEN NextToken() {
        Take(rest_.find_first_not_of(WhiteSpace));
        if (rest_.empty()) return TOKEN::NONE;
        switch (rest_.front()) {
            case '{': return TOKEN::CURLY_OPEN;
            case '[': return TOKEN::SQUARED_OPEN;
            case '"': return TOKEN::STRING;
            case ':': return TOKEN::COLON;
            case '}': Take(1); return TOKEN::CURLY_CLOSE;
            case ']': Take(1); return TOKEN::SQUARED_CLOSE;
            case ',': Take(1); return TOKEN::COMMA;
        }
        if (rest_.front() == '-' || (rest_.front() >= '0' && rest_.front() <= '9')) return TOKEN::NUMBER;
        const auto word = TakeWord();
        if (word == "true") return TOKEN::TRUE;
        if (word == "false") return TOKEN::FALSE;
        return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
    }

    Value Read(TOKEN token, int depth) {
        // Bounds the recursion and so the use of the stack. The view is empty after this, so the
        // reader called below returns at once.
        if (depth > MaxDepth) Abandon();
        switch (token) {
            case TOKEN::STRING: return ReadString();
            case TOKEN::NUMBER: return ReadNumber();
            case TOKEN::CURLY_OPEN: return ReadObject(depth + 1);
            case TOKEN::SQUARED_OPEN: return ReadArray(depth + 1);
            case TOKEN::TRUE: return true;
            case TOKEN::FALSE: return false;
            default: return nullptr;
        }
    }

    Value ReadObject(int depth) {
        Take(1);
        Value object = Value::object();
        for (TOKEN token; (token = NextToken()) != TOKEN::NONE;) {
            if (token == TOKEN::COMMA) continue;
            if (token == TOKEN::CURLY_CLOSE) return object;
            const std::string name = ReadString();
            if (NextToken() != TOKEN::COLON) break;
            Take(1);
            // A repeated name keeps its first place in the order and takes the last value.
            object[name] = Read(NextToken(), depth);
        }
        // Reached when a colon is missing or no closing brace was found.
        return nullptr;
    }

    Value ReadArray(int depth) {
        Take(1);
        Value array = Value::array();
        for (TOKEN token; (token = NextToken()) != TOKEN::NONE;) {
            if (token == TOKEN::SQUARED_CLOSE) return array;
            // NextToken() leaves a colon in the view, so without giving up here the loop would
            // meet the same colon forever.
            if (token == TOKEN::COLON) Abandon();
            if (token != TOKEN::COMMA) array.push_back(Read(token, depth));
        }
        return nullptr;
    }

    std::string ReadString() {
        Take(1);
        std::u16string units;
        while (true) {
            units += ToUtf16(Take(rest_.find_first_of("\"\\")));
            // Stops at the closing quote, at the end of the text, or at a backslash with nothing
            // after it. ReadEscape() therefore has at least one character to take.
            if (Take(1) != "\\" || rest_.empty()) return ToUtf8(units);
            ReadEscape(units);
        }
    }

    void ReadEscape(std::u16string& units) {
        // The two texts run in parallel: "n" is at index 5 in the first, and the line feed at
        // index 5 in the second. A letter found in neither this table nor the "u" case is dropped.
        constexpr std::string_view Letters = "\"\\/bfnrt", Meanings = "\"\\/\b\f\n\r\t";
        const char letter = Take(1).front();
        if (const auto known = Letters.find(letter); known != Letters.npos) units += Meanings[known];
        if (letter != 'u') return;
        const auto digits = Take(4);
        const auto unit = ParseWhole<std::uint16_t>(digits, 16);
        if (!unit || digits.size() < 4) return Abandon();
        units += static_cast<char16_t>(*unit);
    }

    Value ReadNumber() {
        const auto word = TakeWord();
        // The full stop alone decides the kind: "1.5" is a real, while "2E3" is tried as an
        // integer, does not fill the word and gives 0.
        if (word.find('.') != word.npos) return ParseWhole<double>(word).value_or(0);
        return ParseWhole<std::int64_t>(word).value_or(0);
    }

    std::string_view rest_;
    bool abandoned_ = false;
};

// A real keeps a full stop even in exponent form, or it would read back as the integer 0.
std::string RealText(double real) {
    std::string text = fmt::format("{:.15G}", real);
    // For example, 1E+20 becomes 1.0E+20.
    if (const auto exponent = text.find('E'); exponent != text.npos && text.find('.') == text.npos)
        text.insert(exponent, ".0");
    return text;
}

}  // namespace

Value Deserialize(std::string_view text) { return Parser(text).ReadDocument(); }

std::string Serialize(const Value& value) {
    if (value.is_number_float()) return RealText(value.get<double>());
    // Compact, with everything beyond ASCII escaped. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    if (value.is_primitive()) return value.dump(-1, ' ', true, Value::error_handler_t::replace);
    std::string members;
    for (const auto& [name, member] : value.items()) {
        // A serialized member has at least one character, so the text is empty only before the
        // first.
        if (!members.empty()) members += ',';
        // For an array, items() gives the index as the name, so names are written for objects
        // only. The name goes through Serialize() to be quoted and escaped like other strings.
        if (value.is_object()) members += Serialize(name) + ':';
        members += Serialize(member);
    }
    return value.is_object() ? '{' + members + '}' : '[' + members + ']';
}

}  // namespace gm::JSONUtility
