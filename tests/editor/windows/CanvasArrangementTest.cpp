// The edit windows' menus on the canvas, the canvas's own context menu and its arrangement
// commands, and the paste of page objects.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/CanvasMenuRules.h"
#include "editor/windows/ShapeWindows.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/testing/InputSimulation.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <algorithm>

namespace kvtest {
namespace {
// Compares whole item texts, so a caller has to give the mnemonic ampersand and the trailing dots
// exactly as the menu holds them; an item that merely contains the text does not count.
bool Shows(const std::vector<std::string>& items, const std::string& text) {
    return std::find(items.begin(), items.end(), text) != items.end();
}

// The two shapes overlap only from (550, 150) to (600, 200), so the click at (510, 110) hits the
// lower one alone. The upper one is selected on purpose: a command that worked on the selection
// would leave the lower one beneath it and fail the last check.
TEST_F(EditWindowTest, BringToTopFromAnUnselectedRectanglesMenuRaisesThatRectangle) {
    auto* lower = AddOnScreen<CComponentRectangle>(CRect(500, 100, 600, 200));
    auto* upper = AddOnScreen<CComponentEllipse>(CRect(550, 150, 650, 250));
    ShowScreen(screen);
    view->SelectComponent(upper);
    ASSERT_TRUE(lower->GetWnd() != nullptr);
    {
        // The answer has to be in place before the right click that opens the menu. Each menu
        // opened adds one list of item texts to shown, so shown[0][0] is the first item of the
        // first menu.
        MenuAnswers answers(32831); // "Bring to Top" of POPUP_RECTANGLE
        RightClick(CPoint(510, 110));
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0][0], "Cu&t");
    }
    EXPECT_EQ(screen->Components.GetTail(), lower) << "the window's own object moves, not the selected one";
}

TEST_F(EditWindowTest, CutFromAWindowsMenuCopiesAndDeletesItsObjectAfterTheMenu) {
    auto* shape = AddOnScreen<CComponentEllipse>(CRect(500, 100, 600, 200));
    ShowScreen(screen);
    // Counted with the shape already on the screen, so the cut must bring the number to one less.
    const int before = ScreenObjectCount();
    {
        MenuAnswers answers(32865); // "Cu&t" of POPUP_ELLIPSE
        RightClick(CPoint(550, 150));
    }
    // The object goes only after the menu has closed, so the messages have to run before anything
    // is counted. From here on shape serves only as an address for Find and must not be
    // dereferenced.
    Pump();
    EXPECT_EQ(ScreenObjectCount(), before - 1);
    EXPECT_EQ(screen->Components.Find(shape), nullptr);
    ASSERT_EQ(view->Clipboard().GetClipboardCount(), 1);
    EXPECT_EQ(view->Clipboard().GetClipboardItem(0)->GetType(), kv::kEllipse);
    {
        MenuAnswers answers(32867); // "&Paste" of the menu does nothing
        auto* other = AddOnScreen<CComponentEllipse>(CRect(700, 100, 800, 200));
        ShowScreen(screen);
        RightClick(CPoint(750, 150));
        (void)other;
    }
    // The cut took one object away and the new ellipse added one, which gives the first count
    // again. A paste that had worked would make it one more.
    EXPECT_EQ(ScreenObjectCount(), before);
}

// Both blocks right-click the same empty point, below the line's lower edge at 450, so only the
// selection can account for the different items.
TEST_F(EditWindowTest, TheContextMenuOffersCentringForOneAndAlignmentForAGroup) {
    {
        view->SelectComponent(rectangle);
        MenuAnswers answers(0);
        RightClick(CPoint(800, 600)); // the empty page
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_TRUE(Shows(answers.shown[0], "Center in screen..."));
        EXPECT_FALSE(Shows(answers.shown[0], "Align selected objects..."));
        EXPECT_EQ(answers.shown[0][0], "Cu&t KV object(s)");
    }
    {
        // The selection made in the first block is still there, and it has to go before a group is
        // built, or the menu would not be tested for a group alone.
        view->SelectComponent(nullptr);
        Canvas()->AddToMultiSelection(rectangle, CRect(100, 100, 400, 300));
        Canvas()->AddToMultiSelection(line, CRect(100, 400, 900, 450));
        MenuAnswers answers(0);
        RightClick(CPoint(800, 600));
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_FALSE(Shows(answers.shown[0], "Center in screen..."));
        EXPECT_TRUE(Shows(answers.shown[0], "Align selected objects..."));
    }
}

