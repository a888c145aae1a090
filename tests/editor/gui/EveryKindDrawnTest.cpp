// Every kind an author places draws itself on the canvas and in the thumbnails, with or without an
// edit window: text with its formats, table grids and cell texts, pictures, media and the
// placeholders of questions and activities.
#include "editor/EditorFixture.h"
#include "editor/gui/EditViewFixture.h"

#include "document/kinds/AllKinds.h"
#include "editor/CanvasRenderer.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/image/CxImage.h"
#include "platform/ui/window/Wnd.h"
#include "questions/ComponentPanel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kvtest {
namespace {
bool Near(COLORREF a, COLORREF b, int tolerance = 8) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The share of the area's pixels (in bitmap coordinates) that differ from the page behind it.
double DrawnShare(const CBitmap& bitmap, const CRect& area, COLORREF page) {
    int drawn = 0;
    int all = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ++all;
            drawn += Near(Pixel(bitmap, x, y), page, 12) ? 0 : 1;
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(drawn) / all;
}

struct Placed {
    CComponentBase* object;
    const char* name;
    bool inThumbnails; // the canvas render draws the kind
};

class EveryKindTest : public EditViewTest {
protected:
    void SetUp() override {
        kv::RegisterAllKinds();
        EditViewTest::SetUp();
    }

    // A cell of a 6 x 5 grid over the page, leaving room below the fixture's rectangle and line.
    static CRect Cell(int index) {
        const int column = index % 6;
        const int row = index / 6;
        return CRect(8 + column * 166, 8 + row * 112, 8 + column * 166 + 150, 8 + row * 112 + 96);
    }

    template <class T> T* Add(T* object, int index, const char* name, bool inThumbnails = true) {
        object->SetPosition(Cell(index), FALSE);
        screen->Components.AddTail(object);
        placed.push_back({object, name, inThumbnails});
        return object;
    }

    // Every kind but questions and activities, one per cell; the fixture's own objects go.
    void FillWithEveryKind() {
        while (!screen->Components.IsEmpty()) {
            delete screen->Components.RemoveHead();
        }
        rectangle = nullptr;
        line = nullptr;
        int i = 0;
        auto* text = Add(new CComponentTextbox(Canvas()), i++, "text box");
        text->GetEdit().SetRTF(
            u"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs32 \\b Bold\\b0  and \\i italic\\i0  text}");
        auto* label = static_cast<CComponentTextbox*>(
            Add(kv::CreateComponent(kv::kTopicLabel, Canvas()), i++, "topic label"));
        label->GetEdit().SetWindowText(u"Topic label");
        auto* text2 = Add(new CComponentTextbox2(Canvas()), i++, "rich text box");
        text2->SetContent(u"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 Rich text in the control}");
        text2->Frame().borderStyle = u"solid";
        for (int& b : text2->Frame().border) {
            b = 2;
        }
        auto* table = Add(new CComponentTable(Canvas(), 3, 3, 1, 1, 3, RGB(255, 255, 255), CString(), 2, TRUE,
                                              RGB(200, 220, 255), TRUE, RGB(0, 0, 0), RGB(0, 0, 0)),
                          i++, "table");
        table->SetCellText(u"Cell", 1, 1);
        auto* html = Add(new CComponentHTMLEditor(Canvas()), i++, "HTML text");
        html->SetHtml(u"<p>Some <b>HTML</b> text</p>");
        auto* picture = Add(new CComponentImage(Canvas()), i++, "picture");
        picture->SetImageFile(CString(KV_SOURCE_DATA "/tmp_medium.png"));
        auto* video =
            Add(static_cast<CComponentVideo*>(kv::CreateComponent(kv::kVideo, Canvas())), i++, "video");
        video->UpdatePreview(u"intro.mp4", FALSE);
        Add(kv::CreateComponent(kv::kFlashVideo, Canvas()), i++, "Flash video");
        Add(kv::CreateComponent(kv::kPDF, Canvas()), i++, "PDF");
        auto* audio = Add(new CComponentAudio(Canvas()), i++, "audio");
        audio->SetSoundFile(u"voice.mp3");
        Add(kv::CreateComponent(kv::kSlideshow, Canvas()), i++, "slideshow");
        auto* silverlight = Add(new CComponentSilverlight(Canvas()), i++, "Silverlight");
        silverlight->SetSource(u"app.xap");
        auto* html5 = Add(new CComponentHTML5(Canvas()), i++, "HTML5 activity");
        html5->SetActivityFile(u"game/index.html");
        Add(kv::CreateComponent(kv::kYouTube, Canvas()), i++, "YouTube");
        Add(kv::CreateComponent(kv::kFacebookComments, Canvas()), i++, "comments box");
        auto* shape = Add(new CComponentRectangle(Canvas()), i++, "rectangle");
        shape->SetFilled(TRUE);
        shape->SetFillColour(kShapeFill);
        auto* ellipse = Add(new CComponentEllipse(Canvas()), i++, "ellipse");
        ellipse->SetFilled(TRUE);
        ellipse->SetFillColour(RGB(30, 30, 220));
        auto* button = Add(new CComponentButton(Canvas()), i++, "button", false);
        button->SetCaption(u"Next");
        auto* link = Add(new CComponentLink(Canvas()), i++, "link", false);
        link->SetText(u"A link to the glossary");
        // One activity at the last cells: its panel reaches the page's bottom right.
        Add(kv::CreateComponent(kv::kHangman, Canvas()), 22, "hangman");
    }

