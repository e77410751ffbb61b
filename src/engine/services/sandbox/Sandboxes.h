#pragma once

#include "engine/services/sandbox/SandboxAds.h"
#include "engine/services/sandbox/SandboxAnalytics.h"
#include "engine/services/sandbox/SandboxDevice.h"
#include "engine/services/sandbox/SandboxNotifications.h"
#include "engine/services/sandbox/SandboxRemoteConfig.h"
#include "engine/services/sandbox/SandboxStore.h"

namespace gm {

// The local stand-ins for every outside service. None of them uses the network.
struct Sandboxes {
    Sandboxes(const Settings& settings, const DataFolder& folder, Preferences& preferences, bool unattended)
        : ads(settings), store(settings), analytics(folder, preferences), remoteConfig(folder), notifications(folder) {
        if (!unattended) return;
        ads.policy = SandboxAds::Policy::Reward;
        // Nobody is there to answer a sheet: a purchase stays pending until the next Update, which
        // finishes it as bought.
        store.policy = SandboxStore::Policy::Buy;
        device.opensLinks = false;
    }

    void Update(Ticks now) {
        ads.Update();
        store.Update();
        notifications.Deliver(now);
    }

    SandboxAds ads;
    SandboxStore store;
    SandboxAnalytics analytics;
    SandboxRemoteConfig remoteConfig;
    SandboxNotifications notifications;
    SandboxDevice device;
};

}  // namespace gm
