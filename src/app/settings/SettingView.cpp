/*
 * Lets the player change sound, music, vibration and language, with no confirming step: each
 * handler stores the new value at once and redraws its control. Setup draws the controls from the
 * stored values, WalkIn lifts the curtain and starts the balances, and WalkOut stops them. Other
 * buttons lead to the social page and the shop.
 */
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/LanguageSetting.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/screens/ViewManager.h"
#include "shell/widgets/Balances.h"

namespace gm {
namespace {

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

bool checkPackageAppIsPresent(std::string_view packageId) { return Platform::I().Apps().IsInstalled(packageId); }

void GoTo(ViewIndex view) {
    // The view is captured by value because the curtain runs the callback after GoTo may have
    // returned.
    GlobalGUI::I().loadUIView->StartoadView([view] { ViewManager::SwitchView(view); });
}

// One of the three switches. Its toggle is on while the thing is muted.
struct Switch {
    Ref<Toggle> mute;
    Ref<Node> objOn, objOff;

    // The word is put into the field names: "Sound" binds muteSound, objSoundOn and objSoundOff,
    // so it must match them to the letter.
    void Bind(Fields& f, const std::string& what) {
        f("mute" + what, mute);
        f("obj" + what + "On", objOn);
        f("obj" + what + "Off", objOff);
    }

    void Show(bool on) const {
        // The toggle means mute, so it takes the opposite of the setting: sound on leaves it off
        // and shows objOn.
        mute->SetOn(!on);
        objOn->SetActive(on);
        objOff->SetActive(!on);
    }
};

class SettingView : public BaseDialog {
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        sound_.Bind(f, "Sound");
        music_.Bind(f, "Music");
        vibration_.Bind(f, "Vibrate");
        balances.Describe(f);
        f("txtVersion", txtVersion);
        f("txtCountryCurrent", txtCountryCurrent);
        f("imgCountryCurrent", imgCountryCurrent);
        f("spritesFlag", spritesFlag);
        f("bgSelect", bgSelect);
        f("bgSelectCountry", bgSelectCountry);
        f("objTable", objTable);
        f.Handler("OnSoundChange", this, &SettingView::OnSoundChange);
        f.Handler("OnMusicChange", this, &SettingView::OnMusicChange);
        f.Handler("OnVibrateChange", this, &SettingView::OnVibrateChange);
        f.Handler("OnShowTableLang", this, &SettingView::OnShowTableLang);
        f.Handler("OnHideTableLang", this, &SettingView::OnHideTableLang);
        f.Handler("OnSelectLang", this, &SettingView::OnSelectLang);
        f.Handler("OnSocialPage", this, &SettingView::OnSocialPage);
        f.Handler("OnShowIAP", this, &SettingView::OnShowIAP);
        f.Handler("OnCredit", this, &SettingView::OnCredit);
        f.Handler("OnClose", this, &SettingView::OnClose);
    }

    void Setup(const DialogParams* params) override {
        BaseDialog::Setup(params);
        txtVersion->SetText(fmt::format("v.{}", Platform::Version()));
        OnResetBgSelect();
        sound_.Show(DataManager::isSoundOn());
        music_.Show(DataManager::isMusicOn());
        vibration_.Show(DataManager::isVibrateOn());
    }

    void WalkIn() override {
        // Closes the language table on each entry, even if it was open when the dialog was last
        // left.
        OnHideTableLang();
        GlobalGUI::I().loadUIView->EndLoadView();
        // Paired with StopFollowing in WalkOut, under the same owner.
        balances.Follow(*this);
    }

    void WalkOut() override { balances.StopFollowing(*this); }

    // The handlers get the toggle's state, which is the reverse of what is stored. Here the
    // setting changes before the click is played; the music and vibration handlers play it first.
    void OnSoundChange(bool muted) {
        DataManager::SetSoundOn(!muted);
        Click();
        sound_.Show(!muted);
    }

    void OnMusicChange(bool muted) {
        Click();
        DataManager::SetMusicOn(!muted);
        // Besides storing the choice, the handler stops or starts the track itself, so the change
        // is heard while the dialog is still open.
        if (muted) {
            AudioManager::I().StopMusic();
        } else {
            AudioManager::I().PlayMusic(MusicIndex::MENU);
        }
        music_.Show(!muted);
    }

    void OnVibrateChange(bool muted) {
        Click();
        DataManager::SetVibrateOn(!muted);
        vibration_.Show(!muted);
    }

    void OnShowTableLang() { objTable->SetActive(true); }
    void OnHideTableLang() { objTable->SetActive(false); }

    void OnSelectLang(Language language) {
        // Must come first, since OnResetBgSelect reads the language back from the store.
        LanguageSetting::Choose(language);
        OnResetBgSelect();
        OnHideTableLang();
    }

    // Redraws the current language and the table's rows from the stored choice; Setup uses it as
    // well as OnSelectLang.
    void OnResetBgSelect() {
        // The language's number serves as the index, so flags and rows must cover every language
        // that can be stored; at() throws for one that is out of range.
        const auto chosen = static_cast<size_t>(LanguageSetting::Stored());
        imgCountryCurrent->SetPicture(spritesFlag.at(chosen));
        // The name is taken from the chosen row's own label, so it is not kept in a second place.
        txtCountryCurrent->SetText(bgSelect.at(chosen)->node->GetInChildren<Text>()->GetText());
        // The comparison itself is the index, false being 0 and true 1: with language 2 chosen,
        // row 2 gets background 1 and the others get background 0.
        for (size_t row = 0; row < bgSelect.size(); ++row) bgSelect[row]->SetPicture(bgSelectCountry.at(row == chosen));
    }

    void OnSocialPage() {
        Click();
        const Settings& settings = Platform::I().Config();
        const bool hasApp = checkPackageAppIsPresent(settings.Text("social/packageId"));
        // With the app installed the link made for it is opened, otherwise the web page.
        Platform::I().Apps().OpenLink(settings.Text(hasApp ? "social/appLink" : "social/webLink"));
    }

    void OnShowIAP() {
        Click();
        GoTo(ViewIndex::IAPShopView);
    }

    // The credits are not reached from here.
    void OnCredit() {}

    void OnClose() {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        Close();
    }

    Switch sound_, music_, vibration_;
    Balances balances;
    Ref<Text> txtVersion, txtCountryCurrent;
    Ref<Image> imgCountryCurrent;
    // The flags and rows are in the order of Language; the backgrounds are not chosen, then chosen.
    std::vector<Picture> spritesFlag, bgSelectCountry;
    std::vector<Ref<Image>> bgSelect;
    Ref<Node> objTable;
};

GM_COMPONENT(SettingView);

}  // namespace
}  // namespace gm
