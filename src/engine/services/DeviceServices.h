#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/Ticks.h"

namespace gm {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    // On the device clock.
    Ticks time = 0;
    std::string smallIcon;
    std::string largeIcon;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Replaces a pending notification with the same id.
    virtual void Schedule(LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;
};

class HapticsService {
public:
    virtual ~HapticsService() = default;

    virtual void MediumImpact() = 0;
};

// The other apps on the device.
class AppsService {
public:
    virtual ~AppsService() = default;

    virtual bool IsInstalled(std::string_view packageId) const = 0;
    virtual void OpenLink(const std::string& link) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;

    virtual void Initialize(const std::function<void()>& onReady) = 0;
    virtual void ReportActivation() = 0;
};

}  // namespace gm
