// Property sheets: pages made when first shown, OnKillActive before OnSetActive on every switch,
// a page with a bad value keeps the focus of the sheet, OK applies the pages that were shown,
// and the tree look of the feature pack's sheet as a child window.
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "support/ui/GuiTest.h"

#include <vector>

namespace {
// Runs property sheets with pages that write their callbacks to a shared log, then compares the
// whole log with the expected order. In the modal tests a queued handler works the sheet from
// inside DoModal by clicking tabs, entering text and closing it. The results are checked after
// DoModal returns. The last test creates a sheet as a child window and switches pages through its
// navigation tree, without a modal loop.
constexpr UINT IDD_GENERAL = 9201;
constexpr UINT IDD_FONTS = 9202;
constexpr UINT IDD_PUBLISH = 9203;
constexpr int IDC_WIDTH = 1101;

using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

const DlgItem kGeneralItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Page width:", 7, 9, 50, 8},
    {DlgItemKind::EditText, IDC_WIDTH, "", 60, 7, 40, 14, ES_AUTOHSCROLL},
};
const DlgItem kFontsItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Fonts of the course", 7, 9, 120, 8},
};
const DlgItem kPublishItems[] = {
    {DlgItemKind::AutoCheckBox, 1103, "Publish for phones", 7, 9, 120, 10},
};
// The caption in a template also names the page in the sheet: the tree test looks for
// "Publishing", not for the page's log name.
KV_DIALOG_TEMPLATE(IDD_GENERAL, "General", WS_CHILD | WS_CAPTION, 0, 0, 180, 80, "MS Sans Serif", 8,
                   kGeneralItems);
KV_DIALOG_TEMPLATE(IDD_FONTS, "Fonts", WS_CHILD | WS_CAPTION, 0, 0, 180, 80, "MS Sans Serif", 8, kFontsItems);
KV_DIALOG_TEMPLATE(IDD_PUBLISH, "Publishing", WS_CHILD | WS_CAPTION, 0, 0, 200, 90, "MS Sans Serif", 8,
                   kPublishItems);

// Shared by the pages of all tests here, so SetUp empties it before each one.
std::vector<CString> g_log;

class LoggedPage : public CPropertyPage {
public:
    LoggedPage(UINT id, const char* name) : CPropertyPage(id), m_name(name) {}
    int m_width = 640;
    // Set only for the page whose template has the IDC_WIDTH edit; the other templates have no
    // such control to exchange with.
    bool m_exchangeWidth = false;

protected:
    void Note(const char* what) { g_log.push_back(CString(what) + " " + m_name); }
    BOOL OnInitDialog() override {
        Note("init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        Note("set");
        return CPropertyPage::OnSetActive();
    }
    // The note comes before the base call, which exchanges the data and may refuse. A refused
    // switch therefore leaves a "kill" entry too.
    BOOL OnKillActive() override {
        Note("kill");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { Note("ok"); }
    void OnCancel() override { Note("cancel"); }
    void DoDataExchange(CDataExchange* pDX) override {
        if (m_exchangeWidth) {
            // The text is converted first and the range checked afterwards, on the converted
            // number. "12x" already fails in the conversion, so the range message does not appear;
            // 800 passes both.
            DDX_Text(pDX, IDC_WIDTH, m_width);
            DDV_MinMaxInt(pDX, m_width, 100, 4000);
        }
    }
    CString m_name;
};

class PropertySheetTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        g_log.clear();
        general.m_exchangeWidth = true;
        sheet.AddPage(&general);
        sheet.AddPage(&fonts);
        sheet.AddPage(&publish);
    }
    // Clicks the tab of a page.
    static void ClickTab(CPropertySheet& s, int index) {
        // The ASSERT macros return without a value, which is why this helper is void.
        CTabCtrl* tabs = s.GetTabControl();
        ASSERT_NE(tabs, nullptr);
        CRect r;
        ASSERT_TRUE(tabs->GetItemRect(index, &r));
        kv::ui::SimulateClick(tabs, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    // The pages are declared before the sheet that refers to them, so they are destroyed after it.
    LoggedPage general{IDD_GENERAL, "general"};
    LoggedPage fonts{IDD_FONTS, "fonts"};
    LoggedPage publish{IDD_PUBLISH, "publish"};
    CPropertySheet sheet{u"Course settings"};
};

std::vector<CString> Log(std::initializer_list<const char*> entries) {
    std::vector<CString> v;
    for (const char* e : entries) {
        v.push_back(CString(e));
    }
    return v;
}
} // namespace

TEST_F(PropertySheetTest, SwitchingPagesKillsTheOldPageBeforeActivatingTheNew) {
    std::vector<CString> captions;
    // Queued before DoModal, because that call does not return until the sheet is closed.
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& s = static_cast<CPropertySheet&>(d);
        CTabCtrl* tabs = s.GetTabControl();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->GetItemCount(), 3);
        EXPECT_EQ(s.GetActiveIndex(), 0);
        ClickTab(s, 1);
        EXPECT_EQ(s.GetActivePage(), &fonts);
        EXPECT_EQ(tabs->GetCurSel(), 1);
        EXPECT_TRUE(s.SetActivePage(2));
        EXPECT_FALSE(kvtest::Screenshot(&s, "property_sheet").empty());
        ClickTab(s, 0);
        EXPECT_EQ(s.GetActivePage(), &general);
        // A bad value on the page keeps it in front; a good one lets the sheet move on.
        general.SetDlgItemText(IDC_WIDTH, u"12x");
        // Must exist before the click, since the error box comes up while the click is being
        // handled.
        kv::MessageBoxRecorder boxes;
        ClickTab(s, 1);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString("Please enter an integer.")});
        EXPECT_EQ(s.GetActiveIndex(), 0);
        EXPECT_EQ(tabs->GetCurSel(), 0);
        general.SetDlgItemText(IDC_WIDTH, u"800");
        // The corrected value has not been read yet; OK makes the active page exchange its data
        // first, which brings 800 into m_width.
        s.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(general.m_width, 800);
    // "init" occurs once for each page, so coming back to the first page logs only "set". The two
    // "kill general" entries in a row are the switch refused over "12x" and then the accepted OK.
    // The "ok" entries follow in page order, not in the order of visits.
    EXPECT_EQ(g_log, Log({"init general", "set general", "kill general", "init fonts", "set fonts",
                          "kill fonts", "init publish", "set publish", "kill publish", "set general",
                          "kill general", "kill general", "ok general", "ok fonts", "ok publish"}));
    EXPECT_EQ(general.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, CancelResetsOnlyThePagesThatWereMade) {
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& s = static_cast<CPropertySheet&>(d);
        // Jumps from the first page to the third, so the second is never made and must not appear
        // in the log. Escape then logs "cancel" without a "kill" before it.
        s.SetActivePage(&publish);
        kv::ui::SimulateKey(&s, VK_ESCAPE);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(g_log, Log({"init general", "set general", "kill general", "init publish", "set publish",
                          "cancel general", "cancel publish"}));
}

