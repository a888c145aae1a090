// The match-the-pairs panel: the pairing rule, the small item pictures (shrunk, library photos
// cut out on white), "Add" and "Del", which fields re-validate when left, and its preview.
#include "qeditors/PanelFixture.h"

#include "editor/EditorFixture.h"
#include "platform/image/CxImage.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "qeditors/MatchPairsIds.h"
#include "qeditors/MatchPairsWindow.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "richtext/RichEditCtrlEx.h"
#include "shell/AppState.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>

namespace mp = kv::qeditors::pairs;
using kvtest::PanelTest;

namespace {
// Writes a test picture whose colours come from a function of x and y, with y counted from the
// top, and returns its path for the question to use. Missing folders are created first.
CString PairsPicture(const std::string& path, int width, int height, DWORD format,
                     const std::function<COLORREF(int, int)>& colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CxImage picture;
    picture.Create(static_cast<DWORD>(width), static_cast<DWORD>(height), 24, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows count from the bottom in the toolkit.
            picture.SetPixelColor(x, height - 1 - y, CxImage::ToQuad(colour(x, y)));
        }
    }
    picture.Save(CString::FromUtf8(path), format);
    return CString::FromUtf8(path);
}

COLORREF Plain(int, int) {
    return RGB(20, 90, 200);
}

// Prepares the answer for one file dialog and must be called before the click that opens it. The
// path is captured by value because the handler runs after this function has returned.
void AnswerPictureDialog(const CString& path) {
    kv::ui::QueueCommonDialogHandler([path](kv::ui::CommonDialogRequest& request) {
        request.path = path;
        return true;
    });
}

// One row of the pairing test. Index i on the left belongs to index i on the right, and a side
// counts as filled by a text, a picture or both. Entries left out are null or false and mean an
// empty side.
struct PairsCase {
    const char* name;
    const char16_t* left[5];
    const char16_t* right[5];
    bool leftPicture[5];
    bool rightPicture[5];
    const char* status;
};
} // namespace

class MatchPairsPanelTest : public PanelTest {
protected:
    CComponentMatchPairs* AddPairs() {
        auto* q = new CComponentMatchPairs();
        Place(q);
        return q;
    }
    // Null when the panel is missing or of another class, so each caller asserts it first.
    CMatchPairsWindow* ShowPairs(CComponentMatchPairs* q) {
        q->Show();
        kvtest::Pump();
        return dynamic_cast<CMatchPairsWindow*>(q->GetPanel());
    }
    // The pictures are real files that the panel loads, so the folder has to last as long as the
    // test.
    kvtest::TempDir dir;
};

TEST_F(MatchPairsPanelTest, ANewPanelIsIncompleteWithZoomTicked) {
    CMatchPairsWindow fresh(&frame);
    EXPECT_TRUE(fresh.m_bZoom);
    ASSERT_TRUE(fresh.Create(mp::IDD_MATCH_PAIRS, &frame));
    EXPECT_EQ(fresh.GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Incomplete"));
    EXPECT_EQ(fresh.IsDlgButtonChecked(mp::IDC_ZOOM), static_cast<UINT>(BST_CHECKED));
    // A slot without a picture uses the panel's shared blank bitmap, so comparing the handles is
    // enough to see that a slot is empty.
    EXPECT_EQ(fresh.SlotBitmap(0), fresh.BlankBitmap());
}

// The rows mix texts and pictures to show that either fills a side: "Cat" on the left is completed
// by a picture on the right. One half-filled pair makes the whole question incomplete even when
// another pair is complete.
TEST_F(MatchPairsPanelTest, EveryPairNeedsBothSidesOrNeitherAndOnePairIsEnough) {
    const CString picture = PairsPicture(dir / "p.png", 30, 20, CXIMAGE_FORMAT_PNG, Plain);
    const PairsCase cases[] = {
        {"all pairs empty", {}, {}, {}, {}, "Incomplete"},
        {"pair 3 with a left text and a right picture",
         {nullptr, nullptr, u"Cat"},
         {},
         {},
         {false, false, false},
         "Incomplete"},
        {"pair 3 complete", {nullptr, nullptr, u"Cat"}, {}, {}, {false, false, true}, "Valid"},
        {"pair 1 complete, pair 2 left only", {u"Dog", u"Cow"}, {u"Bark"}, {}, {}, "Incomplete"},
        {"an item of spaces is empty", {u"Dog"}, {u"   "}, {}, {}, "Incomplete"},
        {"two pictures and no texts", {}, {}, {true}, {true}, "Valid"},
    };
    for (const PairsCase& c : cases) {
        SCOPED_TRACE(c.name);
        CComponentMatchPairs* q = AddPairs();
        CString left[5], right[5], leftImages[5], rightImages[5];
        // Null texts become empty strings, and each picture flag becomes either the path of the
        // one shared picture or an empty path.
        for (int i = 0; i < 5; ++i) {
            left[i] = CString(c.left[i] ? c.left[i] : u"");
            right[i] = CString(c.right[i] ? c.right[i] : u"");
            leftImages[i] = c.leftPicture[i] ? picture : CString();
            rightImages[i] = c.rightPicture[i] ? picture : CString();
        }
        q->SetLeftTexts(left);
        q->SetRightTexts(right);
        q->SetLeftImages(leftImages);
        q->SetRightImages(rightImages);
        CMatchPairsWindow* panel = ShowPairs(q);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString::FromUtf8(c.status));
        // The status text and the object's own answer must agree in every row.
        EXPECT_EQ(q->IsValid() != FALSE, std::string(c.status) == "Valid");
        q->Hide();
    }
}

