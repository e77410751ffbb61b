/*
 * Flattens the node trees into one list of drawables each frame, every entry carrying the
 * transform, clip, opacity and sorting key it inherited, and then paints the list from front to
 * back of the array. DrawScene sets the sequence: canvases of negative order, the world, the other
 * canvases; only the world's stretch is sorted. Afterwards a second walk lets the painter foresee
 * the pictures of registered trees, whose references are dropped once they turn null.
 */
#include "engine/render/DrawScene.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace gm {
namespace {

// At this opacity a full 8-bit channel adds 255/512, just under half a step.
constexpr float FaintestOpacity = 1.f / 512;
constexpr size_t UsualDrawables = 2048;

// What a node hands down to its children.
struct Context {
    Affine toScreen;
    Rect rect, clip;
    float opacity = 1;
    SortingLayer layer = SortingLayer::Actors;
    int order = 0;
};

struct Item {
    Drawable* drawable;
    Context context;
    // The place in the list when collected. It breaks ties in the sort, which is not stable by
    // itself.
    size_t index;
};

// Kept from frame to frame for its capacity.
std::vector<Item> items;
// Trees read ahead until all their pictures are loaded; those that may be hidden are not dropped for it.
struct Foreseen {
    Ref<const Node> root;
    bool whileHidden = false;
};
std::vector<Foreseen> foreseen;
std::vector<Ref<const Node>> keptReady;

template <class T>
bool HasLive(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsLive();
}

bool IsCollapsed(const Node& node) { return node.scale.x == 0 || node.scale.y == 0; }

// Opacities multiply and orders add: 0.5 under 0.5 gives 0.25, and order 2 under 3 gives 5. A
// layer replaces the parent's unless it is Inherit. The clip passes through unchanged, since
// Collect narrows it.
Context Enter(const Node& node, const Context& parent) {
    return {parent.toScreen * node.LocalToParent(parent.rect),
            node.RectWithin(parent.rect),
            parent.clip,
            parent.opacity * node.opacity,
            node.sortingLayer == SortingLayer::Inherit ? parent.layer : node.sortingLayer,
            parent.order + node.order};
}

// A node's own drawables are added before its mask narrows the clip, so a mask cuts only the
// children. The context is a copy, which keeps that clip away from siblings. Children with a live
// Canvas are skipped because DrawScene collects them separately, and they would otherwise be drawn
// twice.
void Collect(const Node& node, Context context) {
    if (context.opacity < FaintestOpacity || IsCollapsed(node)) return;
    for (const auto& component : node.Components())
        if (auto* drawable = component->IsLive() ? dynamic_cast<Drawable*>(component.get()) : nullptr)
            items.push_back({drawable, context, items.size()});
    if (node.ChildCount() > 0 && HasLive<Mask>(node)) {
        const Rect window = context.toScreen.Bounds(context.rect);
        if (!window.Overlaps(context.clip)) return;
        context.clip = context.clip.Intersection(window);
    }
    for (const auto& child : node.Children())
        if (child->IsActive() && !HasLive<Canvas>(*child)) Collect(*child, Enter(*child, context));
}

void CollectCanvas(const Node& root, const Affine& canvasToScreen, const Rect& screen) {
    float opacity = 1;
    // Collect starts at the canvas itself, so what its ancestors contribute has to be gathered
    // here. One collapsed ancestor makes the product zero, and Collect then returns at once.
    for (const Node* node = &root; node; node = node->Parent()) opacity *= IsCollapsed(*node) ? 0 : node->opacity;
    Collect(root, {canvasToScreen * root.LocalToWorld(), root.LocalRect(), screen, opacity});
}

void CollectWorld(const Affine& canvasToScreen, const Rect& screen) {
    const size_t first = items.size();
    const Camera* camera = Camera::Main();
    Collect(World::Root(), {camera ? canvasToScreen * camera->WorldToCanvas() : canvasToScreen, {}, screen});
    // Sorting starts at the first world item, so the canvases collected earlier stay beneath.
    std::ranges::sort(items.begin() + first, items.end(), {},
                      [](const Item& item) { return std::tuple(item.context.layer, item.context.order, item.index); });
}

void DrawItems(Painter& painter, const Rect& screen) {
    for (auto item = items.begin(); item != items.end();) {
        const Rect clip = item->context.clip;
        if (clip != screen) painter.PushClip(clip);
        // Neighbours with an equal clip share one push and pop. Clips A, A, B, A make three runs,
        // because regrouping them would change what covers what.
        for (; item != items.end() && item->context.clip == clip; ++item)
            item->drawable->Draw(painter, item->context.toScreen, item->context.opacity);
        if (clip != screen) painter.PopClip();
    }
}

// Every drawable, live or not, with the node's own opacity and scale as they stand.
void ForeseeTree(Painter& painter, const Node& node, const Context& context) {
    for (const auto& component : node.Components())
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->Foresee(painter, context.toScreen);
    for (const auto& child : node.Children())
        if (!HasLive<Canvas>(*child)) ForeseeTree(painter, *child, Enter(*child, context));
}

// Whether the node is drawn on a canvas rather than in the world, shown or not.
bool InCanvas(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (each->Get<Canvas>()) return true;
    return false;
}

void ForeseeAll(Painter& painter, const Affine& canvasToScreen, const Rect& screen) {
    // Trees that died or were hidden leave before anything is dereferenced below.
    std::erase_if(foreseen, [](const Foreseen& each) {
        return !each.root || (!each.whileHidden && !each.root->IsActiveInHierarchy());
    });
    std::erase_if(keptReady, [](const Ref<const Node>& root) { return !root; });
    if (foreseen.empty() && keptReady.empty()) return;
    const Camera* camera = Camera::Main();
    const Affine worldToScreen = camera ? canvasToScreen * camera->WorldToCanvas() : canvasToScreen;
    const auto foresee = [&](const Node& root) {
        const Affine& toScreen = InCanvas(root) ? canvasToScreen : worldToScreen;
        ForeseeTree(painter, root, {toScreen * root.LocalToWorld(), root.LocalRect(), screen});
    };
    painter.Foreseeing(true);
    // What is about to show first, so that it is not kept waiting for the readers.
    for (const Foreseen& each : foreseen) foresee(*each.root);
    for (const Ref<const Node>& root : keptReady) foresee(*root);
    painter.Foreseeing(false);
    // Until the painter reports that it is done, the same trees are walked again next frame. The
    // keptReady list is not cleared here, so its trees are walked every frame while they live.
    if (painter.ForesawAll()) foreseen.clear();
}

void Foresee(const Node& root, bool whileHidden) {
    const auto same = std::ranges::find(foreseen, &root, [](const Foreseen& each) { return each.root.Get(); });
    if (same == foreseen.end()) return foreseen.push_back({&root, whileHidden});
    // A repeated request can only widen the first: once whileHidden is set, a later plain Foresee
    // does not take it back.
    same->whileHidden |= whileHidden;
}

}  // namespace

