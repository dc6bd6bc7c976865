/// Speech bubbles over the characters of a battle: the lines of its table, and the call that shows one, which the
/// battle's world answers (`world/chatting.cpp`), so that a rule asks for a bubble without naming a view.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/ref.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(ChattingType, Go, Die, Win, Along, Npc, Fight, HideOnBush, NgoanXinhYeu)

struct ChattingData {
    ChattingType chattingType = ChattingType::Go;
    /// The units that say these lines.
    std::vector<int> id;
    /// Keys of the texts "chatting".
    std::vector<std::string> contents;
};
BOOST_DESCRIBE_STRUCT(ChattingData, (), (chattingType, id, contents))

namespace ChattingService {

/// Null when that unit has nothing to say on that occasion.
const ChattingData* GetChattingData(int unitId, ChattingType type);

/// Shows one of the unit's lines over `parent`, after `delayToShow` real seconds. It stays for `timer` seconds of game
/// time or, at 0, for as long as its parent.
void ShowDialog(ChattingType type, int unitId, engine::Ref<engine::Object> parent, float timer, float delayToShow = 0);

} // namespace ChattingService
} // namespace duskhold
