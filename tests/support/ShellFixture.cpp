/*
 * Adds the interface's managers to a booted core and loads the main scene, again after each
 * restart, since a restart brings back only the core.
 */
#include "support/ShellFixture.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"

namespace gm {

ShellFixture::ShellFixture() { BootShell(); }

void ShellFixture::RestartGame() {
    Restart();
    BootShell();
}

void ShellFixture::RestartGameAfterKill() {
    RestartAfterKill();
    BootShell();
}

void ShellFixture::BootShell() {
    Template::Find("scenes/parts/Shell").Instantiate();
    GameManager::I().Init();
    // Set before the main scene loads, so that it opens on the blank screen.
    GameManager::I().defaultViewIndex = ViewIndex::EmptyView;
    Scenes::LoadNow(SceneIndex::MainScene);
    RunFrames(2);
}

void ShellFixture::RunFrames(int count) { Run(count * Time::FrameSeconds); }

}  // namespace gm
