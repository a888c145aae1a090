// Dialogs from control tables: layout in dialog units, data exchange and validation, modal
// dialogs driven by a queued handler, Enter and Escape, update handlers of dialog controls.
#include "platform/ui/dialogs/Dialog.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/NativePeer.h"
#include "support/ui/GuiTest.h"

#include <gtk/gtk.h>

namespace {
// Builds dialogs from two control tables and checks their layout, data exchange, keyboard
// handling, fonts and focus. DoModal blocks, so a modal test first queues a handler that runs
// inside the modal loop, inspects the controls and ends the dialog; the test then checks DoModal's
// result and the members. Modeless and child dialogs are created on a host window and examined
// directly. The tests compare against the tables themselves, so a change to a row's place, size or
// order changes what they expect.
constexpr UINT IDD_EXCHANGE = 9001;
constexpr UINT IDD_CHILD = 9002;
constexpr int IDC_COUNT = 1001;
constexpr int IDC_ENABLED = 1002;
constexpr int IDC_ONE = 1003;
constexpr int IDC_TWO = 1004;
constexpr int IDC_KIND = 1005;
constexpr int IDC_NOTES = 1006;
constexpr int IDC_RATIO = 1007;

using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// The order of the rows is the tab order and also gives the index that update handlers see.
// WS_GROUP on One opens the radio group and WS_GROUP on the combo box closes it, so One and Two
// exclude each other and take a single tab stop.
const DlgItem kExchangeItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "&Count:", 7, 9, 40, 8},
    {DlgItemKind::EditText, IDC_COUNT, "", 50, 7, 60, 14, ES_AUTOHSCROLL},
    {DlgItemKind::AutoCheckBox, IDC_ENABLED, "Enabled", 7, 28, 80, 10},
    {DlgItemKind::AutoRadioButton, IDC_ONE, "One", 7, 42, 40, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_TWO, "Two", 50, 42, 40, 10},
    {DlgItemKind::ComboBox, IDC_KIND, "", 7, 56, 100, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP},
    {DlgItemKind::EditText, IDC_NOTES, "", 115, 7, 78, 40, ES_MULTILINE | ES_WANTRETURN},
    {DlgItemKind::EditText, IDC_RATIO, "", 115, 52, 78, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 90, 80, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 143, 80, 50, 14},
};
KV_DIALOG_TEMPLATE(IDD_EXCHANGE, "Exchange", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200,
                   100, "MS Sans Serif", 8, kExchangeItems);

const DlgItem kChildItems[] = {
    {DlgItemKind::LText, 2001, "Inside", 4, 4, 40, 8},
    {DlgItemKind::EditText, 2002, "", 4, 16, 60, 14},
};
// A child panel without a caption, placed at (20, 10) in its parent in dialog units, 80 wide and
// 40 high.
KV_DIALOG_TEMPLATE(IDD_CHILD, nullptr, WS_CHILD | DS_SETFONT, 20, 10, 80, 40, "MS Sans Serif", 8,
                   kChildItems);

// Ties one member to each input of the exchange table. The starting values are mostly non-zero, so
// a control that the exchange failed to fill would show up: m_radio = 1 means Two, and m_kind = 2
// means Gamma.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(IDD_EXCHANGE) {}
    int m_count = 5;
    int m_enabled = 1;
    int m_radio = 1;
    int m_kind = 2;
    CString m_notes = "first\r\nsecond";
    double m_ratio = 0.25;
    CComboBox m_kindBox;

