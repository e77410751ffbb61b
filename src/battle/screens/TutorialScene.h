#pragma once

#include "core/match/Selection.h"
#include "engine/scene/Singleton.h"

namespace gm {

// The gate of one control during the lessons.
struct TutObj {
    // The control's highlight and the words of its lesson, if any.
    Ref<Node> fxObj;
    // The control's input is taken.
    bool active = false;

    void Describe(Fields& f);
};

// Scripts the opening of the very first fight: one lesson for each control, and then a real fight.
class TutorialScene : public SingletonMono<TutorialScene>, public TutorialState {
public:
    TutObj objMoveJoystic, objCharge, objATK, objKi, objZobri, objTeleport, objBlock, objUltra;

    void Describe(Fields& f) override;

    void UnlockUIObj(TutObj& gate);
    void LockUIObj(TutObj& gate);
    // Opens every gate, without its highlight.
    void UnlockAll();

private:
    void Created() override;
    void Disabled() override;

    Routine StartTutorial();
    Routine TeachMoving();
    Routine TeachAttack();
    Routine TeachGuard();
    Routine TeachBlast();
    Routine TeachTeleport();
    Routine TeachCharge();
    Routine TeachGreatMove(bool ultra);
    Routine BeginRealFight();
    void BeginLesson(TutObj& gate, Node& button);

    Ref<Node> objLock, objAlert, objTargetNPC;
    Ref<Node> tfATK, tfKI, tfUltra, tfZobri, tfTele, tfBlock, tfCharge;
    float targetMoveDistance = 0;
};

}  // namespace gm
