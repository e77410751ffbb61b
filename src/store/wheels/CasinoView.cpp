/*
 * Runs the casino screen: it draws a sector by weight, books its prize, then turns the wheel to
 * that sector and shows the prize already booked. A coin spin and a watched video both go through
 * RequestSpin, once the payment or the day's count is settled, and a coroutine carries the spin
 * from the turn to the claim dialog. Ten draws for gems bypass the wheel and go straight to the
 * reward dialog. While no spin runs, the frame update sways the wheel around its last landing
 * angle.
 */
#include "store/wheels/CasinoView.h"

#include <fmt/core.h>

#include "core/match/MatchState.h"
#include "core/match/WeightedPick.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"
#include "store/wheels/Claim.h"

namespace gm {
namespace {

using enum CasinoRewardType;
using Item = CardData::ItemType;

constexpr std::string_view Location = "CasinoView";
constexpr int KrellPrice = 4000, GemPrice = 450, CardsForGems = 10, VideoSpinsPerDay = 5;
constexpr int LeastRandomFragments = 9, MostRandomFragments = 14;
constexpr float HandOverSeconds = 0.5f, StoneIconScale = 0.75f;
// One picture stands for all stone kinds, since the kind is drawn only when the prize is.
constexpr int SomeStonePicture = 9;
// Counts up the video spins used today, whatever the key's wording suggests; renaming the key
// would lose the stored count.
const StoredInt VideoSpinsToday{"remaining.spin"};

// Positions in RewardImageSprites, so the order here must match the order of those pictures.
enum SectorIcon { CoinIcon, GemIcon, EpicKeyIcon, CommonKeyIcon };

// Relies on FIGHTER_0 to FIGHTER_5 coming first in the enum, where each value is also the hero's
// ID.
bool IsHeroKind(CasinoRewardType type) { return type <= FIGHTER_5; }

bool IsRevealOnTop() {
    return DialogManager::IsAnyShown() && DialogManager::CurrentDialog()->dialogID == DialogIndex::PopupShowReward;
}

}  // namespace

void CasinoView::CasinoRewardConfig::Describe(Fields& f) {
    f("type", type);
    f("amount", amount);
    f("chance", chance);
}

void CasinoView::TryGenerateRewards() {
    if (!sConfigReward.empty() || !ConfigDataManager::configHeroData) return;
    struct Table {
        std::vector<CasinoRewardConfig> records;
        void Describe(Fields& f) { f("records", records); }
    };
    sConfigReward = LoadRecord<Table>("data/ConfigCasino.json").value().records;
}

// Returns an index into sConfigReward, which is also the sector's place on the wheel.
int CasinoView::GetID_Reward() {
    std::vector<float> chances;
    chances.reserve(sConfigReward.size());
    for (const CasinoRewardConfig& sector : sConfigReward) chances.push_back(static_cast<float>(sector.chance));
    return WeightedPickOrLast(chances);
}

CardData CasinoView::GetCasinoReward(const CasinoRewardConfig& sector) {
    switch (sector.type) {
        case KRELLE: return {0, sector.amount, Item::COIN};
        case GEM: return {0, sector.amount, Item::GEM};
        case EPIC_KEY: return {0, sector.amount, Item::EPIC_KEY};
        case COMMON_KEY: return {0, sector.amount, Item::COMMON_KEY};
        case STONE: return {MatchState::RandomStoneCommon(), sector.amount, Item::STONE};
        case FIGHTER_RANDOM: {
            // The upper bound of Range is exclusive: HeroCount() itself is never drawn, and the +
            // 1 on the next line lets 14 fragments come up.
            const int hero = Random::Range(0, ConfigDataManager::HeroCount());
            return {hero, Random::Range(LeastRandomFragments, MostRandomFragments + 1)};
        }
        // A named fighter's type is its hero ID, so FIGHTER_3 gives one fragment of hero 3.
        default: return {static_cast<int>(sector.type), 1};
    }
}

CardData CasinoView::CardOf(const CasinoRewardConfig& sector) {
    CardData card;
    switch (sector.type) {
        case KRELLE: card.OnSetCoinValue(sector.amount); break;
        case GEM: card.OnSetGemValue(sector.amount); break;
        // Keys and stones come singly on a card whatever the sector's amount; coins and gems keep
        // it.
        case EPIC_KEY: card.OnSetEpicKeyValue(1); break;
        case COMMON_KEY: card.OnSetCommonKeyValue(1); break;
        case STONE: card.OnSetStone(MatchState::RandomStoneCommon(), 1); break;
        case FIGHTER_RANDOM: card = CardData(Random::Range(LeastRandomFragments, MostRandomFragments + 1)); break;
        default: card = CardData(static_cast<int>(sector.type), 1); break;
    }
    return card;
}

void CasinoView::Describe(Fields& f) {
    View::Describe(f);
    f("RewardImageSprites", RewardImageSprites);
    f("RotateObject", RotateObject);
    f("RewardImages", RewardImages);
    f("RewardTexts", RewardTexts);
    f("FreeButton", FreeButton);
    f("AdsButton", AdsButton);
    f("videoReaddy", videoReaddy);
    f("videoNotReaddy", videoNotReaddy);
    f("winGlow", winGlow);
    f("txtTimeCountdown", txtTimeCountdown);
    f("txtRemaining", txtRemaining);
    f.Handler("FreeSpin", this, &CasinoView::FreeSpin);
    f.Handler("AdsSpin", this, &CasinoView::AdsSpin);
    f.Handler("SpinByGem", this, &CasinoView::SpinByGem);
}

void CasinoView::Enabled() {
    TryGenerateRewards();
    isSpinning = false;
    SetSpinButtons(true);
    swaySince_ = Time::Now();
    ShowVideoSpinsUsed();
}

// The routines stop with the screen, so a prize still on the wheel, booked already, goes without its dialog.
void CasinoView::Disabled() {
    prize_.Release();
    isSpinning = false;
    winGlow->SetActive(false);
}

void CasinoView::Setup(const ViewParams* viewParams) {
    View::Setup(viewParams);
    // The shorter of the two lists sets the limit, so an empty table draws no sectors.
    for (int sector = 0; sector < std::ssize(sConfigReward) && sector < std::ssize(RewardImages); ++sector)
        ShowSector(sector);
    RefreshVideoButton();
}

void CasinoView::ShowSector(int sector) {
    const CasinoRewardConfig& config = sConfigReward[sector];
    Image& icon = *RewardImages[sector];
    // Set before the switch, as the stone case replaces it with its own scale.
    icon.node->scale = {1, 1};
    switch (config.type) {
        case KRELLE: icon.SetPicture(RewardImageSprites.at(CoinIcon)); break;
        case GEM: icon.SetPicture(RewardImageSprites.at(GemIcon)); break;
        case EPIC_KEY: icon.SetPicture(RewardImageSprites.at(EpicKeyIcon)); break;
        case COMMON_KEY: icon.SetPicture(RewardImageSprites.at(CommonKeyIcon)); break;
        case STONE:
            icon.SetPicture(MatchState::Current().spritesStone.at(SomeStonePicture));
            icon.node->scale = {StoneIconScale, StoneIconScale};
            break;
        default:
            // FIGHTER_RANDOM is not a hero kind and shows the picture of hero 0.
            icon.SetPicture(
                ConfigDataManager::Hero(IsHeroKind(config.type) ? static_cast<int>(config.type) : 0).getSprite2(true));
            break;
    }
    RewardTexts[sector]->SetNumber(config.amount);
}

void CasinoView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
    View::PreWalkIn();
}

