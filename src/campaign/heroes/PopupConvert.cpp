/*
 * Trades one hero's fragments for another's, paid with coins or by watching a video, and hosts the
 * stone panel on its other tabs. Both ways of paying meet in OnConvertSuccess, which changes the
 * stored fragments at once and keeps the won card in heroFragmentDialogParams. The chest animation
 * then drives the rest: its event shows the won hero's icon, and its end hands the card to the
 * reveal dialog. Until that reveal closes, SetConverting keeps the controls blocked. The list of
 * heroes and that pending card must stay in step, so that the list doesn't show the result early.
 */
#include "campaign/heroes/MergeSplitStone.h"
#include "campaign/heroes/Refusals.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/RewardParams.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/services/AdsManager.h"
#include "shell/widgets/CardHero.h"

namespace gm {
namespace {

// The cost is tied to the card widget's own constant, so a change there alters both the check and
// the amount taken here.
constexpr int FragmentsTaken = CardHero::FragmentsPerConversion, FragmentsGiven = 3, CoinPrice = 3000;
constexpr int ConvertTab = 0, MergeTab = 1;
constexpr std::string_view Location = "PopupConvert";

}  // namespace

// Three tabs: the first turns one hero's fragments into fewer of another's, and the others merge and split stones.
class PopupConvert : public BaseDialog {
public:
    void Describe(Fields& f) override;
    void Setup(const DialogParams* dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;

private:
    void GoToPanel(int tab);
    void ShowPanel(int tab);
    void OnRefreshItem();
    void OnSelectCard(int hero);
    void OnConvertGold();
    void OnConvertVideo();
    void OnConvertSuccess(int hero);
    void OnEvent(std::string_view event);
    void OnComplete(std::string_view clip);
    void DropUnrevealedCard();
    void SetConverting(bool converting);
    void OnShowChest() { DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(PopupIapParams::TypePopup::CHEST)); }
    void OnBack() { Close(); }

    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> nameTab;
    int startingPanel = ConvertTab;
    Ref<Text> txtTitle, txtNote, txtPrice;
    Ref<Node> objFragment, panelBlock;
    Ref<MergeSplitStone> mergeSplit;
    // A card's place in this list is its hero's ID; refreshing and selecting both depend on that.
    std::vector<Ref<CardHero>> cardHero;
    Ref<CardHero> card1;
    Ref<Animator> skeleton;
    Ref<Image> imgIcon;
    Ref<Button> btnConvertVideo, btnConvertGold;
    int idSelected = 0;
    // The card that is paid for, until its reveal takes it over.
    std::optional<PopupShowCardHeroParams> heroFragmentDialogParams;
};

void PopupConvert::Describe(Fields& f) {
    BaseDialog::Describe(f);
    f("toggles", toggles);
    f("nameTab", nameTab);
    f("startingPanel", startingPanel);
    f("txtTitle", txtTitle);
    f("txtNote", txtNote);
    f("txtPrice", txtPrice);
    f("objFragment", objFragment);
    f("panelBlock", panelBlock);
    f("mergeSplit", mergeSplit);
    f("cardHero", cardHero);
    f("card1", card1);
    f("skeleton", skeleton);
    f("imgIcon", imgIcon);
    f("btnConvertVideo", btnConvertVideo);
    f("btnConvertGold", btnConvertGold);
    f.Handler("OnSelectCard", this, &PopupConvert::OnSelectCard);
    f.Handler("OnConvertGold", this, &PopupConvert::OnConvertGold);
    f.Handler("OnConvertVideo", this, &PopupConvert::OnConvertVideo);
    f.Handler("OnShowChest", this, &PopupConvert::OnShowChest);
    f.Handler("OnBack", this, &PopupConvert::OnBack);
}

void PopupConvert::Setup(const DialogParams* dialogParams) {
    BaseDialog::Setup(dialogParams);
    for (int tab = 0; tab < std::ssize(toggles); ++tab)
        toggles[tab]->OnChanged.Add(this, [this, tab](bool) { GoToPanel(tab); });
    ShowPanel(startingPanel);
    txtPrice->SetNumber(CoinPrice);
    // A new showing starts with nothing pending and the controls free, whatever state an earlier
    // one ended in.
    DropUnrevealedCard();
    SetConverting(false);
}

// A message or a reveal that closes leaves the choice alone, lest the next tap spend another hero's fragments.
void PopupConvert::WalkIn() {
    if (!IsFirstWalkIn()) return;
    DataManager::I().OnItemChange.Add(this, &PopupConvert::OnRefreshItem);
    skeleton->OnEvent.Add(this, &PopupConvert::OnEvent);
    skeleton->OnComplete.Add(this, &PopupConvert::OnComplete);
    OnRefreshItem();
    // Choosing hero 0 brings idSelected, the highlight, the large card and the note into agreement
    // from the start.
    OnSelectCard(0);
}

void PopupConvert::WalkOut() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // The listeners go before the pending card does. A chest animation still running can then no
    // longer open a reveal for a dialog that has been left.
    DataManager::I().OnItemChange.Remove(this);
    skeleton->OnEvent.Remove(this);
    skeleton->OnComplete.Remove(this);
    DropUnrevealedCard();
}

