// Match the pairs and part identification: the picture copies storing writes, records at each
// course-file version and validity.
#include "QuizFixtures.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using kvtest::RecordBytes;

// A stand-alone screen that supplies the outline key from which match the pairs builds its picture
// file names. The name and the key are returned by reference to the member, so the screen has to
// outlive any use of them.
class OutlineScreen : public kv::ComponentScreen {
public:
    explicit OutlineScreen(const char16_t* key) : key(key) {}
    int GetId() const override { return 1; }
    const CString& GetName() const override { return key; }
    int GetType() const override { return 0; }
    const CString& GetOutlineKey() const override { return key; }
    BOOL IsCompositionMode() const override { return FALSE; }
    std::vector<CComponentBase*> ComponentsOfType(int) const override { return {}; }
    CComponentBase* FindComposeImage(int) const override { return nullptr; }
    void SetThumbDirty(BOOL) override {}
    CString key;
};

// Creates the folder first, because saving goes into a subfolder such as art that a new temporary
// directory lacks. A failed save is recorded as a test failure, but the path is still returned.
std::string WritePicture(const kvtest::TempDir& dir, const std::string& name, int w, int h, DWORD format) {
    const std::string path = dir / name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CxImage picture(static_cast<DWORD>(w), static_cast<DWORD>(h), 24);
    EXPECT_TRUE(picture.Save(CString(path), format));
    return path;
}

// A missing or unreadable picture gives -1 by -1, which equals no real size, so the comparison in
// the test fails with a plain message.
CSize PictureSize(const std::string& path) {
    CxImage picture;
    if (!picture.Load(CString(path))) {
        return CSize(-1, -1);
    }
    return CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()));
}

class PictureQuestions : public ::testing::Test {
protected:
    void SetUp() override { kvtest::UseQuizKinds(); }
    kv::MessageBoxRecorder boxes;
};

TEST_F(PictureQuestions, MatchPairsWritesALargeAndASmallCopyOfEveryItemPicture) {
    kvtest::TempDir dir;
    const CString wide(WritePicture(dir, "art/Wide.png", 300, 150, CXIMAGE_FORMAT_PNG));
    const CString tall(WritePicture(dir, "art/tall.png", 100, 400, CXIMAGE_FORMAT_PNG));
    for (const char16_t* outline : {u"1_2", u"P3"}) {
        SCOPED_TRACE(CString(outline).ToUtf8());
        // Declared before the question that receives its address, so it is destroyed after it.
        OutlineScreen screen(outline);
        CComponentMatchPairs q;
        q.SetPage(&screen);
        CString left[5], right[5];
        // One picture on each side, in different slots, shows that the side letter and the slot
        // number both reach the file name.
        left[0] = tall;
        right[2] = wide;
        q.SetLeftImages(left);
        q.SetRightImages(right);
        kvtest::Store(q, CString(dir / "Course.ksv"));
        CString base(outline);
        // The file name uses the outline key in lower case, followed by l or r, the slot and, for
        // the big copy, "large": P3 with the right picture in slot 2 gives p3r2large.png.
        base.MakeLower();
        const std::string folder = dir / "Course/Images/Questions/";
        // The large copy keeps its proportions with the longer side at 186, so 300 by 150 becomes
        // 186 by 93. The small copy is 40 by 40 whatever the proportions.
        EXPECT_EQ(PictureSize(folder + base.ToUtf8() + "r2large.png"), CSize(186, 93));
        EXPECT_EQ(PictureSize(folder + base.ToUtf8() + "r2.png"), CSize(40, 40));
        // 100 by 400 is scaled by 186 / 400, and the width of 46.5 is cut to 46, not rounded up.
        EXPECT_EQ(PictureSize(folder + base.ToUtf8() + "l0large.png"), CSize(46, 186));
        EXPECT_EQ(q.GetRightImages()[2], wide); // the members keep the author's files
    }
}

