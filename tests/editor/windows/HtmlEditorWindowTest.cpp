// The HTML text box's window on the canvas: the HTML edited as it shows in the web view while the
// box is selected (typing, the menu's and the Format toolbar's formatting, links, pasted HTML),
// and where no web view starts the markup view with its reason; the stored text kept until the
// author changes it, loading into the window, and the menu.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/view/FormatTargets.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndHTMLEditor.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/ui/InputSimulation.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/webview/WebEditor.h"
#include "support/ToolCheck.h"

#include <chrono>
#include <functional>

#include <map>
#include <memory>
#include <string>

namespace kvtest {
namespace {
namespace ed = kv::editor;

// Item text to greyed, over a menu and its submenus.
void Collect(CMenu& menu, std::map<std::string, bool>& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        out[text.ToUtf8()] = (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        if (CMenu* sub = menu.GetSubMenu(i)) {
            Collect(*sub, out);
        }
    }
}
UINT CollectAndChoose(CMenu& menu, void* context) {
    auto* state = static_cast<std::pair<std::map<std::string, bool>, UINT>*>(context);
    Collect(menu, state->first);
    return state->second;
}

constexpr const char16_t* kStored = u"<p>One</p>\n<p>Two</p>";

// The box stored as the course file stores it and read back into a new box on the canvas.
std::unique_ptr<CComponentHTMLEditor> StoredAndLoaded(CComponentHTMLEditor& box, CScrollViewEx* canvas) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        box.SerializeComponent(ar);
    }
    CMemFile bytes(file.Bytes());
    CArchive in(&bytes, CArchive::load);
    unsigned int code = 0;
    in >> code;
    EXPECT_EQ(code, 19u);
    auto loaded = std::make_unique<CComponentHTMLEditor>(canvas);
    loaded->SerializeComponent(in);
    return loaded;
}

class HtmlEditorWindowTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        kv::ui::WebEditor::SetUnavailableForTesting(u"no web view in this test");
    }
    void TearDown() override {
        kv::ui::WebEditor::SetUnavailableForTesting(CString());
        EditWindowTest::TearDown();
    }
    CWndHTMLEditor* AddBox(const CString& html) {
        box = AddOnScreen<CComponentHTMLEditor>(CRect(500, 100, 760, 260));
        box->SetHtml(html);
        ShowScreen(screen);
        auto* window = dynamic_cast<CWndHTMLEditor*>(box->GetWnd());
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Shows the window's menu and answers it with the command; the items and their greying.
    std::map<std::string, bool> Menu(CWndHTMLEditor& window, UINT command) {
        std::pair<std::map<std::string, bool>, UINT> state{{}, command};
        kv::ui::SetPopupMenuDriver(&CollectAndChoose, &state);
        window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(20, 20));
        Pump();
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return state.first;
    }
    CComponentHTMLEditor* box = nullptr;
};
} // namespace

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
    auto loaded = StoredAndLoaded(*box, Canvas());
    EXPECT_EQ(loaded->GetHtml(), box->GetHtml());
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
    EXPECT_EQ(window->GetWebViewUnavailable(), CString(u"no web view in this test")) << "the reason is shown";
    for (const char* routed : {"Cu&t Textbox", "&Copy Textbox"}) {
        ASSERT_TRUE(items.count(routed)) << routed;
        EXPECT_FALSE(items.at(routed)) << routed;
    }
    for (const char* greyed : {"&Bold", "&Italic", "&Font...", "Cut T&ext",
                               "Numbered", "Insert Link", "&Delete Link", "Format Textbox...", "Properties..."}) {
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

class HtmlWebEditorTest : public HtmlEditorWindowTest {
protected:
    void SetUp() override {
        HtmlEditorWindowTest::SetUp();
        kv::ui::WebEditor::SetUnavailableForTesting(CString());
    }
    // Pumps until the condition holds (at most a few seconds).
    static bool WaitFor(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            Pump();
        }
        return true;
    }
    CString Evaluate(CWndHTMLEditor& window, const CString& script) {
        CString value;
        EXPECT_TRUE(window.GetWebEditor()->Evaluate(script, value)) << script.ToUtf8();
        return value;
    }
    bool HtmlHas(const char16_t* part) { return box->GetHtml().Find(part) >= 0; }
};