void PopupConvert::GoToPanel(int tab) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    ShowPanel(tab);
}

// Tab 0 hides the stone panel, tab 1 opens it for merging, and any other tab opens it for
// splitting. Each opening goes through OnShow and so drops an earlier choice of stone. The chosen
// toggle can't be tapped again, and nameTab needs an entry for every tab.
void PopupConvert::ShowPanel(int tab) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->SetOn(i == tab);
        toggles[i]->SetInteractable(i != tab);
    }
    txtTitle->SetKey(nameTab.at(tab));
    objFragment->SetActive(tab == ConvertTab);
    tab == ConvertTab ? mergeSplit->SetActive(false) : mergeSplit->OnShow(tab == MergeTab);
}

// A card still to be revealed keeps its hero's old count, lest the list give it away.
void PopupConvert::OnRefreshItem() {
    for (int hero = 0; hero < std::ssize(cardHero); ++hero)
        if (!heroFragmentDialogParams || heroFragmentDialogParams->ID != hero) cardHero[hero]->OnShow(hero);
    card1->OnShow2(idSelected);
}

void PopupConvert::OnSelectCard(int hero) {
    idSelected = hero;
    for (int i = 0; i < std::ssize(cardHero); ++i) cardHero[i]->OnSelectedCard(i == hero);
    card1->OnShow2(hero);
    txtNote->SetText(
        Localization::Format("Convert.Desc", FragmentsTaken, ConfigDataManager::Hero(hero).name, FragmentsGiven));
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void PopupConvert::OnConvertGold() {
    const PaidAction paid;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Both conditions are checked before any coins go, so a player short of fragments keeps the
    // 3000. If the coins are short, the fragments are not looked at.
    if (!RequireCurrency(CurrencyType::KRELLE, CoinPrice) || !RequireFragments(idSelected, FragmentsTaken)) return;
    DataManager::I().SpendKrell(CoinPrice, Location);
    OnConvertSuccess(idSelected);
}

void PopupConvert::OnConvertVideo() {
    // Fragments are checked before the video starts, not after it has been watched.
    if (!RequireFragments(idSelected, FragmentsTaken)) return;
    // The hero is captured at the tap, so the fragments taken are those of the hero chosen then,
    // even if idSelected changes before the answer comes. An answer without a reward changes
    // nothing.
    AdsManager::I().ShowRewardBasedVideo(Location, WhileAlive(this, [this, hero = idSelected](bool earned) {
                                             if (earned) OnConvertSuccess(hero);
                                         }));
}

void PopupConvert::OnConvertSuccess(int hero) {
    const PaidAction paid;
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    // The new card is stored in the same save as the fragments it costs; the chest and the reveal only show it.
    PopupShowCardHeroParams card(MatchState::RandomHeroConvert(hero), FragmentsGiven);
    card.booked = true;
    // The pending card is set before the fragments change, so a list refresh from here on already
    // skips the won hero's count.
    heroFragmentDialogParams.emplace(card);
    DataManager::I().AddFragment(hero, -FragmentsTaken, Location);
    DataManager::I().AddFragment(card.ID, card.value, CardsLocation);
    DataManager::I().UpdateDailyMission(TypeMission::CONVERT_CARD, 1);
    // A video's answer can come after the player has left.
    if (!skeleton->IsLive()) return DropUnrevealedCard();
    SetConverting(true);
}

void PopupConvert::OnEvent(std::string_view event) {
    // The icon changes partway through the opening, at the marked moment; with no card pending,
    // the event is ignored.
    if (event != "open-click" || !heroFragmentDialogParams) return;
    imgIcon->SetPicture(ConfigDataManager::Hero(heroFragmentDialogParams->ID).getSprite2(true));
}

void PopupConvert::OnComplete(std::string_view clip) {
    if (clip != "open" || !heroFragmentDialogParams) return;
    // Taking the card out empties the pending slot, so the refresh below can show the won hero's
    // new count. The copy is what the reveal receives.
    const PopupShowCardHeroParams card = *std::exchange(heroFragmentDialogParams, std::nullopt);
    BaseDialog* reveal = DialogManager::Show(DialogIndex::PopupShowCardHero, card);
    OnRefreshItem();
    // With no reveal there is no closing to wait for, so the controls are freed at once.
    if (!reveal) return SetConverting(false);
    reveal->onClose.AddOnce(this, [this] { SetConverting(false); });
}

// It is stored already: only its showing is let go.
void PopupConvert::DropUnrevealedCard() { heroFragmentDialogParams.reset(); }

// Locks or frees the whole dialog in one step: the back key through isSkipDevice, the panel and
// both buttons. It also picks the clip, and the end of "open" is what leads on to OnComplete, so
// locking starts the sequence that later unlocks.
void PopupConvert::SetConverting(bool converting) {
    isSkipDevice = converting;
    panelBlock->SetActive(converting);
    btnConvertGold->SetInteractable(!converting);
    btnConvertVideo->SetInteractable(!converting);
    skeleton->Play(converting ? "open" : "idle");
}

GM_COMPONENT(PopupConvert);

}  // namespace gm
