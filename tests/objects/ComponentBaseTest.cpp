// The page-object base: type codes, the record frame, copies, writing one object to a file and
// the frame of publish snippets.
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/MediaNames.h"
#include "objects/SnippetTemplate.h"
#include "platform/base/files/Archive.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {
// A kind whose record is the frame alone; the 60-pixel rule applies as its code says.
class FrameOnly : public CComponentBase {
    // The macro's object creation needs a constructor that can be called without arguments, which
    // the default code below provides.
    DECLARE_SERIAL(FrameOnly)

public:
    explicit FrameOnly(int code = kv::kImage) : CComponentBase(code) {}
    void UpdateData(BOOL) override {}
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    // The copy is made with the same type code, and PlaceCopy decides where it goes. The caller
    // owns the result.
    CComponentBase* Clone(BOOL samePosition) override {
        auto* copy = new FrameOnly(GetType());
        PlaceCopy(copy, samePosition);
        return copy;
    }
    // The two directions do not mirror each other: storing writes the type code and the rectangle,
    // loading reads the rectangle alone. A reader must therefore have taken the code off the
    // archive first.
    void SerializeComponent(CArchive& ar) override {
        if (ar.IsStoring()) {
            StoreFrame(ar);
        } else {
            LoadRect(ar, kv::MovesDownInOldFiles(GetType()));
        }
    }
    void Place(const CRect& r) { m_rect = r; }
};
IMPLEMENT_SERIAL(FrameOnly, CComponentBase, 1)

// A kind that answers its parent's run-time class, as the Flash video answers the video's.
class ParentsClass : public FrameOnly {
public:
    // Without serial macros of its own the class inherits GetRuntimeClass, so only the type code
    // tells it from a FrameOnly.
    ParentsClass() : FrameOnly(kv::kFlashVideo) {}
};

// Builds the 16 bytes of a stored rectangle: four 32-bit values, lowest byte first, so 110 becomes
// 6E 00 00 00. The cast to unsigned keeps the shift well defined for negative values.
std::string Rect16(int l, int t, int r, int b) {
    std::string s;
    for (int v : {l, t, r, b}) {
        for (int i = 0; i < 4; ++i) {
            s += static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
        }
    }
    return s;
}

CRect LoadWithVersion(int code, int version, const std::string& rect) {
    FrameOnly object(code);
    // The version has to be set before loading, since it decides whether the rectangle is moved
    // down.
    object.SetVersionRead(version);
    CMemFile file(rect);
    CArchive ar(&file, CArchive::load);
    object.SerializeComponent(ar);
    return object.GetRect();
}

TEST(ComponentTypes, TheTableOfCodes) {
    EXPECT_STREQ(kv::ComponentClassName(41), "CComponentTopicLabel");
    EXPECT_STREQ(kv::ComponentClassName(0), "CComponentCompleteParagraph");
    EXPECT_STREQ(kv::ComponentClassName(49), "CComponentMCBranching");
    // Gaps inside the table and values beyond its ends must give null and not a neighbour's name;
    // 49 is still a kind, 50 is not.
    for (int code : {25, 27, 28, 50, -1}) {
        EXPECT_EQ(kv::ComponentClassName(code), nullptr) << code;
        EXPECT_FALSE(kv::IsComponentType(code));
    }
    EXPECT_TRUE(kv::IsQuestionOrActivityType(44));
    EXPECT_FALSE(kv::IsQuestionOrActivityType(22));
    EXPECT_TRUE(kv::MovesDownInOldFiles(kv::kTopicLabel));
    EXPECT_FALSE(kv::MovesDownInOldFiles(kv::kMagnifier));
    EXPECT_FALSE(kv::MovesDownInOldFiles(kv::kLine)); // moves its two points itself
}

// Up to version 10000061 an image moves down by 60: top 20 becomes 80 and bottom 70 becomes 130,
// with left and right unchanged. From 10000062 it stays. The HTML5 kind stays even in the older
// version.
TEST(ComponentBase, TheSixtyPixelRuleOfOlderFiles) {
    const std::string stored = Rect16(10, 20, 110, 70);
    EXPECT_EQ(LoadWithVersion(kv::kImage, 10000061, stored), CRect(10, 80, 110, 130));
    EXPECT_EQ(LoadWithVersion(kv::kImage, 10000062, stored), CRect(10, 20, 110, 70));
    EXPECT_EQ(LoadWithVersion(kv::kHTML5, 10000061, stored), CRect(10, 20, 110, 70));
}

