/*
 * Turns a template's text into calls on component handlers, and later makes those calls. Bind
 * resolves each word once, into a component and an index into its handlers_, so calling the action
 * searches for nothing. The handlers of a bound component must therefore keep their order.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/data/Parse.h"
#include "engine/scene/Component.h"

namespace gm {
namespace {

// Searches below the node, then below each ancestor in turn. Parent() is null at the top of the
// scene, so the search does not go on into other top-level trees.
Node* FindAround(const Node& from, std::string_view name) {
    Node* found = from.FindDeepChild(name);
    return found || !from.Parent() ? found : FindAround(*from.Parent(), name);
}

}  // namespace

void Action::operator()(int value) const {
    for (const Call& call : calls_)
        if (call.target) call.target->handlers_[call.handler].call(call.hasArgument ? call.argument : value);
}

bool Action::Calls(std::string_view handler) const {
    return std::ranges::find(calls_, handler, &Call::name) != calls_.end();
}

std::vector<std::string> Action::HandlerNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) names.emplace_back(call.name);
    return names;
}

bool Action::Bind(std::string_view text, Node& from) {
    calls_.clear();
    for (const std::string_view written : Split(text, " ")) {
        const auto pieces = Split(written, "()");
        const auto path = pieces.empty() ? pieces : Split(pieces.front(), ".");
        if (path.empty()) return false;
        const Node* start = path.size() > 1 ? FindAround(from, path.front()) : &from;
        // "OnSelect(3)" splits into OnSelect and 3, and the 3 then replaces whatever value the
        // caller passes.
        Call call{.hasArgument = pieces.size() > 1};
        if (call.hasArgument && !Parse(pieces[1], call.argument)) return false;
        if (!start || !Find(call, path.back(), *start)) return false;
        calls_.push_back(call);
    }
    return true;
}

bool Action::Find(Call& call, std::string_view name, const Node& from) {
    for (const auto& component : from.Components()) {
        const auto& handlers = component->handlers_;
        const auto found = std::ranges::find(handlers, name, &Component::NamedHandler::name);
        if (found == handlers.end()) continue;
        call.target = component.get();
        call.handler = found - handlers.begin();
        call.name = found->name;
        return true;
    }
    return from.Parent() && Find(call, name, *from.Parent());
}

}  // namespace gm