protected:
    BOOL OnInitDialog() override {
        // The control object is attached before the exchange fills it.
        CDataExchange dx(this, FALSE);
        DDX_Control(&dx, IDC_KIND, m_kindBox);
        // The strings must be in the list before the base class runs the exchange, which selects
        // index 2; an empty list has nothing to select.
        for (const char* s : {"Alpha", "Beta", "Gamma"}) {
            m_kindBox.AddString(s);
        }
        return CDialog::OnInitDialog();
    }
    // Runs in both directions: members to controls when the dialog opens, controls to members on
    // OK. A DDV check must directly follow the DDX call of its field, because a failed check puts
    // the focus on the control exchanged last. A failure also ends the pass, so the fields below
    // it are not read.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_COUNT, m_count);
        // Both limits are allowed values: 0 and 99 pass, -1 and 100 do not.
        DDV_MinMaxInt(pDX, m_count, 0, 99);
        DDX_Check(pDX, IDC_ENABLED, m_enabled);
        // The member holds the position within the group that starts at IDC_ONE, not a control id:
        // 0 is One, 1 is Two.
        DDX_Radio(pDX, IDC_ONE, m_radio);
        DDX_CBIndex(pDX, IDC_KIND, m_kind);
        DDX_Text(pDX, IDC_NOTES, m_notes);
        DDV_MaxChars(pDX, m_notes, 40);
        DDX_Text(pDX, IDC_RATIO, m_ratio);
    }
};

class DialogTest : public kvtest::GuiTest {};

// Gives a control's rectangle in the dialog's client coordinates, the system the table uses. The
// id must exist in the dialog, since the result of GetDlgItem is used unchecked.
CRect ItemRect(CDialog& dlg, int id) {
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

// SendMessage returns after the click has been handled, so a test can look at the outcome of OK,
// including a failed validation, on its next line.
void Click(CDialog& dlg, int id) {
    dlg.GetDlgItem(id)->SendMessage(BM_CLICK);
}
} // namespace

TEST_F(DialogTest, ControlsSitWhereTheTablePutsThemInDialogUnits) {
    ExchangeDialog dlg;
    // A dialog nobody answers also returns IDCANCEL, so this flag is what proves that the checks
    // in the handler ran.
    bool ran = false;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        ran = true;
        CSize base = d.GetBaseUnits();
        EXPECT_GE(base.cx, 4);
        EXPECT_GE(base.cy, 10);
        for (const DlgItem& item : kExchangeItems) {
            if (item.id == IDC_STATIC || item.kind == DlgItemKind::ComboBox) {
                continue;
            }
            // Position and size are converted each on its own, as the platform does.
            CRect at(item.x, item.y, item.cx, item.cy);
            d.MapDialogRect(&at);
            // After the mapping, right and bottom still hold a width and a height, so the far
            // edges are sums. With base units of 8 by 16 the count field (50, 7, 60, 14) becomes
            // (100, 14, 120, 28), and its rectangle is (100, 14, 220, 42).
            CRect expected(at.left, at.top, at.left + at.right, at.top + at.bottom);
            EXPECT_EQ(ItemRect(d, item.id), expected) << "control " << item.id;
        }
        CRect client;
        d.GetClientRect(&client);
        // The template's 200 by 100 is the size of the client area; the caption and frame come on
        // top of it.
        CRect size(0, 0, 200, 100);
        d.MapDialogRect(&size);
        EXPECT_EQ(client.Size(), size.Size());
        EXPECT_FALSE(kvtest::Screenshot(&d, "dialog_from_table").empty());
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ran);
    EXPECT_EQ(kv::ui::ShownDialogCaptions().back(), CString("Exchange"));
}

TEST_F(DialogTest, ExchangeFillsTheControlsAndReadsThemBack) {
    ExchangeDialog dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_COUNT), CString("5"));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ENABLED), 1u);
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_ONE, IDC_TWO), IDC_TWO);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_KIND))->GetCurSel(), 2);
        EXPECT_EQ(d.GetDlgItemText(IDC_NOTES), CString("first\r\nsecond"));
        EXPECT_EQ(d.GetDlgItemText(IDC_RATIO), CString("0.25"));
        // The spaces around the number are deliberate: the integer exchange must accept them and
        // read 42.
        d.SetDlgItemText(IDC_COUNT, " 42 ");
        // The box is automatic and starts checked, so one click clears it and m_enabled comes back
        // as 0.
        Click(d, IDC_ENABLED);
        Click(d, IDC_ONE);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_KIND))->SetCurSel(0);
        d.SetDlgItemText(IDC_NOTES, "one\r\ntwo\r\nthree");
        d.SetDlgItemText(IDC_RATIO, "1.5e2");
        Click(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, 42);
    EXPECT_EQ(dlg.m_enabled, 0);
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.m_kind, 0);
    EXPECT_EQ(dlg.m_notes, CString("one\r\ntwo\r\nthree"));
    EXPECT_DOUBLE_EQ(dlg.m_ratio, 150.0);
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
}

