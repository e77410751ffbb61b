#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"

namespace gm {

class BaseDialog;
class Image;
class Text;
struct CampaignWin;

// The coins, gems and hero fragments of a win, as a member of the win popup: it shows them and pays them.
class WinRewards {
public:
    void Describe(Fields& f);

    // Settles the rewards, and pays the coins, the gems and the hero card's fragments at once. The coins and gems
    // are held back from the top bar until Show flies them there.
    void Book(const CampaignWin& win, bool isTutorial);
    void Show() const;
    // Pays what the video adds, the card's fragments included.
    void Multiply();
    // The dialog whose card shows the fragments; null when there are none.
    BaseDialog* OpenHeroCard() const;
    // Puts the hero's portrait in place of the face-down card.
    void ShowHero() const;

private:
    // Win popups opened since the game started, or since the last multiplier was paid.
    static inline PerRun<int> countWin{0};

    void SettleTutorial();
    void SettleLevel(const CampaignWin& win);
    void Pay(int times) const;
    void Fly(int times) const;
    bool HasHeroCard() const { return idHero >= 0 && valueHero > 0; }
    void ShowReward() const;

    bool isFirstWin = false;
    int coinReward = 0, gemReward = 0, valueHero = 0;
    int idHero = -1;
    Ref<Text> txtCoinReward, txtGemReward, txtValueHero, txtNext;
    Ref<Node> objGemReward, objHeroReward, objHeroCardBack;
    Ref<Image> imgHero, imgHeroCard;
    // The icons fly from the first two to the last two.
    Ref<Node> imgCoin, imgGem, imgCoinBalance, imgGemBalance;
};

}  // namespace gm
