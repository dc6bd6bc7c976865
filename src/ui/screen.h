/// All that the header of a screen needs: the window bases, the theme and the texts.
#pragma once

#include "core/text/localization.h"
#include "ui/theme/theme.h"
#include "ui/windows/window_bases.h"
