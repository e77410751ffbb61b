/*
 * Draws a fighter's bars from values pushed in by the setters, while Update runs the damage trail
 * by itself. SetHp moves the HP bar at once and restarts the hold timer; when that has run out,
 * Update drains the trail down to the bar. The HP figure is worked out from the bar's fill and the
 * maximum, so SetHp and SetMaxHp may come in either order.
 */
#include "battle/screens/Hub.h"

#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void Hub::Describe(Fields& f) {
    f("IMG_AVATAR", IMG_AVATAR);
    f("IMG_HP", IMG_HP);
    f("IMG_DELAYHP", IMG_DELAYHP);
    f("TXT_KI", TXT_KI);
    f.Optional("IMG_KI", IMG_KI);
    f("imgRank", imgRank);
    f("txtName", txtName);
    f("txtHp", txtHp);
    f("fullFill", fullFill_);
    f("lowFill", lowFill_);
}

void Hub::SetAvatar(int charId, bool isPlayer) {
    const MatchState& match = MatchState::Current();
    if (isPlayer) {
        if (match.player() < 0 || match.player() >= ConfigDataManager::HeroCount()) return;
        const HeroDataRecord& hero = ConfigDataManager::Hero(match.player());
        Introduce(hero.name, hero.getSprite2(), hero.getRank());
    } else if (charId >= 0 && charId < std::ssize(match.spriteChars)) {
        const ConfigFighterRecord& opponent = ConfigDataManager::Fighter(charId);
        Introduce(opponent.name_show, match.spriteChars[charId], opponent.rank);
    }
}

void Hub::SetAvatar(std::string_view picture) { IMG_AVATAR->SetPicture(picture); }

void Hub::Introduce(std::string_view name, std::string_view portrait, ERank rank) {
    SetAvatar(portrait);
    txtName->SetText(StringExtensions::ToUpper(name));
    imgRank->SetPicture(MatchState::Current().spriteRanks.at(static_cast<size_t>(rank)));
}

void Hub::SetMaxHp(float maxHp) {
    maxHp_ = maxHp;
    ShowHpFigure();
}

void Hub::SetHp(float fraction) {
    // Quick hits share one trail: from 0.9 down to 0.7 and, within 0.8 s, on to 0.6, it holds at
    // 0.9 and then drains for one second. A hit after the hold, or a bar that has risen past the
    // trail, starts it afresh from the bar's present fill.
    if (IMG_HP->fillAmount > IMG_DELAYHP->fillAmount || mLastTime < 0) IMG_DELAYHP->fillAmount = IMG_HP->fillAmount;
    mLastTime = DelayTime;
    IMG_HP->fillAmount = fraction;
    IMG_HP->SetPicture(fraction > LowHp ? fullFill_ : lowFill_);
    ShowHpFigure();
}

void Hub::ShowHpFigure() { txtHp->SetNumber(std::lround(IMG_HP->fillAmount * maxHp_)); }

void Hub::SetKi(float ki, float maxKi) {
    TXT_KI->SetNumber(static_cast<int>(ki));
    // The gauge is optional, and a maximum of 0 leaves it empty instead of dividing by zero.
    if (IMG_KI) IMG_KI->fillAmount = maxKi > 0 ? ki / maxKi : 0;
}

void Hub::Update() {
    mLastTime -= Time::Delta();
    if (mLastTime >= 0) return;
    IMG_DELAYHP->fillAmount = std::max(IMG_HP->fillAmount, IMG_DELAYHP->fillAmount - DrainSpeed * Time::Delta());
}

GM_COMPONENT(Hub);

}  // namespace gm
