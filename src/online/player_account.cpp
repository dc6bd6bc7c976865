/*
 * Fills in only the email; the other fields keep their defaults.
 */
#include "online/player_account.h"

#include "platform/settings.h"

namespace duskhold {

void PlayerAccount::InitData() {
    dataBase.accountEmail = platform::CurrentSettings().placeholderEmail;
}

} // namespace duskhold
