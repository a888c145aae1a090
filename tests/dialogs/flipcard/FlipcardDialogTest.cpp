// The flip-card dialog under scripted input: how it opens from the caller's values, what OK,
// Clear (answered either way) and Cancel return, and the border controls following their box.
#include "dialogs/flipcard/DlgFlipcard.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "support/ui/GuiTest.h"

#include <functional>

namespace {
class FlipcardDialogTest : public kvtest::GuiTest {
protected:
    // The steps are queued before DoModal, because that call returns only when they have closed
    // the dialog. They receive the typed dialog by reference and can look at its controls and
    // members while it is open.
    int Run(CDlgFlipcard& dlg, std::function<void(CDlgFlipcard&)> steps) {
        kv::ui::QueueDialogHandler([&dlg, steps](CDialog&) { steps(dlg); });
        return static_cast<int>(dlg.DoModal());
    }
};

void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
    kvtest::Pump();
}
// Selecting a row from code does not notify the parent, so the message that a user's choice would
// cause is sent by hand. Starting at -1 searches the whole list; a text that is not found would
// clear the selection.
void Choose(CDialog& d, CComboBox& list, int id, const char16_t* text) {
    list.SetCurSel(list.FindStringExact(-1, text));
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
}
// Expects a selected row, since the text is fetched by the index of the current selection.
CString Chosen(CComboBox& list) {
    CString text;
    list.GetLBText(list.GetCurSel(), text);
    return text;
}
bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}
} // namespace

TEST_F(FlipcardDialogTest, OpensFromTheCallersValuesAndOkTellsWhetherThereIsAText) {
    struct Case {
        const char16_t* text;
        int flag;
    };
    for (const Case& c : {Case{u"", 0}, Case{u"The back", 1}}) {
        CDlgFlipcard dlg;
        dlg.m_strAlign = u"center";
        dlg.m_strVAlign = u"bottom";
        dlg.m_strFontSize = u"24";
        dlg.m_strBorderThickness = u"7";
        dlg.m_crBackground = 0;
        dlg.m_bAddBorder = 0;
        // Starts as the opposite of the expected flag, so the check after OK passes only if the
        // dialog sets it. For the empty text it goes in as 1 and must come out as 0.
        dlg.m_bIsFlipcard = 1 - c.flag;
        EXPECT_EQ(Run(dlg,
                      [&c](CDlgFlipcard& d) {
                          EXPECT_EQ(Chosen(d.m_align), CString(u"center"));
                          EXPECT_EQ(Chosen(d.m_valign), CString(u"bottom"));
                          EXPECT_EQ(Chosen(d.m_size), CString(u"24"));
                          EXPECT_EQ(d.m_size.GetCount(), 99);
                          EXPECT_EQ(Chosen(d.m_thickness), CString(u"7"));
                          EXPECT_EQ(d.m_thickness.GetCount(), 10);
                          // The test sets no font, so this is the dialog's own default.
                          EXPECT_EQ(Chosen(d.m_font), CString(u"Arial"));
                          EXPECT_EQ(d.m_backgroundColour.GetColor(), RGB(255, 255, 255)) << "0 shows white";
                          // The border controls follow the box: disabled while it is off and
                          // enabled by the click, together with their label.
                          EXPECT_FALSE(Enabled(d, IDC_FLIP_THICKNESS));
                          EXPECT_FALSE(Enabled(d, IDC_FLIP_BORDER_COLOUR));
                          Click(d, IDC_FLIP_ADD_BORDER);
                          EXPECT_TRUE(Enabled(d, IDC_FLIP_THICKNESS));
                          EXPECT_TRUE(Enabled(d, IDC_FLIP_THICKNESS_LABEL));
                          // Typed into the control only. The member and the flag are read after
                          // OK, which has to carry the text over.
                          d.SetDlgItemText(IDC_FLIP_TEXT, c.text);
                          Click(d, IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(dlg.m_bIsFlipcard, c.flag);
        EXPECT_EQ(dlg.m_strText, CString(c.text));
        EXPECT_EQ(dlg.m_bAddBorder, 1);
    }
}

TEST_F(FlipcardDialogTest, ClearAsksFirstAndEndsWithItsOwnResult) {
    kv::MessageBoxRecorder boxes;
    CDlgFlipcard dlg;
    dlg.m_strText = u"Back side";
    dlg.m_bIsFlipcard = 1;
    // The answers are used in the order given: No for the first click on Clear, Yes for the
    // second.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    EXPECT_EQ(Run(dlg,
                  [](CDlgFlipcard& d) {
                      Click(d, IDC_FLIP_CLEAR); // No: the dialog stays
                      ASSERT_TRUE(d.IsWindowVisible());
                      // After No the dialog must still hold what the caller passed in, since
                      // nothing is cleared before the answer.
                      EXPECT_EQ(d.m_bIsFlipcard, 1);
                      EXPECT_EQ(d.m_strText, CString(u"Back side"));
                      Click(d, IDC_FLIP_CLEAR); // Yes
                  }),
              kFlipcardCleared);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].text, CString(u"Are you sure you want to delete this flipcard?"));
    EXPECT_EQ(dlg.m_bIsFlipcard, 0);
    EXPECT_TRUE(dlg.m_strText.IsEmpty());
}

TEST_F(FlipcardDialogTest, ListChoicesAreKeptAsTheyAreMadeAndCancelSaysSo) {
    CDlgFlipcard dlg;
    EXPECT_EQ(Run(dlg,
                  [](CDlgFlipcard& d) {
                      Choose(d, d.m_align, IDC_FLIP_ALIGN, u"justify");
                      Choose(d, d.m_size, IDC_FLIP_SIZE, u"40");
                      Click(d, IDC_FLIP_TEXT_FIRST);
                      Click(d, IDCANCEL);
                  }),
              IDCANCEL);
    // Cancel does not take the choices back, because each one went into its member when it was
    // made. A caller must look at the result before using these values.
    EXPECT_EQ(dlg.m_strAlign, CString(u"justify"));
    EXPECT_EQ(dlg.m_strFontSize, CString(u"40"));
    EXPECT_EQ(dlg.m_bTextFirst, 1);
}
