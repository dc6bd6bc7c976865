/// What the core needs from the windows and the features above it. `app/` connects each link once, at start-up, and
/// then checks that none is left unconnected: start-up stops on one, in every build, with a message that names it.
/// A new group is a member of the book in `links.cpp`, which is where its accessor finds it and the check sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/enums.h"
#include "core/economy/money_type.h"

namespace duskhold {

struct Reward;
struct ToastRewardProperties;

/// A callback that `app/` connects. Empty, as in a test that does not start the game, it answers a default.
template <class Signature>
struct Link;

template <class Result, class... Arguments>
struct Link<Result(Arguments...)> : std::function<Result(Arguments...)> {
    using Function = std::function<Result(Arguments...)>;
    using Function::operator=;

    Result operator()(Arguments... arguments) const { return *this ? Function::operator()(arguments...) : Result(); }
};

/// An amount that the player gained or spent.
struct ResourceFlow {
    enum class Kind { Earned, Bought, Spent };

    Kind kind = Kind::Earned;
    ResourceType type = ResourceType::MoneyType;
    int id = 0;
    float value = 0;
    /// The balance afterwards, and the running total of this kind of flow. Both are 0 for anything but money.
    float remain = 0;
    float total = 0;
    std::string source;
    std::string sourceId;
    /// Of the store pack that it was bought with.
    std::string eventId;
};

namespace CoreLinks {

struct WindowLinks {
    Link<void(const std::string& text)> showNotification;
    Link<void(const ToastRewardProperties&)> showRewards;
};

/// The feature that keeps one kind of resource other than money.
struct ResourceLinks {
    Link<void(const Reward&)> grant;
    Link<std::string(int id)> name;
    Link<std::string(int id)> description;
};

struct QuestLinks {
    Link<void()> loggedIn;
    Link<void(MoneyType, int amount)> earned;
    Link<void(MoneyType, int amount)> spent;
};

/// The draws, which open the random boxes.
struct DrawLinks {
    /// Draws `count` times from the box's table, grants each draw, and answers them. `drawCount` chooses the table's
    /// container.
    Link<std::vector<Reward>(MoneyType box, int count, int drawCount)> openBox;
};

struct AnalyticsLinks {
    Link<void(const ResourceFlow&)> resourceFlow;
    /// Only for gold and gems.
    Link<void(MoneyType, float balance)> balance;
    Link<void(std::int64_t time)> firstOnline;
    Link<void(std::int64_t seconds)> onlineTime;
};

/// The adventure's tickets for the days away, given before the day change is announced, with the last time the player
/// was seen and the game's clock now.
struct AdventureLinks {
    Link<void(std::int64_t oldTime, std::int64_t currentTime)> ticketsAway;
};

/// Every kind but money has one.
struct KeeperLinks {
    ResourceLinks item;
    ResourceLinks card;
    ResourceLinks relic;
};

WindowLinks& Windows();
KeeperLinks& Keepers();
/// Money keeps itself: its group is an empty one, outside the check.
ResourceLinks& Keeper(ResourceType type);
QuestLinks& Quests();
DrawLinks& Draws();
AnalyticsLinks& Analytics();
AdventureLinks& Adventure();

/// The links of this header that nothing has connected, by name, such as "CoreLinks::Quests().earned".
std::vector<std::string> Unconnected();

} // namespace CoreLinks
} // namespace duskhold