TEST_F(DialogTest, AnInvalidNumberShowsTheStandardMessageKeepsTheDialogOpenAndFocusesTheField) {
    // Takes the message boxes that validation raises, so no second modal window opens inside the
    // handler.
    kv::MessageBoxRecorder boxes;
    ExchangeDialog dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        struct Case {
            const char* text;
            const char* message;
        };
        // The first four texts fail as integers: trailing letters, nothing at all, a fraction, and
        // a value beyond the 32-bit maximum of 2147483647. The last two are integers but lie
        // outside 0 to 99, so they get the message of the range check.
        const Case rejected[] = {
            {"12x", "Please enter an integer."},
            {"", "Please enter an integer."},
            {"3.5", "Please enter an integer."},
            {"99999999999", "Please enter an integer."},
            {"150", "Please enter an integer between 0 and 99."},
            {"-1", "Please enter an integer between 0 and 99."},
        };
        for (const Case& c : rejected) {
            boxes.Clear();
            // The focus is moved away first; otherwise finding it on the count field afterwards
            // would not show that the failed check put it there.
            d.GetDlgItem(IDC_ENABLED)->SetFocus();
            d.SetDlgItemText(IDC_COUNT, c.text);
            Click(d, IDOK);
            // A failed ASSERT leaves just the handler, not the test; the dialog is then still open
            // and DoModal reports IDABORT.
            ASSERT_EQ(boxes.Texts().size(), 1u) << c.text;
            EXPECT_EQ(boxes.Texts()[0], CString(c.message)) << c.text;
            EXPECT_TRUE(d.ContinueModal()) << "the dialog stays open for " << c.text;
            ASSERT_NE(CWnd::GetFocus(), nullptr);
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_COUNT) << c.text;
        }
        boxes.Clear();
        // The count has to be valid here, or the exchange would stop at it before reaching the
        // ratio.
        d.SetDlgItemText(IDC_COUNT, "7");
        d.SetDlgItemText(IDC_RATIO, "abc");
        Click(d, IDOK);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString("Please enter a number."));
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_RATIO);
        d.SetDlgItemText(IDC_RATIO, "2");
        Click(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, 7);
    // The last OK raised no box, so the latest request is still the one about the ratio. The mask
    // drops the button bits from the type and leaves the icon.
    EXPECT_EQ(boxes.Requests().back().type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, CancelLeavesTheMembersUntouched) {
    ExchangeDialog dlg;
    // A value other than the default 5 tells an untouched member from one that was set back to its
    // initial value.
    dlg.m_count = 11;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        d.SetDlgItemText(IDC_COUNT, "33");
        Click(d, IDC_ENABLED);
        d.SetDlgItemText(IDC_NOTES, "changed");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_count, 11);
    EXPECT_EQ(dlg.m_enabled, 1);
    EXPECT_EQ(dlg.m_notes, CString("first\r\nsecond"));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancelsButAMultiLineEditKeepsEnter) {
    ExchangeDialog dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        CWnd* notes = d.GetDlgItem(IDC_NOTES);
        notes->SetFocus();
        // This edit has ES_WANTRETURN, so Enter goes into its text and does not press OK.
        kv::ui::SimulateKey(notes, VK_RETURN);
        EXPECT_TRUE(d.ContinueModal()) << "Enter belongs to a multi-line edit that wants it";
        CWnd* count = d.GetDlgItem(IDC_COUNT);
        count->SetFocus();
        d.SetDlgItemText(IDC_COUNT, "12");
        // In a single-line edit Enter presses the default button, OK. That runs the exchange as a
        // click would, which is why m_count ends up as 12.
        kv::ui::SimulateKey(count, VK_RETURN);
        EXPECT_FALSE(d.ContinueModal());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, 12);

    ExchangeDialog second;
    kv::ui::QueueDialogHandler([&](CDialog& d) { kv::ui::SimulateKey(d.GetDlgItem(IDC_COUNT), VK_ESCAPE); });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, TabMovesThroughTheTabStopsInTableOrder) {
    ExchangeDialog dlg;
    std::vector<int> order;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        d.GetDlgItem(IDC_COUNT)->SetFocus();
        // Eight stops exist when the radio group counts as one, so seven presses from the count
        // field reach the rest, ending on Cancel. Tab leaves the multi-line edit as well, although
        // that edit keeps Enter.
        for (int i = 0; i < 7; ++i) {
            kv::ui::SimulateKey(CWnd::GetFocus(), VK_TAB);
            order.push_back(CWnd::GetFocus()->GetDlgCtrlID());
        }
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    // The radio group is one stop: its checked button (Two, from the exchange).
    EXPECT_EQ(order,
              (std::vector<int>{IDC_ENABLED, IDC_TWO, IDC_KIND, IDC_NOTES, IDC_RATIO, IDOK, IDCANCEL}));
}

