/// A network of rewarded videos. No call answers anything itself: what comes of it arrives among the events.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, RewardReceived, Hidden };

    Kind kind = Kind::Loaded;

    // Of a paid impression.
    /// US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnit;
    std::string placement;
    std::string adFormat;
};

struct AdPolicy {
    bool hasUserConsent = false;
    bool isAgeRestricted = false;
    bool doNotSell = false;
    bool collectsLocation = false;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Start(const std::string& key, AdPolicy policy) = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit, const std::string& placement) = 0;
    /// What has happened since the last call. Ask once a frame.
    virtual std::vector<AdEvent> TakeEvents() = 0;
};

} // namespace platform