TEST(ComponentBase, AShortRectangleRaisesEndOfFile) {
    FrameOnly object;
    // One byte short of 16, so the first three values are complete and the last is cut off.
    CMemFile file(Rect16(1, 2, 3, 4).substr(0, 15));
    CArchive ar(&file, CArchive::load);
    // Written as try and catch because the cause is checked, not just that something was thrown.
    try {
        object.SerializeComponent(ar);
        FAIL() << "no exception";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(ComponentBase, CopiesGoToTheDefaultInsertPointOrStayInPlace) {
    FrameOnly object;
    object.Place(CRect(400, 300, 600, 400));
    std::unique_ptr<CComponentBase> moved(object.Clone(FALSE));
    std::unique_ptr<CComponentBase> kept(object.Clone(TRUE));
    // The size of 200 by 100 is kept and only the corner moves to 36, 92, which gives 236 and 192.
    EXPECT_EQ(moved->GetRect(), CRect(36, 92, 236, 192));
    EXPECT_EQ(kept->GetRect(), CRect(400, 300, 600, 400));
    // Twice the usual width and height. The insert point doubles to 72, 184 but the size does not,
    // so the copy ends at 272, 284.
    kv::SetCoursePageSize(2016, 1360);
    std::unique_ptr<CComponentBase> scaled(object.Clone(FALSE));
    // The page size is not part of the object and would carry over into later tests, so it is put
    // back at once.
    kv::SetCoursePageSize(1008, 680);
    EXPECT_EQ(scaled->GetRect(), CRect(72, 184, 272, 284));
}

TEST(ComponentBase, RunTimeClasses) {
    FrameOnly image;
    ParentsClass flashVideo;
    EXPECT_TRUE(image.IsKindOf(RUNTIME_CLASS(CComponentBase)));
    EXPECT_EQ(flashVideo.GetRuntimeClass(), RUNTIME_CLASS(FrameOnly));
    EXPECT_EQ(flashVideo.GetType(), kv::kFlashVideo);
    // An object that was never loaded reports the current file version.
    EXPECT_EQ(image.GetVersionRead(), kv::kCourseFileVersion);
}

TEST(ComponentBase, SaveToFileWritesTheRecordAlone) {
    kvtest::TempDir dir;
    FrameOnly object(kv::kImage);
    object.Place(CRect(1, 2, 3, 4));
    ASSERT_TRUE(object.SaveToFile(CString(dir / "one.bin")));
    // The length 4 is needed because the literal contains zero bytes, at which the string would
    // otherwise end. The file is the type code and 16 bytes of rectangle, with no header before
    // them.
    EXPECT_EQ(kvtest::ReadBytes(dir / "one.bin"), std::string("\x07\0\0\0", 4) + Rect16(1, 2, 3, 4));
    EXPECT_FALSE(object.SaveToFile(CString(dir / "missing/one.bin")));
    // A failed save must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// A store that fails half way, by the archive's exception or any other: the file that was there
// stays as it was and no part of a new one is left.
TEST(ComponentBase, AStoreThatThrowsLeavesNoPartialFile) {
    class FailingStore : public FrameOnly {
    public:
        bool standard = false;
        void SerializeComponent(CArchive& ar) override {
            // The frame and a long string are stored before the throw, so the failure meets a
            // record already begun.
            StoreFrame(ar);
            ar << CString(std::u16string(20000, u'x'));
            if (standard) {
                throw std::runtime_error("store failed");
            }
            AfxThrowArchiveException(CArchiveException::genericException, ar.GetFilePath());
        }
    };
    kvtest::TempDir dir;
    const std::string kept = dir.Write("kept.bin", "the previous object");
    FailingStore object;
    // An archive exception becomes a FALSE result, and the existing file must keep its content.
    EXPECT_FALSE(object.SaveToFile(CString::FromUtf8(kept)));
    EXPECT_FALSE(object.SaveToFile(CString(dir / "new.bin")));
    object.standard = true;
    // An exception of another kind reaches the caller, yet the cleaning up has to happen all the
    // same.
    EXPECT_THROW(object.SaveToFile(CString(dir / "new.bin")), std::runtime_error);
    EXPECT_EQ(kvtest::ReadBytes(kept), "the previous object");
    // The whole folder is listed, so a temporary file left under a different name would be found
    // too.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"kept.bin"});
}

TEST(ComponentBase, MediaRootFollowsTheMediaBesideArchiveFlag) {
    FrameOnly object;
    CMemFile file;
    // A memory file has no path of its own, and the media root is worked out from the archive's
    // path.
    file.SetFilePath(u"/courses/Intro.ksv");
    CArchive ar(&file, CArchive::store);
    // Without the flag the root is the archive's path less its extension; with it, the folder the
    // archive lies in.
    EXPECT_EQ(object.GetMediaRoot(ar), u"/courses/Intro");
    object.SetMediaBesideArchive(TRUE);
    EXPECT_EQ(object.GetMediaRoot(ar), u"/courses");
    ar.Abort();
}

TEST(ComponentFactory, ScopedKindsRestoreThePreviousMaker) {
    EXPECT_EQ(kv::CreateComponent(kv::kImage, nullptr), nullptr);
    {
        // The maker is registered for as long as this object lives, so the inner braces decide
        // when it goes away.
        kv::ScopedComponentKind kind(kv::kImage,
                                     [](CScrollViewEx*) -> CComponentBase* { return new FrameOnly; });
        std::unique_ptr<CComponentBase> made(kv::CreateComponent(kv::kImage, nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetType(), kv::kImage);
    }
    EXPECT_EQ(kv::FindComponentMaker(kv::kImage), nullptr);
    EXPECT_EQ(kv::CreateComponent(99, nullptr), nullptr);
}

TEST(MediaNames, BareNamesAndStoredPaths) {
    for (const char16_t* ok : {u"a.png", u"Right Answer.MP3", u"x..png.bak"}) {
        // The expected value is computed: the third name contains two dots in a row and must be
        // refused, although they lead to no other folder.
        EXPECT_EQ(kv::IsBareFileName(ok), CString(ok).Find(u"..") < 0) << CString(ok).ToUtf8();
    }
    for (const char16_t* bad : {u"", u"../x.png", u"a/b.png", u"a\\b.png", u"..", u"\x01.png"}) {
        EXPECT_FALSE(kv::IsBareFileName(bad)) << CString(bad).ToUtf8();
    }
    EXPECT_EQ(kv::JoinBareName(u"/p", u"Images", u"x.png"), u"/p/Images/x.png");
    // A refused name gives an empty path, not a corrected one.
    EXPECT_TRUE(kv::JoinBareName(u"/p", u"Images", u"../x.png").IsEmpty());
    kvtest::TempDir dir;
    const std::string file = dir.Write("pic.png", "p");
    EXPECT_EQ(kv::AcceptStoredPath(CString(file)), CString(file));
    EXPECT_TRUE(kv::AcceptStoredPath(CString(dir / "none.png")).IsEmpty());
    EXPECT_TRUE(kv::AcceptStoredPath(CString(dir.path().string())).IsEmpty()); // a folder
    EXPECT_EQ(kv::ProjectFolderOf(u"/c/Intro.ksv"), u"/c/Intro");
    // Only a dot in the last part counts as an extension, so the one in the folder's name stays.
    EXPECT_EQ(kv::ProjectFolderOf(u"/c.d/Intro"), u"/c.d/Intro");
}

TEST(SnippetTemplate, AMissingTemplateShowsOneMessageAndLeavesTheOutput) {
    // Collects the message boxes, so that their texts can be compared afterwards.
    kv::MessageBoxRecorder boxes;
    CString out = u"before";
    const CString path = kv::SnippetTemplatePath(u"no_such_template.txt");
    EXPECT_FALSE(kv::ReadSnippetTemplate(path, "CComponentTopicLabel", out));
    EXPECT_EQ(out, u"before");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], u"FATAL Error: CComponentTopicLabel: Could not open file\n" + path);
}

TEST(SnippetTemplate, TemplatesReadAsAnsiWithLineFeedsAndTakeTheRectangle) {
    kvtest::TempDir dir;
    const std::string path =
        dir.Write("t.txt", "caf\xE9\r\n<~left~>,<~top~>,<~width~>,<~height~>\r\n<~left~>");
    CString out;
    ASSERT_TRUE(kv::ReadSnippetTemplate(CString(path), "CComponentImage", out));
    // Width is 1008 - (-218) = 1226 and height 680 - 5 = 675. The left placeholder occurs twice
    // and both must be replaced. The byte E9 has become é and the line ends are single line feeds.
    kv::ReplaceRectPlaceholders(out, RECT{-218, 5, 1008, 680});
    EXPECT_EQ(out, u"caf\u00e9\n-218,5,1226,675\n-218");
}
} // namespace
