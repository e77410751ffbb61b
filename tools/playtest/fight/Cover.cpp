// How much of a fight the HUD hides: in how many of the frames that frame both fighters a fighter's body lies more
// than half, or more than a quarter, behind the bars, the pad, a button or a lesson card, in how many a beam's impact
// lies more than a quarter behind them, in how many a body reaches past the edge of the screen, how much of a body the
// opening, before the fight runs, ever hides or cuts, and how tall the fighters stand on screen while they trade blows.
#include <optional>

#include <nlohmann/json.hpp>

#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/BattleTags.h"
#include "battle/fighters/InGameManager.h"
#include "battle/screens/Hub.h"
#include "battle/screens/InGameGUI.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/CameraFxHandle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "playtest/Interface.h"
#include "playtest/Registry.h"
#include "playtest/fight/Fight.h"

namespace gm::playtest {
namespace {

// A fighter counts as hidden when more than half of its body is covered, and as partly hidden past a quarter.
constexpr float HiddenShare = 0.5f, PartlyHiddenShare = 0.25f;
// The body is looked at on a grid of so many points a side.
constexpr int Columns = 12, Rows = 20;
// The HUD's pictures stand still but for a lesson that brings a control in, or the HUD coming back after a great move,
// so their places are looked up only every so many frames: the look-up is what costs.
constexpr int FramesPerLookUp = 10;
// Every lesson card of the tutorial holds a title of this name.
constexpr std::string_view LessonTitle = "lessonTitle";
// Fighters closer than this, centre to centre, are trading blows.
constexpr float TradingDistance = 40;
// The burst where a beam strikes or presses against another stands this many world units a side about its head.
constexpr float ImpactSize = 16;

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

// One of the HUD's pictures that may cover a fighter.
struct Piece {
    Ref<const Image> image;
    bool round;
    Rect box;
};

struct Tally {
    Ref<const InGameManager> battle;
    // The HUD keeps its pictures for the whole fight, and only shows and hides them.
    std::vector<Piece> pieces;
    int sinceLookUp = 0;
    int frames = 0, covered = 0, quartered = 0, cut = 0;
    // The frames with a beam out, and those in which its impact is partly hidden.
    int impacts = 0, impactsHidden = 0;
    float worst = 0;
    // The most of a body hidden or off screen while the fighters stand ready, before the fight first runs.
    float opening = 0;
    // The frames of the running fight in which the two trade blows, and the sum of a body's height on screen in them.
    int trading = 0;
    double tradingHeight = 0;
};

Tally tally;

void AddPieces(Node& group, bool round, std::vector<Piece>& pieces) {
    for (const Image* image : group.AllInChildren<Image>()) pieces.push_back({image, round, {}});
}

// The bars, the tutorial's lesson cards, and everything in the HUD that takes a finger.
std::vector<Piece> Pieces() {
    std::vector<Piece> pieces;
    InGameGUI& hud = InGameGUI::I();
    for (const Ref<Hub>& bar : {hud.p1Hub, hud.p2Hub})
        if (bar) AddPieces(*bar->node, false, pieces);
    for (PointerTarget* control : hud.node->AllInChildren<PointerTarget>()) AddPieces(*control->node, true, pieces);
    for (Text* text : hud.node->AllInChildren<Text>())
        if (text->node->name == LessonTitle && text->node->Parent()) AddPieces(*text->node->Parent(), false, pieces);
    return pieces;
}

void LookUpPieces() {
    if (tally.pieces.empty()) tally.pieces = Pieces();
    if (tally.sinceLookUp++ % FramesPerLookUp != 0) return;
    for (Piece& piece : tally.pieces)
        if (piece.image) piece.box = piece.image->node->WorldBounds();
}

// The pieces on screen now that reach over the area.
std::vector<Cover> CoversOver(const Rect& area) {
    std::vector<Cover> covers;
    for (const auto& [image, round, box] : tally.pieces)
        if (image && image->IsLive() && image->GetPicture() && box.Size().x > 0 && box.Size().y > 0 &&
            box.Overlaps(area) && IsVisible(*image->node))
            covers.push_back({box, round});
    return covers;
}

// The shares of the body that lie behind the HUD and off screen.
struct Sight {
    float hidden = 0, outside = 0;
    // The body's height on screen, in pixels.
    float height = 0;
};

// A box in the world, given by its centre and half its size.
Sight SightOf(Vec2 center, Vec2 halfSize, const Camera& camera) {
    const Affine toCanvas = camera.WorldToCanvas();
    const Rect area = toCanvas.Bounds({center - halfSize, center + halfSize});
    const Rect screen = ScreenRect();
    const std::vector<Cover> covers = CoversOver(area);
    const float height = area.Size().y * Screen::PixelsPerUnit();
    if (covers.empty() && screen.Intersection(area) == area) return {.height = height};
    int hidden = 0, outside = 0;
    for (int column = 0; column < Columns; ++column)
        for (int row = 0; row < Rows; ++row) {
            const Vec2 share{(column + 0.5f) / Columns, (row + 0.5f) / Rows};
            const Vec2 point = toCanvas * (center + (share * 2.f - 1.f) * halfSize);
            if (!screen.Contains(point))
                ++outside;
            else if (std::ranges::any_of(covers, [point](const Cover& cover) { return cover.Hides(point); }))
                ++hidden;
        }
    constexpr float Points = Columns * Rows;
    return {hidden / Points, outside / Points, height};
}

const BoxCollider& BodyOf(const BaseCharacter& fighter) { return *fighter.node->Find("BODY")->Get<BoxCollider>(); }

Sight SightOf(const BaseCharacter& fighter, const Camera& camera) {
    const Collider::Shape body = BodyOf(fighter).WorldShape();
    return SightOf(body.center, body.halfSize, camera);
}

// Where a beam strikes. A beam runs on through the fighter it strikes, and its blows burst where it enters the body;
// short of a fighter, its head is where it lands or presses against another skill.
Vec2 ImpactOf(const BaseSkill& beam) {
    const Vec2 from = beam.node->WorldPosition(), head = beam.Head();
    const BaseCharacter* target = beam.owner->_oppenent.Get();
    if (!target || glm::distance(from, head) == 0) return head;
    const BoxCollider& body = BodyOf(*target);
    // A ray misses the box it starts in: a beam loosed from within the body strikes at once.
    const Collider::Shape shape = body.WorldShape();
    if (glm::all(glm::lessThanEqual(glm::abs(from - shape.center), shape.halfSize))) return from;
    for (const CastHit& met :
         Physics::CastRay(from, head - from, glm::distance(from, head), LayerMask::Of(body.node->layer)))
        if (met.collider == &body) return met.point;
    return head;
}

// The most of any beam's impact that lies behind the HUD, or nothing with no beam out.
std::optional<float> ImpactHidden(const Camera& camera) {
    std::optional<float> most;
    World::Root().Visit([&](Node& node) {
        if (node.tag != BattleTag::KiBeam || !node.IsActiveInHierarchy()) return;
        const BaseSkill* beam = node.Get<BaseSkill>();
        if (!beam || !beam->owner) return;
        most = std::max(most.value_or(0.f), SightOf(ImpactOf(*beam), Vec2(ImpactSize / 2), camera).hidden);
    });
    return most;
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
    LookUpPieces();
    float hidden = 0, outside = 0, height = 0;
    for (const BaseCharacter* fighter : std::initializer_list<const BaseCharacter*>{battle->Player(), battle->NPC()}) {
        const Sight sight = SightOf(*fighter, *Camera::Main());
        hidden = std::max(hidden, sight.hidden);
        outside = std::max(outside, sight.outside);
        height = sight.height;
    }
    if (battle->isFighting &&
        glm::distance(battle->Player()->Position(), battle->NPC()->Position()) < TradingDistance) {
        ++tally.trading;
        tally.tradingHeight += height;
    }
    if (const std::optional<float> impact = ImpactHidden(*Camera::Main())) {
        ++tally.impacts;
        tally.impactsHidden += *impact > PartlyHiddenShare;
    }
    ++tally.frames;
    tally.covered += hidden > HiddenShare;
    tally.quartered += hidden > PartlyHiddenShare;
    tally.cut += outside > 0;
    tally.worst = std::max(tally.worst, hidden);
    if (!battle->isFighting && battle->fightTime == 0) tally.opening = std::max({tally.opening, hidden, outside});
}

Json DescribeCover() {
    if (!tally.battle) return nullptr;
    const auto share = [](int count) { return tally.frames ? double(count) / tally.frames : 0; };
    return {{"frames", tally.frames},
            {"covered", tally.covered},
            {"share", share(tally.covered)},
            {"quartered", tally.quartered},
            {"quarterShare", share(tally.quartered)},
            {"cut", tally.cut},
            {"cutShare", share(tally.cut)},
            {"impacts", tally.impacts},
            {"impactsHidden", tally.impactsHidden},
            {"impactShare", tally.impacts ? double(tally.impactsHidden) / tally.impacts : 0},
            {"worst", tally.worst},
            {"opening", tally.opening},
            {"trading", tally.trading},
            {"tradingHeight", tally.trading ? tally.tradingHeight / tally.trading : 0}};
}

const FrameHook hook(Count);
const StateField field("cover", DescribeCover);

}  // namespace
}  // namespace gm::playtest
