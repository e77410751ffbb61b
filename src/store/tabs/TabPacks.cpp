/*
 * Fills the store's pack tab and sells from it. Chapter packs form a list of those offered and not
 * yet bought, rebuilt when the tab is enabled and after a chapter purchase, and the arrows move a
 * clamped position through it. The gem and remove-ads packs share one selling path that delivers
 * the contents, stores the purchase and then covers the pack with its block image.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/player/DataManager.h"
#include "core/player/Offers.h"
#include "core/tables/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "shell/audio/AudioManager.h"
#include "store/offers/ChapterPackCard.h"
#include "store/offers/PackContents.h"
#include "store/offers/PriceTag.h"

namespace gm {
namespace {

constexpr const char* Location = "TabPacks";

// Sells, each once, the key pack of every chapter reached, the gem pack and the remove-ads pack.
class TabPacks : public Component {
    void Describe(Fields& f) override {
        f("btnPackKey", btnPackKey);
        f("objSoldOut", objSoldOut);
        f("btnLeft", btnLeft);
        f("btnRight", btnRight);
        f("btnPackGem", btnPackGem);
        f("btnPackRemoveAds", btnPackRemoveAds);
        f("contentsPackGem", contentsPackGem);
        f("contentsPackRemoveAds", contentsPackRemoveAds);
        f("imgBlockPackGem", imgBlockPackGem);
        f("imgBlockPackRemoveAds", imgBlockPackRemoveAds);
        f.Handler("OnBuyPackKey", this, &TabPacks::OnBuyPackKey);
        f.Handler("OnBuyPackGem", this, &TabPacks::OnBuyPackGem);
        f.Handler("OnBuyPackRemoveAds", this, &TabPacks::OnBuyPackRemoveAds);
        f.Handler("OnNextPackChapter", this, &TabPacks::OnNextPackChapter);
        f.Handler("OnPrevPackChapter", this, &TabPacks::OnPrevPackChapter);
    }

    void Enabled() override {
        contentsPackGem->Show(BuyPackDialogParams::OnGetPackGem(Location));
        contentsPackRemoveAds->Show(BuyPackDialogParams::OnGetPackRemoveAds(Location));
        OnSetBlock();
        // The list must be built before ShowAt, which reads its size and entries.
        OnInitChapterPack();
        ShowAt(0);
    }

    void OnInitChapterPack() {
        const bool showsAll = AnalyticsManager::instance().remote.isTest_IAP();
        ListIDPackChapterAvailable.clear();
        for (int chapter = 0; chapter < GameConfig::ChapterCount; ++chapter) {
            // Chapters count from 0 and the current one is included: with MapCurrent at 2, packs
            // 0, 1 and 2 are offered. The remote test flag offers all chapters, but bought ones
            // are still left out.
            const bool offered = showsAll || chapter <= DataManager::MapCurrent();
            if (offered && Offers::ChapterBought(chapter).Get() == 0) ListIDPackChapterAvailable.push_back(chapter);
        }
    }

    // The pack at that position in the list, or the nearest.
    void ShowAt(int position) {
        const int last = static_cast<int>(ListIDPackChapterAvailable.size()) - 1;
        // An empty list gives last = -1 and position_ 0, which hides both arrows and the card and
        // shows the sold-out node. With three packs last is 2, so a request for position 3 stays
        // at 2.
        position_ = std::max(0, std::min(position, last));
        btnLeft->SetActive(position_ > 0);
        btnRight->SetActive(position_ < last);
        btnPackKey->SetActive(last >= 0);
        objSoldOut->SetActive(last < 0);
        if (last < 0) return Log::Debug("Het Pack");
        btnPackKey->Show(ListIDPackChapterAvailable[position_]);
    }

    void OnNextPackChapter() { ShowAt(position_ + 1); }
    void OnPrevPackChapter() { ShowAt(position_ - 1); }

    // The next pack moves into the place of the bought one.
    void OnBuyPackKey() {
        btnPackKey->Buy(Location, [this] {
            // The bought chapter drops out only if its stored value is no longer 0 by now. If it
            // was the last of three, position 2 is clamped to 1.
            OnInitChapterPack();
            ShowAt(position_);
        });
    }

    void OnBuyPackGem() {
        if (Offers::MoneyBought.IsOn()) return AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        Sell(*btnPackGem, BuyPackDialogParams::OnGetPackGem(Location), Offers::MoneyBought);
    }

    void OnBuyPackRemoveAds() {
        if (Offers::RemoveAdsBought.IsOn()) return;
        Sell(*btnPackRemoveAds, BuyPackDialogParams::OnGetPackRemoveAds(Location), Offers::RemoveAdsBought);
    }

    void Sell(const PriceTag& price, const BuyPackDialogParams& pack, const StoredInt& bought) {
        // The pack is captured by copy because the callers pass a temporary, which would be gone
        // if the callback ran later.
        price.Buy([this, pack, bought] {
            DeliverPack(pack);
            bought.Set(1);
            OnSetBlock();
        });
    }

    void OnSetBlock() {
        imgBlockPackGem->SetActive(Offers::MoneyBought.IsOn());
        imgBlockPackRemoveAds->SetActive(Offers::RemoveAdsBought.IsOn());
    }

    Ref<ChapterPackCard> btnPackKey;
    Ref<PriceTag> btnPackGem, btnPackRemoveAds;
    Ref<PackContents> contentsPackGem, contentsPackRemoveAds;
    Ref<Node> objSoldOut, btnLeft, btnRight, imgBlockPackGem, imgBlockPackRemoveAds;
    std::vector<int> ListIDPackChapterAvailable;
    int position_ = 0;
};

GM_COMPONENT(TabPacks);

}  // namespace
}  // namespace gm
