// Dialog templates: tables in the code that give a dialog's caption, size, font and controls,
// each control with its kind, id, text, rectangle in dialog units and styles.
//
//   static const kv::ui::DlgItem kItems[] = {
//       {kv::ui::DlgItemKind::LText, IDC_STATIC, "Name:", 7, 9, 40, 8},
//       {kv::ui::DlgItemKind::EditText, IDC_NAME, "", 50, 7, 120, 14, ES_AUTOHSCROLL},
//       {kv::ui::DlgItemKind::DefPushButton, IDOK, "OK", 66, 30, 50, 14},
//   };
//   KV_DIALOG_TEMPLATE(IDD_NAME, "Name", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
//                      0, 0, 180, 50, "MS Sans Serif", 8, kItems);
//
// A dialog unit is a quarter of the dialog font's average character width horizontally and an
// eighth of its height vertically.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <cstddef>

namespace kv::ui {
enum class DlgItemKind {
    Control, // className and style as given
    LText,   // STATIC, left aligned
    CText,   // STATIC, centred
    RText,   // STATIC, right aligned
    Icon,    // STATIC picture
    PushButton,
    DefPushButton,
    CheckBox,
    AutoCheckBox,
    State3,
    Auto3State,
    RadioButton,
    AutoRadioButton,
    GroupBox,
    EditText,
    ComboBox,
    ListBox,
    ScrollBar,
};

struct DlgItem {
    DlgItemKind kind = DlgItemKind::Control;
    int id = -1;
    const char* text = nullptr; // UTF-8
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD style = 0; // added to the kind's default styles
    DWORD exStyle = 0;
    const char* className = nullptr; // Control items: "BUTTON", "SysListView32", "RichEdit20W" ...
    DWORD removeStyle = 0;           // default styles to leave out (WS_VISIBLE, WS_TABSTOP ...)
};

struct DlgTemplate {
    const char* caption = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    const char* fontFace = "MS Sans Serif";
    int fontSize = 8;
    const DlgItem* items = nullptr;
    std::size_t count = 0;
};

void RegisterDialogTemplate(UINT id, const DlgTemplate& dialogTemplate);
const DlgTemplate* FindDialogTemplate(UINT id);

// The window class and full style a template item is created with.
CString DlgItemClass(const DlgItem& item);
DWORD DlgItemStyle(const DlgItem& item);
// The item's rectangle in pixels of the dialog's client area, in the template's font (empty
// without a display).
CRect DlgItemPixelRect(const DlgTemplate& t, const DlgItem& item);

// Registers a template at start-up.
struct DialogTemplateRegistration {
    DialogTemplateRegistration(UINT id, const DlgTemplate& t) { RegisterDialogTemplate(id, t); }
};
} // namespace kv::ui

#define KV_DIALOG_TEMPLATE(id, caption, style, x, y, cx, cy, face, size, items)                              \
    static const kv::ui::DialogTemplateRegistration kvDialogTemplate##id(                                    \
        id, kv::ui::DlgTemplate{caption, style, 0, x, y, cx, cy, face, size, items,                          \
                                sizeof(items) / sizeof(items[0])})