void Foresee(const Node& root) { Foresee(root, false); }

void ReadAhead(const Node& root) { Foresee(root, true); }

void KeepReady(const Node& root) {
    if (std::ranges::find(keptReady, &root) == keptReady.end()) keptReady.emplace_back(&root);
}

void DrawScene(Painter& painter) {
    const Rect screen = painter.Visible();
    const Affine canvasToScreen = Affine::Of(screen.Center(), 0, Vec2(screen.Size().y / Screen::CanvasHeight));
    const auto canvases = Canvas::All();
    auto canvas = canvases.begin();
    items.clear();
    items.reserve(UsualDrawables);
    // This relies on Canvas::All being in ascending order: a negative canvas that followed a
    // non-negative one would land above the world.
    for (; canvas != canvases.end() && (*canvas)->node->order < 0; ++canvas)
        CollectCanvas(*(*canvas)->node, canvasToScreen, screen);
    CollectWorld(canvasToScreen, screen);
    for (; canvas != canvases.end(); ++canvas) CollectCanvas(*(*canvas)->node, canvasToScreen, screen);

    painter.Clear(Camera::Main() ? Camera::Main()->clearColor : Color{0, 0, 0});
    DrawItems(painter, screen);
    ForeseeAll(painter, canvasToScreen, screen);
}

}  // namespace gm
