// Which screens the link dialog offers as targets, and the popup size its glossary source asks.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
// A main screen: not a container, assessment, popups-only, remediation or glossary folder; with
// the popup box ticked neither a question screen nor the main menu.
bool LinkListsMainScreen(int screenType, bool popupTicked, bool isMainMenu);
// A popup or glossary screen: not a container, question or folder screen.
bool LinkListsPopupOrGlossaryScreen(int screenType);
// The glossary source raises the window to at least 650 by 475, never past the course size.
SIZE GlossaryPopupSize(SIZE window, SIZE course);

inline constexpr int kLinkWindowMinWidth = 250;
inline constexpr int kLinkWindowMinHeight = 100;
} // namespace kv
