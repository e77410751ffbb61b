#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/services/Platform.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/screens/Panel.h"

// What the player sees in place of an ad and of the app store's payment sheet.
namespace gm {
namespace {

Sandboxes& Sandbox() { return Platform::I().Sandbox(); }

// It stands for another app in front of the game, so the game is frozen while it is open.
class SandboxPanel : public Panel {
public:
    void Describe(Fields& f) override { f.Handler("OnClose", this, &SandboxPanel::OnClose); }

    void Open() {
        if (node->IsActive()) return;
        timeScale_ = Time::Scale();
        Time::SetScale(0);
        SetActive(true);
    }

    void OnClose() { Finish(false); }

protected:
    void Finish(bool completed) {
        SetActive(false);
        Time::SetScale(timeScale_);
        Report(completed);
    }

private:
    virtual void Report(bool completed) = 0;

    float timeScale_ = 1;
};

class SandboxAdPanel : public SandboxPanel {
    void Describe(Fields& f) override {
        SandboxPanel::Describe(f);
        f("seconds", seconds_);
        f("txtTitle", txtTitle);
        f("txtHint", txtHint);
        f("txtSeconds", txtSeconds);
        f("imgTime", imgTime);
    }

    void Enabled() override {
        const std::string key =
            Sandbox().ads.Pending() == SandboxAds::Ad::Video ? "Sandbox.Video" : "Sandbox.Interstitial";
        txtTitle->SetKey(key);
        txtHint->SetKey(key + "Hint");
        Start(Play());
    }

    Routine Play() {
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the time gone by, which need not add up exactly
        for (float shown = 0; shown < seconds_; shown += Time::UnscaledDelta()) {
            imgTime->fillAmount = shown / seconds_;
            txtSeconds->SetNumber(static_cast<int>(std::ceil(seconds_ - shown)));
            co_await NextFrame{};
        }
        Finish(true);
    }

    void Report(bool completed) override { Sandbox().ads.Finish(completed); }

    float seconds_ = 3;
    Ref<Text> txtTitle, txtHint, txtSeconds;
    Ref<Image> imgTime;
};

class SandboxPurchaseSheet : public SandboxPanel {
    void Describe(Fields& f) override {
        SandboxPanel::Describe(f);
        f("txtProduct", txtProduct);
        f("txtPrice", txtPrice);
        f.Handler("OnBuy", this, &SandboxPurchaseSheet::OnBuy);
    }

    void Enabled() override {
        const Product& product = Sandbox().store.Pending().value();
        txtProduct->SetText(product.id);
        txtPrice->SetText(product.priceText);
    }

    void OnBuy() { Finish(true); }
    void Report(bool completed) override { Sandbox().store.Finish(completed); }

    Ref<Text> txtProduct, txtPrice;
};

// Opens a panel whenever a sandbox waits for the player's answer.
class SandboxPanels : public Component {
    void Describe(Fields& f) override {
        f("adPanel", adPanel);
        f("purchaseSheet", purchaseSheet);
    }

    // This comes before any screen's update, so the screen beneath never sees a back key meant for a panel.
    void Update() override {
        for (const Ref<SandboxPanel> panel : {adPanel, purchaseSheet})
            if (panel->IsOpen() && Input::TakeKeyPress(Input::BackKey)) panel->OnClose();
    }

    void LateUpdate() override {
        const SandboxAds& ads = Sandbox().ads;
        const SandboxStore& store = Sandbox().store;
        if (ads.policy == SandboxAds::Policy::Ask && ads.Pending() != SandboxAds::Ad::None) adPanel->Open();
        if (store.policy == SandboxStore::Policy::Ask && store.Pending()) purchaseSheet->Open();
    }

    Ref<SandboxPanel> adPanel, purchaseSheet;
};

GM_COMPONENT(SandboxAdPanel);
GM_COMPONENT(SandboxPurchaseSheet);
GM_COMPONENT(SandboxPanels);

}  // namespace
}  // namespace gm
