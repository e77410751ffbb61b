// Where things stand on screen: the box, in whole canvas units from the centre, of every visible button and of every
// visible node that a screen binds by name, so that a script can see a layout follow the window's shape.
#include <nlohmann/json.hpp>

#include "engine/ui/PointerRouter.h"
#include "playtest/Interface.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// Left, bottom, right, top.
Json BoxOf(const Node& node) {
    const Rect box = node.WorldBounds();
    return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.max.x), std::lround(box.max.y)};
}

// The first of several under one name stands for them all.
void Add(Json& boxes, const std::string& name, const Node& node) {
    if (!name.empty() && !boxes.contains(name)) boxes[name] = BoxOf(node);
}

Json Boxes() {
    Json boxes = Json::object();
    for (const PointerTarget* button : VisibleButtons()) Add(boxes, LabelOf(*button->node), *button->node);
    World::Root().Visit([&boxes](Node& node) {
        if (!node.boundAs.empty() && IsVisible(node)) Add(boxes, node.boundAs, node);
    });
    return boxes;
}

const StateField field("boxes", Boxes);

}  // namespace
}  // namespace gm::playtest