TEST_F(PictureQuestions, MatchPairsRecordsAndValidity) {
    // A file older than 10000024 has no picture files and no zoom flag.
    RecordBytes old;
    old.U32(kv::kMatchPairs).Rect(1, 2, 3, 4).Str(u"Match them");
    for (const char16_t* t : {u"cat", u"dog", u"", u"", u""}) {
        old.Str(t);
    }
    for (const char16_t* t : {u"kitten", u"puppy", u"", u"", u""}) {
        old.Str(t);
    }
    old.Str(u"Yes").Str(u"No");
    // The version is passed beside the bytes, and it decides that the loader goes straight from
    // the ten texts to the two feedback strings.
    auto object = kvtest::Load(old.Bytes(), 10000023, kvtest::ScratchCourseFile());
    auto* q = dynamic_cast<CComponentMatchPairs*>(object.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetRect(), CRect(0, 0, 1008, 680));
    EXPECT_FALSE(q->GetZoomImages());
    EXPECT_TRUE(q->CheckComplete());
    CString text;
    q->GetRightText(text, 7); // out of range counts as the first
    EXPECT_EQ(text, CString(u"kitten"));

    // Stored again and read back at the current version: the same fields.
    const std::string stored = kvtest::Store(*q, kvtest::ScratchCourseFile());
    // The stored bytes now include the fields the old record lacked, so they must be read at the
    // current version; reading them as 10000023 would take later fields for feedback text.
    auto again = kvtest::Load(stored, kv::kCourseFileVersion, kvtest::ScratchCourseFile());
    EXPECT_EQ(kvtest::Dump(*again), kvtest::Dump(*q));

    struct Case {
        const char* what;
        std::array<const char16_t*, 5> left, leftPictures, right, rightPictures;
        BOOL valid;
    };
    // A pair counts when both sides have something, be it text or a picture, and the kinds may be
    // mixed. A pair with one side filled makes the whole question invalid, as does a text of
    // spaces or having no pair at all.
    const Case cases[] = {
        {"a left text and a right picture", {u"a"}, {}, {}, {u"b.png"}, TRUE},
        {"pair 2 with a left text only", {u"a", u"b"}, {}, {u"c"}, {}, FALSE},
        {"a left text of spaces", {u"   "}, {}, {u"x"}, {}, FALSE},
        {"nothing at all", {}, {}, {}, {}, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString l[5], lp[5], r[5], rp[5];
        for (int i = 0; i < 5; ++i) {
            // Entries left out of a case are null pointers and become empty strings here.
            l[i] = c.left[i] ? c.left[i] : u"";
            lp[i] = c.leftPictures[i] ? c.leftPictures[i] : u"";
            r[i] = c.right[i] ? c.right[i] : u"";
            rp[i] = c.rightPictures[i] ? c.rightPictures[i] : u"";
        }
        CComponentMatchPairs m;
        m.SetLeftTexts(l);
        m.SetLeftImages(lp);
        m.SetRightTexts(r);
        m.SetRightImages(rp);
        EXPECT_EQ(m.CheckComplete(), c.valid);
    }

    CComponentMatchPairs order;
    // Slots 0, 1 and 3 have text, one of them as RTF. Three filled slots give the answers 0, 1 and
    // 2, so the numbers count items and do not repeat the slot index.
    CString l[5] = {u"a", u"b", u"", u"{\\rtf1 d\\par}", u""};
    order.SetLeftTexts(l);
    std::vector<CString> answers;
    order.GetAnswerLists(answers);
    EXPECT_EQ(answers, (std::vector<CString>{u"0", u"1", u"2"}));
}

TEST_F(PictureQuestions, PartIdentificationStoresABmpAsPng) {
    kvtest::TempDir dir;
    const CString bmp(WritePicture(dir, "art/Heart Diagram.bmp", 64, 32, CXIMAGE_FORMAT_BMP));
    const CString course(dir / "Body.ksv");
    CComponentPartIdentification q;
    // The space in the name and the .bmp ending are both meant to change: the copy is called
    // HeartDiagram.png.
    q.SetImageFile(bmp);
    q.SetTargetCount(2);
    // The last argument is the target index, so this sets the second of the two targets, which is
    // read back after loading.
    q.SetTargetRect(1, 2, 30, 40, 1);
    const std::string bytes = kvtest::Store(q, course);
    const CString copy(dir / "Body/Images/Questions/HeartDiagram.png");
    // Storing changes the question as well as the file: without kept paths, the member now points
    // to the project's copy.
    EXPECT_EQ(q.GetImageFile(), copy);
    EXPECT_EQ(PictureSize(copy.ToUtf8()), CSize(64, 32));
    CxImage check;
    ASSERT_TRUE(check.Load(copy, CXIMAGE_FORMAT_PNG)); // PNG bytes, not a renamed BMP
    // The Resized folder is made for pictures reduced to fit, which was not asked for here.
    EXPECT_FALSE(std::filesystem::exists(dir / "Body/Images/Questions/Resized"));

    // Loaded with the same course path as it was stored with, because the picture's folder is
    // worked out from the course file.
    auto loaded = kvtest::Load(bytes, kv::kCourseFileVersion, course);
    auto* again = dynamic_cast<CComponentPartIdentification*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetImageFile(), copy);
    EXPECT_EQ(again->GetTargetCount(), 2);
    RECT r{};
    again->GetTargetRect(r, 1);
    EXPECT_EQ(CRect(r), CRect(1, 2, 30, 40));
    EXPECT_FLOAT_EQ(again->GetWidthRatio(), 1.0F);
    EXPECT_TRUE(again->CheckComplete());
}

