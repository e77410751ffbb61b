// Short cuts to any screen, dialog or popup.
#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "playtest/Game.h"
#include "playtest/Layers.h"
#include "playtest/Registry.h"
#include "playtest/Sample.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/UI2DManager.h"

namespace gm::playtest {
namespace {

// Enough for the boot chain to load the tables and the player's record.
constexpr double BootSeconds = 0.2;
constexpr double PatienceSeconds = 10;

// Closing one dialog may open another.
void CloseDialogs() {
    for (int left = 20; left > 0 && DialogManager::IsAnyShown(); --left) DialogManager::Hide();
}

void Show(Arguments& arguments, Json&) {
    const std::string name = arguments.Word("a screen, dialog or popup");
    const auto sample = Sample::All().find(name);
    if (sample == Sample::All().end()) Fail("there is no {} to show", name);
    ClearTheScreen();
    if (sample->second->where == Sample::Where::Fight) {
        Execute("fight 0 0 0 0");
        Execute("until fighting");
    }
    sample->second->open();
    if (!Game::I().RunUntil(IsSettled, PatienceSeconds)) Fail("{} never took input", name);
}

void List(Arguments&, Json& answer) {
    for (const auto& [name, sample] : Sample::All()) answer["names"].push_back(name);
}

const Command commands[] = {{"show", Show}, {"list", List, Command::When::Always}};
const Sample blank("EmptyView", OpenView<ViewIndex::EmptyView>);

}  // namespace

void ClearTheScreen() {
    if (Scenes::Current() == SceneIndex::BootScene) Game::I().Run(BootSeconds);
    Game::I().RunUntil(IsSettled, PatienceSeconds);
    CloseDialogs();
    // What opens over the screens and is made for each opening: the gift calendar, and popups that no code opens.
    for (Panel* panel : ViewManager::I().node->AllInChildren<Panel>())
        if (!dynamic_cast<ResultPopup*>(panel) && panel->node->Parent() == ViewManager::I().node)
            panel->node->Destroy();
    ViewManager::I().OnResetPopup();
    Time::SetScale(1);
    GameManager::I().ClearToMenu(ViewIndex::EmptyView);
    Scenes::LoadNow(SceneIndex::MainScene);
    Game::I().RunUntil(IsSettled, PatienceSeconds);
    CloseDialogs();
    // The blank screen does not lift a curtain that was closed on the way to it.
    if (GlobalGUI::I().IsAnyCurtainUp()) GlobalGUI::I().loadUIView->EndLoadView();
    Game::I().RunUntil(IsSettled, PatienceSeconds);
    // Nor does it change the backdrop: the last screen's could still be in the middle of a scene of its own.
    UI2DManager::I().ShowUI(UI2DManager::UI2D::MENU);
    GameManager::I().ClearToMenu(ViewIndex::MenuView);
}

std::map<std::string_view, const Sample*>& Sample::All() {
    static std::map<std::string_view, const Sample*> all;
    return all;
}

}  // namespace gm::playtest