void CasinoView::WalkedIn() {
    View::WalkedIn();
    GlobalGUI::I().loadUIView->EndLoadView();
}

void CasinoView::Update() {
    // The card reveal stays open to the back key: its cards are the player's to turn.
    if (!IsRevealOnTop() && BackKey::ReachesScreen()) return OnBack();
    ShowVideoAvailability();
    // A spin sets the angle itself, so the sway must keep off until it is over.
    if (!isSpinning) RotateObject->rotation = restAngle_ + Wheel::SwayDegrees(Time::Now() - swaySince_);
}

void CasinoView::ShowVideoAvailability() {
    CurrentUser& user = *CurrentUser::main();
    const bool allUsed = VideoSpinsToday.Get() >= VideoSpinsPerDay;
    const bool waiting = allUsed || user._FreeSpinVideoSchedule.IsCounDown();
    // The daily reset may come while the screen is open.
    ShowVideoSpinsUsed();
    videoReaddy->SetActive(!waiting);
    videoNotReaddy->SetActive(waiting);
    // With all 5 spins used the day's timer is shown; with fewer, the one restarted after each
    // video.
    if (waiting)
        txtTimeCountdown->SetText(allUsed ? user._OnedaySchedule.GetTimer() : user._FreeSpinVideoSchedule.GetTimer());
}