TEST_F(PictureQuestions, PartIdentificationReducedPicturesAndKeptPaths) {
    kvtest::TempDir dir;
    const CString png(WritePicture(dir, "art/map.png", 50, 20, CXIMAGE_FORMAT_PNG));
    CComponentPartIdentification q;
    q.SetImageFile(png);
    q.SetReduceToFit(TRUE);
    q.SetKeepPaths(TRUE);
    // With reduce to fit, storing writes two files: the picture under Questions and another under
    // Questions/Resized. The second is the one GetStoredImageCopy reports.
    kvtest::Store(q, CString(dir / "Geo.ksv"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Geo/Images/Questions/map.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Geo/Images/Questions/Resized/map.png"));
    EXPECT_EQ(q.GetImageFile(), png); // kept paths leave the member as it was
    EXPECT_EQ(q.GetStoredImageCopy(), CString(dir / "Geo/Images/Questions/Resized/map.png"));

    // A picture of a kind the toolkit cannot write stays where the author put it.
    const std::string odd = dir.Write("art/odd.xyz", "not a picture");
    CComponentPartIdentification unknown;
    unknown.SetImageFile(CString(odd));
    // The copy cannot be made, and the member keeps the author's path even though kept paths are
    // off.
    kvtest::Store(unknown, CString(dir / "Geo.ksv"));
    EXPECT_EQ(unknown.GetImageFile(), CString(odd));
}

TEST_F(PictureQuestions, PartIdentificationOldRecords) {
    // 10000025: one rectangle in place of the target fields, no highlight colour.
    RecordBytes v25;
    v25.U32(kv::kPartIdentification).Rect(0, 0, 10, 10).Str(u"Find it").Str(u"/old/pic.bmp").Rect(5, 6, 7, 8);
    v25.Str(u"Yes").Str(u"No");
    auto a = kvtest::Load(v25.Bytes(), 10000025, kvtest::ScratchCourseFile());
    auto* q = dynamic_cast<CComponentPartIdentification*>(a.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetImageFile(), CString(u"/old/pic.bmp"));
    // The single rectangle becomes target 0, and both the number of targets and the number to
    // match are set to 1.
    EXPECT_EQ(q->GetTargetCount(), 1);
    EXPECT_EQ(q->GetTargetsToMatch(), 1);
    RECT r{};
    q->GetTargetRect(r, 0);
    EXPECT_EQ(CRect(r), CRect(5, 6, 7, 8));
    // The index is out of range, and r still holds 5, 6, 7, 8 from the call before, so the zeros
    // show that the call overwrites it.
    q->GetTargetRect(r, 9);
    EXPECT_EQ(CRect(r), CRect(0, 0, 0, 0));
    EXPECT_EQ(q->GetHighlightColour(), RGB(255, 0, 0));

    // 10000062: a full path and a reduce-to-fit flag that older files did not honour.
    RecordBytes v62;
    v62.U32(kv::kPartIdentification).Rect(0, 0, 10, 10).Str(u"Find it").Str(u"/old/pic.png").F32(2.0F);
    // Ten rectangles are written although three targets are in use; the counts come after them, so
    // a shorter run would make the loader read counts as coordinates.
    for (int i = 0; i < 10; ++i) {
        v62.Rect(i, i, i + 1, i + 1);
    }
    v62.U32(3).U32(2).Flag(true).Str(u"Yes").Str(u"No").U32(RGB(0, 128, 0)).Flag(true);
    auto b = kvtest::Load(v62.Bytes(), 10000062, kvtest::ScratchCourseFile());
    q = dynamic_cast<CComponentPartIdentification*>(b.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetImageFile(), CString(u"/old/pic.png"));
    // The flag is true in the bytes, but at this version it is read and dropped. It still has to
    // be read, or the feedback and colour after it would be misplaced.
    EXPECT_FALSE(q->GetReduceToFit());
    EXPECT_EQ(q->GetTargetCount(), 3);
    EXPECT_EQ(q->GetHighlightColour(), RGB(0, 128, 0));
    EXPECT_TRUE(q->m_bNonAssessable);

    // 10000063 on: a bare name joins the project folder; a name with a path is refused.
    auto c = kvtest::Load(
        RecordBytes()
            .U32(kv::kPartIdentification)
            .Rect(0, 0, 10, 10)
            .Str(u"Find it")
            .Str(u"../../etc/pic.png")
            .Raw(v62.Bytes().substr(
                RecordBytes().U32(4).Rect(0, 0, 10, 10).Str(u"Find it").Str(u"/old/pic.png").Bytes().size()))
            .Bytes(),
        10000063, kvtest::ScratchCourseFile());
    // Record c joins a new head to the tail of v62, cut at the length of a head with the old path.
    // Picture name and version are the differences, so the same reduce-to-fit byte now loads as
    // true.
    q = dynamic_cast<CComponentPartIdentification*>(c.get());
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->GetImageFile().IsEmpty());
    EXPECT_TRUE(q->GetReduceToFit());
    // With the name refused there is no picture, and the question is incomplete.
    EXPECT_FALSE(q->CheckComplete());
}
} // namespace
