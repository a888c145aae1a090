// The two table dialogs under scripted input: the defaults they return, the colour flags and the
// range checks of rows and columns.
#include "dialogs/textbox/DlgInsertTable.h"
#include "dialogs/textbox/DlgInsertTableTX.h"

#include "dialogs/DialogArtwork.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"

#include <functional>

namespace {
using TableDialogsTest = kvtest::ArtworkGuiTest;

// Queues the steps, opens the dialog and returns its result. The steps get the concrete dialog
// type, so they can reach its members. Callers name the type explicitly because it cannot be
// deduced from a lambda passed as std::function. The steps must close the dialog, or DoModal does
// not return.
template <class Dialog> int RunTableDialog(Dialog& dlg, std::function<void(Dialog&)> steps) {
    kv::ui::QueueDialogHandler([&dlg, steps](CDialog&) { steps(dlg); });
    return static_cast<int>(dlg.DoModal());
}
// After the click the waiting messages are processed as well, so effects that the click only
// posted are visible to the next check.
void ClickItem(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    kvtest::Pump();
}
bool ItemEnabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}
} // namespace

TEST_F(TableDialogsTest, AddTableUnchangedReturnsTheDefaults) {
    CDlgInsertTable dlg;
    EXPECT_EQ(RunTableDialog<CDlgInsertTable>(dlg,
                                              [](CDlgInsertTable& d) {
                                                  CString caption;
                                                  d.GetWindowText(caption);
                                                  EXPECT_EQ(caption, CString(u"Add table"));
                                                  EXPECT_TRUE(d.IsDlgButtonChecked(IDC_TABLE_HEADER_NONE));
                                                  // Old-style borders: black, fixed, no thickness.
                                                  EXPECT_FALSE(ItemEnabled(d, IDC_TABLE_BORDER_COLOUR));
                                                  EXPECT_FALSE(ItemEnabled(d, IDC_TABLE_CELL_BORDER));
                                                  // Old-style borders lock the border settings only;
                                                  // the background colour can still be chosen.
                                                  EXPECT_TRUE(ItemEnabled(d, IDC_TABLE_BACK_COLOUR));
                                                  ClickItem(d, IDOK);
                                              }),
              IDOK);
    // Nothing was changed in the dialog, so these are the values it returns by default: a table of
    // two by two with borders of 1 and a padding of 5.
    EXPECT_EQ(dlg.m_nRows, 2);
    EXPECT_EQ(dlg.m_nColumns, 2);
    EXPECT_EQ(dlg.m_nTableBorder, 1);
    EXPECT_EQ(dlg.m_nCellBorder, 1);
    EXPECT_EQ(dlg.m_nCellPadding, 5);
    EXPECT_EQ(dlg.m_nHeaderCells, 0);
    EXPECT_EQ(dlg.m_crTableBackground, RGB(255, 255, 255));
    EXPECT_EQ(dlg.m_crHeaderBackground, RGB(255, 255, 255));
    EXPECT_EQ(dlg.m_crTableBorder, RGB(0, 0, 0));
    EXPECT_EQ(dlg.m_crCellBorder, RGB(0, 0, 0));
}

TEST_F(TableDialogsTest, OldStyleBordersBringTheBorderColoursBackBlack) {
    CDlgInsertTable dlg;
    dlg.m_strCaption = u"Update table";
    // The dialog must open without old-style borders, otherwise the two border colours below would
    // not be in use and the later switch would have nothing to reset.
    dlg.m_bOldStyleBorders = 0;
    dlg.m_crTableBorder = RGB(200, 0, 0);
    dlg.m_crCellBorder = RGB(0, 200, 0);
    // 3 opens with the "both" header button checked. Choosing "top" below changes the result to 2,
    // and a table without headers is 0.
    dlg.m_nHeaderCells = 3;
    EXPECT_EQ(RunTableDialog<CDlgInsertTable>(dlg,
                                              [](CDlgInsertTable& d) {
                                                  CString caption;
                                                  d.GetWindowText(caption);
                                                  EXPECT_EQ(caption, CString(u"Update table"));
                                                  EXPECT_TRUE(d.IsDlgButtonChecked(IDC_TABLE_HEADER_BOTH));
                                                  EXPECT_TRUE(ItemEnabled(d, IDC_TABLE_BORDER_COLOUR));
                                                  EXPECT_EQ(d.m_tableBorder.GetColor(), RGB(200, 0, 0));
                                                  // Turning old-style borders on disables the border
                                                  // controls at once, while the black colours are
                                                  // checked in the result after OK.
                                                  ClickItem(d, IDC_TABLE_OLD_BORDERS);
                                                  EXPECT_FALSE(ItemEnabled(d, IDC_TABLE_BORDER_COLOUR));
                                                  EXPECT_FALSE(ItemEnabled(d, IDC_TABLE_CELL_BORDER));
                                                  ClickItem(d, IDC_TABLE_HEADER_TOP);
                                                  ClickItem(d, IDOK);
                                              }),
              IDOK);
    EXPECT_EQ(dlg.m_bOldStyleBorders, 1);
    // Both colours were set to something else above, so black here shows that the dialog replaced
    // them.
    EXPECT_EQ(dlg.m_crTableBorder, RGB(0, 0, 0));
    EXPECT_EQ(dlg.m_crCellBorder, RGB(0, 0, 0));
    EXPECT_EQ(dlg.m_nHeaderCells, 2);
}

