#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/SeriesSkill.h"
#include "engine/data/Fields.h"

namespace gm {

// Seizes the opponent wherever it stands. Its standing clash report keeps the owner's move from running out.
class UltraLock : public SeriesSkill {
public:
    void Describe(Fields& f) override {
        SeriesSkill::Describe(f);
        f.Optional("grip", grip);
    }

    void StartSkill(BaseCharacter& launcher) override {
        SeriesSkill::StartSkill(launcher);
        FollowOpponent();
    }

private:
    void Update() override {
        if (!IsRunning()) return;
        FollowOpponent();
        Touch(*owner->_oppenent, owner->_oppenent->Position() - owner->GetOpDirection());
        ReportClash();
    }

    void FollowOpponent() {
        if (grip) grip->SetWorldPosition(owner->_oppenent->Position());
    }

    // The part of its look that closes around the opponent.
    Ref<Node> grip;
};

GM_COMPONENT(UltraLock);

}  // namespace gm
