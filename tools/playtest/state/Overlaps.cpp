#include "playtest/Overlaps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playtest/Interface.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/Panel.h"
#include "shell/screens/View.h"

namespace gm::playtest {
namespace {

// Shapes that merely touch, or overlap by less than rounding, are apart.
constexpr float Touching = 0.5f;
// A picture this faint shows nothing to run into.
constexpr float FaintestPicture = 0.05f;
// A picture tinted see-through is a light or a shade, such as the glow behind a prize, which lettering shows through.
constexpr float Opaque = 0.99f;
// What is fading in or out, such as the ripple of a tap or a dialog on its way in, is only passing.
constexpr float Settled = 0.99f;
// In canvas units: the icons of the kit are 64 to 96 across, and larger pictures are panels, backdrops and portraits.
constexpr float LargestIcon = 128;
// The most steps through the tree between two parts of one item. Lettering may be set over a picture of its item, as an
// amount on the corner of its icon or a badge's mark on the icon it is pinned to; a picture drawn over lettering is
// part of it only as the text's own or its sibling, as the stroke through an old price. A badge pinned to a balance
// lies further than that from the balance's figure, and covers it.
constexpr int NearestKinUnder = 4, NearestKinOver = 2;

// A rectangle as placed on the canvas, turned and scaled with its node: corners counterclockwise.
using Quad = std::array<Vec2, 4>;

Quad Place(const Node& node, const Rect& local) {
    const Affine toCanvas = node.LocalToWorld();
    return {toCanvas * local.min, toCanvas * Vec2{local.max.x, local.min.y}, toCanvas * local.max,
            toCanvas * Vec2{local.min.x, local.max.y}};
}

struct Span {
    float low, high;
};

Span Project(const Quad& quad, Vec2 axis) {
    Span span{glm::dot(quad[0], axis), glm::dot(quad[0], axis)};
    for (const Vec2 corner : quad)
        span = {std::min(span.low, glm::dot(corner, axis)), std::max(span.high, glm::dot(corner, axis))};
    return span;
}

// The normals of a quad's two directions; none for a quad that has collapsed.
std::vector<Vec2> AxesOf(const Quad& quad) {
    std::vector<Vec2> axes;
    for (const Vec2 edge : {quad[1] - quad[0], quad[3] - quad[0]})
        if (glm::length(edge) > Touching) axes.push_back(glm::normalize(Vec2{-edge.y, edge.x}));
    return axes;
}

// Two convex shapes overlap unless some axis of theirs separates them.
bool Overlap(const Quad& a, const Quad& b) {
    std::vector<Vec2> axes = AxesOf(a), more = AxesOf(b);
    if (axes.size() < 2 || more.size() < 2) return false;
    axes.insert(axes.end(), more.begin(), more.end());
    return std::ranges::all_of(axes, [&](Vec2 axis) {
        const Span sa = Project(a, axis), sb = Project(b, axis);
        return std::min(sa.high, sb.high) - std::max(sa.low, sb.low) > Touching;
    });
}

bool Encloses(const Quad& outer, const Quad& inner) {
    return std::ranges::all_of(AxesOf(outer), [&](Vec2 axis) {
        const Span so = Project(outer, axis), si = Project(inner, axis);
        return si.low >= so.low - Touching && si.high <= so.high + Touching;
    });
}

float LongerSide(const Quad& quad) { return std::max(glm::length(quad[1] - quad[0]), glm::length(quad[3] - quad[0])); }

// The screen, dialog, panel or guide that a node belongs to; what lies in different ones is never compared.
const Node* LayerOf(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (each->Get<View>() || each->Get<BaseDialog>() || each->Get<Panel>() || each->Get<TutorialView1>() ||
            each->Get<Canvas>())
            return each;
    return nullptr;
}

// A guide's hand or a marker lets touches through to what it points at, and lies over it by design.
bool PointsAtThings(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (!each->takesInput) return true;
    return false;
}

float OpacityOf(const Node& node) {
    float opacity = 1;
    for (const Node* each = &node; each; each = each->Parent()) opacity *= each->opacity;
    return opacity;
}

// A list or a mask hides what has moved outside it.
bool IsClippedAway(const Node& node) {
    const Vec2 center = node.WorldBounds().Center();
    for (const Node* each = node.Parent(); each; each = each->Parent())
        if ((each->Get<ScrollView>() || each->Get<Mask>()) && !each->WorldBounds().Contains(center)) return true;
    return false;
}

// What a picture cut to a mask belongs to: a shine to its button, a portrait to its frame.
const Node& HolderOf(const Node& node) {
    for (const Node* each = node.Parent(); each; each = each->Parent())
        if (each->Get<Mask>() && each->Parent()) return *each->Parent();
    return node;
}

struct Shown {
    const Node* node;
    const Node* holder;
    const Node* layer;
    Quad quad;
    int order;
    std::string label;
};

struct Scene {
    std::unordered_map<const Node*, int> order;
    // The large pictures: what lies wholly under one drawn later, such as a board slid over the menu or the shade of
    // a dialog, is out of sight.
    std::vector<Shown> covers;

