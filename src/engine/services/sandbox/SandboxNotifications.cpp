/*
 * Keeps pending notifications in memory and mirrors them to a JSON file, so that they outlast the
 * run. The constructor reads the file, and each change to the list is followed by Save, which
 * rewrites it whole.
 */
#include "engine/services/sandbox/SandboxNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace gm {
namespace {

using Json = nlohmann::json;

constexpr std::string_view FileName = "notifications.json";

}  // namespace

// Reading needs every field listed here: an entry that lacks one throws, and the constructor
// catches it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, title, text, time, smallIcon, largeIcon)

SandboxNotifications::SandboxNotifications(const DataFolder& folder) : folder_(folder) {
    // No file counts as an empty list. After a failure the run starts with none pending, and the
    // next Save replaces the file.
    try {
        Json::parse(folder.Read(FileName).value_or("[]")).get_to(pending_);
    } catch (const Json::exception& failure) {
        Log::Warning("{}: {}", folder.PathOf(FileName), failure.what());
    }
}

// A replaced notification moves to the end of the list, since the old one is removed and the new
// one appended.
void SandboxNotifications::Schedule(LocalNotification notification) {
    Remove(notification.id);
    pending_.push_back(std::move(notification));
    Save();
}

void SandboxNotifications::Cancel(int id) {
    if (Remove(id)) Save();
}

// A notification is due at its exact time as well as after it. The file is rewritten only if
// something was delivered, so calls with nothing due cost no write.
void SandboxNotifications::Deliver(Ticks now) {
    const auto isDue = [now](const LocalNotification& notification) { return notification.time <= now; };
    for (const auto& notification : pending_)
        if (isDue(notification)) Log::Debug("Notification: {} {}", notification.title, notification.text);
    if (std::erase_if(pending_, isDue)) Save();
}

bool SandboxNotifications::Remove(int id) {
    return std::erase_if(pending_, [id](const LocalNotification& notification) { return notification.id == id; }) > 0;
}

void SandboxNotifications::Save() const {
    folder_.Write(FileName, Json(pending_).dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace gm
