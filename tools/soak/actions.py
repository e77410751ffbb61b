"""Every paid action of the game, as play-test commands: getting there, then "---", then the action itself, played
until what it hands over is stored and shown. Gifts and videos count: they move counters and flags with their goods.
A first line that starts with "--" gives the play-test tool's options. An action made of paid parts, each whole on
its own, has a further "---" between them.
"""

import re

RICH = '{"krell":90000,"diamond":9000,"commonkey":2,"epickey":2,"freeRevival":2,"stone_0":9,"stone_6":2}'

POOR_IN_KEYS = '{"krell":90000,"diamond":9000}'

# Every mission of the day done and claimed, which lets a video bring a fresh set.
MISSIONS_DONE = '{"krell":90000,"diamond":9000,"dailyTask":{%s}}' % ",".join(
    f'"{mission}":{{"number":9,"isClaimed":true}}' for mission in (0, 1, 3, 5, 6, 7, 9, 10, 11, 12))


# A player past the tutorial and the day's gift, at the main menu, holding what the record says.
def menu(record=RICH, *settings):
    lines = ["set qwix.first 1", "set MenuView 2", "set ShopView 2", "set isCollectDailyGift 1",
             f"set SAVE_GAME_DATA {record}", *settings, "start", "until MenuView"]
    return "".join(line + "\n" for line in lines)


def steps(*lines):
    return "".join(line + "\n" for line in lines)


STORE = steps("tap OnShowIAP", "until PopupIAP")
CHESTS = steps("tap btnChests", "until PopupIAP")
GEMS = steps("tap OnShowGemPacks", "until PopupIAP")
COINS = steps("tap OnShowCoinPacks", "until PopupIAP")
PACKS = steps("tap OnShowPacks", "until PopupIAP")
SHOP = steps("tap OnShop", "until ShopView")
CONVERT = steps("tap OnConvert", "until PopupConvert")
CASINO = steps("tap OnCasino", "until CasinoView")
REVEAL = steps("until PopupShowReward", "wait 2")
CLAIM = steps("until BuyKrellDialog 8", "wait 3")
PACK = steps("until BuyPackDialog", "wait 3")
# A story fight that the player loses, to the revive offer.
def defeat(record):
    return steps("set qwix.first 1", "set revive.tut 1", f"set SAVE_GAME_DATA {record}", "fight 0 39 9 13",
                 "until PopupRevive 120")

# A story fight that the bot wins, to its knock-out: the fight's mission and the win popup come some seconds later, in
# one frame. Its stars fill the bar and open the chest.
VICTORY = steps("set qwix.first 1", "set campaign.starreward 13", "fight 0 0 0 0", "until fighting", "bot on",
                "await /fight/opponent/hp < 1")

# A bracket won by a late hero, each round with its three boosters for videos, to the prize it owes.
BRACKET = steps("--seed 4", "set MenuView 2", "set isCollectDailyGift 1", "set campaign.target.level 4",
                "set aurel.unlock 1", "set aurel.level 19", "set player.current 9", "set firt.tournament 1",
                'set SAVE_GAME_DATA {"diamond":0}', "start", "wait 2", "show MenuView", "until MenuView",
                "tap OnStartTournament", "until TounamentView")
# A round to its knock-out, and on to the bracket that shows it won.
ROUND_FOUGHT = steps("tap OnPlay", "until BoosterDialog", *["tap AdsBoost", "until BuyBoosterDialog", "tap OnVideo",
                                                            "until BoosterDialog 10"] * 3,
                     "tap OnNext", "until fighting 60", "bot on", "await /fight/opponent/hp < 1")
ROUND_SHOWN = steps("until TounamentView 240", "wait 1")
CHAMPION = BRACKET + (ROUND_FOUGHT + ROUND_SHOWN) * 4 + steps("wait 1.5")

# A first clear of a boss level, to its lucky cards.
LUCKY = steps("set qwix.first 1", "set cinder.level 20", "fight 0 3 0 4", "bot on", "until PopupLuckyCard 240",
              "bot off", "wait 1")

