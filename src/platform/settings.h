/// What an installation may set in `settings.json` of the configuration folder. The file is optional, and the game
/// never writes it; the player's own choices (volume, language) are part of the progress.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace platform {

struct Settings {
    static constexpr int MostCloudTimeOut = 300;

    /// Up to two web sites whose "date" header gives the time. With none, the device's clock is trusted.
    std::vector<std::string> timeSites;

    /// The web page that offers a newer version of the game.
    std::string storePage;
    /// The invitation to the players' community, which the rating prompt and the community button open.
    std::string communityPage = "https://duskhold.org/community";

    /// What the attribution service and the advertisement network know this game by. The local ones need none.
    std::string attributionKey;
    std::string adNetworkKey;
    std::string rewardedAdUnit;
    /// The name under which advertisements are reported.
    std::string adPlatform = "local";

    std::string applicationId = "org.duskhold.game";
    bool fullScreen = false;

    /// The folder of the player's cloud storage that holds the game's files: names joined by "/", none of them "." or
    /// "..".
    std::string cloudBucket = "duskhold";
    /// What the cloud copy of the progress is enciphered with. Every copy of the game that shares a cloud file must
    /// use the same.
    std::string savePassPhrase = "duskhold-keep-1";
    /// The address that a fresh account record holds until the player signs in.
    std::string placeholderEmail = "player@duskhold.org";
    /// Seconds that one request to the cloud storage may take, from 1 to `MostCloudTimeOut`.
    int cloudTimeOut = 30;
    /// What opens the designers' hidden panel. While it is empty the panel stays locked.
    std::string cheatPassword;
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (timeSites, storePage, communityPage, attributionKey, adNetworkKey, rewardedAdUnit, adPlatform,
                       applicationId, fullScreen, cloudBucket, savePassPhrase, placeholderEmail, cloudTimeOut,
                       cheatPassword))

/// Whether the text is a folder path that `cloudBucket` may hold.
bool IsPlainFolderPath(std::string_view path);

/// Throws a message that names the file and the field when it is wrong; a missing file gives the defaults.
Settings ReadSettings(const std::filesystem::path& file);
/// Reads the file at the first call, and throws a message that names the file and the field when it is wrong.
/// Only tests change the result.
Settings& CurrentSettings();

} // namespace platform
