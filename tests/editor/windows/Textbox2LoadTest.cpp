// A text box's window made for a screen that is not shown: text loaded into the box (a course being
// opened) is neither read nor laid out for the window until the window is shown; then the box gets
// the scroll bar its text needs.
#include "editor/windows/WindowFixture.h"

#include "editor/windows/WndTextbox2.h"
#include "objects/text/ComponentTextbox2.h"

#include <memory>

namespace kvtest {
namespace {
class Textbox2LoadTest : public EditWindowTest {};
} // namespace

TEST_F(Textbox2LoadTest, AHiddenBoxReadsItsLoadedTextWhenShown) {
    // The stored form of a short and of a tall text, as a save writes them.
    auto storedText = [](int lines) {
        CComponentTextbox2 made(nullptr);
        CString text;
        for (int i = 0; i < lines; ++i) {
            text += CString::Formatted(u"Line %d\r", i);
        }
        made.GetControl().SetSelStart(0);
        made.GetControl().SetSelectedText(text);
        return made.GetContent();
    };
    const struct {
        const char* name;
        int lines;
        int scrollBars;
    } cases[] = {{"short", 1, 0}, {"tall", 40, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CString stored = storedText(c.lines);
        auto box = std::make_unique<CComponentTextbox2>(Canvas());
        CWnd* window = box->GetWnd();
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->IsWindowVisible());
        // What loading does: the box's place, then its text, then the place shown again.
        box->SetPosition(CRect(100, 100, 400, 220), TRUE);
        box->SetContent(stored);
        box->UpdateData(FALSE);
        Pump();
        EXPECT_TRUE(box->GetControl().IsReadPending());

        box->Show();
        Pump();
        EXPECT_FALSE(box->GetControl().IsReadPending());
        EXPECT_EQ(box->GetControl().GetScrollBars(), c.scrollBars);
        EXPECT_EQ(box->GetContent(), stored);
        box->Hide();
        Pump();
    }
}
} // namespace kvtest