    // Checks that each placed object's area shows something over the page.
    void ExpectEveryAreaDrawn(const CBitmap& bitmap, double scaleX, double scaleY, bool thumbnail,
                              const CPoint& offset = CPoint(0, 0)) {
        for (const Placed& p : placed) {
            if (thumbnail && !p.inThumbnails) {
                continue;
            }
            if (!thumbnail && p.object->GetWnd() != nullptr && p.object->GetWnd()->GetSafeHwnd() != nullptr) {
                // A window (an activity's panel) paints itself over the canvas.
                EXPECT_TRUE(p.object->GetWnd()->IsWindowVisible()) << p.name << " on the canvas";
                continue;
            }
            CRect r = p.object->GetRect();
            r.OffsetRect(offset);
            const CRect area(static_cast<int>(r.left * scaleX) + 1, static_cast<int>(r.top * scaleY) + 1,
                             static_cast<int>(r.right * scaleX) - 1, static_cast<int>(r.bottom * scaleY) - 1);
            EXPECT_GT(DrawnShare(bitmap, area, kPageBackground), thumbnail ? 0.05 : 0.01)
                << p.name << (thumbnail ? " in the thumbnail" : " on the canvas");
        }
    }

    std::vector<Placed> placed;
};

TEST_F(EveryKindTest, EveryKindDrawsItselfOnTheCanvasAndInTheThumbnails) {
    FillWithEveryKind();
    ShowScreen(screen);
    CBitmap shown;
    RenderCanvas(shown);
    const std::string shot = Screenshot(Canvas(), "edit-canvas-every-kind");
    EXPECT_FALSE(shot.empty());
    ExpectEveryAreaDrawn(shown, 1.0, 1.0, false);

    // Text with its formats: the table's header row takes its colour, its grid the cell borders.
    const CRect table = placed[3].object->GetRect();
    EXPECT_TRUE(Near(Pixel(shown, table.left + 10, table.top + 5), RGB(200, 220, 255)));
    EXPECT_TRUE(Near(Pixel(shown, table.left, table.top + 50), RGB(0, 0, 0)));

    // The large thumbnail keeps the background under the screen; each object is there, smaller.
    CBitmap large;
    ASSERT_TRUE(Canvas()->RenderThumbnail2(screen, large));
    const CSize largeSize = SizeOf(large);
    EXPECT_EQ(largeSize, CSize(190, 170));
}

TEST_F(EveryKindTest, TheThumbnailOfTheScreenShowsEveryKindItsRenderDraws) {
    FillWithEveryKind();
    // A screen's thumbnail is drawn on white: its objects differ from white, not from the page.
    CBitmap thumb;
    ASSERT_TRUE(Canvas()->RenderThumbnail2(screen, thumb));
    const CSize size = SizeOf(thumb);
    const double sx = size.cx / 1008.0;
    const double sy = size.cy / 680.0;
    for (const Placed& p : placed) {
        if (!p.inThumbnails) {
            continue;
        }
        const CRect r = p.object->GetRect();
        const CRect area(static_cast<int>(r.left * sx) + 1, static_cast<int>(r.top * sy) + 1,
                         static_cast<int>(r.right * sx) - 1, static_cast<int>(r.bottom * sy) - 1);
        // Scaled down, a short caption covers little of its area: some of it must be drawn.
        EXPECT_GT(DrawnShare(thumb, area, RGB(255, 255, 255)), 0.01) << p.name << " in the thumbnail";
    }
}

TEST_F(EveryKindTest, EveryQuestionAndActivityWithoutItsPanelShowsAPlaceholderToThePageCorner) {
    while (!screen->Components.IsEmpty()) {
        delete screen->Components.RemoveHead();
    }
    rectangle = nullptr;
    line = nullptr;
    int tested = 0;
    for (int type = 0; type <= kv::kHighestComponentType; ++type) {
        if (!kv::IsQuestionOrActivityType(type)) {
            continue;
        }
        // Without its panel and painter (headless tools) the kind draws the placeholder.
        const kv::PanelMaker panel = kv::RegisterComponentPanel(type, nullptr);
        const kv::PanelPainter painter = kv::RegisterPanelPainter(type, nullptr);
        ++tested;
        CComponentBase* question = kv::CreateComponent(type, Canvas());
        ASSERT_NE(question, nullptr) << type;
        question->SetPosition(CRect(300, 200, 700, 500), FALSE);
        kvtest::DrawTarget target(1008, 680);
        question->Draw(&target.dc);
        // The placeholder stands from the object's top left to the page's bottom right.
        EXPECT_GT(DrawnShare(target.bitmap, CRect(301, 201, 1007, 679), RGB(255, 255, 255)), 0.5)
            << kv::ComponentClassName(type);
        EXPECT_EQ(Pixel(target.bitmap, 250, 150), RGB(255, 255, 255)) << kv::ComponentClassName(type);
        delete question;
        kv::RegisterComponentPanel(type, panel);
        kv::RegisterPanelPainter(type, painter);
    }
    EXPECT_EQ(tested, 18);
}

TEST_F(EveryKindTest, EveryQuestionAndActivityDrawsItsPanelFromTheObjectWithoutMakingAWindow) {
    int tested = 0;
    for (int type = 0; type <= kv::kHighestComponentType; ++type) {
        if (!kv::IsQuestionOrActivityType(type)) {
            continue;
        }
        ++tested;
        CComponentBase* question = kv::CreateComponent(type, Canvas());
        ASSERT_NE(question, nullptr) << type;
        question->SetPosition(CRect(300, 200, 700, 500), FALSE);
        const int windows = kv::ui::LiveWindowCount();
        kvtest::DrawTarget target(1008, 680);
        question->Draw(&target.dc);
        EXPECT_EQ(kv::ui::LiveWindowCount(), windows) << kv::ComponentClassName(type);
        // The panel's controls from the object's top left, nothing above or left of it, and not
        // the placeholder's picture filling the area.
        const double drawn = DrawnShare(target.bitmap, CRect(301, 201, 1007, 679), RGB(255, 255, 255));
        EXPECT_GT(drawn, 0.01) << kv::ComponentClassName(type);
        EXPECT_LT(drawn, 0.5) << kv::ComponentClassName(type);
        EXPECT_EQ(Pixel(target.bitmap, 250, 150), RGB(255, 255, 255)) << kv::ComponentClassName(type);
        delete question;
    }
    EXPECT_EQ(tested, 18);
}
// A thumbnail of question panels stacked one over another, a shape over them all, is the picture
// of every object drawn in turn over the page, pixel for pixel: what a rendering leaves out of the
// panels beneath nobody could see.
TEST_F(EveryKindTest, AThumbnailOfStackedPanelsIsThePictureOfEveryObjectDrawnInTurn) {
    while (!screen->Components.IsEmpty()) {
        delete screen->Components.RemoveHead();
    }
    rectangle = nullptr;
    line = nullptr;
    const int kinds[] = {kv::kMultipleChoice, kv::kTrueFalse, kv::kMatchPairs, kv::kLikert, kv::kHangman};
    int n = 0;
    for (const int type : kinds) {
        CComponentBase* question = kv::CreateComponent(type, Canvas());
        ASSERT_NE(question, nullptr) << type;
        question->SetPosition(CRect(40 + n * 60, 60 + n * 40, 500 + n * 60, 400 + n * 40), FALSE);
        screen->Components.AddTail(question);
        ++n;
    }
    auto* shape = new CComponentRectangle(Canvas());
    shape->SetPosition(CRect(600, 20, 900, 200), FALSE);
    shape->SetFilled(TRUE);
    shape->SetFillColour(kShapeFill);
    screen->Components.AddTail(shape);

    CBitmap thumb;
    ASSERT_TRUE(Canvas()->RenderThumbnail2(screen, thumb));
    const CSize size = SizeOf(thumb);
    DrawTarget page(1008, 680);
    page.dc.FillSolidRect(0, 0, 1008, 680, RGB(255, 255, 255));
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        screen->Components.GetNext(pos)->Draw(&page.dc);
    }
    DrawTarget expected(size.cx, size.cy);
    expected.dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    expected.dc.StretchBlt(0, 0, size.cx, size.cy, &page.dc, 0, 0, 1008, 680, SRCCOPY);
    int differing = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            differing += Pixel(thumb, x, y) != Pixel(expected.bitmap, x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}
} // namespace
} // namespace kvtest
