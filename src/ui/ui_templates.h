/// The shared windows and overlays.
#pragma once

namespace duskhold {

/// Registers their templates, and lets the core show its toasts and rewards. Once, at start-up.
void RegisterUiTemplates();

} // namespace duskhold
