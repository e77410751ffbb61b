/*
 * Runs the screen around one chapter's map. Setup builds the map from its template and refills
 * ListEnemyId from the map's level nodes, and the map is torn down when the screen is disabled.
 * The chapter comes from CampaignSelection, static state that the campaign screens share and that
 * LoadMap corrects in place. While the lesson is pointing, back and shop do nothing; choosing a
 * level advances the overlay, if there is one, and leads on to the story mode screen.
 */
#include "campaign/map/SelectLevelView.h"

#include "campaign/map/SelectLevelGroup.h"
#include "campaign/map/SelectLevelNode.h"
#include "core/match/MatchState.h"
#include "core/player/CampaignProgress.h"
#include "core/player/StoredInt.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Text.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/Navigation.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

using Lesson = SelectLevelGroup::Lesson;

constexpr int StarsPerChest = 15;

bool IsHeldByLesson() { return SelectLevelGroup::LessonStep() == Lesson::Pointing; }

void OfferPackOnFirstVisit() {
    const int chapter = CampaignSelection::MapSelected, level = CampaignSelection::LevelSelected;
    // The mark is kept per level and chapter. Level 0 of chapter 2 uses "SelectLevelView.0.2": the
    // first visit finds 0 and offers the pack, the next finds 1 and does not. Coming with level 3
    // selected sets another mark and leaves that offer open. Chapter 0 has no offer.
    const StoredInt visited{fmt::format("SelectLevelView.{}.{}", level, chapter)};
    if (visited.Get() == 0 && level == 0 && chapter > 0)
        DialogManager::Show(DialogIndex::PopupPackChap1, PopupPackChapterParams(chapter));
    visited.Set(1);
}

}  // namespace

void SelectLevelView::Describe(Fields& f) {
    View::Describe(f);
    f("mapHolder", mapHolder);
    f("topui", topui);
    f("objShop", objShop);
    f("txtNameView", txtNameView);
    f("txtStarCollect", txtStarCollect);
    f("txtChapter", txtChapter);
    f.Optional("tutorialView", tutorialView);
    f.Handler("OnShopHero", this, &SelectLevelView::OnShopHero);
    f.Handler("OnLevelSelected", this, &SelectLevelView::OnLevelSelected);
}

void SelectLevelView::Setup(const ViewParams* viewParams) {
    View::Setup(viewParams);
    LoadMap();
    // A count above a full bar is a chest still owed, which the next win hands over; the bar never shows more.
    txtStarCollect->SetText(
        fmt::format("{}/{}", std::min(CampaignProgress::StarReward(), StarsPerChest), StarsPerChest));
    txtChapter->SetKey(fmt::format("Chapter.Name.{}", CampaignSelection::MapSelected));
}

void SelectLevelView::LoadMap() {
    // A map left from an earlier Setup goes first, or two would stand in mapHolder.
    UnloadMap();
    // A reference, so the clamp corrects the shared selection itself, and the chapter title that
    // Setup sets afterwards names the map really loaded. Templates count from one: chapter 0 loads
    // Map1.
    int& chapter = CampaignSelection::MapSelected;
    chapter = std::clamp(chapter, 0, GameConfig::ChapterCount - 1);
    currenLevelGroup =
        Template::Find(fmt::format("ui/Map/Map{}", chapter + 1)).Instantiate<SelectLevelGroup>(mapHolder.Get());
    // Rebuilt in the order of levelNodes, for the current difficulty; without the clearing, the
    // last chapter's opponents would stay in front.
    ListEnemyId.clear();
    for (const Ref<SelectLevelNode> level : currenLevelGroup->levelNodes) ListEnemyId.push_back(level->GetIDHero());
}

void SelectLevelView::UnloadMap() {
    if (currenLevelGroup) currenLevelGroup->node->DestroyNow();
}

void SelectLevelView::WalkedIn() {
    AdsManager::Instance().RequestInterstitial();
    AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    GlobalGUI::I().loadUIView->EndLoadView();
    ShowTitle();
    OfferPackOnFirstVisit();
}

void SelectLevelView::ShowTitle() {
    const std::string& difficulty = Localization::Get(MatchState::dif() == 0 ? "Other.Easy" : "Other.Hard");
    txtNameView->SetText(
        StringExtensions::ToUpper(fmt::format("{}\n - {}", Localization::Get("Other.StoryMode"), difficulty)));
}

void SelectLevelView::WalkedOut() { AudioManager::I().StopMusic(); }

void SelectLevelView::Update() {
    // Read again on each update, so both come back as soon as the lesson is no longer due. Due
    // hides them, while Pointing leaves them visible and blocks their use through IsHeldByLesson.
    const bool lessonDue = SelectLevelGroup::LessonStep() == Lesson::Due;
    topui->SetActive(!lessonDue);
    objShop->SetActive(!lessonDue);
    if (BackKey::ReachesScreen(tutorialView.Get())) OnBack();
}

void SelectLevelView::OnBack() {
    if (!IsHeldByLesson()) SwitchThroughCurtain(ViewIndex::SelectMapView, MenuSoundIndex::BACK);
}

void SelectLevelView::OnShopHero() {
    if (IsHeldByLesson()) return;
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    SwitchThroughCurtain(ViewIndex::ShopView, MenuSoundIndex::CLICK);
}

void SelectLevelView::OnLevelSelected(int level) {
    if (tutorialView) tutorialView->Advance();
    CampaignSelection::LevelSelected = level;
    SwitchThroughCurtain(ViewIndex::StoryModeView, MenuSoundIndex::CHOOSE);
}

GM_COMPONENT(SelectLevelView);

}  // namespace gm
