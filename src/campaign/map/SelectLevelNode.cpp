/*
 * Draws one level's button on a chapter map from the stored progress and turns a tap into a level
 * choice. Show has to run before a tap can count: it reads the unlock flag for the stored
 * difficulty, which Tapped, ShowBoss and the grey tint all go by. GetIDHero stands apart from that
 * and depends on the difficulty alone.
 */
#include "campaign/map/SelectLevelNode.h"

#include "core/match/MatchState.h"
#include "core/player/CampaignProgress.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioManager.h"

namespace gm {
namespace {

Material GreyUnless(bool lit) { return lit ? Material::Normal : Material::Grey; }

size_t EntryForDifficulty() { return MatchState::dif() == 0 ? 0 : 1; }

}  // namespace

void SelectLevelNode::Describe(Fields& f) {
    Button::Describe(f);
    f("levelId", levelId);
    f("charId", charId);
    f("starRenderers", starRenderers);
    f("spriteRenderer", spriteRenderer);
    f("isLevelBoss", isLevelBoss);
    // An ordinary level stops here and leaves its boss fields unset, so ShowBoss must run for boss
    // levels only.
    if (!isLevelBoss) return;
    f("spriteBoss", spriteBoss);
    f("renderBoss", renderBoss);
    f("idHeroes", idHeroes);
    f("spriteHeroes", spriteHeroes);
    f("objReward", objReward);
}

void SelectLevelNode::Show(int mapId) {
    const int dif = MatchState::dif();
    const bool completed = CampaignProgress::GetCompletedLevel(levelId, dif, mapId);
    // Stored before ShowBoss, which picks the boss's frame by it.
    _unlock = CampaignProgress::OnGetUnlockLevel(levelId, dif, mapId) == 1;
    if (isLevelBoss) ShowBoss(completed);
    spriteRenderer->material = GreyUnless(_unlock);
    for (int star = 0; star < std::ssize(starRenderers); ++star) {
        starRenderers[star]->SetActive(completed);
        starRenderers[star]->material = GreyUnless(CampaignProgress::GetStarLevel(levelId, dif, mapId, star) != 0);
    }
}

void SelectLevelNode::ShowBoss(bool completed) {
    objReward->SetActive(!completed);
    spriteRenderer->SetPicture(spriteHeroes.at(EntryForDifficulty()));
    renderBoss->SetPicture(spriteBoss.at(_unlock ? 1 : 0));
}

int SelectLevelNode::GetIDHero() const {
    const size_t entry = EntryForDifficulty();
    // With one entry in idHeroes, hard asks for entry 1, which is past the end, and gets charId.
    return entry < idHeroes.size() ? idHeroes[entry] : charId;
}

void SelectLevelNode::Tapped() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // A locked level still plays the sound, but LevelSelected keeps its value.
    if (!_unlock) return;
    CampaignSelection::LevelSelected = levelId;
    Button::Tapped();
}

GM_COMPONENT(SelectLevelNode);

}  // namespace gm
