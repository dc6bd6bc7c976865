/// The account that the progress was last signed in with. It travels with the cloud copy, and names its file.
#pragma once

#include <string>
#include <string_view>

#include "core/player/data_player.h"

namespace duskhold {

struct PlayerAccountData {
    std::string accountName = "editor";
    /// A fresh record holds the placeholder of the settings.
    std::string accountEmail;
    std::string accountId = "editor";
    bool isGetPremiumReward = false;
    bool showedWaringLogin = false;
    bool isNewUser = false;

    /// The text before the first at sign, or the whole address when it has none.
    static std::string_view LocalPart(std::string_view email) { return email.substr(0, email.find('@')); }
    std::string GetEmailName() const { return std::string(LocalPart(accountEmail)); }
};
BOOST_DESCRIBE_STRUCT(PlayerAccountData, (),
                      (accountName, accountEmail, accountId, isGetPremiumReward, showedWaringLogin, isNewUser))

class PlayerAccount final : public DataPlayerBaseGeneric<PlayerAccountData> {
public:
    PlayerAccount() : DataPlayerBaseGeneric(DataPlayerType::PlayerAccount) {}

private:
    void InitData() override;
};

} // namespace duskhold
