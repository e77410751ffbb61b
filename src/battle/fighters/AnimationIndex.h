/*
 * Names the clips the fighters' code asks for by purpose, so that one clip can serve several
 * purposes: winning, the intro and showing up share one, and so do dying and falling. The numbers
 * in a constant and in its clip need not agree. FighterAnimator compares clips by their text, so
 * two constants with the same text count as the same animation there.
 */
#pragma once

#include <string_view>

// The fighter rig's animations, by what they are for.
namespace gm::AnimationIndex {

inline constexpr std::string_view WIN = "Tranform_2_2", INTRO = WIN, PREPARE = WIN, SHOW_UP = WIN;
// PlayAny loops a clip whose name contains "idle", so this text also makes the stance repeat.
inline constexpr std::string_view IDLE = "idle_3_1";
inline constexpr std::string_view BLOCK = "Block", COUNTER = "Push", COUNTER_PREPARE = "Counter_prepare";
inline constexpr std::string_view CHARGE = "buff_power_2_1_2", TRANSFORM = "Tranform_1_1";
inline constexpr std::string_view MOVE_UP = "Move_Up", MOVE_DOWN = "Move_Down";
inline constexpr std::string_view MOVE_FORWARD = "Move_Forward", MOVE_BACK = "Move_Back";
inline constexpr std::string_view JUMP_UP = "Jump_Up_1_1", JUMP_DOWN = "Jump_Down_1_1";
inline constexpr std::string_view ATK_COMBO_0 = "Atk_Combo_0", ATK_COMBO_1 = "Atk_Combo_7";
inline constexpr std::string_view ATK_COMBO_2 = "Atk_Combo_2", ATK_COMBO_3 = "Atk_Combo_3";
inline constexpr std::string_view SUPER_ATK = "Atk_Strong_1", SUPER_ATK_DASH = "Atk_Strong_Dash";
inline constexpr std::string_view NORMAL_SKILL_0 = "Normal_Skill_0", NORMAL_SKILL_1 = "Normal_Skill_1";
inline constexpr std::string_view ULTIMATE_SKILL = "Skill_Ultimate_1";
// Since HIT_HARD equals HIT_NORMAL_1, Play does not restart the clip when one follows the other.
inline constexpr std::string_view HIT_NORMAL_0 = "Hit_Normal_0", HIT_NORMAL_1 = "Hit_Normal_1", HIT_HARD = HIT_NORMAL_1;
inline constexpr std::string_view DEAD = "Hit_die", FALL = DEAD;
inline constexpr std::string_view TELEPORT = "Teleport";
inline constexpr std::string_view TELEPORT_ATK_UP = "Atk_Combo_1", TELEPORT_ATK_FORWARD = TELEPORT_ATK_UP;
inline constexpr std::string_view TELEPORT_ATK_DOWN = "Atk_Combo_4", TELEPORT_ATK_BACK = "Atk_Combo_5";

}  // namespace gm::AnimationIndex