TEST_F(EditWindowTest, MenuAlignmentAndCentringMoveTheObjectsInThePage) {
    auto* second = AddOnScreen<CComponentRectangle>(CRect(300, 500, 380, 560));
    ShowScreen(screen);
    Canvas()->AddToMultiSelection(rectangle, CRect(120, 100, 400, 300));
    // Puts the object where the rectangle given to the group says it is, so that both agree on 120
    // as the left edge to align to.
    rectangle->SetPosition(CRect(120, 100, 400, 300), TRUE);
    Canvas()->AddToMultiSelection(second, second->GetRect());
    {
        // The second rectangle runs from 300 to 380, 80 wide. With its left edge at 120 the right
        // edge comes to 200, while top and bottom stay at 500 and 560.
        MenuAnswers answers(kv::editor::ID_ALIGN_LEFTS);
        RightClick(CPoint(800, 600));
    }
    EXPECT_EQ(second->GetRect(), CRect(120, 500, 200, 560)) << "lefts aligned to the first, the width kept";
    EXPECT_EQ(screen->Components.Find(second) != nullptr, true);

    // Ends the group, so that the centring below works on the single object selected for it.
    Canvas()->RemoveTracker(TRUE);
    auto* slanted = new CComponentLine(Canvas());
    // The first point is the lower one, so the line slants upwards. Its middle is at y 300 and has
    // to reach 340, so both points move down by 40, to 540 and 140, and keep their order; handling
    // the line as a plain rectangle could swap them.
    slanted->SetPoints(CPoint(100, 500), CPoint(300, 100), TRUE);
    screen->AddComponent(slanted);
    ShowScreen(screen);
    view->SelectComponent(slanted);
    view->Arrange().OnCenterVertical();
    POINT a{}, b{};
    slanted->GetPoints(a, b);
    EXPECT_EQ(a.y, 540);
    EXPECT_EQ(b.y, 140);

    view->SelectComponent(second);
    view->Arrange().OnCenterBoth();
    // The object is 80 x 60 and its centre comes to (504, 340), the middle of a page 1008 wide and
    // 680 high: 504 - 40 = 464 and 340 - 30 = 310.
    EXPECT_EQ(second->GetRect(), CRect(464, 310, 544, 370));
}

// Paste of page objects.

class PasteTest : public EditWindowTest {
protected:
    // Clears first, so the clipboard holds just the given objects in the given order. The tests
    // rely on that order when they look for the pasted copies at the end of the screen's list.
    void CopyAll(const std::vector<CComponentBase*>& objects) {
        view->Clipboard().ClearClipboard();
        for (CComponentBase* o : objects) {
            view->Clipboard().CopyComponent(o, FALSE);
        }
    }
    // As a member of the fixture it is there before the test body starts, and it gathers the texts
    // of the message boxes that a paste raises.
    kv::MessageBoxRecorder boxes;
};

// One clipboard is pasted twice, first on a screen that already has a picture and then on an empty
// one. Nothing is copied in between, so the refused paste must also leave the clipboard's contents
// as they were.
TEST_F(PasteTest, AQuestionRefusedByAScreenWithObjectsTakesTheRestOfThePasteAlong) {
    CComponentMultipleChoice question;
    auto* box = AddOnScreen<CComponentTextbox>(CRect(10, 10, 200, 100));
    CopyAll({&question, box});
    auto* picture = new CComponentImage(Canvas());
    auto* target = new CMetaMPage(2, u"Pictures", u"", u"", 0, u"2", 2, -1);
    Course().AddScreen(target, nullptr, FALSE, FALSE);
    target->AddComponent(picture);
    ShowScreen(target);
    view->Clipboard().OnPasteObjects();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{u"Question can only be pasted onto empty page.",
                                                   u"Question can only be pasted onto empty page."}));
    // Only the picture is left, so the text box was turned away as well, although it is no
    // question itself.
    EXPECT_EQ(target->Components.GetCount(), 1);

    // The recorder keeps adding up, and the two refusals from the first paste would otherwise fail
    // the loop below.
    boxes.Clear();
    auto* empty = new CMetaMPage(3, u"Empty", u"", u"", 0, u"3", 2, -1);
    Course().AddScreen(empty, nullptr, FALSE, FALSE);
    ShowScreen(empty);
    view->Clipboard().OnPasteObjects();
    for (const CString& text : boxes.Texts()) {
        EXPECT_NE(text,
                  CString(u"Question can only be pasted onto empty page.")); // the test theme has no buttons
    }
    EXPECT_EQ(empty->GetType(), 3) << "the screen becomes a question screen";
    EXPECT_TRUE(empty->HasComponentOfType(kv::kMultipleChoice));
    EXPECT_TRUE(empty->HasComponentOfType(kv::kTextbox));
    // The question and the text box make two, so a count above two needs at least one placeholder
    // besides them.
    EXPECT_GT(empty->Components.GetCount(), 2) << "with the question screen's placeholders";
}

