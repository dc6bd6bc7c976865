/*
 * Tells the running build by comparing its whole application id; an id that matches neither
 * constant makes both false.
 */
#include "core/base/game_global_variable.h"

#include "platform/device.h"

namespace duskhold {

bool GameGlobalVariable::IsNormalVersion() {
    return platform::CurrentDevice().ApplicationId() == NormalVersionPackageId;
}

bool GameGlobalVariable::IsPremiumVersion() {
    return platform::CurrentDevice().ApplicationId() == PremiumVersionPackageId;
}

} // namespace duskhold
