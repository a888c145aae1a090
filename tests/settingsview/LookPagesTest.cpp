// The look pages in the running program: Themes, Background and Fonts driven through their
// controls, with screenshots.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"

#include "document/KestrovaDoc.h"
#include "document/ui/KestrovaDocument.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/Messages.h"
#include "settingsview/ButtonsPropertySheet.h"
#include "settingsview/ChildDlgButtonsNew.h"
#include "settingsview/ChildDlgFontsNew.h"
#include "settingsview/ChildDlgThemes.h"
#include "settingsview/FontsPropertySheet.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsFrmVw.h"
#include "settingsview/SettingsPage.h"

using namespace kvtest;
using namespace kv::settings;

namespace {
// Drives the real settings view through its controls. The helpers assume that Start() has
// succeeded, since they go through m_app without checking it.
class LookPagesTest : public ShellTest {
protected:
    CSettingsFrmVw* View() const { return m_app->m_pSettingsView; }
    CKestrovaDoc& Course() const { return m_app->GetCourseDocument()->Course(); }
    CTreeCtrl* Tree() const { return static_cast<CTreeCtrl*>(View()->GetCategoryTree()); }
    // The category constants double as positions among the tree's top-level items: 0 is the root
    // item itself, and each step moves one sibling on. The pump lets the page change finish before
    // a test looks at it.
    void Choose(int category) {
        HTREEITEM item = Tree()->GetRootItem();
        for (int i = 0; i < category; ++i) {
            item = Tree()->GetNextSiblingItem(item);
        }
        Tree()->SelectItem(item);
        Pump();
    }
    CSettingsPage* Page(int category) const { return View()->Page(category); }
    // SendMessage runs the click handler before returning; the pump then deals with whatever that
    // handler posted.
    void Click(CWnd* page, int id) {
        page->GetDlgItem(id)->SendMessage(BM_CLICK);
        Pump();
    }
    // Selects the row with that text in a list or combo box of the window and tells the window.
    template <typename List> void Select(CWnd* window, int id, const CString& text, UINT notification) {
        auto* list = static_cast<List*>(window->GetDlgItem(id));
        const int row = list->FindStringExact(-1, text);
        // A missing text gives a negative row. The assertion leaves this helper only, so the
        // calling test carries on and fails at its next check.
        ASSERT_GE(row, 0) << text.ToUtf8();
        list->SetCurSel(row);
        // SetCurSel changes the selection without notifying the parent, so the notification a
        // user's choice would cause is sent by hand, with the control id in the low word and the
        // code in the high word.
        window->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), notification),
                            reinterpret_cast<LPARAM>(list->m_hWnd));
        Pump();
    }
};
} // namespace

TEST_F(LookPagesTest, AThemeSwitchRepaintsThePreviewAndWritesTheThemesFonts) {
    ASSERT_TRUE(Start());
    Choose(kThemes);
    CSettingsPage* themes = Page(kThemes);
    EXPECT_EQ(Course().Theme, CString(u"Classical"));
    EXPECT_EQ(themes->GetDlgItemText(IDC_THM_NAME), CString(u"Classical"));
    EXPECT_FALSE(themes->GetDlgItem(IDC_THM_LOCK)->IsWindowVisible());
    auto* preview = static_cast<CStatic*>(themes->GetDlgItem(IDC_THM_PREVIEW));
    // Held for comparison with the later bitmap and never dereferenced.
    const void* before = preview->GetBitmap();
    EXPECT_NE(before, nullptr);
    Screenshot(Frame(), "settings-themes");
    // Cleared so that the modified flag checked below can only come from the theme switch.
    Course().SetModifiedFlag(FALSE);
    Select<CListBox>(themes, IDC_THM_LIST, u"Harbour", LBN_SELCHANGE);
    EXPECT_EQ(Course().Theme, CString(u"Harbour"));
    EXPECT_EQ(Course().BgColor, RGB(0xF2, 0xF8, 0xFB));
    EXPECT_TRUE(Course().IsModified());
    EXPECT_EQ(themes->GetDlgItemText(IDC_THM_NAME), CString(u"Harbour"));
    EXPECT_NE(preview->GetBitmap(), nullptr);
    EXPECT_NE(preview->GetBitmap(), before) << "the preview shows the new theme's picture";
    Screenshot(Frame(), "settings-themes-harbour");

    // Mixing unlocks the choice of a theme per element, and going back to one theme locks it
    // again; flag and control must change together.
    Click(themes, IDC_THM_MIX);
    EXPECT_EQ(Course().UseElementThemes, 1);
    EXPECT_TRUE(themes->GetDlgItem(IDC_THM_TOP)->IsWindowEnabled());
    Click(themes, IDC_THM_SAME);
    EXPECT_EQ(Course().UseElementThemes, 0);
    EXPECT_FALSE(themes->GetDlgItem(IDC_THM_TOP)->IsWindowEnabled());
}

TEST_F(LookPagesTest, TheBackgroundPageLocksTheBarsUntilRelocationIsEnabled) {
    ASSERT_TRUE(Start());
    Choose(kBackground);
    CSettingsPage* page = Page(kBackground);
    Screenshot(Frame(), "settings-background");
    // While relocation is off the box shows its state but cannot be changed.
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_BKG_SHOW_TOP));
    EXPECT_FALSE(page->GetDlgItem(IDC_BKG_SHOW_TOP)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(IDC_BKG_IMAGE)->IsWindowEnabled());
    Click(page, IDC_BKG_RELOCATE);
    EXPECT_EQ(Course().LockTheme, 0);
    EXPECT_TRUE(page->GetDlgItem(IDC_BKG_SHOW_TOP)->IsWindowEnabled());
    // The box starts ticked, so this click clears it. The course stores the opposite sense: box
    // off means HideTopBar is 1.
    Click(page, IDC_BKG_SHOW_TOP);
    EXPECT_EQ(Course().HideTopBar, 1);
    Click(page, IDC_BKG_USE);
    EXPECT_TRUE(page->GetDlgItem(IDC_BKG_IMAGE)->IsWindowEnabled());
    // Tiling and showing the image as it is exclude each other, so choosing one must clear the
    // other in the course and on the page.
    Click(page, IDC_BKG_TILE);
    EXPECT_EQ(Course().UseBgImgTile, 1);
    EXPECT_EQ(Course().BgImageAsIs, 0);
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_BKG_AS_IS));
}

