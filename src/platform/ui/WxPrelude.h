// The precompiled header of the layer: wx, then the platform's own macros in place of wx's.
#pragma once

#include <wx/wx.h>

#undef _T
