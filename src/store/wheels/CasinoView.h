#pragma once

#include "engine/render/Picture.h"
#include "shell/screens/View.h"
#include "store/rewards/BookedPrize.h"
#include "store/wheels/WheelSpin.h"

namespace gm {

class Button;
class Image;
class Text;

// The prize kinds of the casino's sectors.
enum class CasinoRewardType {
    FIGHTER_0,
    FIGHTER_1,
    FIGHTER_2,
    FIGHTER_3,
    FIGHTER_4,
    FIGHTER_5,
    FIGHTER_RANDOM,
    KRELLE,
    GEM,
    EPIC_KEY,
    COMMON_KEY,
    STONE,
};

// The casino: a wheel of eight sectors, spun for coins or for a video, and ten spins for gems that are dealt as
// cards instead. One turn of the wheel at a time: its two spin buttons rest from the payment until the prize is
// handed over. The ten spins never touch the wheel, so they may be bought while it turns. A spin's prize is booked as
// it is paid for, and only shown when the wheel stops.
class CasinoView : public View {
public:
    struct CasinoRewardConfig {
        CasinoRewardType type = CasinoRewardType::KRELLE;
        int amount = 0;
        int chance = 0;

        void Describe(Fields& f);
    };

    // The sectors in wheel order, shared by every showing, and read once per run.
    static inline std::vector<CasinoRewardConfig> sConfigReward;

    // Does nothing until the hero table is loaded, or once the sectors are.
    static void TryGenerateRewards();
    // A sector, as likely as its chance.
    static int GetID_Reward();
    // What the wheel hands over for a sector. Hero kinds and stones draw their hero or kind here.
    static CardData GetCasinoReward(const CasinoRewardConfig& sector);
    // The same sector as one of the ten cards bought with gems.
    static CardData CardOf(const CasinoRewardConfig& sector);

    void Describe(Fields& f) override;
    void OnBack() override;
    void Setup(const ViewParams* viewParams) override;
    void PreWalkIn() override;
    void WalkedIn() override;

    void FreeSpin();
    void AdsSpin();
    void SpinByGem();

    bool isSpinning = false;

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void RequestSpin();
    Routine SpinAndHandOver(Wheel::Landing landing);
    void OnSpinVideoEnded(bool watched);
    void SetSpinButtons(bool interactable);
    void RefreshVideoButton();
    void ShowVideoSpinsUsed();
    void ShowVideoAvailability();
    void ShowSector(int sector);

    std::vector<Picture> RewardImageSprites;
    Ref<Node> RotateObject;
    std::vector<Ref<Image>> RewardImages;
    std::vector<Ref<Text>> RewardTexts;
    Ref<Button> FreeButton, AdsButton;
    Ref<Node> videoReaddy, videoNotReaddy, winGlow;
    Ref<Text> txtTimeCountdown, txtRemaining;

    BookedPrize prize_;
    float restAngle_ = 0;
    double swaySince_ = 0;
};

}  // namespace gm
