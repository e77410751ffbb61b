#pragma once

#include <array>
#include <span>
#include <string>

#include "core/player/TournamentData.h"
#include "engine/scene/Component.h"

namespace gm {

class Image;

// One entrant's place in the bracket: a portrait on its background, and the line that a winner follows.
class TounamentNode : public Component {
public:
    ETounamentRound eround = ETounamentRound::Round_1_16;

    void Describe(Fields& f) override;

    // The player's slot shows their hero in every stage that is drawn.
    void OnShowUnlocked(const std::string& playerAvatar, const TournamentNodeData& slot);
    // Each stage has a picture of its own while it is out of reach.
    void OnShowLocked(std::span<const std::string> lockedPictures);
    // Rings the fighter whom the player meets next.
    void ShowRival(bool on);

private:
    void ShowLine(bool on);

    Ref<Image> imgBg, imgIcon;
    Ref<Node> imgLine, objRival;
    // An empty slot, and a filled one.
    std::array<std::string, 2> spriteBgs;
};

// The slot widgets of one stage, in slot order.
struct TounamentRoundUI {
    std::vector<Ref<TounamentNode>> nodes;

    void Describe(Fields& f);
};

}  // namespace gm
