/*
 * Registers the Management page's dialog template, a bordered form without visible controls.
 */
#include "settingsview/PendingPages.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

using namespace kv::settings;

namespace {
// The blank label only gives the template an item.
const kv::ui::DlgItem kEmptyPageItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "", 0, 0, 1, 1},
};
constexpr DWORD kPageStyle = WS_CHILD | WS_BORDER | DS_SETFONT;
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_MANAGEMENT, nullptr, kPageStyle, 120, 1, 360, 366, "MS Sans Serif", 8, kEmptyPageItems);
