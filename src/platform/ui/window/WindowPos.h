// WINDOWPOS: the position record of SetWindowPos, which window messages carry.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/ui/window/Handles.h"

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};
