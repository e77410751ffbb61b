/*
 * Collects the nodes whose names begin with a given text by recursion below a parent; the other
 * two searches pick from that full list.
 */
#include "engine/scene/TreeSearch.h"

namespace gm::AExtentionMethod {

std::vector<Node*> FindDeepChildsWithStartName(const Node& parent, std::string_view startName) {
    std::vector<Node*> found;
    for (const auto& child : parent.Children()) {
        const auto here = child->name.starts_with(startName) ? std::vector{child.get()}
                                                             : FindDeepChildsWithStartName(*child, startName);
        found.insert(found.end(), here.begin(), here.end());
    }
    return found;
}

Node* FindDeepChildWithStartName(const Node& parent, std::string_view startName) {
    const auto found = FindDeepChildsWithStartName(parent, startName);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> FindChildsSameDeep(const Node& parent, std::string_view startName) {
    auto found = FindDeepChildsWithStartName(parent, startName);
    const Node* level = found.empty() ? nullptr : found.front()->Parent();
    // The first match sets the level: if A holds Slot1 and Slot2, and B holds Slot3, then Slot3 is
    // dropped. With no match the list is already empty.
    std::erase_if(found, [level](const Node* each) { return each->Parent() != level; });
    return found;
}

}  // namespace gm::AExtentionMethod
