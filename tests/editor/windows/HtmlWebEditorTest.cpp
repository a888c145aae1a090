// The HTML text box's window with its web view: the HTML edited as it shows while the box is
// selected (typing, the menu's and the Format toolbar's formatting, links, pasted and copied
// HTML), scripts of the markup never run, every change reaches the box, and the keys pressed in
// the page reach its editing and the program's shortcuts.
#include "editor/view/FormatTargets.h"
#include "editor/windows/HtmlEditorFixture.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/webview/WebEditor.h"
#include "platform/ui/window/NativePeer.h"
#include "support/ToolCheck.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// WebKitGTK's threads make the leak checker's stop-the-world scan crash at exit, so this program
// runs without it; the window's markup view is leak-checked in editor_windows_tests.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace kvtest {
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
    ASSERT_TRUE(
        WaitFor([&] { return Evaluate(*window, u"document.body.innerHTML") == u"<p>One</p><p>Two</p>"; }));
    EXPECT_EQ(Evaluate(*window, u"document.body.isContentEditable"), CString(u"false"));
    // Scripts in the markup never run in the editor.
    box->SetHtml(u"<p>One</p><p>Two</p><img src=\"missing.png\" onerror=\"document.title='ran'\">"
                 u"<script>document.title='ran'</script>");
    ASSERT_TRUE(WaitFor([&] {
        return Evaluate(*window, u"document.images.length==1&&document.images[0].complete") == u"true";
    }));
    Pump();
    EXPECT_NE(Evaluate(*window, u"document.body.innerHTML").Find(u"onerror"), -1);
    EXPECT_EQ(Evaluate(*window, u"document.title"), CString());
    box->SetHtml(u"<p>One</p><p>Two</p>");
    ASSERT_TRUE(
        WaitFor([&] { return Evaluate(*window, u"document.body.innerHTML") == u"<p>One</p><p>Two</p>"; }));

    // Selecting the box starts the editing; typed text goes into the page and back to the box.
    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    Pump();
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.isContentEditable") == u"true"; }));
    Evaluate(*window,
             u"(function(){var r=document.createRange();r.selectNodeContents(document.body.lastChild);"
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
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"href=\"https://example.org/\""); }))
        << box->GetHtml().ToUtf8();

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
    // A press in the page selects the box again; a right press there opens the box's menu.
    Evaluate(*window, u"kvPost('select','')");
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetSelectedComponent() == box; }));
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.isContentEditable") == u"true"; }));
    std::pair<std::map<std::string, bool>, UINT> shown{{}, 0};
    kv::ui::SetPopupMenuDriver(&CollectAndChoose, &shown);
    Evaluate(*window, u"kvPost('menu','20,20')");
    WaitFor([&] { return !shown.first.empty(); });
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    EXPECT_TRUE(shown.first.count("&Bold")) << "the text box menu";
    window->SendMessage(WM_COMMAND, ed::ID_TB_CUT_TEXTBOX, 0);
    Pump();
    EXPECT_TRUE(screen->Components.Find(box) == nullptr);
}

} // namespace kvtest

namespace kvtest {
// A key pressed in the page, as the toolkit hands it to the page's widget.
bool PressInPage(CWndHTMLEditor& window, int key, bool ctrl = false, bool shift = false) {
    const wxWindowList& children = kv::ui::NativeOf(&window)->GetChildren();
    if (children.empty()) {
        return false;
    }
    wxWindow* page = children.back();
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = key;
    ev.SetControlDown(ctrl);
    ev.SetShiftDown(shift);
    ev.SetEventObject(page);
    return page->GetEventHandler()->ProcessEvent(ev);
}

TEST_F(HtmlWebEditorTest, TheEditingShortcutsAndEscapeWorkFromThePage) {
    CString why;
    KV_REQUIRE_OR_SKIP(kv::ui::WebEditor::CanStart(why) ? std::string() : why.ToUtf8());
    CWndHTMLEditor* window = AddBox(u"<p>word</p>");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetWebEditor(), nullptr) << window->GetWebViewUnavailable().ToUtf8();
    ASSERT_TRUE(WaitFor([&] { return window->GetWebEditor()->IsLoaded(); }));
    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    ASSERT_TRUE(WaitFor([&] { return Evaluate(*window, u"document.body.isContentEditable") == u"true"; }));
    Evaluate(*window, u"document.body.focus();document.execCommand('selectAll')");

    // The page has no key of its own for underline, undo and redo: they become its commands.
    EXPECT_TRUE(PressInPage(*window, 'U', true));
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<u>word</u>"); })) << box->GetHtml().ToUtf8();
    PressInPage(*window, 'Z', true);
    ASSERT_TRUE(WaitFor([&] { return !HtmlHas(u"<u>"); })) << box->GetHtml().ToUtf8();
    PressInPage(*window, 'Y', true);
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<u>word</u>"); })) << box->GetHtml().ToUtf8();
    PressInPage(*window, 'Z', true);
    PressInPage(*window, 'Z', true, true);
    ASSERT_TRUE(WaitFor([&] { return HtmlHas(u"<u>word</u>"); })) << "Ctrl+Shift+Z redoes";

