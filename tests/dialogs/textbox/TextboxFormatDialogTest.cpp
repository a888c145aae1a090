// The text box format dialog under scripted input: how it opens from the caller's values, the
// border style's and the equal/different groups' enabling, the rounded-corners box and a required
// background.
#include "dialogs/textbox/DlgTextboxFormat.h"

#include "dialogs/DialogArtwork.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"

#include <functional>

namespace {
// Tests fill the dialog's public members as a caller would, run it modally through Run and, where
// they end with OK, may read the members back. What the dialog shows is checked inside the steps,
// because its controls exist only while it is open.
class TextboxFormatDialogTest : public kvtest::ArtworkGuiTest {
protected:
    // Runs the steps inside the open dialog; they end it (OK or Cancel).
    int Run(CDlgTextboxFormat& dlg, std::function<void(CDlgTextboxFormat&)> steps) {
        // The handler is queued before DoModal, which returns only once the dialog has ended, so
        // the steps have to close it themselves. The dialog is captured by reference and outlives
        // the call.
        kv::ui::QueueDialogHandler([&dlg, steps](CDialog&) { steps(dlg); });
        return static_cast<int>(dlg.DoModal());
    }
};

// The control is used without a null test, so the id must belong to the dialog.
bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}
bool Checked(CDialog& d, int id) {
    return d.IsDlgButtonChecked(id) == BST_CHECKED;
}
// BM_CLICK makes the button act as for a real click: it changes its own check state and notifies
// the dialog. Setting the check mark directly would skip that notification, and with it the
// enabling under test.
void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    kvtest::Pump();
}
// SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand, with the control id in
// the low word and the code in the high word. The text must match a list entry: for one not found,
// the index -1 would clear the selection.
void ChooseStyle(CDlgTextboxFormat& d, const char16_t* style) {
    d.m_style.SetCurSel(d.m_style.FindStringExact(-1, style));
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TBF_STYLE, CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(d.m_style.m_hWnd));
}

// The style None must disable these five together, while Solid enables either the first or the
// other four.
constexpr int kBorderNumbers[] = {IDC_TBF_BORDER_ALL, IDC_TBF_BORDER_LEFT, IDC_TBF_BORDER_RIGHT,
                                  IDC_TBF_BORDER_TOP, IDC_TBF_BORDER_BOTTOM};
} // namespace

