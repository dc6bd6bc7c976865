/// Does something on the way out of a scope, however it is left: by return, by exception or by a stopped routine.
#pragma once

#include <utility>

#include "engine/base/log.h"

namespace engine {

template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Log::Guarded("leaving a scope", action); }

private:
    Action action;
};

} // namespace engine