// Covers the two ways a dialog can stay unanswered, told apart by the result: with no handler
// queued DoModal returns IDCANCEL, and with a handler that returns without ending the dialog it
// returns IDABORT. Both add to the count.
TEST_F(DialogTest, AnUnansweredModalDialogEndsAtOnceInTests) {
    ExchangeDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 1);
    ExchangeDialog left;
    kv::ui::QueueDialogHandler([](CDialog&) {});
    EXPECT_EQ(left.DoModal(), IDABORT);
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 2);
}

namespace {
// Reuses the exchange template without its data exchange. The update handler logs the index it is
// given and sets the count field's enabled state from allowCount, which a test may change while
// the dialog runs.
class UpdatedDialog : public CCmdUIDialog {
public:
    UpdatedDialog() : CCmdUIDialog(IDD_EXCHANGE) {}
    BOOL allowCount = FALSE;
    std::vector<UINT> indexes;

protected:
    afx_msg void OnUpdateCount(CCmdUI* ui) {
        indexes.push_back(ui->m_nIndex);
        ui->Enable(allowCount);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdatedDialog, CCmdUIDialog)
ON_UPDATE_COMMAND_UI(IDC_COUNT, &UpdatedDialog::OnUpdateCount)
END_MESSAGE_MAP()
} // namespace

TEST_F(DialogTest, UpdateHandlersRunForTheDialogsControlsOnEachPassOfTheLoop) {
    UpdatedDialog dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        // At least one pass has run before the handler: the count field is disabled by its handler,
        // and a control without a handler keeps its state.
        ASSERT_FALSE(dlg.indexes.empty());
        // Indexes follow the table from zero: the label is 0, the count field 1.
        EXPECT_EQ(dlg.indexes.front(), 1u);
        EXPECT_FALSE(d.GetDlgItem(IDC_COUNT)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_ENABLED)->IsWindowEnabled());
        dlg.allowCount = TRUE;
        // Runs a pass at once, so the new state can be checked without waiting for the loop.
        dlg.UpdateControlStates();
        EXPECT_TRUE(d.GetDlgItem(IDC_COUNT)->IsWindowEnabled());
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, ModelessAndChildDialogs) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CDialog child;
    ASSERT_TRUE(child.Create(IDD_CHILD, &host));
    EXPECT_EQ(child.GetParent(), &host);
    EXPECT_TRUE(child.GetStyle() & WS_CHILD);
    CRect r;
    child.GetWindowRect(&r);
    host.ScreenToClient(&r);
    // Written as edges, not as a position and size: 20 + 80 = 100 and 10 + 40 = 50. The comparison
    // below uses the top left corner.
    CRect expected(20, 10, 100, 50);
    child.MapDialogRect(&expected);
    EXPECT_EQ(r.TopLeft(), expected.TopLeft());
    EXPECT_EQ(child.GetDlgItemText(2001), CString("Inside"));
    ExchangeDialog modeless;
    ASSERT_TRUE(modeless.Create(IDD_EXCHANGE, &host));
    EXPECT_FALSE(modeless.IsModal());
    EXPECT_TRUE(modeless.DestroyWindow());
    // Destroying the host takes the child panel's window with it, so that one is not destroyed
    // separately.
    host.DestroyWindow();
}

