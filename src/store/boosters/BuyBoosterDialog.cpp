/*
 * Sells the booster named in the params, for gems or for a watched video. Both ways end in
 * HandOver, which sets the booster's flag, has the match state store it and closes the dialog.
 * WalkOut then opens the booster dialog again with the route it was handed, whether or not
 * anything was bought.
 */
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/base/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/Shortfall.h"
#include "shell/services/AdsManager.h"
#include "store/boosters/Boosters.h"

namespace gm {
namespace {

constexpr int FirstChapterPrice = 50, PricePerChapter = 10;

// The price goes by the player's current map, not by the selected one: map 0 costs 50 gems, map 3
// costs 80.
int Price() { return FirstChapterPrice + PricePerChapter * DataManager::MapCurrent(); }

// Sells one booster for gems or a video. It takes the booster dialog's place, and gives it back as it closes.
class BuyBoosterDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("boosters", boosters);
        f("txtBoosterName", txtBoosterName);
        f("txtBoosterName2", txtBoosterName2);
        f("txtBoosterDesc", txtBoosterDesc);
        f("txtCostGem", txtCostGem);
        f("imgIcon", imgIcon);
        f.Handler("OnBack", this, &BuyBoosterDialog::OnBack);
        f.Handler("OnGem", this, &BuyBoosterDialog::OnGem);
        f.Handler("OnVideo", this, &BuyBoosterDialog::OnVideo);
    }

    void Setup(const DialogParams* dialogParams) override {
        BaseDialog::Setup(dialogParams);
        txtCostGem->SetNumber(Price());
        const auto* params = dynamic_cast<const BuyBoosterParams*>(dialogParams);
        // Without params of this kind only the price is refreshed; the booster, its texts and the
        // route stay as they were.
        if (!params) return;
        boosterType = params->boosterType;
        returnTo_ = params->returnTo;
        // The list needs an entry for each BoosterType, in the enum's order, or at throws.
        const Look& look = boosters.at(static_cast<size_t>(boosterType));
        imgIcon->SetPicture(look.sprite);
        txtBoosterName->SetText(StringExtensions::ToUpper(Localization::Get(look.title)));
        txtBoosterName2->SetText(Localization::Get(look.effect));
        txtBoosterDesc->SetText(Localization::Get(look.description));
    }

    void WalkOut() override {
        // WalkOut may also run while the program quits, when no further dialog should open.
        if (World::IsQuitting()) return;
        // The exchange empties returnTo_ before the dialog is shown, so a route serves one return
        // and can't turn up in a later one.
        if (const auto record = std::exchange(returnTo_, {})) {
            DialogManager::Show(DialogIndex::BoosterDialog, *record);
        } else {
            DialogManager::Show(DialogIndex::BoosterDialog);
        }
    }

    void OnBack() {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        Close();
    }

    void OnGem() {
        // Lives until the method returns, so the spending and the hand-over both fall within it.
        const PaidAction paid;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        if (TrySpendGems(Price(), Location())) HandOver();
    }

    void OnVideo() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // The answer can come long after this method has returned, so WhileAlive ties the callback
        // to the dialog it uses.
        AdsManager::I().ShowRewardBasedVideo(Location(), WhileAlive(this, [this](bool watched) {
                                                 if (!watched) return;
                                                 DataManager::I().SaveGameData();
                                                 HandOver();
                                             }));
    }

private:
    // A picture and three text keys.
    struct Look {
        Picture sprite;
        std::string title, effect, description;

        void Describe(Fields& f) {
            f("sprite", sprite);
            f("title", title);
            f("effect", effect);
            f("description", description);
        }
    };

    // Gem purchases and videos share this label, which differs by booster.
    std::string Location() const { return "BuyBoosterDialog_" + std::string(NameOf(boosterType)); }

    void HandOver() {
        BoosterFlag(boosterType) = true;
        MatchState::Current().StoreBoosters();
        // A video's answer may arrive when the dialog is no longer shown. The booster is still
        // granted, but there is nothing left to close.
        if (isShow) Close();
    }

    // By BoosterType.
    std::vector<Look> boosters;
    BoosterType boosterType = BoosterType::DMG;
    std::optional<BoosterDialogParams> returnTo_;
    Ref<Text> txtBoosterName, txtBoosterName2, txtBoosterDesc, txtCostGem;
    Ref<Image> imgIcon;
};

GM_COMPONENT(BuyBoosterDialog);

}  // namespace
}  // namespace gm
