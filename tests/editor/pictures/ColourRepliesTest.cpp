// The colour and line-width pop-ups' replies on the Edit view: fill or outline by the last colour
// command, the default boxes, a line taking either colour, black text for "No Fill", widths.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox.h"
#include "richtext/core/RichEditCommands.h"

namespace kvtest {
namespace {
constexpr UINT kColourReply = 0x7EC;
constexpr UINT kWidthReply = 0xBD1;
const COLORREF kBlue = RGB(0, 0, 255);

class ColourRepliesTest : public EditWindowTest {
protected:
    // SendMessage returns the view's own answer; pumping afterwards lets queued work finish before
    // the test reads the objects.
    LRESULT Reply(UINT message, WPARAM w, LPARAM l) {
        const LRESULT r = view->SendMessage(message, w, l);
        Pump();
        return r;
    }
};

TEST_F(ColourRepliesTest, ShapesTakeTheReplyOnTheTargetOfTheLastColourCommand) {
    auto* shape = static_cast<CComponentRectangle*>(rectangle);
    view->SelectComponent(shape);
    screen->SetThumbDirty(FALSE);

    // The reply carries only a colour and the default-box flag, so whether it means fill or
    // outline comes from this setting, made before the reply is sent.
    view->Drawing().SetColourTargetFill(true); // "Fill Color"
    EXPECT_EQ(Reply(kColourReply, kBlue, 0), 1);
    EXPECT_TRUE(shape->IsFilled());
    EXPECT_EQ(shape->GetFillColour(), kBlue);
    EXPECT_TRUE(screen->IsThumbDirty());

    // An lParam of 1 marks the default box, which switches the fill off but still stores the
    // colour in wParam.
    EXPECT_EQ(Reply(kColourReply, RGB(9, 9, 9), 1), 1); // "No Fill"
    EXPECT_FALSE(shape->IsFilled());
    EXPECT_EQ(shape->GetFillColour(), RGB(9, 9, 9)) << "the colour that came with the reply is kept";
    EXPECT_FALSE(shape->IsOutlined());

    view->Drawing().SetColourTargetFill(false); // "Line Color"
    Reply(kColourReply, kBlue, 0);
    EXPECT_TRUE(shape->IsOutlined());
    EXPECT_EQ(shape->GetLineColour(), kBlue);
    EXPECT_FALSE(shape->IsFilled());

    // The target is still the outline from the step before, and the ellipse is outlined first so
    // that "No Line" has something to switch off.
    auto* ellipse = AddOnScreen<CComponentEllipse>(CRect(500, 100, 700, 300));
    ellipse->SetOutlined(TRUE);
    screen->ShowComponents();
    view->SelectComponent(ellipse);
    Reply(kColourReply, kBlue, 1); // "No Line"
    EXPECT_FALSE(ellipse->IsOutlined());

    Reply(kWidthReply, 4, 0);
    EXPECT_EQ(ellipse->GetLineWidth(), 4);
    EXPECT_FALSE(Course().IsModified()) << "the replies do not mark the course";
}

TEST_F(ColourRepliesTest, ALineTakesEitherColourAndTextTakesBlackForTheDefaultBox) {
    auto* stroke = static_cast<CComponentLine*>(line);
    view->SelectComponent(stroke);
    // Both replies use lParam 1, which switches off a shape's fill or outline; a line takes the
    // colour all the same. The two colours differ, so the second pass cannot succeed on the first
    // one's result.
    for (const BOOL fill : {TRUE, FALSE}) {
        const COLORREF colour = fill ? RGB(200, 0, 0) : RGB(0, 200, 0);
        view->Drawing().SetColourTargetFill(fill);
        Reply(kColourReply, colour, 1);
        EXPECT_EQ(stroke->GetLineColour(), colour);
    }
    Reply(kWidthReply, 3, 0);
    EXPECT_EQ(stroke->GetLineWidth(), 3);

    auto* box = AddOnScreen<CComponentTextbox>(CRect(100, 500, 400, 600));
    screen->ShowComponents();
    view->SelectComponent(box);
    kv::richtext::SetAllText(box->GetEdit(), u"Coloured");
    const auto textColour = [box] {
        box->GetEdit().SetSel(0, -1);
        CHARFORMAT2 cf;
        box->GetEdit().GetSelectionCharFormat(cf);
        return cf.crTextColor;
    };
    // Called for its side effect alone: it leaves the whole text selected when the colour reply
    // arrives.
    textColour();
    Reply(kColourReply, kBlue, 0);
    EXPECT_EQ(textColour(), kBlue);
    Reply(kColourReply, kBlue, 1);
    EXPECT_EQ(textColour(), RGB(0, 0, 0)) << "the default box gives black text";
    // A width does nothing to a text box; nothing selected, nothing happens.
    Reply(kWidthReply, 7, 0);
    view->SelectComponent(nullptr);
    // With nothing selected the reply is still answered with 1.
    EXPECT_EQ(Reply(kColourReply, kBlue, 0), 1);
}
} // namespace
} // namespace kvtest
