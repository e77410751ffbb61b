/*
 * Lists the campaign's chapters and switches them between easy and hard. Setup opens the chapters
 * that have been earned and draws the buttons and the list; WalkedIn then hooks the list's events
 * and runs OnSelectDif with the stored difficulty, which settles the chosen chapter and scrolls to
 * it. MapSelected and LevelSelected come from CampaignSelection, so what is set here is what the
 * level map opens with. A tap ends in SelectMap, which goes on to that map or explains the lock
 * and scrolls back.
 */
#include "campaign/map/SelectMapView.h"

#include "campaign/map/ChapterProgress.h"
#include "campaign/map/MapScrollItem.h"
#include "core/match/MatchState.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/Navigation.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

using ChapterProgress::Easy;
using ChapterProgress::Hard;

constexpr float HighlightScale = 1.1f;

}  // namespace

void SelectMapView::Describe(Fields& f) {
    View::Describe(f);
    f("mapScrollItems", mapScrollItems);
    f("spriteButtonDefault_Easy", spriteButtonDefault_Easy);
    f("spriteButtonSelect_Easy", spriteButtonSelect_Easy);
    f("spriteButtonDefault_Hard", spriteButtonDefault_Hard);
    f("spriteButtonSelect_Hard", spriteButtonSelect_Hard);
    f("spriteButtonLock_Hard", spriteButtonLock_Hard);
    f("imgButtonEasy", imgButtonEasy);
    f("imgButtonHard", imgButtonHard);
    f("objSelectEasy", objSelectEasy);
    f("objSelectHard", objSelectHard);
    f("objLockHard", objLockHard);
    f("tfMap1", tfMap1);
    f("magnetic", magnetic);
    f("txtChapterName", txtChapterName);
    f("tutorialView", tutorialView);
    f.Handler("OnSelectDif", this, &SelectMapView::OnSelectDif);
    f.Handler("SelectMap", this, &SelectMapView::OnChapterTapped);
}

void SelectMapView::Setup(const ViewParams* viewParams) {
    View::Setup(viewParams);
    // The chapters lead only into story fights, however the map was reached: a fight in the mode played last would end
    // by that mode's rule, or not at all.
    MatchState::Current().gameMode = GameMode::VERSUS;
    // Comes before the two steps below, since both ask ChapterProgress what is open.
    ChapterProgress::OpenEarnedChapters();
    isLockedHard = !ChapterProgress::IsHardOpen();
    ShowDifficulty(MatchState::dif());
}

void SelectMapView::WalkedIn() {
    AdsManager::Instance().RequestInterstitial();
    magnetic->OnSelectionChanged.Add(this, &SelectMapView::OnSelectItem);
    // Music that is already playing goes on unbroken; the menu tune starts only out of silence.
    if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(MusicIndex::MENU);
    GlobalGUI::I().loadUIView->EndLoadView();
    // The difficulty passed is the one already stored, so OnSelectDif counts it as unchanged and
    // keeps an open chapter chosen earlier.
    OnSelectDif(MatchState::dif());
    // The list reports changes only, and the language may have changed since the last visit.
    ShowChapterName(magnetic->SelectedIndex());
    tutorialView->OnShow();
    // Needs OnShow before it, as it asks whether the tutorial is running, and OnSelectDif before
    // it, as its jump to the first chapter must come after the scroll to the selected one.
    SetupUITutorial();
    tutorialView->OnNextTutorial.Add(this, &SelectMapView::unSetupUITutorial);
}

void SelectMapView::WalkedOut() {
    magnetic->OnSelectionChanged.Remove(this);
    tutorialView->OnNextTutorial.Remove(this);
    // The highlight is also dropped here, for a player who leaves before the overlay moves on.
    unSetupUITutorial();
}

void SelectMapView::OnBack() { SwitchThroughCurtain(ViewIndex::MenuView, MenuSoundIndex::BACK); }

void SelectMapView::Update() {
    if (BackKey::ReachesScreen(tutorialView.Get())) OnBack();
}

void SelectMapView::OnSelectDif(int dif) {
    if (dif == Hard && isLockedHard) {
        // Falls back to easy before the message opens, so the screen behind it shows a difficulty
        // that can be played. The inner call cannot come back here, because Easy fails the test
        // above.
        OnSelectDif(Easy);
        DialogManager::Show(DialogIndex::MessageDialog,
                            MessageDialogParams(Localization::Get("Other.NotificationSelectMode")));
        return;
    }
    if (dif == Easy || dif == Hard) {
        // Compared before SetDif, after which the two would be equal every time.
        const bool unchanged = MatchState::dif() == dif;
        MatchState::SetDif(dif);
        ShowDifficulty(dif);
        SelectChapter(dif, unchanged);
    }
    // Reached for other values of dif too; they change nothing and only bring the list back to the
    // current chapter.
    OnGotoMap(MapSelected);
}

