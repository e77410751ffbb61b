#pragma once

#include "battle/fighters/states/BasicState.h"
#include "core/heroes/CharacterInfo.h"

namespace gm {

// One step of the combo: a lunge and a blow. The blow itself comes from the animation's strike event.
class AtkComboState : public BasicState {
public:
    AtkComboState(BaseCharacter& parent, int comboIndex)
        : BasicState(parent, StateID::AtkComboStateID), _comboIndex(comboIndex) {}

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;
    void ExitState() override;

protected:
    const int _comboIndex;
    const AtkStateData* stateData = nullptr;
    float _runStateTime = 0;
    bool _isHitOP = false, _isHitBlock = false;

private:
    float _atkSpeed = 0;
    Vec2 _atkDirection{0, 0};
};

// The teleport attack: the fighter vanishes, and strikes from a random side of the opponent.
class DashState : public BasicState {
public:
    explicit DashState(BaseCharacter& parent) : BasicState(parent, StateID::DashStateID) {}

    void LoadData() override;
    bool CanEnterState() const override;
    void EnterState() override;
    void ExcuseState() override;
    // Teleports again, and pays again, without leaving the state.
    void ResetDash() { EnterState(); }

protected:
    const DashStateData* stateData = nullptr;
    float _runStateTime = 0;

private:
    void Reappear();

    bool isAtk = false;
};

// The strong attack: a dash, and a heavy blow once the dash has made contact.
class SuperMoveState : public BasicState {
public:
    explicit SuperMoveState(BaseCharacter& parent) : BasicState(parent, StateID::SuperMoveStateID) {}

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;
    void ExitState() override;

protected:
    bool IsOver() const { return _runStateTime > (_isHitOP ? stateData->endAtkTime : stateData->endMoveTime); }

    bool _isHitOP = false;

private:
    const SuperMoveData* stateData = nullptr;
    float _runStateTime = 0, _pushSpeed = 0;
    Vec2 _atkDirection{0, 0};
};

}  // namespace gm