// The slots are numbered through both sides: 0 to 4 are the left items and 5 to 9 the right ones,
// so slot 5 is the partner of slot 0 and slot 6 that of slot 1. The steps build on each other, and
// each status depends on the pairs filled before it.
TEST_F(MatchPairsPanelTest, AddShowsTheShrunkPictureAndHandsThePathsOverDelEmptiesTheSlot) {
    CComponentMatchPairs* q = AddPairs();
    CMatchPairsWindow* panel = ShowPairs(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->LeftEdit(0), u"Wide");
    const CString wide = PairsPicture(dir / "wide.png", 400, 100, CXIMAGE_FORMAT_PNG, Plain);
    // The extension in capitals checks that the file type is recognised whatever its case.
    const CString small = PairsPicture(dir / "small.PNG", 30, 20, CXIMAGE_FORMAT_PNG, Plain);

    AnswerPictureDialog(wide);
    Click(*panel, mp::kAddIds[5]);
    // The picture of 400 by 100 is shrunk to a tenth on both sides, which keeps its proportions.
    EXPECT_EQ(kvtest::SizeOf(*CBitmap::FromHandle(panel->SlotBitmap(5))), CSize(40, 10));
    // Slot 5 is the first on the right, so its path belongs at index 0 of the right images.
    EXPECT_EQ(q->GetRightImages()[0], wide);
    // The typed text survives the object's push of the new paths.
    EXPECT_EQ(panel->LeftEdit(0).GetTextRange(0, panel->LeftEdit(0).GetTextLength()), CString(u"Wide"));
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));

    AnswerPictureDialog(small);
    Click(*panel, mp::kAddIds[1]);
    // A picture that is already small keeps its 30 by 20 and is not enlarged.
    EXPECT_EQ(kvtest::SizeOf(*CBitmap::FromHandle(panel->SlotBitmap(1))), CSize(30, 20));
    // Slot 1 fills only the left side of the second pair, which spoils the status although the
    // first pair is complete.
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));

    // A file that does not load keeps its path and counts; its slot keeps what it showed.
    AnswerPictureDialog(CString::FromUtf8(dir / "missing.png"));
    Click(*panel, mp::kAddIds[6]);
    EXPECT_EQ(panel->SlotBitmap(6), panel->BlankBitmap());
    EXPECT_EQ(q->GetRightImages()[1], CString::FromUtf8(dir / "missing.png"));
    // The second pair now has a path on both sides. The rule looks at the stored path and not at
    // whether a picture could be drawn.
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));

    // Removing the right path leaves the second pair with its left picture alone, so the status
    // falls back.
    Click(*panel, mp::kDelIds[6]);
    EXPECT_EQ(q->GetRightImages()[1], CString());
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));
    // "Del" on an empty slot stores the empty path again and re-validates with notification.
    const size_t reports = editor.treeValid.size();
    Click(*panel, mp::kDelIds[9]);
    // Exactly one new report is expected, even though neither the path nor the picture changed.
    EXPECT_EQ(editor.treeValid.size(), reports + 1);
    EXPECT_EQ(panel->SlotBitmap(9), panel->BlankBitmap());
}

// The tree reports are counted around each Leave, since the status text alone could not show
// whether a validation ran.
TEST_F(MatchPairsPanelTest, LeavingTheQuestionRevalidatesLeavingAFeedbackDoesNot) {
    CComponentMatchPairs* q = AddPairs();
    CMatchPairsWindow* panel = ShowPairs(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->CorrectFeedbackEdit(), u"Well done");
    // The count is taken after typing, so that only reports caused by leaving the edit are
    // measured.
    size_t reports = editor.treeValid.size();
    Leave(*panel);
    EXPECT_EQ(editor.treeValid.size(), reports);
    Type(panel->QuestionEdit(), u"Match the animals");
    reports = editor.treeValid.size();
    Leave(*panel);
    EXPECT_EQ(editor.treeValid.size(), reports + 1);
}

