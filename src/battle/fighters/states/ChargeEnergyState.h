#pragma once

#include "battle/fighters/states/BasicState.h"

namespace gm {

// Gathers KI. A fighter that enters with full KI transforms instead, if it has a further power level.
class ChargeEnergyState : public BasicState {
public:
    explicit ChargeEnergyState(BaseCharacter& parent) : BasicState(parent, StateID::ChargeEnergyStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    virtual bool MayGainKi() const { return true; }
    virtual void OnFilled() {}
    // The wind-up, or the transformation, has yet to run its course.
    bool IsWaiting() const { return !isMaxKi && waitTime >= 0; }

    // There is nothing more to gain.
    bool isMaxKi = false;

private:
    void Transform();
    void StartFlow();
    void Flow();

    bool isActiveCharge = false;
    float waitTime = 0;
};

}  // namespace gm
