/// What the hero's weapon tells the skill button when its skill has begun.
#pragma once

#include "core/time/thread_service.h"

namespace duskhold {

/// The payload of "ActiveSkillSuccess" on the hero's bus. Either timer may be empty.
struct ProgressThreadActiveSkill {
    ProgressThread cooldownThread;
    ProgressThread durationThread;
};

} // namespace duskhold