// The same red picture is used inside and outside the library, so a difference between the two
// slots can only come from the mask.
TEST_F(MatchPairsPanelTest, ALibraryPhotoObjectShowsCutOutByItsMaskOnWhite) {
    // The root is application-wide state and must be set before the panel loads its pictures,
    // because it decides which paths count as library photos.
    kv::GetAppState().m_strLibraryRoot = CString::FromUtf8(dir / "Library/");
    const CString photo = PairsPicture(dir / "Library/Photo_Objects/image_JPG/Apple.jpg", 40, 40,
                                       CXIMAGE_FORMAT_JPG, [](int, int) { return RGB(200, 30, 30); });
    // The mask has the photo's base name but lies in the "mask" folder as a PNG. Its left half, x
    // below 20, is black and the right half white.
    PairsPicture(dir / "Library/Photo_Objects/mask/Apple.png", 40, 40, CXIMAGE_FORMAT_PNG,
                 [](int x, int) { return x < 20 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
    const CString plain = PairsPicture(dir / "Apple.jpg", 40, 40, CXIMAGE_FORMAT_JPG,
                                       [](int, int) { return RGB(200, 30, 30); });
    CComponentMatchPairs* q = AddPairs();
    const CString images[5] = {photo, plain};
    q->SetLeftImages(images);
    CMatchPairsWindow* panel = ShowPairs(q);
    ASSERT_NE(panel, nullptr);
    const CBitmap& cut = *CBitmap::FromHandle(panel->SlotBitmap(0));
    // At x = 5 the mask is black, so white must show there; at x = 35 it is white and the photo's
    // red must remain.
    EXPECT_TRUE(kvtest::IsNear(kvtest::Pixel(cut, 5, 20), RGB(255, 255, 255)));
    // JPG compression shifts colours a little, so the red is compared with a wider tolerance of
    // 40.
    EXPECT_TRUE(kvtest::IsNear(kvtest::Pixel(cut, 35, 20), RGB(200, 30, 30), 40));
    // The same picture outside the library keeps all of itself.
    EXPECT_TRUE(kvtest::IsNear(kvtest::Pixel(*CBitmap::FromHandle(panel->SlotBitmap(1)), 5, 20),
                               RGB(200, 30, 30), 40));
    // Emptied again so that tests running later do not treat their pictures as library photos.
    kv::GetAppState().m_strLibraryRoot.Empty();
}

// Separates the two kinds of formatting: paragraph commands must not touch an item, while
// character commands must.
TEST_F(MatchPairsPanelTest, ListsAndParagraphsLeaveTheItemsFaceAndBoldReachThem) {
    CComponentMatchPairs* q = AddPairs();
    CMatchPairsWindow* panel = ShowPairs(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->LeftEdit(2), u"Lion");
    // Selects the whole text, so that a command that did apply would certainly change the stored
    // RTF.
    panel->LeftEdit(2).SetSel(0, -1);
    const CString before = panel->LeftEdit(2).GetRTF();
    panel->Bullets();
    panel->AlignCenter();
    panel->IncreaseIndent();
    // Comparing the complete RTF catches a list, alignment or indent that would not show in the
    // plain text.
    EXPECT_EQ(panel->LeftEdit(2).GetRTF(), before);
    panel->Bold();
    panel->SetFontName(u"Liberation Serif");
    const CString formatted = panel->LeftEdit(2).GetRTF();
    // In RTF "\b" switches bold on, and a font is listed by its name, so both can be looked for in
    // the text.
    EXPECT_NE(formatted.Find(u"\\b"), -1);
    EXPECT_NE(formatted.Find(u"Liberation Serif"), -1);
}

TEST_F(MatchPairsPanelTest, ThePreviewShowsTheItemsAndTheirSmallPictures) {
    // Draws a checkerboard of 10-pixel squares, which makes a shifted, flipped or badly scaled
    // picture visible in the comparison. The square at the top left has the sum 0 and is yellow.
    const CString picture = PairsPicture(dir / "check.png", 40, 40, CXIMAGE_FORMAT_PNG, [](int x, int y) {
        return (x / 10 + y / 10) % 2 ? RGB(0, 0, 0) : RGB(250, 200, 0);
    });
    CComponentMatchPairs* q = AddPairs();
    q->SetQuestionText(u"Match the animals with their sounds");
    const CString left[5] = {u"Dog", u"Cat"};
    // "Cat" has no text on the right, so the picture at the same index must complete its pair for
    // the status to be "Valid".
    const CString right[5] = {u"Bark", u""};
    const CString rightImages[5] = {CString(), picture};
    q->SetLeftTexts(left);
    q->SetRightTexts(right);
    q->SetRightImages(rightImages);
    q->SetCorrectFeedback(u"Well done");
    CMatchPairsWindow* panel = ShowPairs(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
    // An empty result means that the preview matches its reference picture.
    EXPECT_EQ(kvtest::PreviewAgainstReference(*panel, "match-pairs-preview"), "");
}
