// The HTML text box's window on the canvas where no web view starts (as in this program): the
// markup view with its reason, the HTML edited as text while the box is selected, the stored text
// kept until the author changes it, loading into the window, and the menu.
#include "editor/windows/HtmlEditorFixture.h"

#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/WindowStyles.h"
#include "platform/ui/window/Wnd.h"

namespace kvtest {

TEST_F(HtmlEditorWindowTest, TheHtmlIsEditedInPlaceWhileTheBoxIsSelectedAndKeptUntilChanged) {
    CWndHTMLEditor* window = AddBox(kStored);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetEdit(), nullptr);
    EXPECT_TRUE(window->GetExStyle() & WS_EX_TOPMOST);
    CString shown;
    ASSERT_EQ(window->GetHtml(shown), S_OK);
    EXPECT_EQ(shown, CString(u"<p>One</p>\r\n<p>Two</p>")) << "the markup is the text the author edits";
    EXPECT_EQ(box->GetHtml(), CString(kStored)) << "showing the text changes nothing stored";
    EXPECT_FALSE(window->GetEdit()->IsWindowEnabled());

    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    Pump();
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
    EXPECT_TRUE(window->GetEdit()->IsWindowEnabled());
    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), window->GetEdit());
    window->GetEdit()->SetSel(3, 6);
    kv::ui::SimulateChars(Canvas(), "Eins");
    Pump();
    EXPECT_EQ(box->GetHtml(), CString(u"<p>Eins</p>\r\n<p>Two</p>"));

    // The edited text is what the course file keeps, and a loaded box shows it for editing.
    // Read, it makes its window when first shown.
    const int windows = kv::ui::LiveWindowCount();
    auto loaded = StoredAndLoaded(*box, Canvas());
    EXPECT_EQ(loaded->GetHtml(), box->GetHtml());
    EXPECT_EQ(loaded->GetWnd(), nullptr);
    EXPECT_EQ(kv::ui::LiveWindowCount(), windows);
    loaded->Show();
    auto* loadedWindow = dynamic_cast<CWndHTMLEditor*>(loaded->GetWnd());
    ASSERT_NE(loadedWindow, nullptr);
    ASSERT_EQ(loadedWindow->GetHtml(shown), S_OK);
    EXPECT_EQ(shown, box->GetHtml());
    CRect at;
    loadedWindow->GetWindowRect(&at);
    Canvas()->ScreenToClient(&at);
    EXPECT_EQ(at.Size(), CSize(260, 160));
    loaded.reset();

    // Selecting another object ends the editing.
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(rectangle));
    Pump();
    EXPECT_FALSE(window->GetEdit()->IsWindowEnabled());
}

TEST_F(HtmlEditorWindowTest, TheMenuListsTheTextAndGreysWhatHtmlTextDoesNotDo) {
    CWndHTMLEditor* window = AddBox(u"First<br>Second");
    ASSERT_NE(window, nullptr);
    const std::map<std::string, bool> items = Menu(*window, ed::ID_TB_BULLETED);
    for (const char* kept : {"Copy Te&xt", "Pa&ste Text", "Bu&lleted", "B&ring to top", "Send to bac&k"}) {
        ASSERT_TRUE(items.count(kept)) << kept;
        EXPECT_FALSE(items.at(kept)) << kept;
    }
    EXPECT_EQ(window->GetWebViewUnavailable(), CString(u"no web view in this test program"))
        << "the reason is shown";
    for (const char* routed : {"Cu&t Textbox", "&Copy Textbox"}) {
        ASSERT_TRUE(items.count(routed)) << routed;
        EXPECT_FALSE(items.at(routed)) << routed;
    }
    for (const char* greyed : {"&Bold", "&Italic", "&Font...", "Cut T&ext", "Numbered", "Insert Link",
                               "&Delete Link", "Format Textbox...", "Properties..."}) {
        ASSERT_TRUE(items.count(greyed)) << greyed;
        EXPECT_TRUE(items.at(greyed)) << greyed;
    }
    EXPECT_EQ(box->GetHtml(), CString(u"<ul><li>First</li><li>Second</li></ul>"));
    CString shown;
    window->GetHtml(shown);
    EXPECT_EQ(shown, box->GetHtml()) << "the edit shows the list";

    Menu(*window, ed::ID_TB_BULLETED);
    EXPECT_EQ(box->GetHtml(), CString(u"First<br>Second"));
    // The list commands that reach the window from elsewhere.
    window->SendMessage(WM_COMMAND, ed::ID_TB_NUMBERS, 0);
    EXPECT_EQ(box->GetHtml(), CString(u"<ol><li>First</li><li>Second</li></ol>"));
    // A command that does nothing here leaves the text alone, and the box stays on its screen.
    window->SendMessage(WM_COMMAND, ed::ID_TB_BOLD, 0);
    Pump();
    EXPECT_EQ(box->GetHtml(), CString(u"<ol><li>First</li><li>Second</li></ol>"));
    EXPECT_TRUE(screen->Components.Find(box) != nullptr);
}

} // namespace kvtest
