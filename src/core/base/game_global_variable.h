/// Which build of the game this is, and what the remote configuration says about the stores' reviews.
#pragma once

#include <string_view>

namespace duskhold::GameGlobalVariable {

inline constexpr std::string_view NormalVersionPackageId = "org.duskhold.game";
inline constexpr std::string_view PremiumVersionPackageId = "org.duskhold.game.premium";

/// While a store reviews a new version, the game asks no rating of its reviewer. Both hold until the remote
/// configuration says otherwise ("google_review", "ios_review").
inline bool IsGoogleReview = true;
inline bool IsIOSReview = true;

/// By the package identifier of the build that is running.
bool IsNormalVersion();
bool IsPremiumVersion();

} // namespace duskhold::GameGlobalVariable
