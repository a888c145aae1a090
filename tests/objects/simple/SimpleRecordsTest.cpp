// The simple kinds in a course file: one screen holding each kind and an old media record, read as
// a file from before and from after the layout change, then stored again.
#include "SimpleFixture.h"

#include "document/Fakes.h"
#include "document/KestrovaDoc.h"
#include "document/kinds/AllKinds.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentMedia.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using kvtest::SimpleRecord;

// Stores the object into memory and returns the bytes, which begin with its type code. The archive
// buffers its writes, so it is closed before the bytes are taken; otherwise the end of the record
// could be missing.
std::string Stored(CComponentBase* c) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    c->SerializeComponent(ar);
    ar.Close();
    return file.Bytes();
}

std::vector<CComponentBase*> Objects(const CMetaMPage* screen) {
    std::vector<CComponentBase*> out;
    // GetNext returns the object at p and moves p on, to null after the last one. The vector only
    // borrows the pointers, so it must not be used once the document is gone.
    for (POSITION p = screen->Components.GetHeadPosition(); p != nullptr;) {
        out.push_back(screen->Components.GetNext(p));
    }
    return out;
}

// The parameter is the version written into the course file. Members are built in order and
// destroyed in reverse, so the document comes after the home, folder, views and message recorder
// and goes before them.
class SimpleRecordsTest : public ::testing::TestWithParam<int> {
protected:
    bool Open(const kvtest::LegacyCourse& c) {
        path = dir.Write("simple.ksv", kvtest::WriteLegacyCourse(c));
        return doc.OpenCourseFile(CString(path));
    }

    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kvtest::FakeViews views;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    std::string path;
};

