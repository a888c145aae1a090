// Two documents on one course file, as two programs have it: a save asks before it replaces what
// the other saved since, and saves of one writer alone never ask.
#include "CourseFixtures.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(TwoWriters, ASaveAsksBeforeItReplacesTheOtherWritersSave) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    kvtest::EnsureDefaultSounds();
    const CString path = CString::FromUtf8(dir / "Lesson.ksv");
    {
        CKestrovaDoc author;
        author.OnNewDocument();
        author.EnableAutoBackup = 0;
        ASSERT_TRUE(author.SaveCourseFile(path));
    }
    CKestrovaDoc a;
    CKestrovaDoc b;
    ASSERT_TRUE(a.OpenCourseFile(path));
    ASSERT_TRUE(b.OpenCourseFile(path));
    for (CKestrovaDoc* doc : {&a, &b}) {
        doc->EnableAutoBackup = 1; // a backup of the file does not count as another writer
    }

    // B saves twice: no question.
    b.AddScreen(kvtest::NewScreen(901, "B one", "B1"), nullptr, FALSE, FALSE);
    b.SetModifiedFlag(TRUE);
    ASSERT_TRUE(b.SaveCourse());
    b.AddScreen(kvtest::NewScreen(902, "B two", "B2"), nullptr, FALSE, FALSE);
    b.SetModifiedFlag(TRUE);
    ASSERT_TRUE(b.SaveCourse());
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    const std::string saved = kvtest::ReadBytes(path.ToUtf8());

    // A's save asks; No keeps B's file.
    a.AddScreen(kvtest::NewScreen(903, "A one", "A1"), nullptr, FALSE, FALSE);
    a.SetModifiedFlag(TRUE);
    boxes.Answer(IDNO);
    EXPECT_FALSE(a.SaveCourse());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].Find(u"The course file\n" + path + u"\nhas been changed by another program"),
              0)
        << boxes.Texts()[0].ToUtf8();
    EXPECT_EQ(kvtest::ReadBytes(path.ToUtf8()), saved);
    EXPECT_TRUE(a.IsModified());

    // Yes saves A's course, which from then on is the file known.
    boxes.Clear();
    boxes.Answer(IDYES);
    EXPECT_TRUE(a.SaveCourse());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    boxes.Clear();
    a.SetModifiedFlag(TRUE);
    EXPECT_TRUE(a.SaveCourse());
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    CKestrovaDoc reader;
    ASSERT_TRUE(reader.OpenCourseFile(path));
    EXPECT_EQ(reader.Screens.GetCount(), 1);
}
} // namespace