    bool Hides(const Shown& shown) const {
        return std::ranges::any_of(covers, [&](const Shown& cover) {
            return cover.order > shown.order && !shown.node->IsWithin(*cover.node) && Encloses(cover.quad, shown.quad);
        });
    }
};

Scene Look() {
    Scene scene;
    World::Root().Visit([&](Node& node) { scene.order.emplace(&node, std::ssize(scene.order)); });
    for (const Image* image : AllVisible<Image>()) {
        const Node& node = *image->node;
        const Quad quad = Place(node, image->ShownRect());
        if (image->color.a >= FaintestPicture && image->material == Material::Normal && LongerSide(quad) > LargestIcon)
            scene.covers.push_back({&node, &node, LayerOf(node), quad, scene.order.at(&node), ""});
    }
    return scene;
}

std::vector<Shown> Letters(const Scene& scene) {
    std::vector<Shown> all;
    for (Text* text : AllVisible<Text>()) {
        const Node& node = *text->node;
        if (text->PlainText().empty() || OpacityOf(node) < Settled || !LayerOf(node) || IsClippedAway(node)) continue;
        Shown shown{&node,
                    &node,
                    LayerOf(node),
                    Place(node, text->LettersRect()),
                    scene.order.at(&node),
                    fmt::format("{} \"{}\"", PathOf(node), text->PlainText())};
        if (!scene.Hides(shown)) all.push_back(std::move(shown));
    }
    return all;
}

// An icon is a small opaque picture drawn as it is: lettering may well lie across a backdrop, a panel, a button or a
// light.
std::vector<Shown> Icons(const Scene& scene) {
    std::vector<Shown> all;
    for (const Image* image : AllVisible<Image>()) {
        const Node& node = *image->node;
        const Quad quad = Place(node, image->InkRect());
        if (image->color.a < Opaque || image->material != Material::Normal || LongerSide(quad) > LargestIcon ||
            OpacityOf(node) < Settled || PointsAtThings(node) || !LayerOf(node) || IsClippedAway(node))
            continue;
        const std::string picture = image->GetPicture() ? image->GetPicture().Name() : "a plain colour";
        Shown shown{&node, &HolderOf(node),       LayerOf(node),
                    quad,  scene.order.at(&node), fmt::format("{} ({})", PathOf(node), picture)};
        if (!scene.Hides(shown)) all.push_back(std::move(shown));
    }
    return all;
}

int StepsUp(const Node* from, const Node& to) {
    int steps = 0;
    for (; from && from != &to; from = from->Parent()) ++steps;
    return steps;
}

// The nearest node that holds both, either of them included.
const Node* CommonGroup(const Node& a, const Node& b) {
    const Node* common = &a;
    while (common && !b.IsWithin(*common)) common = common->Parent();
    return common;
}

// Steps through the tree from one node up to the nearest group that holds both, and down to the other.
int KinshipOf(const Node& a, const Node& b) {
    const Node* common = CommonGroup(a, b);
    return common ? StepsUp(&a, *common) + StepsUp(&b, *common) : std::numeric_limits<int>::max();
}

// A row, column or grid places its members apart: below the group that holds both, a text or a picture that lies in
// one of them is a thing of its own, however near their kinship.
bool SetApart(const Node& a, const Node& b) {
    const Node* common = CommonGroup(a, b);
    const auto inLayout = [common](const Node& node) {
        for (const Node* each = node.Parent(); each && each != common; each = each->Parent())
            if (each->Get<LayoutGroup>()) return true;
        return false;
    };
    return inLayout(a) || inLayout(b);
}

bool OneItem(const Shown& text, const Shown& icon) {
    const int nearest = icon.order < text.order ? NearestKinUnder : NearestKinOver;
    return KinshipOf(*text.node, *icon.node) <= nearest && !SetApart(*text.node, *icon.node);
}

// Lettering runs into an icon that lies across it whichever of the two is drawn first: letters over a coin are as hard
// to read as a coin over letters, and a coin hidden wholly under them is lost to sight. But a text does not run into
// its ground: the picture that it stands on, one that holds it whole, or one so close to it in its item that the two
// are drawn to overlap.
bool IsGround(const Shown& text, const Shown& icon) {
    return text.node->IsWithin(*icon.holder) || Encloses(icon.quad, text.quad) || OneItem(text, icon);
}

bool RunsInto(const Shown& text, const Shown& icon) {
    return text.layer == icon.layer && !IsGround(text, icon) && Overlap(text.quad, icon.quad);
}

// Lettering of one group, such as the two letters of an emblem, is set together.
bool Collide(const Shown& text, const Shown& other) {
    return text.layer == other.layer && text.node->Parent() != other.node->Parent() &&
           !text.node->IsWithin(*other.node) && !other.node->IsWithin(*text.node) && Overlap(text.quad, other.quad);
}

}  // namespace

std::vector<std::string> OverlapFaults() {
    const Scene scene = Look();
    const std::vector<Shown> letters = Letters(scene), icons = Icons(scene);
    std::vector<std::string> faults;
    for (auto text = letters.begin(); text != letters.end(); ++text) {
        for (auto other = text + 1; other != letters.end(); ++other)
            if (Collide(*text, *other))
                faults.push_back(fmt::format("texts overlap: {} and {}", text->label, other->label));
        for (const Shown& icon : icons)
            if (RunsInto(*text, icon))
                faults.push_back(fmt::format("text runs into an icon: {} and {}", text->label, icon.label));
    }
    return faults;
}

}  // namespace gm::playtest