TEST_P(SimpleRecordsTest, EachKindLoadsAndStoresItsRecordAgain) {
    const int version = GetParam();
    // A file from before the change gets 60 added to its stored tops and bottoms on loading: the
    // button stored at 100 to 130 is expected at 160 to 190. From the change on, the numbers are
    // taken as they are.
    const int dy = version < kv::kLayoutChangeVersion ? 60 : 0;
    ASSERT_TRUE(Open(kvtest::SimpleKindsCourse(version)));
    ASSERT_EQ(doc.Screens.GetCount(), 2);
    const std::vector<CComponentBase*> objects = Objects(doc.Screens.GetHead());

    // The media record is stepped over; the objects after it are read in step.
    std::vector<SimpleRecord> expected;
    // The expected records are built already shifted. The temporary vector lives until the loop
    // ends, so its elements can be moved out.
    for (SimpleRecord& r : kvtest::SimpleRecords(dy)) {
        if (r.code != kv::kMedia) {
            expected.push_back(std::move(r));
        }
    }
    // This has to stop the test on a mismatch, because both the loop and the fixed indexes 0 to 6
    // below rely on the count: eight records less the media one.
    ASSERT_EQ(objects.size(), expected.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->GetType(), expected[i].code);
        // The comparison is byte for byte and includes the type code. For the older version it
        // also shows that the shifted position is what gets stored, not the one read from the
        // file.
        EXPECT_EQ(Stored(objects[i]), expected[i].bytes.data) << "type " << expected[i].code;
    }
    EXPECT_TRUE(objects[0]->IsKindOf(RUNTIME_CLASS(CComponentButton)));
    EXPECT_TRUE(objects[1]->IsKindOf(RUNTIME_CLASS(CComponentLink)));
    EXPECT_TRUE(objects[2]->IsKindOf(RUNTIME_CLASS(CComponentRectangle)));
    EXPECT_TRUE(objects[3]->IsKindOf(RUNTIME_CLASS(CComponentEllipse)));
    EXPECT_FALSE(objects[3]->IsKindOf(RUNTIME_CLASS(CComponentRectangle)));
    EXPECT_TRUE(objects[4]->IsKindOf(RUNTIME_CLASS(CComponentLine)));
    EXPECT_TRUE(objects[5]->IsKindOf(RUNTIME_CLASS(CComponentYouTube)));
    EXPECT_TRUE(objects[6]->IsKindOf(RUNTIME_CLASS(CComponentFacebookComments)));

    // The 60-pixel rule moves the listed kinds, the line by its points, and not the comments box.
    EXPECT_EQ(objects[0]->GetRect(), CRect(100, 100 + dy, 220, 130 + dy));
    EXPECT_EQ(objects[1]->GetRect(), CRect(40, 200 + dy, 140, 220 + dy));
    EXPECT_EQ(objects[2]->GetRect(), CRect(10, 10 + dy, 400, 400 + dy));
    EXPECT_EQ(objects[3]->GetRect(), CRect(20, 30 + dy, 120, 90 + dy));
    // The line's box is derived, not stored: both points have x 100, and width 4 pads it by 6 to
    // each side, while top and bottom stay at the points.
    EXPECT_EQ(objects[4]->GetRect(), CRect(94, 50 + dy, 106, 200 + dy));
    EXPECT_EQ(objects[5]->GetRect(), CRect(10, 70 + dy, 570, 385 + dy));
    EXPECT_EQ(objects[6]->GetRect(), CRect(10, 70, 310, 470));

    auto* button = dynamic_cast<CComponentButton*>(objects[0]);
    EXPECT_EQ(button->GetCaption(), u"Print");
    auto* link = dynamic_cast<CComponentLink*>(objects[1]);
    EXPECT_EQ(link->GetText(), u"Link: Topic");
    EXPECT_EQ(link->GetLinkTarget(), u"page2.htm");
    EXPECT_EQ(link->GetTargetName(), u"3_1");
    EXPECT_EQ(link->GetTargetScreen(), nullptr); // a link to a screen that is not there keeps its record
    auto* shape = dynamic_cast<CComponentShape*>(objects[2]);
    EXPECT_TRUE(shape->IsFilled());
    // The fixture stores 0x0000FF; a COLORREF keeps red in its low byte, so this is pure red.
    EXPECT_EQ(shape->GetFillColour(), RGB(255, 0, 0));
    EXPECT_EQ(shape->GetLineColour(), RGB(0, 255, 0));
    EXPECT_EQ(shape->GetLineWidth(), 3);
    auto* line = dynamic_cast<CComponentLine*>(objects[4]);
    POINT a;
    POINT b;
    line->GetPoints(a, b);
    EXPECT_EQ(CPoint(a), CPoint(100, 50 + dy));
    EXPECT_EQ(CPoint(b), CPoint(100, 200 + dy));
    EXPECT_EQ(line->GetLineColour(), RGB(255, 0, 0));
    EXPECT_FALSE(line->IsShown());
    auto* comments = dynamic_cast<CComponentFacebookComments*>(objects[6]);
    EXPECT_EQ(comments->m_strAppId, u"12345");
    EXPECT_EQ(comments->m_nPosts, 25);

    // One warning names each screen that lost media objects, once.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const CString warning = boxes.Texts()[0];
    EXPECT_NE(warning.Find(u"type code 17"), -1);
    EXPECT_NE(warning.Find(u"\nSimple kinds"), -1);
    EXPECT_NE(warning.Find(u"\nMedia only"), -1);
    // The second search starts one past the first hit, so -1 means the name occurs once, although
    // that screen held two media records.
    EXPECT_EQ(warning.Find(u"Media only", warning.Find(u"Media only") + 1), -1);
    // The screen itself stays in the document even though nothing on it was loaded.
    EXPECT_EQ(doc.Screens.GetTail()->Components.GetCount(), 0);
}

// The two versions lie on either side of the layout change, so the test runs once with dy 60 and
// once with dy 0, each time with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheLayoutChange, SimpleRecordsTest,
                         ::testing::Values(10000061, 10000062));

TEST(SimpleRecords, ACourseWithoutMediaRecordsOpensWithoutAWarning) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kvtest::FakeViews views;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    kvtest::LegacyCourse c = kvtest::SimpleKindsCourse(10000086);
    c.mainScreens.pop_back();
    // Index 5 is the type-17 record, sixth in the fixture. With the second screen removed too, no
    // media record is left, and seven objects remain.
    c.mainScreens[0].objects.erase(c.mainScreens[0].objects.begin() + 5);
    ASSERT_TRUE(doc.OpenCourseFile(CString(dir.Write("plain.ksv", kvtest::WriteLegacyCourse(c)))));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc.Screens.GetHead()->Components.GetCount(), 7);
}