TEST_F(TextboxFormatDialogTest, OpensFromTheCallersValues) {
    CDlgTextboxFormat dlg;
    dlg.m_crBackground = 0;
    dlg.m_bBackground = 1;
    // Three margins of 4 against a bottom of 6 make the dialog open with "different" chosen; the
    // borders, 2 throughout, make it open with "equal".
    dlg.m_nMarginLeft = dlg.m_nMarginRight = dlg.m_nMarginTop = 4;
    dlg.m_nMarginBottom = 6;
    dlg.m_nBorderAll = dlg.m_nBorderLeft = dlg.m_nBorderRight = dlg.m_nBorderTop = dlg.m_nBorderBottom = 2;
    dlg.m_strBorderStyle = u"dashed";
    dlg.m_nTransparency = 40;
    EXPECT_EQ(Run(dlg,
                  [](CDlgTextboxFormat& d) {
                      // A background colour of 0 shows white.
                      EXPECT_EQ(d.m_backColour.GetColor(), RGB(255, 255, 255));
                      EXPECT_TRUE(Enabled(d, IDC_TBF_BACK_COLOUR));
                      EXPECT_TRUE(Checked(d, IDC_TBF_MARGINS_DIFFERENT));
                      EXPECT_FALSE(Checked(d, IDC_TBF_MARGINS_EQUAL));
                      EXPECT_FALSE(Enabled(d, IDC_TBF_MARGIN_ALL));
                      EXPECT_TRUE(Enabled(d, IDC_TBF_MARGIN_BOTTOM));
                      EXPECT_EQ(d.GetDlgItemInt(IDC_TBF_MARGIN_BOTTOM), 6u);
                      EXPECT_TRUE(Checked(d, IDC_TBF_BORDERS_EQUAL));
                      EXPECT_TRUE(Enabled(d, IDC_TBF_BORDER_ALL));
                      EXPECT_FALSE(Enabled(d, IDC_TBF_BORDER_LEFT));
                      // The stored lower-case style finds its entry.
                      EXPECT_EQ(d.m_style.GetCurSel(), d.m_style.FindStringExact(-1, u"Dashed"));
                      EXPECT_EQ(d.m_slider.GetPos(), 40);
                      EXPECT_TRUE(d.m_slider.IsWindowEnabled());
                      EXPECT_EQ(d.GetDlgItemInt(IDC_TBF_TRANSPARENCY_TEXT), 40u);
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_bMarginsEqual, 0);
    EXPECT_EQ(dlg.m_nMarginBottom, 6);
    // "dashed" went in and "Dashed" comes back, the spelling of the list entry that was selected.
    EXPECT_EQ(dlg.m_strBorderStyle, CString(u"Dashed"));
    EXPECT_EQ(dlg.m_bNoBackground, 0);
}

TEST_F(TextboxFormatDialogTest, BorderStyleNoneDisablesTheBorderAndSolidEnablesItByTheEqualFlag) {
    for (const bool equal : {true, false}) {
        CDlgTextboxFormat dlg;
        dlg.m_strBorderStyle = u"none";
        dlg.m_nBorderLeft = 1;
        // A right border of 3 beside three of 1 opens the dialog as "different"; with 1 throughout
        // it opens as "equal".
        dlg.m_nBorderRight = equal ? 1 : 3;
        dlg.m_nBorderTop = dlg.m_nBorderBottom = 1;
        dlg.m_nBorderAll = 1;
        Run(dlg, [equal](CDlgTextboxFormat& d) {
            for (int id : kBorderNumbers) {
                EXPECT_FALSE(Enabled(d, id)) << id;
                // The spins are numbered from IDC_TBF_SPIN_BASE in the order of the edits, so an
                // edit's distance from IDC_TBF_BORDER_ALL finds its spin. The all-sides edit has
                // distance 0 and so the base id itself.
                EXPECT_FALSE(Enabled(
                    d, id >= IDC_TBF_BORDER_ALL ? IDC_TBF_SPIN_BASE + (id - IDC_TBF_BORDER_ALL) : id));
            }
            EXPECT_FALSE(Enabled(d, IDC_TBF_BORDER_COLOUR));
            ChooseStyle(d, u"Solid");
            // The style only allows a border; the equal flag then decides between the all-sides
            // edit with its spin and the four single edits.
            EXPECT_EQ(Enabled(d, IDC_TBF_BORDER_ALL), equal);
            EXPECT_EQ(Enabled(d, IDC_TBF_SPIN_BASE), equal);
            for (int id :
                 {IDC_TBF_BORDER_LEFT, IDC_TBF_BORDER_RIGHT, IDC_TBF_BORDER_TOP, IDC_TBF_BORDER_BOTTOM}) {
                EXPECT_EQ(Enabled(d, id), !equal) << id;
            }
            EXPECT_TRUE(Enabled(d, IDC_TBF_BORDER_COLOUR));
            ChooseStyle(d, u"None");
            for (int id : kBorderNumbers) {
                EXPECT_FALSE(Enabled(d, id)) << id;
            }
            Click(d, IDCANCEL);
        });
    }
}

TEST_F(TextboxFormatDialogTest, EqualRadiosSpreadTheAllValueAndTypingFollowsWhileEqual) {
    CDlgTextboxFormat dlg;
    dlg.m_strBorderStyle = u"solid";
    dlg.m_nMarginAll = dlg.m_nMarginLeft = dlg.m_nMarginRight = dlg.m_nMarginTop = dlg.m_nMarginBottom = 3;
    EXPECT_EQ(Run(dlg,
                  [](CDlgTextboxFormat& d) {
                      // Setting an edit's text raises its change notification, so this counts as
                      // typing: while the margins are equal, the top edit shows 7 at once.
                      d.SetDlgItemText(IDC_TBF_MARGIN_ALL, u"7");
                      EXPECT_EQ(d.GetDlgItemInt(IDC_TBF_MARGIN_TOP), 7u);
                      Click(d, IDC_TBF_MARGINS_DIFFERENT);
                      EXPECT_FALSE(Enabled(d, IDC_TBF_MARGIN_ALL));
                      EXPECT_TRUE(Enabled(d, IDC_TBF_MARGIN_LEFT));
                      d.SetDlgItemText(IDC_TBF_MARGIN_LEFT, u"12");
                      // Half-typed text in the all-value edit changes nothing and asks nothing.
                      Click(d, IDC_TBF_BORDERS_DIFFERENT);
                      d.SetDlgItemText(IDC_TBF_BORDER_RIGHT, u"9");
                      Click(d, IDC_TBF_BORDERS_EQUAL);
                      // No border width was set before opening, so the all-sides value is 0, and
                      // choosing "equal" writes it over the 9.
                      EXPECT_EQ(d.GetDlgItemInt(IDC_TBF_BORDER_RIGHT), 0u);
                      Click(d, IDOK);
                  }),
              IDOK);
    // The 7 stays for the all value and the top, while the left keeps the 12 typed after the
    // switch to "different".
    EXPECT_EQ(dlg.m_nMarginAll, 7);
    EXPECT_EQ(dlg.m_nMarginLeft, 12);
    EXPECT_EQ(dlg.m_nMarginTop, 7);
    EXPECT_EQ(dlg.m_nBorderRight, 0);
}

TEST_F(TextboxFormatDialogTest, ClearingRoundedCornersZeroesTheRadiiAndSelectsEqual) {
    CDlgTextboxFormat dlg;
    dlg.m_bRoundedCorners = 1;
    dlg.m_nRadiusAll = 10;
    dlg.m_nRadiusTopLeft = 10;
    // This 20 and the 5 below differ from the 10s, so the dialog opens with "different" corners.
    dlg.m_nRadiusTopRight = 20;
    dlg.m_nRadiusBottomLeft = 5;
    dlg.m_nRadiusBottomRight = 10;
    EXPECT_EQ(Run(dlg,
                  [](CDlgTextboxFormat& d) {
                      EXPECT_TRUE(Checked(d, IDC_TBF_CORNERS_DIFFERENT));
                      EXPECT_FALSE(Enabled(d, IDC_TBF_RADIUS_ALL));
                      Click(d, IDC_TBF_ROUNDED);
                      EXPECT_TRUE(Checked(d, IDC_TBF_CORNERS_EQUAL));
                      EXPECT_FALSE(Checked(d, IDC_TBF_CORNERS_DIFFERENT));
                      EXPECT_TRUE(Enabled(d, IDC_TBF_RADIUS_ALL));
                      EXPECT_FALSE(Enabled(d, IDC_TBF_RADIUS_TOP_RIGHT));
                      EXPECT_EQ(d.GetDlgItemInt(IDC_TBF_RADIUS_TOP_RIGHT), 0u);
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_bRoundedCorners, 0);
    for (int r : {dlg.m_nRadiusAll, dlg.m_nRadiusTopLeft, dlg.m_nRadiusTopRight, dlg.m_nRadiusBottomLeft,
                  dlg.m_nRadiusBottomRight}) {
        EXPECT_EQ(r, 0);
    }
}

TEST_F(TextboxFormatDialogTest, ARequiredBackgroundStaysTickedWithTheSliderDisabled) {
    CDlgTextboxFormat dlg;
    dlg.m_bBackgroundRequired = 1;
    // The caller's 0 contradicts the requirement, and the requirement wins: the box opens ticked
    // and OK stores 1.
    dlg.m_bBackground = 0;
    EXPECT_EQ(Run(dlg,
                  [](CDlgTextboxFormat& d) {
                      EXPECT_TRUE(Checked(d, IDC_TBF_BACKGROUND));
                      EXPECT_FALSE(Enabled(d, IDC_TBF_BACKGROUND));
                      EXPECT_FALSE(d.m_slider.IsWindowEnabled());
                      EXPECT_TRUE(Enabled(d, IDC_TBF_BACK_COLOUR));
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_bBackground, 1);
    EXPECT_EQ(dlg.m_bNoBackground, 0);
}

TEST_F(TextboxFormatDialogTest, TheBackgroundBoxSwitchesColourAndSlider) {
    CDlgTextboxFormat dlg;
    EXPECT_EQ(Run(dlg,
                  [](CDlgTextboxFormat& d) {
                      EXPECT_FALSE(Enabled(d, IDC_TBF_BACK_COLOUR));
                      EXPECT_FALSE(d.m_slider.IsWindowEnabled());
                      Click(d, IDC_TBF_BACKGROUND);
                      EXPECT_TRUE(Enabled(d, IDC_TBF_BACK_COLOUR));
                      EXPECT_TRUE(d.m_slider.IsWindowEnabled());
                      // The member is already 0 here, while the dialog is still open and before
                      // OK.
                      EXPECT_EQ(d.m_bNoBackground, 0);
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_bBackground, 1);
}
