/// Flows of the game run from a test as the game runs them, stepped until they end.
#pragma once

#include "driver/game.h"
#include "engine/scene/routine.h"
#include "platform/cloud_storage.h"

#include <memory>
#include <optional>

namespace test {

namespace detail {

template <class T>
engine::Task<> Keep(engine::Task<T> task, std::shared_ptr<std::optional<T>> result) {
    *result = co_await std::move(task);
}

inline engine::Task<> Finish(engine::Task<> task, std::shared_ptr<bool> done) {
    co_await std::move(task);
    *done = true;
}

} // namespace detail

/// The flow's result, or none where it did not end within the patience of `Game::StepUntil`.
template <class T>
std::optional<T> AwaitFlow(engine::Task<T> task) {
    auto result = std::make_shared<std::optional<T>>();
    engine::RunInApp(detail::Keep(std::move(task), result));
    Game::StepUntil([&] { return result->has_value(); });
    return *result;
}

/// Whether the flow ended in time.
inline bool AwaitFlow(engine::Task<> task) {
    auto done = std::make_shared<bool>(false);
    engine::RunInApp(detail::Finish(std::move(task), done));
    return Game::StepUntil([&] { return *done; });
}

/// Lets the cloud's queued requests be answered, and what waits for them go on.
inline void SettleCloud() {
    Game::StepUntil([] { return !platform::CloudStorageBusy(); });
    Game::Step(2);
}

} // namespace test
