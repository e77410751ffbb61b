/*
 * Walks the game's data and checks that its parts fit together: fighters with their skill
 * templates and sounds, tables with their texts, and templates with the classes that build them.
 * The Content tests read the data without a fight, partly through the helpers that gather fighters
 * and skill classes; the last test builds the templates inside a running one. Two tests end by
 * requiring an empty error log, which catches faults that no single expectation names.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <set>
#include <sstream>

#include "core/heroes/CharacterInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Element.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "shell/audio/AudioManager.h"
#include "support/BattleFixture.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

using Content = CoreFixture;

// The components that make a skill hit, as a skill's template names them.
const std::set<std::string> SkillClasses = {"KiBlast",    "CounterKi",       "Torvash",    "SkillLighNight",
                                            "FingerBeam", "UltraBeamParvex", "UltraLumeo", "UltraSlenk",
                                            "UltraDS",    "UltraLock"};

// Looks at the element's tag and at each word of its "component" attribute, then goes down into
// the children. Names outside SkillClasses are dropped, so an attribute such as "Foo KiBlast" adds
// KiBlast alone. The set is shared through the whole descent, and repeats merge in it.
void CollectSkillClasses(const Element& element, std::set<std::string>& found) {
    if (SkillClasses.contains(element.tag)) found.insert(element.tag);
    if (const std::string* components = element.Find("component")) {
        std::istringstream words(*components);
        for (std::string word; words >> word;)
            if (SkillClasses.contains(word)) found.insert(word);
    }
    for (const Element& child : element.children) CollectSkillClasses(child, found);
}

// Pools the classes of several templates into one answer. A template that cannot be loaded adds
// nothing, so a move that has no other ends up with an empty set, which the caller rejects.
std::set<std::string> SkillClassesOf(const std::vector<Template>& prefabs) {
    std::set<std::string> found;
    for (const Template& prefab : prefabs)
        if (const Element* root = LoadExpanded(prefab.Path() + ".xml")) CollectSkillClasses(*root, found);
    return found;
}

// Every hero, and every power level of every boss.
std::vector<CharacterInfo> HeroesAndBosses() {
    // The value() calls throw when a fighter's data cannot be loaded, so a missing fighter fails
    // the calling test instead of shortening the list.
    std::vector<CharacterInfo> fighters;
    fighters.reserve(ConfigDataManager::HeroCount());
    for (int id = 0; id < ConfigDataManager::HeroCount(); ++id)
        fighters.push_back(CharacterInfo::LoadHero(ConfigDataManager::Hero(id).getLevelData()).value());
    // A row with more than one level data counts as a boss; opponents with a single one are passed
    // over.
    for (const ConfigFighterRecord& row : ConfigDataManager::configFighterNPC->records)
        if (row.GetLevelData().size() > 1)
            for (const std::string& name : row.GetLevelData())
                fighters.push_back(CharacterInfo::LoadOpponent(name).value());
    return fighters;
}

TEST_F(Content, EveryRangedMoveHitsAndTheCastUsesEverySkill) {
    std::set<std::string> used;
    for (const CharacterInfo& fighter : HeroesAndBosses()) {
        SCOPED_TRACE(fighter.fighterName);
        // A counter may fire several projectiles. They are judged together, so a finger beam among
        // them is fine as long as another one hits.
        std::vector<Template> counter;
        for (const Projectile& shot : fighter.counterStateData.projectile) counter.push_back(shot.prefab);
        const std::pair<const char*, std::vector<Template>> moves[] = {
            {"ki blast", {fighter.normalMoveData.projectile.prefab}},
            {"counter", counter},
            {"ultimate", {fighter.ultimateMoveData.projectile.prefab}},
            {"ultra", {fighter.ultraMoveData.projectile.prefab}},
        };
        for (const auto& [move, prefabs] : moves) {
            const std::set<std::string> classes = SkillClassesOf(prefabs);
            used.insert(classes.begin(), classes.end());
            // A finger beam only stops blasts, so a move made of nothing else would hit nobody.
            EXPECT_FALSE(classes.empty() || classes == std::set<std::string>{"FingerBeam"}) << move;
        }
    }
    // The helpers return no name from outside SkillClasses, so this fails just when a listed class
    // is used by no move.
    EXPECT_EQ(used, SkillClasses);
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(Content, EveryHeroHasAnUltimateAndAnUltraOfItsOwn) {
    std::map<std::string, std::string> owners;
    for (int id = 0; id < ConfigDataManager::HeroCount(); ++id) {
        const CharacterInfo hero = CharacterInfo::LoadHero(ConfigDataManager::Hero(id).getLevelData()).value();
        for (const Template& move : {hero.ultimateMoveData.projectile.prefab, hero.ultraMoveData.projectile.prefab}) {
            // On a repeated path emplace keeps the first entry and returns it, so the message can
            // name both heroes. A hero whose ultimate and ultra are the same template fails too,
            // named twice.
            const auto [owner, added] = owners.emplace(move.Path(), hero.fighterName);
            EXPECT_TRUE(added) << hero.fighterName << " shares " << move.Path() << " with " << owner->second;
        }
    }
}

TEST_F(Content, EveryMenuAndFighterSoundHasAClipOfItsOwn) {
    std::map<std::string, std::string> menu;
    std::set<std::string> menuClips;
    // A std::function rather than auto, because the lambda calls itself on the children.
    std::function<void(const Element&)> visit = [&](const Element& element) {
        if (element.tag == "sounds") {
            const std::string &index = *element.Find("soundIndex"), &clip = *element.Find("clip");
            EXPECT_TRUE(menu.emplace(index, clip).second) << index << " is given twice";
            EXPECT_TRUE(menuClips.insert(clip).second) << clip << " serves two sounds";
            EXPECT_TRUE(AudioClip::Find(clip)) << clip;
        }
        for (const Element& child : element.children) visit(child);
    };
    visit(*LoadExpanded("scenes/parts/Services.xml"));
    // The indices count from zero, so the last one plus one is the number of sounds. With no index
    // given twice, an equal count means that none is left out.
    EXPECT_EQ(std::ssize(menu), static_cast<int>(MenuSoundIndex::CHAR_SELECTED) + 1);

    for (const CharacterInfo& fighter : HeroesAndBosses()) {
        SCOPED_TRACE(fighter.fighterName);
        std::map<std::string, SoundIndex> clips;
        for (const SoundData& sound : fighter.soundData) {
            EXPECT_TRUE(AudioClip::Find(sound.clip)) << sound.clip;
            // A clip may be listed again under the same index, but not under another. The map is
            // new for each fighter, so two fighters may share a clip.
            const auto [known, added] = clips.emplace(sound.clip, sound.soundIndex);
            EXPECT_TRUE(added || known->second == sound.soundIndex) << sound.clip << " serves two sounds";
        }
        // Unlike the menu's count, this one takes the last index as it is, without adding one.
        EXPECT_EQ(std::ssize(clips), static_cast<int>(SoundIndex::GROUND_SMASH));
    }
}

TEST_F(Content, TextsThatTheTablesAndTheChaptersNameExist) {
    // Gathers the keys from three sources first, then checks them one by one, so that a single run
    // reports each missing text.
    std::vector<std::string> keys;
    keys.reserve(GameConfig::ChapterCount);
    for (int chapter = 0; chapter < GameConfig::ChapterCount; ++chapter)
        keys.push_back(fmt::format("Chapter.Name.{}", chapter));
    for (int id = 0; id < ConfigDataManager::HeroCount(); ++id)
        for (const auto& feature : ConfigDataManager::Hero(id).feature_atlevel) keys.push_back(feature.feature);
    for (const ConfigDailyMissionRecord& mission : ConfigDataManager::configDailyMission->records)
        keys.push_back(mission.desciption);
    for (const std::string& key : keys) EXPECT_TRUE(Localization::Has(key)) << key;
}

// Everything that a fight can spawn, built in the middle of one.
class FightContent : public BattleFixture {};

TEST_F(FightContent, EveryTemplateThatAFightSpawnsBuildsWithoutAnError) {
    Begin();
    int built = 0;
    for (const char* folder : {"effects", "skills", "Map", "stages", "Characters"})
        for (const std::string& file : Assets::List(folder, ".xml")) {
            // Templates are found by their path without the extension: "Map/x.xml" is looked up as
            // "Map/x".
            const std::string path = file.substr(0, file.rfind('.'));
            const Element* root = LoadExpanded(file);
            ASSERT_TRUE(root) << file;
            // A library has to load like the rest, but is not built as a template and does not
            // count.
            if (root->tag == "Library") continue;
            Node* instance = Template::Find(path).InstantiateHidden();
            EXPECT_TRUE(instance) << path;
            // Destroyed at once, so that the instances do not pile up in the fight while the
            // folders are worked through.
            if (instance) instance->DestroyNow(), ++built;
        }
    // Empty folder lists would let the loop pass without checking anything.
    EXPECT_GT(built, 50) << "the folders were not found";
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace gm
