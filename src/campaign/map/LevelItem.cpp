/*
 * Shows one level's number and lock, and answers a tap by the state that OnShow last stored.
 * Selection is drawn separately, through OnSelected.
 */
#include "campaign/map/LevelItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"

namespace gm {

void LevelItem::Describe(Fields& f) {
    f("imgSelected", imgSelected);
    f("objUnlocked", objUnlocked);
    f("txtLevel", txtLevel);
    f("btnSelected", btnSelected);
}

void LevelItem::OnShow(int level, bool unlocked) {
    SetActive(true);
    Level = level;
    isUnlocked = unlocked;
    // Levels count from 0 but are shown from 1, so level 0 reads 1.
    txtLevel->SetNumber(level + 1);
    objUnlocked->SetActive(unlocked);
    btnSelected->OnTap.Add(this, &LevelItem::OnPlayLevel);
}

void LevelItem::OnSelected(bool selected) { imgSelected->SetEnabled(selected); }

void LevelItem::OnPlayLevel() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // An unlocked level only adds a second sound here; a locked one falls through to the message.
    if (isUnlocked) return AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams("This level hasn't unlocked!"));
}

GM_COMPONENT(LevelItem);

}  // namespace gm
