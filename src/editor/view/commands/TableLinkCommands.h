// The Edit view's table and link commands on the selected object.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class TableLinkCommands {
public:
    explicit TableLinkCommands(CEditFrmVw& view) : m_view(view) {}

    void OnTableAddToTextbox();
    void OnTableProperties();
    void OnTableDelete();
    void OnTableAddToScreen();
    void OnLinkInsert();
    void OnLinkEdit();
    void OnLinkDelete();

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
