// Commands that read the state and compare it.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/Game.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// In seconds, as RunUntil takes them.
constexpr double AwaitPatience = 300;
constexpr size_t LongestQuote = 600;

// Null where there is nothing. Only the field that the pointer starts with is read.
Json StateAt(const std::string& pointer) {
    if (!pointer.starts_with('/')) Fail("\"{}\" is not a JSON pointer", pointer);
    // For `/dialogs/0` the second slash is at 8, so seven characters are taken: `dialogs`. Without
    // a second slash the length is huge, and substr stops at the end of the text.
    const std::string name = pointer.substr(1, pointer.find('/', 1) - 1);
    const auto field = StateField::All().find(name);
    if (field == StateField::All().end()) Fail("the state has no field \"{}\"", name);
    const Json value = field->second();
    // What follows the field's name: `/0` in `/dialogs/0`, or nothing for `/view`, which points at
    // the whole value.
    const Json::json_pointer inside(pointer.substr(name.size() + 1));
    return value.contains(inside) ? value[inside] : Json();
}

// POINTER OP VALUE. The value is JSON if it reads as such, another pointer into the state if it starts with a slash,
// and a text otherwise.
class Comparison {
public:
    // Members are initialised in the order of their declaration, which here is also the order of
    // the words on the line; value_ needs text_ to be read already. Choice gives an index that is
    // cast to Operation, so the list and the enum must keep the same order.
    explicit Comparison(Arguments& arguments)
        : pointer_(arguments.Word("a JSON pointer")),
          operation_(static_cast<Operation>(arguments.Choice({"==", "!=", "<", ">", "<=", ">=", "has", "lacks"}))),
          text_(arguments.Rest()),
          value_(Json::accept(text_) ? Json::parse(text_) : Json(text_)) {
        // Drops the JSON quotes, so that text searches look for the bare text. Writing "5" in
        // quotes makes it a text where a plain 5 would be a number.
        if (value_.is_string()) text_ = value_;
    }

    bool Holds() {
        // Both sides are read afresh on each call, so `await` follows a value that changes on
        // either side.
        if (text_.starts_with('/')) value_ = StateAt(text_);
        const Json actual = StateAt(pointer_);
        // The four order comparisons are false unless both sides are numbers, so a missing value
        // is neither less nor greater than 5.
        const bool numbers = actual.is_number() && value_.is_number();
        switch (operation_) {
            case Operation::Equal: return Equals(actual);
            case Operation::Unequal: return !Equals(actual);
            case Operation::Less: return numbers && actual < value_;
            case Operation::Greater: return numbers && actual > value_;
            case Operation::AtMost: return numbers && actual <= value_;
            case Operation::AtLeast: return numbers && actual >= value_;
            case Operation::Has: return IsIn(actual);
            case Operation::Lacks: return !IsIn(actual);
        }
        return false;
    }

    [[noreturn]] void Refute() const {
        // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw and hide
        // the real message.
        const std::string actual = StateAt(pointer_).dump(-1, ' ', false, Json::error_handler_t::replace);
        const std::string against = text_.starts_with('/') ? fmt::format(" against {}", value_.dump()) : "";
        Fail("{} is {}{}{}", pointer_, actual.substr(0, LongestQuote), actual.size() > LongestQuote ? "..." : "",
             against);
    }

private:
    enum class Operation { Equal, Unequal, Less, Greater, AtMost, AtLeast, Has, Lacks };

    // The second test lets an unquoted 5 match the text "5" as well as the number 5.
    bool Equals(const Json& actual) const { return actual == value_ || actual == text_; }

    // An item that is an object also matches by its name, or by having all the members that the value has.
    bool Matches(const Json& item) const {
        if (!item.is_object()) return Equals(item);
        if (!value_.is_object()) return item.contains("name") && Equals(item["name"]);
        // Applying the value as a merge patch changes nothing if the item already has those
        // members: {"n":2} leaves {"name":"A","n":2} as it is, {"n":3} does not. In a merge patch
        // null removes a member, so {"n":null} matches an item without n.
        Json merged = item;
        merged.merge_patch(value_);
        return merged == item;
    }

    bool IsIn(const Json& actual) const {
        // `has` depends on what is found: part of a text, a key of an object, or an item of an
        // array. Null contains nothing, so `lacks` holds for a missing value.
        if (actual.is_string()) return actual.get_ref<const std::string&>().find(text_) != std::string::npos;
        if (!actual.is_array()) return actual.contains(text_);
        return std::any_of(actual.begin(), actual.end(), [this](const Json& item) { return Matches(item); });
    }

    std::string pointer_;
    Operation operation_;
    std::string text_;
    Json value_;
};

void State(Arguments&, Json& answer) {
    for (const auto& [name, read] : StateField::All()) answer[std::string(name)] = read();
}

void Get(Arguments& arguments, Json& answer) { answer["value"] = StateAt(arguments.Word("a JSON pointer")); }

void Expect(Arguments& arguments, Json&) {
    if (Comparison comparison(arguments); !comparison.Holds()) comparison.Refute();
}

void Await(Arguments& arguments, Json&) {
    Comparison comparison(arguments);
    // The condition may also go unmet because the game quits, which ends the wait early. Either
    // way the message shows the state at that moment.
    if (!Game::I().RunUntil([&] { return comparison.Holds(); }, AwaitPatience)) comparison.Refute();
}

using enum Command::When;

// `await` keeps the default of needing a running game, since it lets frames pass; the others just
// read the state.
const Command commands[] = {
    {"state", State, Always}, {"get", Get, Always}, {"expect", Expect, Always}, {"await", Await}};

}  // namespace
}  // namespace gm::playtest