// A record cut anywhere raises the archive's end-of-file error from the read that runs short.
TEST(SimpleRecords, ARecordCutShortRaisesEndOfFile) {
    // Objects are created by type code here without opening a document, so the kinds are
    // registered first.
    kv::RegisterAllKinds();
    for (const SimpleRecord& r : kvtest::SimpleRecords()) {
        // Cuts begin right after the 4-byte type code, which leaves nothing to read, and go up in
        // steps of 3 so that they fall inside 4-byte fields as well as between them. The line's
        // record of 28 bytes is cut at 4, 7 and so on up to 25, so at least one byte is always
        // missing.
        for (size_t cut = 4; cut < r.bytes.data.size(); cut += 3) {
            std::unique_ptr<CComponentBase> object(kv::CreateComponent(r.code, nullptr));
            ASSERT_NE(object, nullptr) << r.code;
            object->SetVersionRead(kv::kCourseFileVersion);
            // Loading starts after the type code, whereas storing writes it, so the first 4 bytes
            // are dropped.
            CMemFile file(r.bytes.data.substr(4, cut - 4));
            CArchive ar(&file, CArchive::load);
            bool endOfFile = false;
            try {
                object->SerializeComponent(ar);
            } catch (CArchiveException& e) {
                // Another cause leaves the flag false and fails the check below, as does a load
                // that ends without an exception.
                endOfFile = e.m_cause == CArchiveException::endOfFile;
            }
            EXPECT_TRUE(endOfFile) << "type " << r.code << " cut at " << cut;
        }
    }
}

TEST(SimpleRecords, NewObjectsStoreTheirDefaults) {
    CComponentRectangle rectangle;
    CComponentEllipse ellipse;
    kvtest::Bytes shape;
    // Both shapes share these defaults and differ only in the type code in front: not filled,
    // white as fill colour (16777215 is 0xFFFFFF), outlined in black, width 1.
    shape.rect(10, 10, 400, 400).u32(0).u32(16777215).u32(1).u32(0).u32(1);
    EXPECT_EQ(Stored(&rectangle), kvtest::Bytes().u32(10).raw(shape).data);
    EXPECT_EQ(Stored(&ellipse), kvtest::Bytes().u32(12).raw(shape).data);

    CComponentFacebookComments comments;
    EXPECT_EQ(Stored(&comments),
              kvtest::Bytes().u32(46).rect(10, 70, 310, 470).str("").str("").u32(0xFFFFFF).u32(10).data);
    CComponentYouTube video;
    EXPECT_EQ(Stored(&video), kvtest::Bytes().u32(21).rect(10, 70, 60, 130).str("").data);

    CComponentLine line;
    line.SetLineWidth(4);
    line.SetLineColour(RGB(255, 0, 0));
    line.SetPoints(CPoint(1, 2), CPoint(30, 40), TRUE);
    // A line's record holds its two points as given, then width and colour; the bounding box is
    // not written.
    EXPECT_EQ(Stored(&line), kvtest::Bytes().u32(11).i32(1).i32(2).i32(30).i32(40).u32(4).u32(255).data);
}

TEST(SimpleRecords, TheMediaRecordJoinsItsFileToTheMoviesFolder) {
    const std::string bytes = kvtest::Bytes().rect(0, 0, 10, 10).u32(1).u32(2).u32(3).str("clip.wmv").data;
    CMemFile file(bytes);
    // The movies folder is derived from the archive's file path: the course's name without its
    // extension becomes a folder, so Intro.ksv leads to Intro/Movies.
    file.SetFilePath(u"/courses/Intro.ksv");
    CArchive ar(&file, CArchive::load);
    CComponentMedia media;
    // With a version from before the layout change, the stored top 0 and bottom 10 become 60 and
    // 70.
    media.SetVersionRead(10000061);
    media.SerializeComponent(ar);
    EXPECT_EQ(media.GetMediaFile(), u"/courses/Intro/Movies/clip.wmv");
    EXPECT_EQ(media.GetRect(), CRect(0, 60, 10, 70));
    // Options are counted from zero, so index 2 is the third of the stored values 1, 2 and 3.
    EXPECT_EQ(media.GetOption(2), 3u);
}
} // namespace