TEST_F(TableDialogsTest, ClearingSetColoursWhitensTheBackgroundsAndDisablesEveryColour) {
    CDlgInsertTable dlg;
    dlg.m_bOldStyleBorders = 0;
    dlg.m_crTableBackground = RGB(10, 20, 30);
    // Every colour starts at a value other than its default, so the final checks show a real reset
    // and not an untouched field.
    dlg.m_crHeaderBackground = RGB(40, 50, 60);
    dlg.m_crCellBorder = RGB(0, 0, 200);
    EXPECT_EQ(RunTableDialog<CDlgInsertTable>(
                  dlg,
                  [](CDlgInsertTable& d) {
                      // Colours are on when the dialog opens, so this click clears the option and
                      // m_bSetColours comes back as 0.
                      ClickItem(d, IDC_TABLE_SET_COLOURS);
                      for (int id : {IDC_TABLE_BACK_COLOUR, IDC_TABLE_HEADER_COLOUR, IDC_TABLE_BORDER_COLOUR,
                                     IDC_TABLE_CELL_BORDER_COLOUR}) {
                          EXPECT_FALSE(ItemEnabled(d, id)) << id;
                      }
                      // The thickness of the cell border does not depend on the colour option. It
                      // stays enabled because old-style borders are off.
                      EXPECT_TRUE(ItemEnabled(d, IDC_TABLE_CELL_BORDER));
                      ClickItem(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_bSetColours, 0);
    EXPECT_EQ(dlg.m_crTableBackground, RGB(255, 255, 255));
    EXPECT_EQ(dlg.m_crHeaderBackground, RGB(255, 255, 255));
    // Border colours fall back to black, whereas the two backgrounds fall back to white.
    EXPECT_EQ(dlg.m_crCellBorder, RGB(0, 0, 0));
}

TEST_F(TableDialogsTest, RowsAndColumnsOutsideTheirRangeAreRefusedWithTheStandardMessage) {
    struct Case {
        int id;
        const char16_t* text;
        bool accepted;
    };
    // The cases lie on both sides of the limits: 1 and 50 are accepted, 0 and 51 are refused. The
    // field not named keeps its default of 2, so only the typed value can cause a refusal.
    const Case cases[] = {
        {IDC_TABLE_ROWS, u"0", false},    {IDC_TABLE_ROWS, u"51", false}, {IDC_TABLE_COLUMNS, u"51", false},
        {IDC_TABLE_COLUMNS, u"50", true}, {IDC_TABLE_ROWS, u"1", true},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the count of messages from carrying over.
        kv::MessageBoxRecorder boxes;
        CDlgInsertTable dlg;
        RunTableDialog<CDlgInsertTable>(dlg, [&](CDlgInsertTable& d) {
            d.SetDlgItemText(c.id, c.text);
            ClickItem(d, IDOK);
            // ContinueModal tells whether the dialog is still running. After a refused value OK
            // must leave it open, and after an accepted one it must have ended.
            EXPECT_EQ(d.ContinueModal() != FALSE, !c.accepted) << CString(c.text).ToUtf8();
            // A refused dialog would stay open, so it is ended here to let DoModal return and the
            // loop go on.
            if (d.ContinueModal()) {
                d.EndDialog(IDCANCEL);
            }
        });
        if (c.accepted) {
            EXPECT_TRUE(boxes.Texts().empty());
        } else {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], CString(u"Please enter an integer between 1 and 50."));
        }
    }
}

TEST_F(TableDialogsTest, TheRichTextTableDialogOpensAtTwoAndStopsAtOneAndTwenty) {
    CDlgInsertTableTX dlg;
    EXPECT_EQ(RunTableDialog<CDlgInsertTableTX>(dlg,
                                                [](CDlgInsertTableTX& d) {
                                                    EXPECT_EQ(d.GetDlgItemInt(IDC_TABLE_TX_COLUMNS), 2u);
                                                    EXPECT_EQ(d.GetDlgItemInt(IDC_TABLE_TX_ROWS), 2u);
                                                    int low = 0;
                                                    int high = 0;
                                                    // The spin buttons have their own range of 1 to 20,
                                                    // narrower than the 50 rows and columns that the
                                                    // other table dialog accepts.
                                                    d.m_rowsSpin.GetRange32(low, high);
                                                    EXPECT_EQ(low, 1);
                                                    EXPECT_EQ(high, 20);
                                                    d.m_columnsSpin.GetRange32(low, high);
                                                    EXPECT_EQ(low, 1);
                                                    EXPECT_EQ(high, 20);
                                                    ClickItem(d, IDOK);
                                                }),
              IDOK);
    EXPECT_EQ(dlg.m_nColumns, 2);
    EXPECT_EQ(dlg.m_nRows, 2);

    // Created only now, so the single message expected at the end belongs to the second dialog.
    kv::MessageBoxRecorder boxes;
    CDlgInsertTableTX typed;
    RunTableDialog<CDlgInsertTableTX>(typed, [](CDlgInsertTableTX& d) {
        // Typing into the field bypasses the limits of the spin button, so 21 gets in and is
        // refused only when OK is pressed.
        d.SetDlgItemText(IDC_TABLE_TX_ROWS, u"21");
        ClickItem(d, IDOK);
        EXPECT_TRUE(d.ContinueModal());
        // The refusal left the dialog open, so it has to be ended by hand.
        d.EndDialog(IDCANCEL);
    });
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(u"Please enter an integer between 1 and 20."));
}