// Panels of one font are made often (a screen's questions): their controls are given one font
// object, which the toolkit takes without measuring it against an equal copy.
TEST_F(DialogTest, DialogsOfOneFontGiveTheirControlsOneFontObject) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CDialog first;
    CDialog second;
    ASSERT_TRUE(first.Create(IDD_CHILD, &host));
    ASSERT_TRUE(second.Create(IDD_CHILD, &host));
    const wxFont font = kv::ui::MakeDialogFont("MS Sans Serif", 8);
    for (CDialog* dlg : {&first, &second}) {
        for (int id : {2001, 2002}) {
            const wxFont given = kv::ui::NativeOf(dlg->GetDlgItem(id))->GetFont();
            // IsSameAs compares the shared data behind the two fonts, not their attributes, so an
            // equal font built separately would fail here.
            EXPECT_TRUE(given.IsSameAs(font)) << "control " << id;
        }
    }
    EXPECT_FALSE(kv::ui::MakeDialogFont("MS Sans Serif", 10).IsSameAs(font));
    host.DestroyWindow();
}

// A panel the layer draws keeps its font for its own paint; a control the toolkit draws inside it
// is given the panel's font itself, so it shows it too.
TEST_F(DialogTest, AToolkitControlInAPanelShowsThePanelsFont) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CDialog child;
    ASSERT_TRUE(child.Create(IDD_CHILD, &host));
    const wxFont font = kv::ui::MakeDialogFont("MS Sans Serif", 8);
    EXPECT_TRUE(kv::ui::NativeOf(&child)->GetFont().IsSameAs(font));
    host.ShowWindow(SW_SHOW);
    child.ShowWindow(SW_SHOW);
    auto* entry = static_cast<GtkWidget*>(kv::ui::NativeOf(child.GetDlgItem(2002))->GetHandle());
    ASSERT_NE(entry, nullptr);
    // The toolkit takes a widget's font when it next works out its style.
    const auto shown = [entry] {
        return pango_context_get_font_description(gtk_widget_get_pango_context(entry));
    };
    const auto family = [&] { return wxString::FromUTF8(pango_font_description_get_family(shown())); };
    EXPECT_TRUE(kvtest::WaitFor([&] { return family() == font.GetFaceName(); })) << family();
    // Pango counts font sizes in 1024ths of a point: 8 points are 8192.
    EXPECT_EQ(pango_font_description_get_size(shown()), font.GetPointSize() * PANGO_SCALE);
    host.DestroyWindow();
}

// When a modal dialog closes, the keys go back to the window that had them, or, when that one is
// gone, to the dialog's owner: the program's shortcuts work again at once.
TEST_F(DialogTest, TheFocusGoesBackWhereItWasOrToTheOwnerWhenTheDialogCloses) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CWnd field;
    ASSERT_TRUE(field.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 40), &owner, 5));
    owner.ShowWindow(SW_SHOW);
    kvtest::Pump();
    // In the first round the focused window survives the dialog; in the second it is destroyed
    // while the dialog is open, leaving the owner as the place to return to.
    for (bool fieldStays : {true, false}) {
        CWnd gone;
        ASSERT_TRUE(gone.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 50, 100, 80), &owner, 6));
        CWnd& before = fieldStays ? field : gone;
        before.SetFocus();
        kvtest::Pump();
        ASSERT_EQ(CWnd::GetFocus(), &before);
        CDialog dlg(IDD_EXCHANGE, &owner);
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            if (!fieldStays) {
                gone.DestroyWindow();
            }
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        kvtest::Pump();
        EXPECT_EQ(CWnd::GetFocus(), fieldStays ? &field : &owner) << (fieldStays ? "back" : "to the owner");
        // The handler has already destroyed this window in the second round, which leaves its
        // handle null, so this applies to the first round.
        if (gone.m_hWnd != nullptr) {
            gone.DestroyWindow();
        }
    }
    owner.DestroyWindow();
}
