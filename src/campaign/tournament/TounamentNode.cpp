/*
 * Draws one bracket slot in one of two ways: OnShowUnlocked shows the entrant and the winner's
 * line, while OnShowLocked shows the stage's own picture and hides both. Each sets the background,
 * icon and line in full, so a slot can be redrawn in either state in any order.
 */
#include "campaign/tournament/TounamentNode.h"

#include "core/match/MatchState.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace gm {

void TounamentNode::Describe(Fields& f) {
    f("eround", eround);
    f("imgBg", imgBg);
    f("imgIcon", imgIcon);
    f.Optional("imgLine", imgLine);
    f.Optional("objRival", objRival);
    std::vector<std::string> backgrounds;
    f("spriteBgs", backgrounds);
    // Read into a list first, so the count can be checked: two pictures are copied, none leaves
    // the slot as it is, and one or three fail.
    if (backgrounds.size() == spriteBgs.size()) {
        std::ranges::copy(backgrounds, spriteBgs.begin());
    } else if (!backgrounds.empty()) {
        f.Fail("spriteBgs takes two pictures: an empty slot's and a filled one's");
    }
}

// The player's slot of every stage shows the player, also in a stage that a lost bracket never reached.
void TounamentNode::OnShowUnlocked(const std::string& playerAvatar, const TournamentNodeData& slot) {
    // The player's slot counts as filled even when its CharId is Empty.
    const bool filled = slot.isUser || slot.CharId != TournamentNodeData::Empty;
    imgBg->SetPicture(spriteBgs[filled ? 1 : 0]);
    imgIcon->SetActive(filled);
    if (slot.isUser) {
        imgIcon->SetPicture(playerAvatar);
    } else if (filled) {
        imgIcon->SetPicture(MatchState::Current().spriteChars.at(slot.CharId));
    }
    ShowLine(slot.isWin);
}

void TounamentNode::OnShowLocked(std::span<const std::string> lockedPictures) {
    imgIcon->SetActive(false);
    // The stage number picks the picture, so the list needs an entry for each eround in use.
    imgBg->SetPicture(lockedPictures[static_cast<size_t>(eround)]);
    ShowLine(false);
}

void TounamentNode::ShowRival(bool on) {
    if (objRival) objRival->SetActive(on);
}

void TounamentNode::ShowLine(bool on) {
    if (imgLine) imgLine->SetActive(on);
}

void TounamentRoundUI::Describe(Fields& f) { f("nodes", nodes); }

GM_COMPONENT(TounamentNode);

}  // namespace gm
