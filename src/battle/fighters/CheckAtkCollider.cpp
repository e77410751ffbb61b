#include "battle/fighters/BaseCharacter.h"
#include "engine/data/Fields.h"

namespace gm {

// The reach of a fighter's blows. Its node is active from an animation's strike to that animation's end, and
// finds at most one hit in that time.
class CheckAtkCollider : public Component {
public:
    void Describe(Fields& f) override { f("opMask", opMask); }

private:
    void Created() override {
        parent = node->GetInParent<BaseCharacter>();
        collider = node->Get<BoxCollider>();
    }

    void Enabled() override { isChecked = false; }

    void Update() override {
        if (!isChecked) CheckHit();
    }

    void CheckHit() {
        const Affine place = node->LocalToWorld();
        const auto hit = Physics::CastBox(place.origin, collider->size, AngleOf(place.x), opMask).Nearest();
        if (!hit) return;
        isChecked = true;
        parent->hitOpponent(hit->point);
    }

    Ref<BaseCharacter> parent;
    Ref<BoxCollider> collider;
    LayerMask opMask;
    bool isChecked = false;
};

GM_COMPONENT(CheckAtkCollider);

}  // namespace gm
