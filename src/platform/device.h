/// The computer that the game runs on: its identity, its network, and the small services of its desktop.
#pragma once

#include <memory>
#include <string>

namespace platform {

/// As it stands it works with no account and no network. Tests override what they want to watch or to break.
class Device {
public:
    virtual ~Device() = default;

    /// 32 hexadecimal digits, drawn once for this data folder. It says nothing about the hardware.
    virtual std::string UniqueId();

    /// The name the computer goes by on its network, for the player to tell one computer from another.
    virtual std::string ComputerName();

    virtual std::string ApplicationId();
    virtual std::string ApplicationVersion();

    /// A game with no time sites needs no network, and always has enough of one. Cheap enough to ask every frame.
    virtual bool IsNetworkReachable();

    virtual void CopyToClipboard(const std::string& text);

    /// Opens a web page in the browser. Answers false when it could not, or when the link is not http(s).
    virtual bool OpenLink(const std::string& link);

    /// Rumbles the first force-feedback device, if there is one. `strength` runs from 0 to 1.
    virtual void Vibrate(float strength, float seconds);
};

Device& CurrentDevice();
void ReplaceDevice(std::unique_ptr<Device> device);

} // namespace platform
