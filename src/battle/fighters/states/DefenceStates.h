#pragma once

#include "battle/fighters/states/BasicState.h"
#include "battle/fighters/states/Spawning.h"

namespace gm {

// The guard. It is re-entered by every hit that it takes.
class BlockState : public BasicState {
public:
    explicit BlockState(BaseCharacter& parent) : BasicState(parent, StateID::BlockStateID) {}

    void EnterState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;
};

// The counter stance: a short step forward that invites a blow. It is re-entered by the blow that it catches,
// and answers with its projectiles.
class CounterState : public BasicState {
public:
    explicit CounterState(BaseCharacter& parent) : BasicState(parent, StateID::CounterStateID) {}

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;
    void ExitState() override;

protected:
    bool IsOver() const { return _runStateTime > (counterActive ? stateData->counterTime : stateData->endTime); }

    // A hit has been caught.
    bool counterActive = false;

private:
    void Answer();

    const CounterStateData* stateData = nullptr;
    float _runStateTime = 0, _counterSpeed = 0;
    Vec2 _counterDirection{0, 0};
    TimeTable projectiles_, effects_;
};

}  // namespace gm
