/*
 * Sets up a chapter's map when it starts: it shows the nodes, puts the marker on the next level
 * and begins the lesson if it is due. A tap then goes through OnSelectLevel, which records the
 * opponent and opens the booster dialog. The lesson's step is kept in a StoredInt, so it outlasts
 * the map itself.
 */
#include "campaign/map/SelectLevelGroup.h"

#include "campaign/map/ChapterProgress.h"
#include "campaign/map/SelectLevelNode.h"
#include "core/match/MatchState.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"

namespace gm {
namespace {

const StoredInt StoredLesson{"tutorial_campaign"};

// Steps are stored by their number, Due as 1 and Pointing as 2, so reordering the enum would
// change what a saved value means.
void SetLessonStep(SelectLevelGroup::Lesson step) { StoredLesson.Set(static_cast<int>(step)); }

}  // namespace

SelectLevelGroup::Lesson SelectLevelGroup::LessonStep() { return static_cast<Lesson>(StoredLesson.Get()); }

void SelectLevelGroup::Describe(Fields& f) {
    f("mapId", mapId);
    f("levelNodes", levelNodes);
    f("objFxTarget", objFxTarget);
    f("imgMarkerHero", imgMarkerHero);
    f("objTutorial", objTutorial);
    f("objHandTutorial", objHandTutorial);
    f("tfLevelParent", tfLevelParent);
    f.Handler("OnSelectLevel", this, &SelectLevelGroup::OnNodeTapped);
}

void SelectLevelGroup::Started() {
    for (const Ref<SelectLevelNode> level : levelNodes) level->Show(mapId);
    PlaceMarker();
    // Chapters beyond the number of battle maps use them again from the start: with 4 maps,
    // chapter 5 is fought on map 1.
    MatchState::Current().map = mapId % ConfigDataManager::configBattleMap->Count();
    StartLesson();
}

void SelectLevelGroup::PlaceMarker() {
    // NextLevel stays within the chapter's levels, so levelNodes needs one entry for each of them,
    // in level order.
    const Node& next = *levelNodes.at(ChapterProgress::NextLevel(mapId, MatchState::dif()))->node;
    objFxTarget->position = next.position;
    // The pin stands on its top edge, and so clears a boss's portrait.
    objFxTarget->size = next.size;
    objFxTarget->SetActive(true);
    imgMarkerHero->SetPicture(ConfigDataManager::Hero(MatchState::player()).getSprite2());
}

// The lesson holds the player on the map until the level it points at is chosen, so one that points at a locked
// level could never end: it is skipped.
void SelectLevelGroup::StartLesson() {
    if (LessonStep() != Lesson::Due) return;
    if (!levelNodes.front()->IsUnlocked()) return SetLessonStep(Lesson::Done);
    SetLessonStep(Lesson::Pointing);
    ShowLesson(true);
}

void SelectLevelGroup::ShowLesson(bool shown) {
    Node& first = *levelNodes.front()->node;
    objTutorial->SetActive(shown);
    objHandTutorial->SetActive(shown);
    objHandTutorial->position = first.position;
    // The node moves under the lesson's own node while that is shown, and back among the other
    // levels afterwards.
    first.SetParent(shown ? objTutorial.Get() : tfLevelParent.Get());
    // Puts it at the front again, the place of the first level among its siblings.
    if (!shown) first.SetSiblingIndex(0);
}

void SelectLevelGroup::OnSelectLevel(const SelectLevelNode& level) {
    // Has to be set before the fight is prepared, as the VS splash looks up the opponent by it.
    MatchState::Current().npc = level.charId;
    // Any node chosen while the lesson is pointing ends it, not just the first one.
    if (LessonStep() == Lesson::Pointing) {
        SetLessonStep(Lesson::Done);
        ShowLesson(false);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::BoosterDialog);
}

GM_COMPONENT(SelectLevelGroup);

}  // namespace gm
