// Dialogs that only advertise a pack: every button closes them.
#include <fmt/core.h>

#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "store/offers/OfferDialog.h"

namespace gm {
namespace {

// Hours do not roll over into days: 3725 gives "01:02:05" and 90061 gives "25:01:01".
std::string TimeToString(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

class PackPoster : public OfferDialog {
protected:
    void Describe(Fields& f) override {
        OfferDialog::Describe(f);
        // Named through PackPoster because OnBack is protected: a derived class may not form the
        // member pointer through OfferDialog.
        f.Handler("OnOK", this, &PackPoster::OnBack);
        f.Handler("OnBuyIAPPack", this, &PackPoster::OnBack);
    }
};

// Counts down a limit that runs from the player's first start, and does not open once it has passed.
class LimitedPackPoster : public PackPoster {
protected:
    // Called once the countdown ends. By default only the label goes and the poster stays open.
    virtual void Expired() { LBL_LIMIT->SetActive(false); }

private:
    void Describe(Fields& f) override {
        PackPoster::Describe(f);
        f("LBL_LIMIT", LBL_LIMIT);
        f("limitHours", limitHours);
        f("limitKey", limitKey);
    }

    void WalkIn() override {
        // Ends a countdown left from an earlier opening, so that two never write to the label.
        StopAllRoutines();
        LBL_LIMIT->SetActive(Remaining() > 0);
        if (Remaining() <= 0) return Close();
        Start(CRLimitCountdown());
    }

    // Turns negative once the limit has passed: with limitHours at 48 and a start 50 hours ago, it
    // is two hours below zero.
    Ticks Remaining() const {
        return DataManager::I().saveData.starterPackTime + limitHours * TicksPerHour - DateTimeHelper::GetTimeNow();
    }

    Routine CRLimitCountdown() {
        // Starting at 0 lets the first pass in. From 2.5 seconds the label shows 2, 1 and 0; the
        // next pass finds a negative rest, shows 0 again, waits its second and ends the loop.
        for (Ticks remaining = 0; remaining >= 0;) {
            remaining = Remaining();
            // Clamped before the division, so the label never shows a negative time.
            const auto seconds = static_cast<int>(std::max<Ticks>(remaining, 0) / TicksPerSecond);
            LBL_LIMIT->SetText(Localization::Get(limitKey) + TimeToString(seconds));
            co_await Seconds{1};
        }
        co_await NextFrame{};
        Expired();
    }

    Ref<Text> LBL_LIMIT;
    int limitHours = 0;
    std::string limitKey;
};

class BuyStarterPackDialog : public LimitedPackPoster {
    // Unlike Close, this also works beneath another dialog.
    void Expired() override { SetActive(false); }
};

// Keeps the default Expired, so only its label disappears at the end of the limit.
class BuyPoorComboPack1Dialog : public LimitedPackPoster {};
class BuyPoorComboPack2Dialog : public PackPoster {};
class BuyComboPack1Dialog : public PackPoster {};
class BuyComboPack2Dialog : public PackPoster {};
class BuyFighterPackDialog : public PackPoster {};
class NoelPackDialog : public PackPoster {};
class BuyDiamondDialog : public PackPoster {};

GM_COMPONENT(BuyStarterPackDialog);
GM_COMPONENT(BuyPoorComboPack1Dialog);
GM_COMPONENT(BuyPoorComboPack2Dialog);
GM_COMPONENT(BuyComboPack1Dialog);
GM_COMPONENT(BuyComboPack2Dialog);
GM_COMPONENT(BuyFighterPackDialog);
GM_COMPONENT(NoelPackDialog);
GM_COMPONENT(BuyDiamondDialog);

}  // namespace
}  // namespace gm