void SelectMapView::ShowDifficulty(int dif) {
    // The lock picture takes the place of hard's resting picture, so it shows only while easy is
    // selected.
    const std::string& hardAtRest = isLockedHard ? spriteButtonLock_Hard : spriteButtonDefault_Hard;
    imgButtonEasy->SetPicture(dif == Easy ? spriteButtonSelect_Easy : spriteButtonDefault_Easy);
    imgButtonHard->SetPicture(dif == Easy ? hardAtRest : spriteButtonSelect_Hard);
    objSelectEasy->SetActive(dif == Easy);
    objSelectHard->SetActive(dif != Easy);
    objLockHard->SetActive(isLockedHard);
    for (const Ref<MapScrollItem> item : mapScrollItems) {
        if (ChapterProgress::IsChapterOpen(item->mapId, dif)) {
            item->Show(
                fmt::format("{}/{}", ChapterProgress::UnlockedLevels(item->mapId, dif), GameConfig::LevelsPerChapter));
        } else {
            item->ShowLock();
        }
    }
}

// After the campaign's last level, both the target and the choice lie past the last chapter.
void SelectMapView::SelectChapter(int dif, bool keepChoice) {
    const int last = static_cast<int>(mapScrollItems.size()) - 1;
    // With five chapters last is 4, so a stored 5 becomes 4 before it is used as an index.
    MapSelected = std::min(MapSelected, last);
    // The earlier choice stays only if the difficulty did not change and the chapter is open on
    // it. A negative choice counts as none. Otherwise the target chapter and its level replace
    // both selections.
    if (keepChoice && MapSelected >= 0 && !mapScrollItems[MapSelected]->isLocked()) return;
    const auto [chapter, level] = ChapterProgress::Target(dif);
    MapSelected = std::clamp(chapter, 0, last);
    LevelSelected = level;
}

void SelectMapView::SelectMap(const MapScrollItem& item) {
    if (item.isLocked()) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        const auto reason = MatchState::dif() == Hard ? "Other.NotificationSelectMode" : "Other.NotificationSelectMap";
        // The dialog calls this later, so the callback is tied to the life of the screen whose
        // members it uses.
        const Callback scrollBack = WhileAlive(this, [this] { OnGotoMap(MapSelected); });
        DialogManager::Show(
            DialogIndex::MessageWithOptionDialog,
            MessageWithOptionDialogParams(Localization::Get(reason), Localization::Get("Other.OK"), scrollBack));
        return;
    }
    // The level map starts its own music when it walks in.
    AudioManager::I().StopMusic();
    // The mapId becomes an index into mapScrollItems and a scroll position, so it has to equal the
    // item's place in the list.
    MapSelected = item.mapId;
    tutorialView->Advance();
    SwitchThroughCurtain(ViewIndex::SelectLevelView, MenuSoundIndex::CHOOSE);
}

void SelectMapView::OnGotoMap(int idMap) { magnetic->ScrollTo(idMap); }

void SelectMapView::OnSelectItem(int index) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHAR_SELECTED);
    ShowChapterName(index);
}

void SelectMapView::ShowChapterName(int index) {
    txtChapterName->SetText(Localization::Format("Other.Chapter", index + 1));
}

// The overlay points at the first chapter, which must be on screen whichever one is selected.
void SelectMapView::SetupUITutorial() {
    if (!tutorialView->isTutorialRunning) return;
    magnetic->JumpTo(0);
    HighlightFirstChapter(true);
}

void SelectMapView::HighlightFirstChapter(bool on) {
    // The animator and the fixed scale take turns: with the highlight on, the animator stops and
    // the scale is 1.1; with it off, the scale returns to 1 and the animator runs again. The first
    // child is shown only with the highlight, so tfMap1 needs at least one.
    tfMap1->Get<Animator>()->SetEnabled(!on);
    tfMap1->scale = Vec2(on ? HighlightScale : 1);
    tfMap1->Child(0).SetActive(on);
}

GM_COMPONENT(SelectMapView);

}  // namespace gm
