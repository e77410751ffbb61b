#pragma once

namespace gm {

class BaseCharacter;

// The knock-out and the win pose carry NullStateID.
enum class StateID {
    NullStateID,
    IdleStateID,
    MoveStateID,
    BlockStateID,
    ChargeEnergyStateID,
    DashStateID,
    AtkComboStateID,
    SuperMoveStateID,
    NormalMoveStateID,
    CounterStateID,
    UltimateMoveStateID,
    HitNormalStateID,
    HitHardStateID,
    UlTraMoveStateID,
};

// What a running state may be told from outside.
struct ReloadStateParam {
    virtual ~ReloadStateParam() = default;
};

// The fighter's own blow has landed, or was guarded.
struct AtkReloadParam : ReloadStateParam {
    AtkReloadParam(bool isHitOP, bool isHitBlock) : isHitOP(isHitOP), isHitBlock(isHitBlock) {}

    bool isHitOP, isHitBlock;
};

// A launched skill's report: its final hit has landed, it holds against another skill, or it has lost that clash.
struct SuperSkillReloadParam : ReloadStateParam {
    SuperSkillReloadParam(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight)
        : isEndSkill(isEndSkill), isHitSuperSkill(isHitSuperSkill), isLosehitFight(isLosehitFight) {}

    bool isEndSkill, isHitSuperSkill, isLosehitFight;
};

// One thing that a fighter can be doing. The fighter keeps one of each for its whole life.
class BasicState {
public:
    BasicState(BaseCharacter& parent, StateID id) : _parent(parent), _stateID(id) {}
    virtual ~BasicState() = default;

    StateID ID() const { return _stateID; }

    // Takes the tuning of the fighter's current power level.
    virtual void LoadData() {}
    virtual bool CanEnterState() const { return true; }
    virtual void EnterState() {}
    // Every frame: the state's work, and then the decision whether to leave it.
    virtual void ExcuseState() {}
    virtual void CheckNextState() {}
    // Re-enters the running state without leaving it.
    virtual void ReloadState(const ReloadStateParam& /*reloadData*/) {}
    virtual void ExitState() {}

protected:
    BaseCharacter& _parent;

private:
    StateID _stateID;
};

// Where a fighter waits while the battle stages it.
class NullState : public BasicState {
public:
    explicit NullState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}
};

}  // namespace gm
