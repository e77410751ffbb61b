#pragma once

#include <vector>

#include "engine/services/DeviceServices.h"

namespace gm {

class DataFolder;

// Notifications that wait in the data folder from run to run, and are delivered to the log.
class SandboxNotifications : public NotificationService {
public:
    explicit SandboxNotifications(const DataFolder& folder);

    void Schedule(LocalNotification notification) override;
    void Cancel(int id) override;

    // In the order they were scheduled.
    const std::vector<LocalNotification>& Pending() const { return pending_; }
    void Deliver(Ticks now);

private:
    bool Remove(int id);
    void Save() const;

    const DataFolder& folder_;
    std::vector<LocalNotification> pending_;
};

}  // namespace gm