TEST_F(PropertySheetTest, FeaturePackSheetInTreeLookSwitchesThroughItsTree) {
    CWnd host;
    ASSERT_TRUE(
        host.CreateEx(0, nullptr, u"Settings", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
    CMFCPropertySheet tree(u"Settings", &host);
    LoggedPage first{IDD_FONTS, "first"};
    LoggedPage second{IDD_PUBLISH, "second"};
    tree.AddPage(&first);
    tree.AddPage(&second);
    // The look and the tree's width of 120 are set before Create; the page's left edge is measured
    // against that width below.
    tree.SetLook(CMFCPropertySheet::PropSheetLook_Tree, 120);
    ASSERT_TRUE(tree.Create(&host, WS_CHILD | WS_VISIBLE));
    host.ShowWindow(SW_SHOW);
    EXPECT_EQ(tree.GetDlgItem(IDOK), nullptr); // a child sheet has no buttons
    EXPECT_EQ(tree.GetActivePage(), &first);
    auto* nav = static_cast<CTreeCtrl*>(tree.GetDlgItem(0x3030));
    ASSERT_NE(nav, nullptr);
    // Pages are siblings at the top level of the tree, so the item after the root item is the
    // second page.
    HTREEITEM second_item = nav->GetNextSiblingItem(nav->GetRootItem());
    EXPECT_EQ(nav->GetItemText(second_item), CString("Publishing"));
    CRect label;
    nav->GetItemRect(second_item, &label, TRUE);
    // The rectangle covers only the item's text, and 4 pixels into it is a click on the label
    // itself.
    kv::ui::SimulateClick(nav, CPoint(label.left + 4, (label.top + label.bottom) / 2));
    EXPECT_EQ(tree.GetActivePage(), &second);
    CRect page;
    second.GetWindowRect(&page);
    // GetWindowRect gives screen coordinates, which must be made relative to the sheet before
    // comparing with 120.
    tree.ScreenToClient(&page);
    EXPECT_GE(page.left, 120);
    EXPECT_EQ(g_log, Log({"init first", "set first", "kill first", "init second", "set second"}));
    EXPECT_FALSE(kvtest::Screenshot(&host, "property_sheet_tree").empty());
    // The sheet is a child of the host and goes with it, which clears its handle. The log was
    // compared earlier, so callbacks during the destruction do not matter.
    host.DestroyWindow();
    EXPECT_EQ(tree.m_hWnd, nullptr);
}
