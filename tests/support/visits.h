/// Visits to the game, each in a process of its own on the case's one data folder, since the services keep their
/// state: what the game makes of the time away is what a real start-up makes of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace test {

/// Boots the game with the wall clock at `clock` in UTC, runs `visit`, shuts the game down and answers what `visit`
/// wrote down, or "error: " and the exception that ended it.
std::string Visit(std::int64_t clock, const std::function<std::string()>& visit);

} // namespace test
