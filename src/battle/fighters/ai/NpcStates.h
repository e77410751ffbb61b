#pragma once

#include "battle/fighters/states/DefenceStates.h"
#include "battle/fighters/states/MovementStates.h"

namespace gm {

class AIControl;
class NpcControl;

// A shared state with the AI at hand.
template <class Shared>
class Thinking : public Shared {
public:
    template <class... Args>
    Thinking(BaseCharacter& npc, AIControl& ai, Args... args) : Shared(npc, args...), ai(ai) {}

protected:
    AIControl& ai;
};

class NPCMoveState : public Thinking<MoveState> {
public:
    Vec2 moveDirection{0, 0};

    using Thinking::Thinking;

    void CheckNextState() override;

private:
    Vec2 Steering() const override { return moveDirection; }
};

// A guard that is held for a time.
class NPCBlockState : public Thinking<BlockState> {
public:
    using Thinking::Thinking;

    // Never shortens the guard.
    void SetBlockTime(float seconds) { blockTime = std::max(blockTime, seconds); }

    void ExcuseState() override;
    void CheckNextState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;

private:
    float blockTime = 0;
};

}  // namespace gm