TEST_F(LookPagesTest, TheFontsSheetStoresAChosenSizeAndHidesWhatAKindDoesNotUse) {
    ASSERT_TRUE(Start());
    Choose(kFonts);
    // The cast gives null if the page is of another class, and the assertion then stops the test
    // before the sheet is used.
    auto* fonts = dynamic_cast<CChildDlgFontsNew*>(Page(kFonts));
    ASSERT_NE(fonts, nullptr);
    ASSERT_NE(fonts->Sheet(), nullptr);
    Screenshot(Frame(), "settings-fonts");
    CPropertySheetFonts* sheet = fonts->Sheet();
    EXPECT_EQ(sheet->GetPageCount(), 5);
    // The main body page writes to index 0 of the course's font arrays.
    Select<CComboBox>(&sheet->m_mainBody, IDC_FNT_SIZE, u"10", CBN_SELCHANGE);
    EXPECT_EQ(Course().FontSizePoints[0], CString(u"10"));
    auto* faces = static_cast<CComboBox*>(sheet->m_mainBody.GetDlgItem(IDC_FNT_FACE));
    EXPECT_GT(faces->GetCount(), 0) << "the installed fonts";
    EXPECT_TRUE(sheet->m_mainBody.GetDlgItem(IDC_FNT_IMPORT)->GetStyle() & WS_VISIBLE);
    // Tests the control's own style bit because IsWindowVisible is also false when a parent is
    // hidden, as the pages of inactive tabs are.
    EXPECT_FALSE(sheet->m_glossary.GetDlgItem(IDC_FNT_WEIGHT)->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(sheet->m_courseName.GetDlgItem(IDC_FNT_FAMILY)->GetStyle() & WS_VISIBLE);
    sheet->SetActivePage(&sheet->m_glossary);
    Pump();
    Screenshot(Frame(), "settings-fonts-glossary");
}

TEST_F(LookPagesTest, TheButtonsSheetShowsEachButtonWithItsPreviewAndRules) {
    ASSERT_TRUE(Start());
    Choose(kButtons);
    auto* buttons = dynamic_cast<CChildDlgButtonsNew*>(Page(kButtons));
    ASSERT_NE(buttons, nullptr);
    CPropertySheetButtons* sheet = buttons->Sheet();
    ASSERT_NE(sheet, nullptr);
    // The pages stand in the order of the button constants, so m_pages can be indexed with either.
    EXPECT_EQ(sheet->GetPageCount(), 14);
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    CString label;
    sheet->GetTab().GetTabLabel(9, label);
    EXPECT_EQ(label, CString(u"Evaluate"));
    CPropPageButtons& next = sheet->m_pages[0];
    EXPECT_NE(static_cast<CStatic*>(next.GetDlgItem(IDC_BTN_PREVIEW))->GetBitmap(), nullptr)
        << "Next's preview";
    EXPECT_NE(next.Panel(), nullptr);
    Screenshot(Frame(), "settings-buttons");

    // With Done and Next both off, the refresh has to turn Next on again and lock its box, so the
    // learner keeps a way forward. The flags are written straight to the course, hence the
    // explicit refresh.
    Course().Buttons[kv::kBtnDone].Use = FALSE;
    Course().Buttons[kv::kBtnNext].Use = FALSE;
    View()->RefreshButtons();
    Pump();
    EXPECT_TRUE(next.IsDlgButtonChecked(IDC_BTN_VISIBLE));
    EXPECT_FALSE(next.GetDlgItem(IDC_BTN_VISIBLE)->IsWindowEnabled());
    EXPECT_TRUE(Course().Buttons[kv::kBtnNext].Use);

    CPropPageButtons& back = sheet->m_pages[1];
    sheet->SetActivePage(&back);
    Pump();
    // Reset first, so that the 1 found below is known to come from hiding the Back button.
    Course().DisableBackBtn2 = 0;
    Click(&back, IDC_BTN_VISIBLE);
    EXPECT_FALSE(Course().Buttons[kv::kBtnBack].Use);
    EXPECT_EQ(Course().DisableBackBtn2, 1);
    EXPECT_FALSE(back.GetDlgItem(IDC_BTN_LABEL)->IsWindowEnabled());
    Screenshot(Frame(), "settings-buttons-back-hidden");
    // The Shrink page does not offer the visibility box at all.
    EXPECT_FALSE(sheet->m_pages[kv::kBtnShrink].GetDlgItem(IDC_BTN_VISIBLE)->GetStyle() & WS_VISIBLE);

    // Reads the state first, so the test holds whichever way the course starts: the box must match
    // the course before the click and be reversed after it.
    const bool onTop = buttons->IsDlgButtonChecked(IDC_BTN_ALWAYS_ON_TOP) != 0;
    EXPECT_EQ(onTop, Course().BarOption1 != 0);
    Click(buttons, IDC_BTN_ALWAYS_ON_TOP);
    EXPECT_EQ(Course().BarOption1 != 0, !onTop);
}