TEST_F(HtmlWebEditorTest, TheHtmlIsEditedAsItShowsAndEveryChangeReachesTheBox) {
    CString why;
    KV_REQUIRE_OR_SKIP(kv::ui::WebEditor::CanStart(why) ? std::string() : why.ToUtf8());
    CWndHTMLEditor* window = AddBox(u"<p>One</p><p>Two</p>");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetWebEditor(), nullptr) << window->GetWebViewUnavailable().ToUtf8();
    EXPECT_EQ(window->GetEdit(), nullptr) << "no markup view beside the web view";
    ASSERT_TRUE(WaitFor([&] { return window->GetWebEditor()->IsLoaded(); }));
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.innerHTML") == u"<p>One</p><p>Two</p>"; }));
    EXPECT_EQ(Evaluate(*window, u"document.body.isContentEditable"), CString(u"false"));
    // Scripts in the markup never run in the editor.
    box->SetHtml(u"<p>One</p><p>Two</p><img src=\"missing.png\" onerror=\"document.title='ran'\">"
                 u"<script>document.title='ran'</script>");
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.images.length==1&&document.images[0].complete") == u"true"; }));
    Pump();
    EXPECT_NE(Evaluate(*window, u"document.body.innerHTML").Find(u"onerror"), -1);
    EXPECT_EQ(Evaluate(*window, u"document.title"), CString());
    box->SetHtml(u"<p>One</p><p>Two</p>");
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.innerHTML") == u"<p>One</p><p>Two</p>"; }));

    // Selecting the box starts the editing; typed text goes into the page and back to the box.
    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    Pump();
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.isContentEditable") == u"true"; }));
    Evaluate(*window, u"(function(){var r=document.createRange();r.selectNodeContents(document.body.lastChild);"
                      u"r.collapse(false);getSelection().removeAllRanges();getSelection().addRange(r);"
                      u"return document.execCommand('insertText',false,' and three');})()");
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<p>Two and three</p>"); })) << box->GetHtml().ToUtf8();

    // The menu carries the formatting out; selected text becomes bold, the paragraphs a list.
    const auto selectAll = [&] { Evaluate(*window, u"document.execCommand('selectAll')"); };
    selectAll();
    const std::map<std::string, bool> items = Menu(*window, ed::ID_TB_BOLD);
    for (const char* kept : {"&Bold", "&Italic", "&Underline", "Bu&lleted", "Insert Link", "&Delete Link",
                             "Cut T&ext", "Copy Te&xt", "Pa&ste Text", "Cu&t Textbox", "&Copy Textbox"}) {
        ASSERT_TRUE(items.count(kept)) << kept;
        EXPECT_FALSE(items.at(kept)) << kept;
    }
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<b>"); })) << box->GetHtml().ToUtf8();
    selectAll();
    window->SendMessage(WM_COMMAND, ed::ID_TB_BULLETED, 0);
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<ul>"); })) << box->GetHtml().ToUtf8();

    // The Format toolbar reaches the page too: alignment, and a link on the selection.
    selectAll();
    ASSERT_TRUE(kv::editor::ApplyFormat(box, kv::editor::FormatCommand::AlignCenter));
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"text-align: center"); })) << box->GetHtml().ToUtf8();
    selectAll();
    ASSERT_TRUE(window->ApplyEditCommand(kv::HtmlEditCommand::Link, u"https://example.org/"));
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"href=\"https://example.org/\""); })) << box->GetHtml().ToUtf8();

    // Paste Text takes the clipboard's HTML as HTML; Copy Text puts the selection there as HTML.
    auto clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    auto previous = kv::ui::SetClipboardBackend(clipboard);
    clipboard->content.custom[u"text/html"] = "<i>pasted</i>";
    clipboard->content.text = CString(u"pasted");
    Evaluate(*window, u"getSelection().collapseToEnd()");
    window->SendMessage(WM_COMMAND, ed::ID_TB_PASTE_TEXT, 0);
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<i>pasted</i>"); })) << box->GetHtml().ToUtf8();
    selectAll();
    window->SendMessage(WM_COMMAND, ed::ID_TB_COPY_TEXT, 0);
    ASSERT_TRUE(clipboard->content.custom.count(u"text/html"));
    EXPECT_NE(clipboard->content.custom[u"text/html"].find("<b>"), std::string::npos);
    ASSERT_TRUE(clipboard->content.text.has_value());
    EXPECT_NE(clipboard->content.text->Find(u"Two and three"), -1);
    kv::ui::SetClipboardBackend(previous);

    // The markup is what the course file keeps.
    const auto loaded = StoredAndLoaded(*box, nullptr);
    EXPECT_EQ(loaded->GetHtml(), box->GetHtml());
    EXPECT_NE(loaded->GetHtml().Find(u"<i>pasted</i>"), -1);

    // Selecting another object ends the editing; Cut Textbox is the canvas's cut of the box.
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(rectangle));
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.isContentEditable") == u"false"; }));
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(box));
    window->SendMessage(WM_COMMAND, ed::ID_TB_CUT_TEXTBOX, 0);
    Pump();
    EXPECT_TRUE(screen->Components.Find(box) == nullptr);
}

} // namespace kvtest
