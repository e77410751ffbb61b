#pragma once

#include <vector>

#include "engine/services/DeviceServices.h"

namespace gm {

// What a phone has and a desktop lacks. Pulses and activations are only counted; links do open.
class SandboxDevice : public HapticsService, public AppsService, public SocialService {
public:
    void MediumImpact() override { ++pulses; }
    bool IsInstalled(std::string_view packageId) const override;
    void OpenLink(const std::string& link) override;
    void Initialize(const std::function<void()>& onReady) override { onReady(); }
    void ReportActivation() override { ++activations; }

    bool opensLinks = true;
    std::vector<std::string> installedPackages;
    std::vector<std::string> links;
    int pulses = 0;
    int activations = 0;
};

}  // namespace gm
