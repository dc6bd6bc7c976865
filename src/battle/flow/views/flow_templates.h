/// The windows that lead into and out of a battle, and the pooled objects of its field.
#pragma once

namespace duskhold {

/// Once, at start-up.
void RegisterFlowTemplates();

} // namespace duskhold
