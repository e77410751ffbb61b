// How much of a fight the HUD hides: in how many of the frames that frame both fighters a fighter's body lies more
// than half behind the bars, the pad or a button, and in how many it reaches past the edge of the screen.
#include <nlohmann/json.hpp>

#include "battle/fighters/InGameManager.h"
#include "battle/screens/Hub.h"
#include "battle/screens/InGameGUI.h"
#include "battle/skills/CameraFxHandle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "playtest/Interface.h"
#include "playtest/Registry.h"
#include "playtest/fight/Fight.h"

namespace gm::playtest {
namespace {

// A fighter counts as hidden when more than this share of its body is covered.
constexpr float HiddenShare = 0.5f;
// The body is looked at on a grid of so many points a side.
constexpr int Columns = 12, Rows = 20;

// A picture of the HUD on screen, in canvas units. The controls are round, the bars are not.
struct Cover {
    Rect box;
    bool round;

    bool Hides(Vec2 point) const {
        if (!round) return box.Contains(point);
        const Vec2 off = (point - box.Center()) / (box.Size() * 0.5f);
        return glm::dot(off, off) <= 1;
    }
};

struct Tally {
    Ref<const InGameManager> battle;
    int frames = 0, covered = 0, cut = 0;
    float worst = 0;
};

Tally tally;

void AddPictures(Node& group, bool round, std::vector<Cover>& covers) {
    for (const Image* image : group.AllInChildren<Image>())
        if (image->IsLive() && image->GetPicture() && IsVisible(*image->node))
            covers.push_back({image->node->WorldBounds(), round});
}

// The bars, and everything in the HUD that takes a finger.
std::vector<Cover> Covers() {
    std::vector<Cover> covers;
    InGameGUI& hud = InGameGUI::I();
    for (const Ref<Hub>& bar : {hud.p1Hub, hud.p2Hub})
        if (bar) AddPictures(*bar->node, false, covers);
    for (PointerTarget* control : hud.node->AllInChildren<PointerTarget>())
        if (control->IsLive()) AddPictures(*control->node, true, covers);
    return covers;
}

// The shares of the body that lie behind the HUD and off screen.
struct Sight {
    float hidden = 0, outside = 0;
};

Sight SightOf(const BaseCharacter& fighter, const std::vector<Cover>& covers, const Camera& camera) {
    const Collider::Shape body = fighter.node->Find("BODY")->Get<BoxCollider>()->WorldShape();
    const Affine toCanvas = camera.WorldToCanvas();
    const Rect screen = ScreenRect();
    int hidden = 0, outside = 0;
    for (int column = 0; column < Columns; ++column)
        for (int row = 0; row < Rows; ++row) {
            const Vec2 share{(column + 0.5f) / Columns, (row + 0.5f) / Rows};
            const Vec2 point = toCanvas * (body.center + (share * 2.f - 1.f) * body.halfSize);
            if (!screen.Contains(point))
                ++outside;
            else if (std::ranges::any_of(covers, [point](const Cover& cover) { return cover.Hides(point); }))
                ++hidden;
        }
    constexpr float Points = Columns * Rows;
    return {hidden / Points, outside / Points};
}

// Only frames that the player sees moving, with both fighters framed, count.
bool IsCounted(const InGameManager& battle) {
    const CameraFxHandle& camera = CameraFxHandle::I();
    return battle.hideLoading && Time::Scale() > 0 && !camera.showOnlyP1 && !camera.showOnlyP2 &&
           InGameGUI::IsInstanceValid() && Camera::Main();
}

// Looks at the frame that was drawn last, before the next one runs.
void Count() {
    const InGameManager* battle = CurrentBattle();
    if (!battle) return;
    if (tally.battle.Get() != battle) tally = {.battle = battle};
    if (!IsCounted(*battle)) return;
    const std::vector<Cover> covers = Covers();
    float hidden = 0, outside = 0;
    for (const BaseCharacter* fighter : std::initializer_list<const BaseCharacter*>{battle->Player(), battle->NPC()}) {
        const Sight sight = SightOf(*fighter, covers, *Camera::Main());
        hidden = std::max(hidden, sight.hidden);
        outside = std::max(outside, sight.outside);
    }
    ++tally.frames;
    tally.covered += hidden > HiddenShare;
    tally.cut += outside > 0;
    tally.worst = std::max(tally.worst, hidden);
}

Json DescribeCover() {
    if (!tally.battle) return nullptr;
    const double share = tally.frames ? double(tally.covered) / tally.frames : 0;
    return {{"frames", tally.frames},
            {"covered", tally.covered},
            {"share", share},
            {"cut", tally.cut},
            {"worst", tally.worst}};
}

const FrameHook hook(Count);
const StateField field("cover", DescribeCover);

}  // namespace
}  // namespace gm::playtest
