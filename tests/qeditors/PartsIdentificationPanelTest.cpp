// The part-identification panel: validity from the picture file alone, the target counts, the
// picture control's boxes and their published rectangles, the picture size the publisher takes,
// the screen it shows and its preview.
#include "qeditors/PanelFixture.h"

#include "editor/EditorFixture.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "platform/image/CxImage.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/PartsIdentificationIds.h"
#include "qeditors/PartsIdentificationWindow.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "support/TempDir.h"

#include <filesystem>

namespace pi = kv::qeditors::parts;
using kvtest::PanelTest;

namespace {
CString PartsPicture(const std::string& path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CxImage picture;
    picture.Create(static_cast<DWORD>(width), static_cast<DWORD>(height), 24, CXIMAGE_FORMAT_PNG);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixelColor(x, y, CxImage::ToQuad(RGB(30, 160, 60)));
        }
    }
    picture.Save(CString::FromUtf8(path), CXIMAGE_FORMAT_PNG);
    return CString::FromUtf8(path);
}

void AnswerPartsDialog(const CString& path) {
    kv::ui::QueueCommonDialogHandler([path](kv::ui::CommonDialogRequest& request) {
        request.path = path;
        return true;
    });
}

void ChooseItem(CWnd& panel, int comboId, int index) {
    auto* combo = static_cast<CComboBox*>(panel.GetDlgItem(comboId));
    combo->SetCurSel(index);
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(combo->m_hWnd));
    kvtest::Pump();
}
} // namespace

class PartsPanelTest : public PanelTest {
protected:
    CComponentPartIdentification* AddParts() {
        auto* q = new CComponentPartIdentification();
        Place(q);
        return q;
    }
    CPartsIdentificationWindow* ShowParts(CComponentPartIdentification* q) {
        q->Show();
        kvtest::Pump();
        return dynamic_cast<CPartsIdentificationWindow*>(q->GetPanel());
    }
    // The screen's picture area (compose image 23).
    void AddPictureArea(const CRect& rect) {
        auto* area = new CComponentComposeImage();
        area->SetStyle(pi::kPictureAreaPart);
        area->SetPage(screen.get());
        area->SetPosition(rect, FALSE);
        screen->Components.AddHead(area);
    }
    CString ComboText(CWnd& panel, int id) { return panel.GetDlgItemText(id); }
    kvtest::TempDir dir;
};

TEST_F(PartsPanelTest, OnlyThePictureFileDecidesAndAnyChosenFileCounts) {
    CComponentPartIdentification* q = AddParts();
    q->SetQuestionText(u"Find the parts of the flower");
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));
    ChooseItem(*panel, pi::IDC_TARGETS, 2);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));

    // A file that does not load still counts; the picture control stays empty.
    const CString missing = CString::FromUtf8(dir / "gone.png");
    AnswerPartsDialog(missing);
    Click(*panel, pi::IDC_BROWSE);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());
    EXPECT_EQ(q->GetImageFile(), missing);
    EXPECT_EQ(panel->GetImageBitmap(), nullptr);

    // A name of blanks is no picture, and is stored as "".
    panel->SetDlgItemText(pi::IDC_IMAGE_PATH, u"    ");
    Click(*panel, kv::qeditors::IDC_NON_ASSESSABLE);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));
    q->Hide();
    EXPECT_EQ(q->GetImageFile(), CString());
    EXPECT_FALSE(q->IsValid());
}

TEST_F(PartsPanelTest, FewerTargetsLowerTheNumberToMatchAndAllStoresTheCount) {
    CComponentPartIdentification* q = AddParts();
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ComboText(*panel, pi::IDC_TO_MATCH), CString(u"All"));
    ChooseItem(*panel, pi::IDC_TARGETS, 4);  // 5
    ChooseItem(*panel, pi::IDC_TO_MATCH, 4); // 4
    EXPECT_EQ(q->GetTargetsToMatch(), 4);
    ChooseItem(*panel, pi::IDC_TARGETS, 2); // 3
    EXPECT_EQ(q->GetTargetCount(), 3);
    EXPECT_EQ(q->GetTargetsToMatch(), 3);
    EXPECT_EQ(ComboText(*panel, pi::IDC_TO_MATCH), CString(u"All"));
    EXPECT_EQ(panel->PictureControl().m_nLabels, 3);
    // Raising the targets leaves the number to match.
    ChooseItem(*panel, pi::IDC_TARGETS, 4);
    EXPECT_EQ(q->GetTargetsToMatch(), 3);
    ChooseItem(*panel, pi::IDC_TO_MATCH, 0); // "All"
    EXPECT_EQ(q->GetTargetsToMatch(), 5);
    EXPECT_EQ(ComboText(*panel, pi::IDC_TO_MATCH), CString(u"All"));
}

TEST_F(PartsPanelTest, TargetsArePublishedAtThePanelsScaleAndThePictureAtTheSizeTheAuthorSees) {
    AddPictureArea(CRect(100, 100, 500, 200));
    CComponentPartIdentification* q = AddParts();
    q->SetImageFile(PartsPicture(dir / "wide.png", 800, 200));
    q->SetTargetRect(100, 100, 200, 140, 0);
    q->SetReduceToFit(TRUE);
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetImageBitmap(), nullptr);
    EXPECT_EQ(panel->PictureControl().m_sizePicture, CSize(800, 200));
    RECT r{};
    q->GetTargetRect(r, 0);
    EXPECT_EQ(CRect(r), CRect(50, 50, 100, 70));
    EXPECT_EQ(q->GetImageWidth(), 400);
    EXPECT_EQ(q->GetImageHeight(), 100);

    // With reduce to fit off the box goes as the control holds it and the picture at its size.
    Click(*panel, pi::IDC_REDUCE_TO_FIT);
    EXPECT_FALSE(q->GetReduceToFit());
    q->GetTargetRect(r, 0);
    EXPECT_EQ(CRect(r), CRect(100, 100, 200, 140));
    EXPECT_EQ(q->GetImageWidth(), 800);
    q->Hide();
    // Without a panel the stored rectangle, and no size.
    q->GetTargetRect(r, 0);
    EXPECT_EQ(CRect(r), CRect(100, 100, 200, 140));
    EXPECT_EQ(q->GetImageWidth(), 0);
}

