/*
 * Swaps the font-name and font-size buttons for combo boxes with the same command ids on reset,
 * and holds the run-time class data of two toolbar classes.
 */
#include "app/frame/FormatToolBar.h"

#include "app/frame/MFCToolBarEx.h"
#include "app/frame/ShellIds.h"

IMPLEMENT_DYNAMIC(CMFCToolBarEx, CMFCToolBar)
IMPLEMENT_DYNAMIC(CFormatToolBar, CMFCToolBar)

void CFormatToolBar::OnReset() {
    ReplaceButton(kv::app::ID_FONT_NAME,
                  CMFCToolBarFontComboBox(kv::app::ID_FONT_NAME, -1, 7, 1, 0x00200013, 150));
    ReplaceButton(kv::app::ID_FONT_SIZE,
                  CMFCToolBarFontSizeComboBox(kv::app::ID_FONT_SIZE, -1, 0x00200002, 50));
}
