/*
 * Works out which screen, panel or dialog lies on top, and offers that to scripts as state fields
 * and as a condition for `until`. Top compares the uppermost open panel with the current dialog,
 * and falls back to the current screen when neither is there. A screen registered through
 * ShowUnlisted takes the place of the screen manager's own until a frame hook sees a switch begin
 * and destroys it.
 */
#include "playtest/Layers.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "playtest/Registry.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/ViewManager.h"

namespace gm::playtest {
namespace {

// A Ref, so once the view's node is destroyed this reads as empty and CurrentView goes back to the
// screen manager.
Ref<View> unlisted;

const View* CurrentView() {
    if (unlisted) return unlisted.Get();
    return ViewManager::Existing() ? ViewManager::I().CurrentView() : nullptr;
}

// The screen manager leaves its own screen as usual, and the stand-in goes with it.
void DropUnlisted() {
    if (unlisted && ViewManager::Existing() && ViewManager::I().IsSwitching()) unlisted->node->Destroy();
}

const FrameHook unlistedHook(DropUnlisted);

const Panel* TopPanel() {
    const Panel* top = nullptr;
    for (const Canvas* canvas : Canvas::All())
        for (const Panel* panel : canvas->node->AllInChildren<Panel>())
            if (panel->IsOpen() && panel->node->GetInParent<Canvas>() == canvas) top = panel;
    return top;
}

// Needs a layer that sits inside a canvas, as there is no check for a missing one.
int OrderOf(const Component& layer) { return layer.node->GetInParent<Canvas>()->node->order; }

Json NameOrNull(const Component* layer) { return layer ? Json(ClassOf(layer)) : Json(); }

Json Dialogs() {
    Json names = Json::array();
    if (const DialogManager* manager = DialogManager::Existing())
        for (const Ref<BaseDialog> dialog : manager->Stack()) names.push_back(ClassOf(dialog.Get()));
    return names;
}

Json Overlay() {
    for (const TutorialView1* overlay : World::Root().AllInChildren<TutorialView1>())
        if (overlay->IsLive() && overlay->isTutorialRunning) return overlay->viewname;
    return {};
}

const StateField fields[] = {{"view", [] { return NameOrNull(CurrentView()); }},
                             {"top", [] { return NameOrNull(Top()); }},
                             {"dialogs", Dialogs},
                             {"overlay", Overlay}};
// While a curtain is up or a switch is under way, no name matches, so `until` does not end on a
// screen that is still coming or going.
const Condition onTop([](std::string_view name) { return IsSettled() && ClassOf(Top()) == name; });

}  // namespace

const Component* Top() {
    const Component* panel = TopPanel();
    if (DialogManager::Existing() && DialogManager::IsAnyShown()) {
        const Component* dialog = DialogManager::CurrentDialog();
        // On equal order the dialog wins: a panel at 5 does not hide a dialog at 5, but one at 6
        // does.
        return panel && OrderOf(*panel) > OrderOf(*dialog) ? panel : dialog;
    }
    return panel ? panel : CurrentView();
}

std::string ClassOf(const Component* layer) { return layer ? TypeName(typeid(*layer)) : ""; }

void ShowUnlisted(View& view) { unlisted = &view; }

bool IsSettled() {
    // Before the global interface exists nothing counts as settled. That test comes first, so the
    // singletons after it are not asked for too early.
    return GlobalGUI::Existing() && !GlobalGUI::I().IsAnyCurtainUp() && !ViewManager::I().IsSwitching();
}

}  // namespace gm::playtest
