#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace gm {

class Component;
class Node;

// What a template tells a component to call: "OnBack", "OnSelect(3)", "overlay.NextTutorial", or several of them.
// A plain name is a handler of the nearest component that lists it, from the caller's node upwards.
class Action {
public:
    // The value is passed to each handler for which the template gives no argument.
    void operator()(int value = 0) const;
    explicit operator bool() const { return !calls_.empty(); }
    bool Calls(std::string_view handler) const;
    std::vector<std::string> HandlerNames() const;

    // False when the text names a handler that nothing near the node lists.
    bool Bind(std::string_view text, Node& from);

private:
    struct Call {
        Ref<Component> target;
        size_t handler = 0;
        std::string_view name;
        bool hasArgument = false;
        int argument = 0;
    };

    static bool Find(Call& call, std::string_view name, const Node& from);

    std::vector<Call> calls_;
};

}  // namespace gm
