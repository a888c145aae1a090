// The text box popup menu (resource 213, TEXTBOX), shared by both text box kinds, and what the
// program's own text box removes from it.
#pragma once

#include "editor/windows/EditWindow.h"
#include "platform/base/core/Types.h"

class CMenu;

namespace kv::editor {
constexpr UINT kTextboxMenu = 213;

constexpr UINT ID_TB_CUT_TEXTBOX = 32847;
constexpr UINT ID_TB_COPY_TEXTBOX = 32848;
constexpr UINT ID_TB_FORMAT_TEXTBOX = 33167;
constexpr UINT ID_TB_CUT_TEXT = 32932;
constexpr UINT ID_TB_COPY_TEXT = 32933;
constexpr UINT ID_TB_PASTE_TEXT = 32934;
constexpr UINT ID_TB_FONT = 32805;
constexpr UINT ID_TB_BOLD = 32802;
constexpr UINT ID_TB_ITALIC = 32803;
constexpr UINT ID_TB_UNDERLINE = 32804;
constexpr UINT ID_TB_STRIKEOUT = 33073;
constexpr UINT ID_TB_BULLETED = 32887;
constexpr UINT ID_TB_NUMBERED = 33217;
constexpr UINT ID_TB_NUMBERS = 32957;
constexpr UINT ID_TB_NUMBERS_TOOLBAR = 33173;
constexpr UINT ID_TB_RESTART_NUMBERING = 33214;
constexpr UINT ID_TB_CONTINUE_NUMBERING = 33215;
constexpr UINT ID_TB_LIST_ADVANCED = 33216;
constexpr UINT ID_TB_ALIGN_LEFT = 33038;
constexpr UINT ID_TB_ALIGN_CENTRE = 33040;
constexpr UINT ID_TB_ALIGN_RIGHT = 33039;
constexpr UINT ID_TB_ALIGN_JUSTIFY = 33045;
constexpr UINT ID_TB_INDENT_DECREASE = 33033;
constexpr UINT ID_TB_INDENT_INCREASE = 33031;
constexpr UINT ID_TB_INSERT_LINK = 33163;
constexpr UINT ID_TB_EDIT_LINK = 33166;
constexpr UINT ID_TB_DELETE_LINK = 32894;
constexpr UINT ID_TB_SHOW_RULER = 33160;
constexpr UINT ID_TB_LEFT_TO_RIGHT = 33046;
constexpr UINT ID_TB_RIGHT_TO_LEFT = 33047;
constexpr UINT ID_TB_BRING_TO_TOP = 32806;
constexpr UINT ID_TB_BRING_FORWARD = 33274;
constexpr UINT ID_TB_SEND_TO_BACK = 32807;
constexpr UINT ID_TB_SEND_BACKWARD = 33275;
constexpr UINT ID_TB_KEN_BURNS = 33344;
constexpr UINT ID_TB_PROPERTIES = 33063;

// Registers menu 213 (once).
void RegisterTextboxMenu();
// Takes out of the loaded menu's first submenu what the program's own text box does not offer:
// "Insert graphic", "Table" and "Change speech bubble shape..." each with the separator before it,
// the "Numbering format" submenu of "List", the ruler, edit-link and numbering-control items. For a
// topic label the Cut and Copy Textbox items are greyed.
void PruneTextboxMenu(CMenu& popup, bool topicLabel);

// The edit window kind of both text boxes: everything forwarded, menu 213 on the right button
// with its cut, copy, layer and properties commands, moved and sized by its frame.
CEditWindow::Kind TextboxWindowKind();
} // namespace kv::editor
