#pragma once

#include <string_view>
#include <vector>

#include "shell/dialogs/DialogParams.h"

namespace gm {

// Where the analytics find what the card reveals hand over, whoever stored it: a chest's cards, a hero card's
// fragments.
inline constexpr std::string_view CardsLocation = "PopupShowReward";

// One card of a chest. The constructors make fragment cards; those without a hero draw one.
struct CardData {
    enum class ItemType { COIN, GEM, HERO, EPIC_KEY, COMMON_KEY, STONE };

    int ID = 0;  // The hero, or the stone's level.
    int value = 0;
    ItemType itemType = ItemType::HERO;

    CardData();
    explicit CardData(int fragments);
    CardData(int id, int amount, ItemType kind = ItemType::HERO) : ID(id), value(amount), itemType(kind) {}

    void OnSetStone(int level, int amount) { *this = {level, amount, ItemType::STONE}; }
    void OnSetCoinValue(int amount) { *this = {ID, amount, ItemType::COIN}; }
    void OnSetGemValue(int amount) { *this = {ID, amount, ItemType::GEM}; }
    void OnSetCommonKeyValue(int amount) { *this = {ID, amount, ItemType::COMMON_KEY}; }
    void OnSetEpicKeyValue(int amount) { *this = {ID, amount, ItemType::EPIC_KEY}; }
};

// The cards of a reveal, in the order shown. Each builder replaces them.
struct RewardParams : DialogParams {
    std::vector<CardData> listData;
    // Booked already, when they were paid for: the cards only show them, and the top bar counts their coins and gems
    // as they turn.
    bool booked = false;

    // A common chest, an epic one, ten epic ones, and the reward for a full star bar.
    void OnGecCommonData();
    void OnGetEpicData();
    void OnGetEpicDatax10();
    void OnGetEpicData2();
};

}  // namespace gm
