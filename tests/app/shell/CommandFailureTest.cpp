// A command that runs out of memory inside the running program: the program goes on, a course
// that may have changed is first saved as a recovery copy beside its auto-backups, and the
// author is told which.
#include "ShellFixture.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/ui/KestrovaDocument.h"
#include "platform/base/files/FileOps.h"
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/window/MessageMap.h"

#include <filesystem>
#include <new>

using kvtest::ShellTest;

namespace {
// A command target whose handler runs out of memory on purpose. The exception leaves OnRun and has
// to be dealt with inside OnCmdMsg, which still returns TRUE to the test.
class FailingCommand : public CCmdTarget {
public:
    CKestrovaDoc* course = nullptr;
    bool change = false;
    // The flag is set before the throw, so the failure meets a course already marked as changed;
    // with change false, course is not touched and may stay null.
    void OnRun() {
        if (change) {
            course->SetModifiedFlag(TRUE);
        }
        throw std::bad_alloc();
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingCommand, CCmdTarget)
ON_COMMAND(100, &FailingCommand::OnRun)
END_MESSAGE_MAP()
} // namespace

TEST_F(ShellTest, ACommandOutOfMemoryLeavesTheProgramRunningAndSavesARecoveryCopyFirst) {
    ASSERT_TRUE(Start());
    CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
    kvtest::TempDir dir;
    const CString path = CString::FromUtf8(dir / "Lesson.ksv");
    // Saving gives the course a path, and the path decides where a recovery copy goes: for
    // Lesson.ksv, the folder "Lesson Backups" beside it.
    ASSERT_TRUE(course.SaveCourseFile(path));
    m_messages->Clear();

    FailingCommand command;
    command.course = &course;
    EXPECT_TRUE(command.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_messages->Texts(),
              std::vector<CString>{
                  u"The command could not be completed: not enough memory; the course is unchanged."});
    EXPECT_FALSE(std::filesystem::exists(dir / "Lesson Backups"));

    m_messages->Clear();
    command.change = true;
    EXPECT_TRUE(command.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    std::vector<std::filesystem::path> copies;
    // This iterator throws when the folder does not exist, so reaching the loop body also shows
    // that the failure created it.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Lesson Backups")) {
        if (entry.path().extension() == ".ksv") {
            copies.push_back(entry.path());
        }
    }
    ASSERT_EQ(copies.size(), 1u);
    // With position 0, rfind can match only at the start, so this is a prefix test that leaves the
    // rest of the name open.
    EXPECT_EQ(copies[0].filename().string().rfind("Lesson recovery ", 0), 0u);
    EXPECT_GT(std::filesystem::file_size(copies[0]), 0u);
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_EQ(m_messages->Texts()[0],
              CString(u"The command could not be completed: not enough memory; the course may have changed. "
                      u"A recovery copy was saved as\n") +
                  CString::FromUtf8(copies[0].string()));
    // The course keeps its own file and its unsaved state.
    EXPECT_EQ(course.GetPathName(), path);
    EXPECT_TRUE(course.IsModified());
    Stop();
}

namespace {
// The windows' part of an open that runs out of memory: before the course shown is replaced, or
// after the new one has taken its place.
class ViewsOutOfMemory : public kv::ChainedDocumentViews {
public:
    enum class When { BeforeExchange, AfterExchange };
    // Installs itself in front of the views in use and keeps them in previous, so that calls it
    // does not fail are still answered by them.
    explicit ViewsOutOfMemory(When when) : m_when(when) { previous = kv::SetDocumentViews(this); }
    ~ViewsOutOfMemory() override { kv::SetDocumentViews(previous); }
    ViewsOutOfMemory(const ViewsOutOfMemory&) = delete;
    ViewsOutOfMemory& operator=(const ViewsOutOfMemory&) = delete;
    // Throws on each call while BeforeExchange is chosen; otherwise the chained views answer.
    bool HasEditView() override {
        if (m_when == When::BeforeExchange) {
            throw std::bad_alloc();
        }
        return ChainedDocumentViews::HasEditView();
    }
    void RefreshThemes(BOOL redraw) override {
        if (m_when == When::AfterExchange) {
            throw std::bad_alloc();
        }
        ChainedDocumentViews::RefreshThemes(redraw);
    }

private:
    When m_when;
};

// Runs the application's open from inside a command handler, so that a bad_alloc thrown during the
// open passes through OnCmdMsg like one thrown by the command itself.
class OpenCommand : public CCmdTarget {
public:
    CWinApp* app = nullptr;
    CString path;
    void OnRun() { app->OpenDocumentFile(path); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OpenCommand, CCmdTarget)
ON_COMMAND(100, &OpenCommand::OnRun)
END_MESSAGE_MAP()
} // namespace

TEST_F(ShellTest, AnOpenOutOfMemoryKeepsTheChangedCourseItsFileAndItsUnsavedState) {
    ASSERT_TRUE(Start());
    CKestrovaDocument* document = m_app->GetCourseDocument();
    CKestrovaDoc& course = document->Course();
    kvtest::TempDir dir;
    const CString large = CString::FromUtf8(dir / "large.ksv");
    const CString small = CString::FromUtf8(dir / "small.ksv");
    // One course object writes both files, and the title tells them apart: "Large" is the file to
    // open, "Small" the one the document stays on.
    course.MetadataItemTitle = u"Large";
    ASSERT_TRUE(course.SaveCourseFile(large));
    course.MetadataItemTitle = u"Small";
    ASSERT_TRUE(document->OnSaveDocument(small));
    document->SetPathName(small, FALSE);

    for (const auto when : {ViewsOutOfMemory::When::BeforeExchange, ViewsOutOfMemory::When::AfterExchange}) {
        SCOPED_TRACE(when == ViewsOutOfMemory::When::BeforeExchange ? "before" : "after");
        course.MetadataItemTitle = u"Small, changed";
        document->SetModifiedFlag(TRUE);
        m_messages->Clear();
        // Queued before the open: the answer No lets the open go on without saving the changed
        // title.
        m_messages->Answer(IDNO); // "Save changes?"
        {
            // The inner scope puts the former views back before the checks and before the next
            // round.
            ViewsOutOfMemory failing(when);
            OpenCommand open;
            open.app = m_app.get();
            open.path = large;
            EXPECT_TRUE(open.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
        }
        // In the "after" round the new course had already taken the old one's place, so the old
        // content must have been put back.
        EXPECT_EQ(course.MetadataItemTitle, CString(u"Small, changed"));
        EXPECT_EQ(course.GetPathName(), small);
        EXPECT_EQ(document->GetPathName(), small);
        EXPECT_TRUE(course.IsModified());
        EXPECT_TRUE(document->IsModified());
        // Text 0 is the save question and text 1 the failure; a missing text stops the test before
        // the index below is used.
        ASSERT_EQ(m_messages->Texts().size(), 2u);
        EXPECT_EQ(
            m_messages->Texts()[1].Find(u"The command could not be completed: not enough memory; the course "
                                        u"may have changed. A recovery copy was saved as"),
            0);
    }
    // The course opens when memory allows.
    m_messages->Answer(IDNO);
    // The same open without the failing views shows that the two failures left nothing behind that
    // blocks it.
    EXPECT_NE(m_app->OpenDocumentFile(large), nullptr);
    EXPECT_EQ(course.MetadataItemTitle, CString(u"Large"));
    EXPECT_FALSE(document->IsModified());
    Stop();
}
