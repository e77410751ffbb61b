#pragma once

#include <optional>

#include "core/heroes/CharacterInfo.h"
#include "core/tables/GameEnums.h"
#include "shell/widgets/FragmentBar.h"

namespace gm {

class Node;
struct HeroDataRecord;

// The stats panel of a hero: its present values and the next level's gains, or what a locked hero can reach.
// The screen that holds it calls Describe from its own.
class InforHero {
public:
    void Describe(Fields& f);

    void OnShowInfor(int hero) const;
    static std::optional<CharacterInfo> GetCharacterInfor(int hero);

private:
    void ShowUnlocked(int hero, const CharacterInfo& stats) const;
    void ShowLocked(const HeroDataRecord& record, const CharacterInfo& stats) const;
    void ShowStats(const CharacterInfo& stats, int level, bool withGains) const;
    void ShowRank(const HeroDataRecord& record, std::string_view captionKey, ERank rank, int level) const;

    Ref<Text> txtHp, txtSpeed, txtAttack, txtLevel, txtRank, txtKI;
    Ref<Text> txtHpTitle, txtSpeedTitle, txtAttackTitle, txtKITitle;
    Ref<Image> imgRank;
    // They mark a hero that can still level up.
    std::vector<Ref<Node>> objEffect;
    FragmentBar fragments_;
};

}  // namespace gm
