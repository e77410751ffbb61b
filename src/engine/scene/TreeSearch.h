#pragma once

#include "engine/scene/Node.h"

// Searches below a node, depth first and in child order. Node::FindDeepChild is the one by whole name.
namespace gm::AExtentionMethod {

Node* FindDeepChildWithStartName(const Node& parent, std::string_view startName);
// The search does not go on below a match.
std::vector<Node*> FindDeepChildsWithStartName(const Node& parent, std::string_view startName);
// The first match and those of its siblings that match too.
std::vector<Node*> FindChildsSameDeep(const Node& parent, std::string_view startName);

// The T of each direct child that has one.
template <class T>
std::vector<T*> GetComponentsInChildrenFD(const Node& parent) {
    std::vector<T*> found;
    for (const auto& child : parent.Children())
        if (T* component = child->Get<T>()) found.push_back(component);
    return found;
}

}  // namespace gm::AExtentionMethod
