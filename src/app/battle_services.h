/// The features that take part in a battle: their templates, and the order in which a battle starts and stops them.
#pragma once

namespace duskhold {

void ConnectBattleServices();

} // namespace duskhold