// A target the question stores off the picture is published on it, with no paint of the panel in
// between: publishing never depends on the panel having been drawn.
TEST_F(PartsPanelTest, AStoredTargetOffThePictureIsPublishedOnItWithoutAPaint) {
    AddPictureArea(CRect(0, 0, 750, 500));
    CComponentPartIdentification* q = AddParts();
    q->SetImageFile(PartsPicture(dir / "house.png", 300, 200));
    q->SetReduceToFit(TRUE);
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    const int offset = panel->PictureControl().m_rcPicture.left;
    ASSERT_GT(offset, 100); // centred in the control
    q->SetTargetCount(1);
    q->SetTargetRect(1, 0, 7, 2, 0);
    q->UpdateData(FALSE);
    RECT r{};
    q->GetTargetRect(r, 0);
    EXPECT_EQ(CRect(r), CRect(0, 0, 6, 2));
    // What the panel hands back to the question lies on the picture too.
    q->UpdateData(TRUE);
    EXPECT_EQ(CRect(q->GetStoredTargetRect(0)), CRect(offset, 0, offset + 6, 2));
}

TEST_F(PartsPanelTest, OnlyTheReduceToFitBoxHasATooltip) {
    CComponentPartIdentification* q = AddParts();
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    const auto tipOf = [&](int id) {
        TOOLTIPTEXTW tip;
        // As the panel's tooltip asks: from a window of the panel, naming the control by handle.
        tip.hdr.hwndFrom = panel->GetDlgItem(kv::qeditors::IDC_STATUS_LABEL)->m_hWnd;
        tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(panel->GetDlgItem(id)->m_hWnd);
        tip.hdr.code = static_cast<UINT>(TTN_NEEDTEXTW);
        tip.uFlags = TTF_IDISHWND;
        panel->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&tip));
        return tip.lpszText ? CString(tip.lpszText) : CString();
    };
    EXPECT_EQ(tipOf(pi::IDC_REDUCE_TO_FIT),
              CString(u"If not reduced, large images will display with scroll bars"));
    EXPECT_EQ(tipOf(pi::IDC_HIGHLIGHT), CString());
}

TEST_F(PartsPanelTest, APathWithACapitalExtensionLoadsByItsExtension) {
    CComponentPartIdentification* q = AddParts();
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    const std::string lower = dir / "shape.png";
    PartsPicture(lower, 120, 80);
    std::filesystem::rename(lower, dir / "SHAPE.PNG");
    AnswerPartsDialog(CString::FromUtf8(dir / "SHAPE.PNG"));
    Click(*panel, pi::IDC_BROWSE);
    ASSERT_NE(panel->GetImageBitmap(), nullptr);
    EXPECT_EQ(panel->PictureControl().m_sizePicture, CSize(120, 80));
}

TEST_F(PartsPanelTest, TheScreenShowsThePictureAndItsBoxesAndAPaintBringsADraggedBoxBack) {
    CComponentPartIdentification* q = AddParts();
    q->SetImageFile(PartsPicture(dir / "flower.png", 300, 200));
    q->SetTargetCount(3);
    q->SetTargetsToMatch(3);
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    CPartIdentificationWnd& control = panel->PictureControl();
    EXPECT_EQ(control.m_nLabels, 3);
    const CRect picture = control.m_rcPicture;
    EXPECT_EQ(picture.Width(), 300);
    // The picture shows centred in the control, the boxes moved onto it.
    EXPECT_TRUE(
        kvtest::IsNear(Pixel(control, CPoint(picture.left + 150, picture.top + 100)), RGB(30, 160, 60)));
    EXPECT_TRUE(kvtest::IsNear(Pixel(control, CPoint(picture.left / 2, 100)), RGB(255, 255, 255)));
    EXPECT_EQ(CRect(*control.GetLabelRect(0)), CRect(10 + picture.left, 10, 90 + picture.left, 90));

    // A box dragged past the picture's right edge is back on it at the next paint.
    control.SetLabelRect(1, CRect(picture.right - 20, 50, picture.right + 60, 110));
    Pixel(control, CPoint(1, 1));
    const CRect box(*control.GetLabelRect(1));
    EXPECT_LE(box.right, picture.right);
    EXPECT_EQ(box.Width(), 80);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
}

TEST_F(PartsPanelTest, ThePreviewDrawsThePictureAndClipsTheTargetsToItsFrame) {
    CComponentPartIdentification* q = AddParts();
    q->SetQuestionText(u"Name the parts");
    q->SetImageFile(PartsPicture(dir / "p.png", 400, 150));
    q->SetTargetCount(3);
    q->SetTargetsToMatch(2);
    CPartsIdentificationWindow* panel = ShowParts(q);
    ASSERT_NE(panel, nullptr);
    // Boxes the author dragged off the picture, before a paint moves them back.
    const CRect boxes[3] = {{200, 20, 300, 80}, {700, 250, 800, 340}, {760, 10, 820, 40}};
    for (int i = 0; i < 3; ++i) {
        panel->PictureControl().SetLabelRect(i, boxes[i]);
    }
    panel->m_strImageFile = u"p.png";
    EXPECT_EQ(kvtest::PreviewAgainstReference(*panel, "parts-identification-preview"), "");
}