// Five objects are copied but only the two text boxes arrive. The other three are left out
// silently, as the empty list of message boxes shows at the end.
TEST_F(PasteTest, PastedTextBoxesTakeTheNextTextFilesAndSomeKindsAreNeverPasted) {
    auto* first = AddOnScreen<CComponentTextbox>(CRect(10, 10, 200, 100));
    auto* second = AddOnScreen<CComponentTextbox>(CRect(10, 200, 200, 300));
    CComponentTrueFalse trueFalse;
    CComponentButton button;
    CComponentMagnifier magnifier;
    CopyAll({first, second, &trueFalse, &button, &magnifier});
    // Has to be read before the paste, which takes its file names from this number: if it is 5,
    // the copies get tb5.rtf and tb6.rtf, in the order they were copied.
    const int n = Course().NextTextboxNumber;
    const int before = ScreenObjectCount();
    view->Clipboard().OnPasteObjects();
    ASSERT_EQ(ScreenObjectCount(), before + 2);
    auto* last = dynamic_cast<CComponentTextbox*>(screen->Components.GetTail());
    POSITION pos = screen->Components.GetTailPosition();
    // GetPrev returns the object at pos and then steps pos back, so the result is dropped here and
    // pos now stands on the last object but one.
    screen->Components.GetPrev(pos);
    auto* previous = dynamic_cast<CComponentTextbox*>(screen->Components.GetAt(pos));
    ASSERT_TRUE(last && previous);
    EXPECT_EQ(previous->GetRtfFile(), CString::Formatted(u"tb%d.rtf", n));
    EXPECT_EQ(last->GetRtfFile(), CString::Formatted(u"tb%d.rtf", n + 1));
    // Both copies are shifted by the same 10 to the right and 10 down, so the first goes from (10,
    // 10) to (20, 20) and the second from (10, 200) to (20, 210).
    EXPECT_EQ(previous->GetRect(), CRect(20, 20, 210, 110))
        << "several keep their layout, beside the originals";
    EXPECT_EQ(last->GetRect(), CRect(20, 210, 210, 310));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PasteTest, APasteGoesBesideWhatWasCopiedSelectedAndSeveralKeepTheirLayout) {
    auto* shape = AddOnScreen<CComponentRectangle>(CRect(500, 400, 620, 470));
    auto* other = AddOnScreen<CComponentRectangle>(CRect(650, 420, 700, 500));
    CopyAll({shape});
    view->Clipboard().OnPasteObjects();
    CComponentBase* copy = screen->Components.GetTail();
    EXPECT_EQ(copy->GetRect(), CRect(510, 410, 630, 480));
    EXPECT_EQ(Canvas()->GetSelectedComponent(), copy) << "the copy is selected, to be moved at once";
    EXPECT_TRUE(Course().IsModified());

    // The group steps past the first copy, which stands where its own offset would put it.
    CopyAll({shape, other});
    // A shift of 10 would put the shape's copy at (510, 410), where the first copy already is, so
    // the step becomes 20. It applies to the whole group: the other one moves from (650, 420) to
    // (670, 440) although its own place was free.
    view->Clipboard().OnPasteObjects();
    POSITION pos = screen->Components.GetTailPosition();
    // The walk goes backwards from the tail, so the object copied last is met first.
    CComponentBase* otherCopy = screen->Components.GetPrev(pos);
    CComponentBase* shapeCopy = screen->Components.GetPrev(pos);
    EXPECT_EQ(otherCopy->GetRect(), CRect(670, 440, 720, 520));
    EXPECT_EQ(shapeCopy->GetRect(), CRect(520, 420, 640, 490));
    // Several pasted objects become a group in place of a single selection, and the group lists
    // them in the order they were copied.
    EXPECT_EQ(Canvas()->GetSelectedComponent(), nullptr);
    CMultiRectTracker& group = Canvas()->GetMultiTracker();
    ASSERT_EQ(group.GetCount(), 2);
    EXPECT_EQ(group.GetAt(0)->m_pObject, shapeCopy);
    EXPECT_EQ(group.GetAt(1)->m_pObject, otherCopy);
}

TEST_F(PasteTest, PasteFromTheSystemClipboardFallsBackToTenOutsideThePage) {
    auto clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    // The call hands back the backend used so far, which has to be kept to restore it later.
    auto previous = kv::ui::SetClipboardBackend(clipboard);
    kv::gfx::BitmapPixels pixels;
    pixels.width = 2;
    pixels.height = 2;
    // Two by two pixels of four bytes each make 16 bytes.
    pixels.bgra.assign(16, 200);
    clipboard->content.picture = pixels;
    // The paste goes by the last mouse position. Here x 1200 lies beyond the page's right edge and
    // is replaced by 10, while y 300 lies inside the page and is kept.
    kv::ui::SimulateMouse(Canvas(), WM_MOUSEMOVE, CPoint(1200, 300));
    const auto objects = screen->Components.GetCount();
    view->Clipboard().OnPaste();
    // Restored before the first ASSERT, because a failing ASSERT leaves the test at once and later
    // tests would then go on with this clipboard.
    kv::ui::SetClipboardBackend(previous);
    ASSERT_EQ(screen->Components.GetCount(), objects + 1);
    auto* picture = dynamic_cast<CComponentImage*>(screen->Components.GetTail());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetRect().TopLeft(), CPoint(10, 300));
    EXPECT_FALSE(picture->m_bChartPicture);
    EXPECT_EQ(view->GetSelectedComponent(), picture);
}
} // namespace
} // namespace kvtest
