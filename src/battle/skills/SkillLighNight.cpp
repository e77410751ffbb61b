#include "battle/skills/SeriesSkill.h"
#include "engine/data/Fields.h"
#include "engine/render/LightningBolt.h"

namespace gm {

// A bolt of fixed length. Its timed hits show the sparks of its owner's ki blast.
class SkillLighNight : public SpanningSkill {
public:
    void Describe(Fields& f) override {
        SpanningSkill::Describe(f);
        f("lightningBoltPath", lightningBoltPath);
    }

    void StartSkill(BaseCharacter& launcher) override {
        SpanningSkill::StartSkill(launcher);
        fxHit = OwnerHit(HitDataIndexName::NORMAL_MOVE);
        lightningBoltPath->SetEnabled(true);
    }

private:
    void Update() override {
        if (IsRunning()) TestContact();
    }

    void Disabled() override {
        if (lightningBoltPath) lightningBoltPath->SetEnabled(false);
    }

    Ref<LightningBolt> lightningBoltPath;
};

GM_COMPONENT(SkillLighNight);

}  // namespace gm