# A bracket's first fight that the player loses, to the revive offer.
BRACKET_DEFEAT = steps("set MenuView 2", "set isCollectDailyGift 1", "set campaign.target.level 4",
                       "set firt.tournament 1", "set revive.tut 1", 'set SAVE_GAME_DATA {"diamond":900}', "start",
                       "wait 2", "show MenuView", "until MenuView", "tap OnStartTournament", "until TounamentView",
                       "tap OnPlay", "until BoosterDialog", "tap OnNext", "until fighting 60", "until PopupRevive 180")

ACTIONS = {
    # A result is shown as it is stored: the round won on the bracket, and the fourth with the prize that it owes.
    "tournament round": BRACKET + ROUND_FOUGHT + "---\n" + ROUND_SHOWN,
    "tournament's fourth win": BRACKET + (ROUND_FOUGHT + ROUND_SHOWN) * 3 + ROUND_FOUGHT + "---\n" + ROUND_SHOWN
    + steps("wait 1.5"),
    # A boss's first clear, from its knock-out through the lucky cards to the win they come before. The win may be
    # stored as the cards are dealt, and then a player who leaves before picking one keeps it.
    "boss win with its lucky card": "--seed 2\n" + steps("set qwix.first 1", "set cinder.level 20", "fight 0 3 0 4",
                                                         "bot on", "await /fight/opponent/hp < 1") + "---\n"
    + steps("until PopupLuckyCard 240", "bot off", "wait 1") + "---\n"
    + steps("tap btnFree 0", "until BuyKrellDialog", "wait 3", "tap OnClaim", "wait 2", "tap OnClose", "until PopupWin 20",
            "wait 1"),
    "common chest for gems": menu(POOR_IN_KEYS) + CHESTS
    + steps("tap btnCommonFree", "until PopupShowReward", "back", "until PopupIAP") + "---\n" + steps("tap btnCommonGem") + REVEAL,
    "common chest for a key": menu() + CHESTS + "---\n" + steps("tap OnOpenKey 0") + REVEAL,
    "common chest for a video": menu() + CHESTS + "---\n" + steps("tap btnCommonFree") + REVEAL,
    "epic chest for a key": menu('{"diamond":9000,"epickey":2}') + CHESTS + "---\n" + steps("tap OnOpenKey") + REVEAL,
    "epic chest for gems": menu(POOR_IN_KEYS) + CHESTS + "---\n" + steps("tap OnOpenGem") + REVEAL,
    "ten epic chests": menu() + CHESTS + "---\n" + steps("tap btnTenEpic") + REVEAL,
    "epic chest for free": menu() + steps("away 700000", "wait 1") + CHESTS + "---\n" + steps("tap objFree") + REVEAL,
    "chest's extra card for a video": menu() + CHESTS + steps("tap OnOpenKey 0") + REVEAL
    + steps("tap btnNextCard", "wait 2", "tap btnNextCard", "wait 3") + "---\n" + steps("tap btnVideoAds", "wait 3"),
    "gem pack": menu() + GEMS + "---\n" + steps("tap btnGemPack1") + CLAIM,
    "gem pack, doubled": menu() + GEMS + "---\n" + steps("tap btnGemPack2") + CLAIM,
    "biggest gem pack": menu() + GEMS + "---\n" + steps("tap btnGemPack5") + CLAIM,
    "gems for a video": menu() + GEMS + "---\n" + steps("tap OnFreeGemVideo") + CLAIM,
    "coins for gems": menu() + COINS + "---\n" + steps("tap OnBuyCoin 2") + CLAIM,
    "coins for a video": menu() + COINS + "---\n" + steps("tap OnFreeCoinVideo") + CLAIM,
    "chapter key pack": menu() + PACKS + "---\n" + steps("tap OnBuyPackKey") + PACK,
    "treasure pack": menu() + PACKS + "---\n" + steps("tap OnBuyPackGem") + PACK,
    "no-ads pack": menu() + PACKS + "---\n" + steps("tap OnBuyPackRemoveAds") + PACK,
    "starter pack": menu() + steps("tap OnShowStarterPack", "until PopupCombo") + "---\n" + steps("tap btnBuy") + PACK,
    "hero combo pack": menu() + steps("tap OnShowSaleHero", "until PopupCombo") + "---\n"
    + steps("tap btnBuy", "until PopupUnlock", "wait 3"),
    "gem and coin pack": menu() + steps("show PopupPackMoney", "until PopupPackMoney") + "---\n"
    + steps("tap btnPackGem") + PACK,
    "hero sale": menu() + steps("show PopupHeroSale", "until PopupHeroSale") + "---\n"
    + steps("tap OnBuy", "until PopupUnlock", "wait 3"),
    "hero card sale": menu() + steps("show PopupCardHeroSale", "until PopupCardHeroSale") + "---\n"
    + steps("tap OnBuy", "until PopupUnlock", "wait 3"),
    "chapter pack sale": menu() + steps("show PopupPackChap1", "until PopupPackChap1") + "---\n"
    + steps("tap OnBuy") + PACK,
    "no-ads sale": menu() + steps("show PopupRemoveAds", "until PopupRemoveAds") + "---\n"
    + steps("tap OnBuyPackRemoveAds") + PACK,
    "hero level-up": menu(RICH, "set hero_0 5") + SHOP + "---\n" + steps("tap OnUpgradeHero", "wait 2"),
    "hero rank-up": menu('{"krell":400,"diamond":350,"stone_0":3}', "set hero_0 1") + SHOP
    + steps("tap OnUpgradeHero", "wait 1.4", "tap OnRankup", "until PopupRankup") + "---\n"
    + steps("tap OnRankup", "wait 2.5"),
    "hero unlock for gems": menu() + SHOP + steps("tap Jump 1") + "---\n" + steps("tap OnUnlockWithGems", "wait 2.5"),
    "hero unlock for fragments": menu(RICH, "set hero_1 40", "set campaign.target.map 5") + SHOP + steps("tap Jump 1") + "---\n"
    + steps("tap OnUnlockWithFragments", "wait 2.5"),
    "fragment conversion for coins": menu(RICH, "set hero_2 10") + CONVERT + steps("tap OnSelectCard 2") + "---\n"
    + steps("tap OnConvertGold", "until PopupShowCardHero", "wait 4"),
    "fragment conversion for a video": menu(RICH, "set hero_2 10") + CONVERT + steps("tap OnSelectCard 2") + "---\n"
    + steps("tap OnConvertVideo", "until PopupShowCardHero", "wait 4"),
    "stone merge": menu() + CONVERT + steps("tap toggles 1", "tap itemStones 0") + "---\n" + steps("tap OnMerge")
    + CLAIM,
    "stone split": menu() + CONVERT + steps("tap toggles 2", "tap itemStones 6") + "---\n" + steps("tap OnSplit")
    + CLAIM,
    "casino spin": menu() + CASINO + "---\n" + steps("tap FreeSpin") + CLAIM,
    "casino ten cards": menu() + CASINO + "---\n" + steps("tap SpinByGem") + REVEAL,
    "casino video spin": menu() + CASINO + "---\n" + steps("tap AdsSpin") + CLAIM,
    "casino spin's prize doubled for a video": menu() + CASINO + steps("tap FreeSpin") + CLAIM + "---\n"
    + steps("tap OnX2Rward", "wait 5"),
    # Stones, unlike coins and gems, are granted by the card and saved apart.
    "casino spin's stones doubled for a video": "--seed 14\n" + menu() + CASINO + steps("tap FreeSpin") + CLAIM
    + "---\n" + steps("tap OnX2Rward", "wait 5"),
    "energy for gems": menu() + steps("show PopupLife", "until PopupLife") + "---\n" + steps("tap OnGem", "wait 1"),
    "energy for a video": menu() + steps("show PopupLife", "until PopupLife") + "---\n" + steps("tap OnFree", "wait 4"),
    # Up to the spend: the fight that the energy buys stores its own start, and no kill keeps a fight.
    "energy for a story fight": menu() + steps("set SelectMapView 1", "tap OnStartGame", "until SelectMapView",
                                             "tap SelectMap", "until SelectLevelView", "tap OnSelectLevel",
                                             "until BoosterDialog") + "---\n"
    + steps("tap OnNext", "wait 0.2"),
    "booster for gems": menu() + steps("show BuyBoosterDialog", "until BuyBoosterDialog") + "---\n"
    + steps("tap OnGem", "wait 1"),
    "booster for a video": menu() + steps("show BuyBoosterDialog", "until BuyBoosterDialog") + "---\n"
    + steps("tap OnVideo", "wait 5"),
    "revive for gems": defeat('{"diamond":900}') + "---\n" + steps("tap btnReviveGem", "until fighting"),
    "revive for a video": defeat('{"diamond":900}') + "---\n" + steps("tap btnRevive", "until fighting"),
    # The very first revive offer is free, and counts towards the day's missions.
    "first revive, free": steps("set qwix.first 1", "fight 0 39 9 13", "until PopupRevive 120") + "---\n"
    + steps("tap btnFree", "until fighting"),
    "revive for a free revival": defeat('{"diamond":900,"freeRevival":2}') + "---\n" + steps("tap btnFreeRevival", "until fighting"),
    "tournament revive for a video": BRACKET_DEFEAT + "---\n" + steps("tap btnRevive", "until fighting"),
    "arcade revive for a video": steps("set qwix.first 1", "set revive.tut 1", 'set SAVE_GAME_DATA {"diamond":900}',
                                       "start", "wait 2", "show ArcadeView", "wait 1", "tap OnFight",
                                       "until BoosterDialog", "tap OnNext", "until fighting 60",
                                       "until PopupRevive 240")
    + "---\n" + steps("tap btnRevive", "until fighting"),
    "win": VICTORY + "---\n" + steps("until PopupWin 240", "wait 1", "tap OnNoThank", "until PopupShowCardHero",
                                      "wait 3"),
    # The chest of a full bar is an action of its own: a player who leaves before it keeps the stars that earn it.
    "star bar's chest": VICTORY + steps("until PopupWin 240", "wait 1", "tap OnNoThank", "until PopupShowCardHero",
                                        "wait 3") + "---\n" + steps("back", "until PopupShowReward 20", "wait 2"),
    "win's multiplier": VICTORY + steps("until PopupWin 240", "wait 1") + "---\n"
    + steps("tap OnX2", "until PopupShowCardHero 10", "wait 3"),
    # Nothing in play offers the hero card's own video yet; the sample card does.
    "hero card doubled for a video": steps("set qwix.first 1", "start", "wait 2", "show PopupShowCardHero", "wait 4")
    + "---\n" + steps("tap OnX2", "wait 4"),
    # A loss earns the spin only if it beats the odds twice, as it does with this seed.
    "free spin after a defeat": steps("--seed 7", "set qwix.first 1", "set revive.tut 1", "set remaining.freespin 4",
                                      "fight 0 39 9 13", "bot on", "until PopupRevive 120", "bot off", "wait 3.1",
                                      "tap btnNoThank", "until PopupFreeSpin 12") + "---\n"
    + steps("tap OnSpinVideo", "until PopupShowCardHero 12", "wait 3"),
    "tournament prize": CHAMPION + "---\n" + steps("tap OnNoThank", "wait 2"),
    "tournament prize doubled for a video": CHAMPION + "---\n" + steps("tap OnX2Reward", "wait 5"),
    # From the result screen to the payment, since either may store the winnings: the fight that comes first and
    # the map that follows store their own defaults.
    "another mode's winnings": steps("set qwix.first 1", "start", "wait 2", "show PauseView", "wait 1") + "---\n"
    + steps("show RewardView", "wait 1", "tap OnMainMenu", "wait 0.2"),
    "another mode's winnings doubled for a video": steps("set qwix.first 1", "start", "wait 2", "show RewardView",
                                                         "wait 1") + "---\n"
    + steps("tap X2", "wait 3", "tap OnMainMenu", "wait 0.2"),
    "another mode's revive for gems": steps("set qwix.first 1", 'set SAVE_GAME_DATA {"diamond":900}', "start", "wait 2",
                                            "show RewardView.Revive", "wait 1") + "---\n"
    + steps("tap OnRebornDiamond", "wait 2"),
    "another mode's revive for a video": steps("set qwix.first 1", "start", "wait 2", "show RewardView.Revive",
                                               "wait 1") + "---\n" + steps("tap OnReborn", "wait 3"),
    # The seed decides which of the three cards is free: coins or gems with the first, fragments with the second.
    "lucky card": "--seed 2\n" + LUCKY + "---\n" + steps("tap btnFree 0", "until BuyKrellDialog", "wait 3"),
    "lucky card's fragments": "--seed 1\n" + LUCKY + "---\n"
    + steps("tap btnFree 0", "until PopupShowCardHero", "wait 3"),
    "lucky card for a video": "--seed 5\n" + LUCKY + steps("tap btnFree 0", "until BuyKrellDialog", "wait 3", "back",
                                                           "wait 1") + "---\n"
    + steps("tap btnVideoAds 0", "until PopupShowCardHero", "wait 3"),
    "blueprint card": steps("set qwix.first 1", "set hero_1 9", "start", "show PopupBlueprint", "wait 1") + "---\n"
    + steps("tap cards 1", "wait 3"),
    "welcome-back purse": menu() + "---\n" + steps("show DailyLoginDialog", "wait 1"),
    "welcome-back purse's video": menu() + steps("show DailyLoginDialog", "wait 1") + "---\n"
    + steps("tap OnVideo", "wait 4"),
    # The day's gift is taken a second after the calendar has come in, once the new day has been stored.
    "calendar gift": steps("set qwix.first 1", "set MenuView 2", "start", "until PopupDailyGift 40") + "---\n"
    + steps("wait 5"),
    "online gift": menu() + steps("wait 240", "tap OnNoelGift", "until NoelGiftDialog") + "---\n"
    + steps("tap btnCollect0") + CLAIM,
    "online gift's video bonus": menu() + steps("wait 240", "tap OnNoelGift", "until NoelGiftDialog", "tap btnCollect0",
                                                "until BuyKrellDialog 8", "wait 3", "tap OnOK", "wait 1") + "---\n"
    + steps("tap btnVideo0") + CLAIM,
    "online gift doubled for a video": menu() + steps("wait 240", "tap OnNoelGift", "until NoelGiftDialog",
                                                      "tap btnCollect0") + CLAIM + "---\n"
    + steps("tap OnX2Rward", "wait 5"),
    "free gift": menu() + steps("tap OnAdsAchievement", "until AchievementDialog") + "---\n"
    + steps("tap btnFreeGift0") + CLAIM,
    "daily mission": menu() + steps("tap OnDailyMission", "wait 1") + "---\n" + steps("tap btnClaim1") + CLAIM,
    "daily mission doubled for a video": menu() + steps("tap OnDailyMission", "wait 1", "tap btnClaim1") + CLAIM
    + "---\n" + steps("tap OnX2Rward", "wait 5"),
    "daily missions doubled for a video": menu() + steps("tap OnDailyMission", "wait 1") + "---\n"
    + steps("tap DoubleReward", "wait 4"),
    "daily missions refreshed for a video": menu(MISSIONS_DONE) + steps("tap OnDailyMission", "wait 1") + "---\n"
    + steps("tap RefreshTask", "wait 4"),
    "calendar gift doubled for a video": steps("set qwix.first 1", "set MenuView 2", "start", "until PopupDailyGift 40")
    + CLAIM + "---\n" + steps("tap OnX2Rward", "wait 5"),
}

# The commits that the actions making other than one may make, and why; every other action makes one.
COMMITS = {
    # Two paid actions: the card's prize, and the win as its popup opens. Both in one would be as whole.
    "boss win with its lucky card": (1, 2),
}

# The record's text, which is compared parsed.
IGNORED_PREFS = re.compile(r"^SAVE_GAME_DATA$")
