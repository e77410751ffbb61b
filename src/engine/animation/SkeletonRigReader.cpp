/*
 * Turns the parsed XML elements of a rig into bones, slots, poses and animations, with names
 * resolved to indices and channels. Read goes through the elements kind by kind, and each step
 * looks names up in what the earlier ones stored. Attributes that are not an element's own pass
 * through Settings, which pose, key and sway reading share. A broken rule throws a Fault from
 * however deep it is found, and ReadRig catches it, so a half-built rig never gets out.
 */
#include "engine/animation/SkeletonRigReader.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/data/Parse.h"

namespace gm {
namespace {

using Names = std::initializer_list<std::string_view>;

// The property names that may follow the dot in a channel such as "arm.angle". The fields are all
// floats, so one pointer type serves for them, even for flip and part.
constexpr std::pair<std::string_view, float BonePose::*> ChannelNames[] = {
    {"angle", &BonePose::angle}, {"x", &BonePose::x},           {"y", &BonePose::y},
    {"size", &BonePose::size},   {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
    {"alpha", &BonePose::alpha}, {"wind", &BonePose::wind},     {"flip", &BonePose::flip},
    {"part", &BonePose::part}};

struct Fault {
    std::string place, message;
};

void Require(bool holds, const Element& element, std::string_view complaint, std::string_view subject = "") {
    if (!holds) throw Fault{element.place, fmt::format("{} {}", complaint, subject)};
}

bool IsAmong(std::string_view name, Names names) { return std::ranges::find(names, name) != names.end(); }

// Without this a misspelt optional attribute would quietly leave its default in place. Elements
// that set channels do without it, since ChannelNamed refuses names it does not know.
void AllowOnly(const Element& element, Names names) {
    for (const auto& [name, value] : element.attributes)
        Require(IsAmong(name, names), element, "unknown attribute", name);
}

std::string Text(const Element& element, std::string_view name) {
    const std::string* text = element.Find(name);
    Require(text, element, "missing attribute", name);
    return *text;
}

template <class T>
T Value(const Element& element, std::string_view text) {
    T value{};
    Require(Parse(text, value), element, "cannot use", text);
    return value;
}

// Only a missing attribute gives the fallback. One that is present but cannot be parsed is a
// fault.
template <class T>
T Attribute(const Element& element, const char* name, T fallback) {
    const std::string* text = element.Find(name);
    return text ? Value<T>(element, *text) : fallback;
}

// Serves for one rig: Read moves the rig out at its end. Controls and named poses live only as
// long as the reader, as their values are copied into the rig.
class Reader {
public:
    // Each kind of element is read from all the files before the next, so that their order does not matter.
    SkeletonRig Read(std::span<const Element> roots) {
        using Step = std::pair<std::string_view, void (Reader::*)(const Element&)>;
        // The order matters. Slots and controls name bones; the setup, sways, poses and keys may
        // use controls; poses and keys start from the setup; and keys name poses.
        static constexpr Step Steps[] = {{"Bone", &Reader::ReadBone},          {"Slot", &Reader::ReadSlot},
                                         {"Control", &Reader::ReadControl},    {"Setup", &Reader::ReadSetup},
                                         {"Sway", &Reader::ReadRigSway},       {"Pose", &Reader::ReadPose},
                                         {"Animation", &Reader::ReadAnimation}};
        for (const Element& root : roots) {
            // A root without "skins" keeps the folder found so far; of several that give one, the
            // last wins.
            rig_.skinFolder = Attribute(root, "skins", rig_.skinFolder);
            // Checked up front, since the loop below would pass over an unknown tag in silence.
            for (const Element& child : root.children)
                Require(std::ranges::count(Steps, child.tag, &Step::first), child, "unknown element", child.tag);
        }
        // Within one kind, elements are read in the order of the files and of their lines, so a
        // parent bone or a base pose must come before whatever names it.
        for (auto [tag, read] : Steps)
            for (const Element& root : roots)
                for (const Element& element : root.children)
                    if (element.tag == tag) (this->*read)(element);
        Require(!rig_.bones.empty(), roots.front(), "a rig needs a bone");
        return std::move(rig_);
    }

private:
    // Knows only the bones read so far. This is what keeps parents and followed bones ahead of the
    // bones that depend on them, as SkeletonRig::Place needs.
    int BoneNamed(const Element& element, std::string_view name) const {
        const std::optional<int> bone = rig_.FindBone(name);
        Require(bone.has_value(), element, "unknown bone", name);
        return *bone;
    }

    // Gives the part's index, adding the name if it is new. The list starts out with one entry, so
    // the first new name gets 1, and 0 stays free to mean the slot's own part in a pose.
    int PartNamed(std::string_view name) {
        const auto index = std::ranges::find(rig_.parts, name) - rig_.parts.begin();
        if (index == std::ssize(rig_.parts)) rig_.parts.emplace_back(name);
        return static_cast<int>(index);
    }

    // Returns a reference to a stored pose or to the fallback itself, so the fallback must outlive
    // its use.
    const SkeletonPose& PoseNamed(const Element& element, const char* attribute, const SkeletonPose& fallback) const {
        if (!element.Find(attribute)) return fallback;
        const std::string name = Text(element, attribute);
        Require(poses_.contains(name), element, "unknown pose", name);
        return poses_.at(name);
    }

    // Splits at the first dot: "arm.angle" is the angle of the bone "arm". A bone with a dot in
    // its name could not be reached this way.
    PoseChannel ChannelNamed(const Element& element, std::string_view name) const {
        const std::size_t dot = name.find('.');
        for (auto [property, field] : ChannelNames)
            if (dot != name.npos && name.substr(dot + 1) == property)
                return {BoneNamed(element, name.substr(0, dot)), field};
        throw Fault{element.place, fmt::format("unknown control or channel {}", name)};
    }

    // Every attribute but the element's own sets a channel, or the first few channels of a control.
    std::vector<PoseSway::Swing> Settings(const Element& element, Names own) {
        std::vector<PoseSway::Swing> settings;
        for (const auto& [name, value] : element.attributes) {
            if (IsAmong(name, own)) continue;
            // A control is looked up first, so it hides a channel of the same name.
            const auto channels = controls_.contains(name) ? controls_[name] : std::vector{ChannelNamed(element, name)};
            const auto words = SplitList(value);
            // Fewer values than channels are fine, and the remaining channels are left alone. A
            // control of x and y given one value sets x only.
            Require(words.size() <= channels.size(), element, "too many values for", name);
            for (std::size_t i = 0; i < words.size(); ++i) {
                // A part is written as a picture's name and stored as its index; the other
                // channels take numbers.
                const bool isPart = channels[i].field == &BonePose::part;
                settings.push_back({channels[i], isPart ? PartNamed(words[i]) : Value<float>(element, words[i])});
            }
        }
        return settings;
    }

    // Works on its own copy, so the pose it starts from stays as it was. Where two settings reach
    // the same channel, the later one wins.
    SkeletonPose Overridden(SkeletonPose pose, const Element& element, Names own) {
        for (auto [channel, value] : Settings(element, own)) channel.In(pose) = value;
        return pose;
    }

    void ReadBone(const Element& element) {
        AllowOnly(element, {"name", "parent", "at", "follow"});
        SkeletonRig::Bone bone{Text(element, "name"), 0, Attribute(element, "at", Vec2{})};
        // Poses and placements are arrays of MaxBones entries indexed by bone, so one bone more
        // would run past their end.
        Require(rig_.bones.size() < MaxBones, element, "no room for bone", bone.name);
        Require(!rig_.FindBone(bone.name), element, "second bone named", bone.name);
        // The first bone read becomes the root; a parent given for it is not looked up.
        if (!rig_.bones.empty()) bone.parent = BoneNamed(element, Text(element, "parent"));
        const std::string follows = Attribute(element, "follow", std::string());
        const auto follow = SplitList(follows);
        // For example, "arm" and 0.5 add half of the arm's angle.
        Require(follow.size() % 2 == 0, element, "follow takes pairs of a bone and a share");
        for (std::size_t i = 0; i < follow.size(); i += 2)
            bone.follows.push_back({BoneNamed(element, follow[i]), Value<float>(element, follow[i + 1])});
        // Added only now, so that a bone cannot name itself as its parent or follow itself.
        rig_.bones.push_back(std::move(bone));
    }

    void ReadSlot(const Element& element) {
        AllowOnly(element, {"bone", "part", "tint", "wave", "wavelength", "lag", "hangs"});
        SkeletonRig::Slot slot{BoneNamed(element, Text(element, "bone")), PartNamed(Text(element, "part")),
                               Attribute(element, "tint", Color{})};
        // The "wave" attribute is what makes a slot cloth; the other cloth settings have no effect
        // without it. A wave of 0 still gives cloth that trails by its lag.
        if (element.Find("wave")) {
            slot.cloth = {Attribute(element, "wave", 0.f), Attribute(element, "wavelength", 100.f),
                          Attribute(element, "lag", 0.f), Attribute(element, "hangs", false)};
            // SkeletonFigure::Ripple divides by it.
            Require(slot.cloth->wavelength > 0, element, "the wavelength must be above 0");
        }
        rig_.slots.push_back(slot);
    }

    void ReadControl(const Element& element) {
        AllowOnly(element, {"name", "drives"});
        const std::string drives = Text(element, "drives");
        // The order of the channels is the order in which values are later given. A second element
        // of the same name adds its channels to the first's, and a control cannot drive another
        // control.
        for (const std::string_view name : SplitList(drives))
            controls_[Text(element, "name")].push_back(ChannelNamed(element, name));
    }

    // Starts from the setup so far, so several of these elements add up.
    void ReadSetup(const Element& element) { rig_.setup = Overridden(rig_.setup, element, {}); }

    void ReadPose(const Element& element) {
        const std::string name = Text(element, "name");
        Require(!poses_.contains(name), element, "second pose named", name);
        poses_.emplace(name, Overridden(PoseNamed(element, "base", rig_.setup), element, {"name", "base"}));
    }

    void ReadRigSway(const Element& element) { rig_.sways.push_back(ReadSway(element)); }

    PoseSway ReadSway(const Element& element) {
        PoseSway sway{Attribute(element, "period", 1.f), Attribute(element, "phase", 0.f),
                      Attribute(element, "from", 0.f), Settings(element, {"period", "phase", "from"})};
        // PoseSway::AddTo divides by the period.
        Require(sway.period > 0, element, "the period must be above 0");
        // A part is an index, and adding a wave to it would pick other pictures.
        for (const auto& swing : sway.swings)
            Require(swing.channel.field != &BonePose::part, element, "a part cannot sway");
        return sway;
    }

    static SkeletonAnimation::Smear ReadSmear(const Element& element) {
        AllowOnly(element, {"at", "life", "picture", "position", "angle", "size", "flip"});
        SkeletonAnimation::Smear smear{Attribute(element, "at", 0.f)};
        smear.life = Attribute(element, "life", smear.life);
        smear.picture = Attribute(element, "picture", Picture{});
        // A flip mirrors the picture by turning its x scale negative.
        const Vec2 scale = Vec2{Attribute(element, "flip", false) ? -1 : 1, 1} * Attribute(element, "size", 1.f);
        smear.placement = Affine::Of(Attribute(element, "position", Vec2{}), Attribute(element, "angle", 0.f), scale);
        return smear;
    }

    void ReadKey(const Element& element, SkeletonAnimation& animation) {
        auto& keys = animation.keys;
        SkeletonAnimation::Key key{Attribute(element, "at", 0.f)};
        // Sample divides by the time between two neighbouring keys, so equal times are refused as
        // well.
        Require(keys.empty() || key.time > keys.back().time, element, "keys must come in the order of their times");
        key.ease = Attribute(element, "ease", key.ease);
        // A key states only what changes. If one sets an angle to 30 and the next sets only x, the
        // angle stays 30. Naming a pose drops what was carried over and starts from that pose
        // instead.
        const SkeletonPose& base = PoseNamed(element, "pose", keys.empty() ? rig_.setup : keys.back().pose);
        key.pose = Overridden(base, element, {"at", "ease", "pose", "event"});
        keys.push_back(key);
        // Events take their key's time and so come out in order, which
        // SkeletonTimeline::NextSignal relies on as it steps through them.
        if (element.Find("event")) animation.events.push_back({key.time, Text(element, "event")});
    }

    void ReadAnimation(const Element& element) {
        AllowOnly(element, {"name", "length", "fade", "repeat"});
        SkeletonAnimation animation{Text(element, "name")};
        Require(!rig_.FindAnimation(animation.name), element, "second animation named", animation.name);
        for (const Element& child : element.children) {
            const std::string_view tag = child.tag;
            Require(IsAmong(tag, {"Key", "Sway", "Smear"}), child, "unknown element", tag);
            if (tag == "Key") ReadKey(child, animation);
            if (tag == "Sway") animation.sways.push_back(ReadSway(child));
            if (tag == "Smear") animation.smears.push_back(ReadSmear(child));
        }
        Require(!animation.keys.empty(), element, "no keys in", animation.name);
        // The length can extend the last key but not cut it off. With the last key at 0.5, a
        // length of 0.8 holds its pose for another 0.3 seconds, and one of 0.3 still gives 0.5.
        animation.length = std::max(animation.keys.back().time, Attribute(element, "length", 0.f));
        animation.fade = Attribute(element, "fade", animation.fade);
        // Set only when given, because a repeat from 0 keeps the animation moving, while no repeat
        // lets it stop.
        if (element.Find("repeat")) animation.repeat = Attribute(element, "repeat", 0.f);
        // Laps are measured by length less repeat, and both KeyTime and SkeletonTimeline::EndLap
        // divide by that. A lone key at 0 therefore needs a length.
        Require(animation.length > animation.repeat.value_or(0), element, "no time to play", animation.name);
        rig_.animations.push_back(std::move(animation));
    }

    SkeletonRig rig_;
    std::map<std::string, std::vector<PoseChannel>> controls_;
    std::map<std::string, SkeletonPose> poses_;
};

}  // namespace

std::optional<SkeletonRig> ReadRig(std::span<const Element> files) {
    try {
        return Reader().Read(files);
    } catch (const Fault& fault) {
        // Only a Fault becomes a logged error; any other exception goes on to the caller.
        Log::Error("{}: {}", fault.place, fault.message);
        return std::nullopt;
    }
}

}  // namespace gm
