#include <algorithm>

#include "core/heroes/CharacterInfo.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Element.h"
#include "engine/data/Fields.h"

namespace gm {
namespace {

// Changes the list's entry with the same key, so that a fighter gives only what differs from what it inherits.
template <class T, class Key>
struct KeyedEntry {
    std::vector<T>& list;
    std::string_view keyName;
    Key T::*key;

    void Describe(Fields& f) {
        Key wanted{};
        f(keyName, wanted);
        const auto found = std::ranges::find(list, wanted, key);
        (found == list.end() ? list.emplace_back() : *found).Describe(f);
    }
};

// Changes the combo step that it names, or else all of them.
struct ComboSteps {
    std::span<AtkStateData> steps;

    void Describe(Fields& f) {
        std::optional<int> step;
        f("step", step);
        for (int i = 0; i < std::ssize(steps); ++i)
            if (step.value_or(i) == i) steps[i].Describe(f);
    }
};

const Element* FindFighter(std::string_view name) {
    for (const std::string& path : Assets::List("CharacterInfo", ".xml"))
        if (const Element* file = LoadExpanded(path))
            for (const Element& fighter : file->children)
                if (const std::string* own = fighter.Find("name"); own && *own == name) return &fighter;
    return nullptr;
}

// Factors on the maximum HP and on the damage of every hit. Those of a fighter and of all it inherits multiply.
struct Scales {
    float hp = 1, damage = 1;

    void Describe(Fields& f) {
        Scales own;
        f("hpScale", own.hp);
        f("damageScale", own.damage);
        hp *= own.hp;
        damage *= own.damage;
    }

    void ApplyTo(CharacterInfo& info) const {
        info.maxHP = Scaled(info.maxHP, hp);
        for (HitData& hit : info.hitDataList) hit.dame = Scaled(hit.dame, damage);
    }

    // Rounding never makes something harmless.
    static int Scaled(int value, float factor) {
        return std::max<int>(std::lround(value * factor), std::min(value, 1));
    }
};

// Lays one <fighter> over the data, after those that it inherits, from left to right.
struct Layer {
    static constexpr int MaxDepth = 16;

    CharacterInfo& info;
    Scales& scales;
    int depth = 0;

    bool Apply(std::string_view name) {
        const Element* element = FindFighter(name);
        if (element) Fields(*element).Read(*element, *this);
        return element;
    }

    void Describe(Fields& f) {
        std::string name;
        std::vector<std::string> inherits;
        f("name", name);
        f("inherits", inherits);
        if (depth == MaxDepth) return f.Fail(name + " inherits from itself");
        for (const std::string& base : inherits)
            if (!Layer{info, scales, depth + 1}.Apply(base)) f.Fail("there is no fighter \"" + base + "\" to inherit");
        scales.Describe(f);
        info.Describe(f);
    }
};

}  // namespace

std::optional<CharacterInfo> CharacterInfo::Load(std::string_view name) {
    CharacterInfo info;
    Scales scales;
    if (!Layer{info, scales}.Apply(name)) {
        Log::Error("There is no fighter data CharacterInfo/{}", name);
        return std::nullopt;
    }
    scales.ApplyTo(info);
    return info;
}

void CharacterInfo::Describe(Fields& f) {
    ComboSteps steps{atkData};
    KeyedEntry<HitData, HitDataIndexName> hits{hitDataList, "index", &HitData::index};
    KeyedEntry<SoundData, SoundIndex> sounds{soundData, "soundIndex", &SoundData::soundIndex};
    f("fighterName", fighterName);
    f("ID", ID);
    f("animatorController", animatorController);
    f("maxHP", maxHP);
    f("def", def);
    f("coolDownZobri", coolDownZobri);
    f("coolDownUltra", coolDownUltra);
    f("moveSpd", moveSpd);
    f("kiColor", kiColor);
    f("kiColor", elementColor);
    // The afterimages have the colour of the KI unless they are given another.
    f("kiColor", ghostColor);
    f("ghostColor", ghostColor);
    f("animIdle", animIdle);
    f("normalMoveData", normalMoveData);
    f("ultimateMoveData", ultimateMoveData);
    f("ultraMoveData", ultraMoveData);
    f("superMoveData", superMoveData);
    f("chargeEnergyData", chargeEnergyData);
    f("atkData", steps);
    f("counterStateData", counterStateData);
    f("dashStateData", dashStateData);
    f("hit", hits);
    f("sound", sounds);
}

}  // namespace gm
