// The popup menus of the edit windows and the command ids of their shared items.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::editor {
constexpr UINT kGraphicMenu = 212;   // POPUP_GRAPHIC
constexpr UINT kVideoMenu = 219;     // POPUP_VIDEO
constexpr UINT kAudioMenu = 220;     // POPUP_AUDIO
constexpr UINT kRectangleMenu = 230; // POPUP_RECTANGLE
constexpr UINT kEllipseMenu = 231;   // POPUP_ELLIPSE
constexpr UINT kTopicMenu = 269;     // POPUP_TOPIC
constexpr UINT kLinkMenu = 281;      // POPUP_LINK

constexpr UINT ID_REPLACE_LINK_TEXT = 32892;

// The ids a window's menu gives its shared items; 0 where the menu has no such item.
struct WindowCommandIds {
    UINT cut = 0;
    UINT copy = 0;
    UINT paste = 0;
    UINT bringToTop = 0;
    UINT bringForward = 0;
    UINT sendToBack = 0;
    UINT sendBackward = 0;
    UINT properties = 0;
};

WindowCommandIds GraphicMenuCommands();
WindowCommandIds VideoMenuCommands();
WindowCommandIds AudioMenuCommands();
WindowCommandIds RectangleMenuCommands();
WindowCommandIds EllipseMenuCommands();

// Registers the seven menus (once).
void RegisterWindowMenus();
} // namespace kv::editor
