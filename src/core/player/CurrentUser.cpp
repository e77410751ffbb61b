/*
 * Holds the current profile and turns profiles into XML or JSON text and back. ElementsOf pairs
 * each task with its element name and serves both forms, while Tasks gives the order in which
 * tasks are scheduled and written to JSON. A profile read from XML comes back with its tasks
 * scheduled; one read from JSON has to be scheduled by whoever takes it, for instance through
 * SetMain.
 */
#include "core/player/CurrentUser.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "core/player/UserUtils.h"
#include "core/timers/TrueTime.h"
#include "core/utility/JSONUtility.h"
#include "engine/base/Log.h"
#include "engine/services/Platform.h"

namespace gm {
namespace {

// Made on first use, so that at exit the profile goes before the clock's lists, which its tasks leave.
std::unique_ptr<CurrentUser>& MainProfile() {
    static std::unique_ptr<CurrentUser> profile;
    return profile;
}

// The tasks' elements, in their stored order.
std::vector<std::pair<const char*, ScheduledTask*>> ElementsOf(CurrentUser& user) {
    // These names are part of the stored form. After a renaming, the XML reader would get an empty
    // node for an old profile, and the JSON reader would throw at the missing key. A new task
    // belongs both here and in Tasks.
    return {{"life", &user.lifeSystem},
            {"onlineReward_Element", &user.onlineRewardSchedule},
            {"freeCoinScheduleElement", &user._freeCoinSchedule},
            {"freeCoinVideoScheduleElement", &user._freeCoinVideoSchedule},
            {"freeGemScheduleElement", &user._freeGemSchedule},
            {"freeGemVideoScheduleElement", &user._freeGemVideoSchedule},
            {"commonChestScheduleElement", &user._CommonChestSchedule},
            {"epicChestScheduleElement", &user._EpicChestSchedule},
            {"FreeSpinVideoScheduleElement", &user._FreeSpinVideoSchedule},
            {"OnedayScheduleElement", &user._OnedaySchedule},
            {"FreeX2SuperSaleScheduleElement", &user._X2SuperSaleSchedule},
            {"HeroSaleScheduleElement", &user._SaleHeroSchedule}};
}

}  // namespace

// The device's own id is the starting value; reading a profile replaces it with the stored one.
CurrentUser::CurrentUser() : hardwareID(Platform::I().DeviceId()) {}

CurrentUser* CurrentUser::main() { return MainProfile().get(); }

void CurrentUser::SetMain(std::unique_ptr<CurrentUser> user) {
    MainProfile() = std::move(user);
    // The tasks start only after the pointer is in place, so whatever a starting task runs already
    // finds this profile through main(). A null user just clears the current profile.
    if (main()) main()->Initialize();
}

std::vector<ScheduledTask*> CurrentUser::Tasks() {
    return {&onlineRewardSchedule,   &_freeCoinSchedule,    &_freeCoinVideoSchedule, &_freeGemSchedule,
            &_freeGemVideoSchedule,  &_CommonChestSchedule, &_EpicChestSchedule,     &_OnedaySchedule,
            &_FreeSpinVideoSchedule, &_X2SuperSaleSchedule, &_SaleHeroSchedule,      &lifeSystem};
}

void CurrentUser::Initialize() {
    for (ScheduledTask* task : Tasks()) TrueTime::Schedule(*task);
}

void CurrentUser::Save() { UserUtils::WriteProfileOnDevice(*this); }

std::string CurrentUser::Serialize() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("user");
    // Without a last save the attribute is left out, rather than written with a made-up date.
    if (lastSave) root.append_attribute("lastSave") = *lastSave;
    root.append_attribute("id") = userID.c_str();
    root.append_attribute("device") = hardwareID.c_str();
    root.append_attribute("name") = name.c_str();
    for (const auto& [element, task] : ElementsOf(*this)) task->Serialize(root.append_child(element));
    std::ostringstream text;
    root.print(text, "  ");
    return text.str();
}

std::unique_ptr<CurrentUser> CurrentUser::Deserialize(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return nullptr;
    const pugi::xml_node root = document.document_element();
    // The tasks are given *this when they are built, so the profile is made on the heap, where
    // passing on the pointer leaves its address unchanged.
    auto user = std::make_unique<CurrentUser>();
    if (!ScheduledTask::ReadDate(root, "lastSave", user->lastSave)) return nullptr;
    user->name = root.attribute("name").value();
    user->userID = root.attribute("id").value();
    // A text without this attribute keeps the id that the constructor took from the device.
    if (const auto device = root.attribute("device")) user->hardwareID = device.value();
    // One task that cannot be read rejects the whole profile, and the half-filled object is
    // destroyed before anything was scheduled.
    for (const auto& [element, task] : ElementsOf(*user))
        if (!task->Deserialize(root.child(element))) return nullptr;
    // Starting a task may save the profile, so none starts before all are read.
    user->Initialize();
    return user;
}

std::string CurrentUser::SerializeJSON() {
    nlohmann::ordered_json json = {{"name", name}, {"device", hardwareID}};
    const auto elements = ElementsOf(*this);
    // The outer loop sets the order and the inner one finds the name. The ordered JSON type keeps
    // that order, so "onlineReward_Element" follows the device and "life" comes last.
    for (ScheduledTask* task : Tasks())
        for (const auto& [element, stored] : elements)
            if (stored == task) json[element] = task->Serialize();
    return JSONUtility::Serialize(json);
}

// The try covers the whole body: at throws on a missing key and get_to on a wrong type, and both
// end in the null below. The user id and the last save are not part of this form, so they stay
// unset.
std::unique_ptr<CurrentUser> CurrentUser::DeserializeJSON(std::string_view text) try {
    const auto json = JSONUtility::Deserialize(text);
    auto user = std::make_unique<CurrentUser>();
    json.at("name").get_to(user->name);
    json.at("device").get_to(user->hardwareID);
    for (const auto& [element, task] : ElementsOf(*user)) task->Deserialize(json.at(element));
    return user;
} catch (const std::exception& error) {
    Log::Error("The profile's JSON cannot be read: {}", error.what());
    return nullptr;
}

}  // namespace gm