void CasinoView::FreeSpin() {
    const PaidAction paid;
    // Tested before the price is taken, so a tap during a spin costs nothing.
    if (isSpinning) return;
    DataManager& data = DataManager::I();
    if (data.krell() < KrellPrice) return OnShowCoinPacks();
    data.SpendKrell(KrellPrice, Location);
    RequestSpin();
    RefreshVideoButton();
    // Saved last, so that the payment and the prize booked in RequestSpin are stored together.
    data.SaveGameData();
}

void CasinoView::AdsSpin() {
    if (isSpinning || VideoSpinsToday.Get() >= VideoSpinsPerDay) return;
    // isSpinning stays false while the video plays, so the resting buttons are what hold back
    // another spin.
    SetSpinButtons(false);
    AdsManager::I().ShowRewardBasedVideo("Casino",
                                         WhileAlive(this, [this](bool watched) { OnSpinVideoEnded(watched); }));
}

// A watched video keeps the buttons resting until its prize is handed over: a second spin would swallow the first.
void CasinoView::OnSpinVideoEnded(bool watched) {
    if (!watched || !IsLive()) return SetSpinButtons(true);
    // Counted first, so that it is stored with the prize.
    VideoSpinsToday.Add(1);
    RequestSpin();
    RefreshVideoButton();
    CurrentUser::main()->_FreeSpinVideoSchedule.OnResetTimer();
    ShowVideoSpinsUsed();
}

void CasinoView::SpinByGem() {
    const PaidAction paid;
    DataManager& data = DataManager::I();
    if (data.diamond() < GemPrice) return OnShowGemPacks();
    data.SpendDiamond(GemPrice, Location);
    // The cards are booked with the payment, as the reveal's own, and the reveal only turns them.
    RewardParams cards;
    cards.booked = true;
    for (int card = 0; card < CardsForGems; ++card) {
        // Each card is drawn on its own, so sectors can repeat. CardOf may draw at random, so the
        // card in the list is the very one booked; a second call could give another.
        cards.listData.push_back(CardOf(sConfigReward[GetID_Reward()]));
        BookCard(cards.listData.back(), CardsLocation);
    }
    data.UpdateDailyMission(TypeMission::CASINO, CardsForGems);
    DialogManager::Show(DialogIndex::PopupShowReward, cards);
}

void CasinoView::RequestSpin() {
    AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
    isSpinning = true;
    SetSpinButtons(false);
    // Chance decides the sector first, and the wheel is then made to land on it. The prize is
    // booked before the routine starts, because the routine may be stopped in mid-turn.
    const int sector = GetID_Reward();
    prize_ = BookedPrize(GetCasinoReward(sConfigReward[sector]), Location);
    DataManager::I().UpdateDailyMission(TypeMission::CASINO, 1);
    Start(SpinAndHandOver(Wheel::Landing::Draw(sector)));
}

// landing is taken by value because the coroutine outlives the call that started it.
Routine CasinoView::SpinAndHandOver(Wheel::Landing landing) {
    Routine turn = Wheel::Turn(RotateObject, landing);
    co_await turn;
    // Drops the full turns and keeps the same place on screen: -4235 degrees becomes -275.
    restAngle_ = std::fmod(landing.degrees, 360.f);
    winGlow->SetActive(true);
    co_await Seconds{HandOverSeconds};
    prize_.Present([this] { return ShowClaim(prize_.Card(), std::string(Location), true, true); });
    // The glow lasts as long as the claim dialog; with none open it goes out at once.
    if (BaseDialog* claim = DialogManager::CurrentDialog(); claim && claim->isShow) {
        claim->onClose.AddOnce(this, [this] { winGlow->SetActive(false); });
    } else {
        winGlow->SetActive(false);
    }
    SetSpinButtons(true);
    isSpinning = false;
    // SwayDegrees(0) is 0, so the sway goes on from the landing angle without a jump.
    swaySince_ = Time::Now();
}

void CasinoView::SetSpinButtons(bool interactable) {
    for (const Ref<Button> button : {FreeButton, AdsButton}) button->SetInteractable(interactable);
}

void CasinoView::RefreshVideoButton() {
    // Changes only the look; whether the button takes clicks is set by SetSpinButtons.
    AdsButton->node->Get<Image>()->material = AdsManager::I().IsVideoReady() ? Material::Normal : Material::Grey;
}

void CasinoView::ShowVideoSpinsUsed() {
    txtRemaining->SetText(fmt::format("{}/{}", VideoSpinsToday.Get(), VideoSpinsPerDay));
}

void CasinoView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::SelectLevelView); });
}

GM_COMPONENT(CasinoView);

}  // namespace gm