    // Its own editing keys stay with it; Escape goes to the window and ends the editing: the
    // canvas takes the keyboard.
    EXPECT_FALSE(PressInPage(*window, 'B', true));
    EXPECT_FALSE(PressInPage(*window, 'q'));
    EXPECT_TRUE(PressInPage(*window, WXK_ESCAPE));
    EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(Canvas()));
}
// Where the canvas's native children show, in the canvas's client coordinates.
std::vector<CRect> ShownNativeChildren(CWnd& canvas) {
    std::vector<CRect> shown;
    for (wxWindow* child : kv::ui::NativeOf(&canvas)->GetChildren()) {
        if (child->IsShown()) {
            const wxRect r = child->GetRect();
            shown.emplace_back(r.x, r.y, r.x + r.width, r.y + r.height);
        }
    }
    return shown;
}

TEST_F(HtmlWebEditorTest, TheBoxsWebViewStandsWhereTheBoxIsAndNowhereElse) {
    CString why;
    KV_REQUIRE_OR_SKIP(kv::ui::WebEditor::CanStart(why) ? std::string() : why.ToUtf8());
    const std::vector<CRect> before = ShownNativeChildren(*Canvas());
    CWndHTMLEditor* window = AddBox(u"<p>One</p>");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetWebEditor(), nullptr) << window->GetWebViewUnavailable().ToUtf8();
    ASSERT_TRUE(WaitFor([&] { return window->GetWebEditor()->IsLoaded(); }));
    std::vector<CRect> expected = before;
    expected.push_back(CRect(500, 100, 760, 260));
    EXPECT_EQ(ShownNativeChildren(*Canvas()), expected) << "one window more, at the box";
    auto* page = static_cast<wxWindow*>(nullptr);
    for (wxWindow* child : kv::ui::NativeOf(window)->GetChildren()) {
        page = child;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetRect(), wxRect(1, 1, 258, 158)) << "the page inside the box's frame";
    EXPECT_TRUE(page->IsShown());

    box->SetPosition(CRect(300, 200, 500, 300), TRUE);
    Pump();
    expected.back() = CRect(300, 200, 500, 300);
    EXPECT_EQ(ShownNativeChildren(*Canvas()), expected);
    EXPECT_EQ(page->GetRect(), wxRect(1, 1, 198, 98));

    screen->HideComponents();
    Pump();
    EXPECT_EQ(ShownNativeChildren(*Canvas()), before);
}

// A listener that asks the page for more while the page's report of a change is still being
// answered: a script and a new markup, as a box that writes its markup back does.
class AskingListener : public kv::ui::WebEditorListener {
public:
    void MarkupChanged(const CString&) override {
        if (editor == nullptr || asked) {
            return;
        }
        asked = true;
        CString value;
        nestedAnswered = editor->Evaluate(u"'nested'", value);
        nestedValue = value;
        editor->SetHtml(u"<p>after</p>");
    }
    void PagePressed() override {}
    void PageMenu(CPoint) override {}
    kv::ui::WebEditor* editor = nullptr;
    bool asked = false;
    bool nestedAnswered = false;
    CString nestedValue;
};

TEST_F(HtmlWebEditorTest, ScriptsAskedForWhileOneWaitsRunAfterItAndNoAnswerOutlivesTheView) {
    CString why;
    KV_REQUIRE_OR_SKIP(kv::ui::WebEditor::CanStart(why) ? std::string() : why.ToUtf8());
    AskingListener listener;
    std::unique_ptr<kv::ui::WebEditor> editor =
        kv::ui::WebEditor::Create(*Canvas(), CRect(10, 10, 210, 110), u"<p>One</p>", true, &listener, why);
    ASSERT_NE(editor, nullptr) << why.ToUtf8();
    ASSERT_TRUE(WaitFor([&] { return editor->IsLoaded(); }));
    listener.editor = editor.get();
    // The command's report of the change arrives while the command waits for its answer.
    editor->Command("selectAll");
    ASSERT_TRUE(WaitFor([&] { return listener.asked; }));
    EXPECT_FALSE(listener.nestedAnswered && listener.nestedValue != u"nested")
        << "a script asked for meanwhile never takes another script's answer";
    CString html;
    ASSERT_TRUE(WaitFor([&] {
        return editor->Evaluate(u"document.body.innerHTML", html) && html == u"<p>after</p>";
    })) << "the markup asked for meanwhile is applied after: "
        << html.ToUtf8();

    // Gone at once after a command whose report asks for more: no answer reaches the gone view
    // while a second editor loads.
    listener.asked = false;
    editor->Command("bold");
    listener.editor = nullptr;
    editor.reset();
    std::unique_ptr<kv::ui::WebEditor> next =
        kv::ui::WebEditor::Create(*Canvas(), CRect(10, 10, 210, 110), u"<p>Two</p>", false, nullptr, why);
    ASSERT_NE(next, nullptr) << why.ToUtf8();
    EXPECT_TRUE(WaitFor([&] { return next->IsLoaded(); }));
}
} // namespace kvtest
