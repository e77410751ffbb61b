#pragma once

// What the main menu draws the player's attention to.
namespace gm::MenuNotices {

bool CanOpenChest();
bool CanTakeOnlineGift();
// False as soon as any one of the free gifts has run out for the day.
bool CanTakeEveryFreeGift();
bool CanSpinForFree();
bool CanTakeDailyGift();
// Some hero's unlock or next level is affordable.
bool CanGrowHero();

// The whole seconds until the online gift; 0 when no countdown is to be shown.
int SecondsToOnlineGift();

}  // namespace gm::MenuNotices
