/*
 * Tests services that can be swapped out: message boxes and random numbers. A recorder or scripted
 * generator takes over when it is constructed and hands back to the one before when it is
 * destroyed, so its scope decides which calls it receives. Exceptions report through the same
 * message box service, which lets their texts be checked without a window.
 */
#include "platform/base/core/Exception.h"
#include "platform/base/files/FileException.h"
#include "platform/base/strings/StringTable.h"
#include "platform/base/system/Clock.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Random.h"

#include <gtest/gtest.h>

namespace {
constexpr kv::StringResource kTexts[] = {{22008, u"Topic Name"}};

TEST(MessageBox, RecorderKeepsTextsAndAnswersAsScripted) {
    kv::AddStringTable(kTexts);
    kv::MessageBoxRecorder boxes;
    // Queues one answer, used up by the first box. That box would default to Yes, so IDNO can only
    // come from the script.
    boxes.Answer(IDNO);
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL), IDNO);
    // Unscripted boxes get their default button.
    EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox("Retry?", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(AfxMessageBox("Done.", MB_OK | MB_ICONINFORMATION), IDOK);
    // The number is looked up in the table added above, so the recorded text is "Topic Name".
    EXPECT_EQ(AfxMessageBox(22008), IDOK);
    ASSERT_EQ(boxes.Requests().size(), 5u);
    EXPECT_EQ(boxes.Texts()[0], CString("Save changes?"));
    EXPECT_EQ(boxes.Texts()[4], CString("Topic Name"));
    // Without an icon the framework's boxes add one.
    EXPECT_EQ(boxes.Requests()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(boxes.Requests()[2].type, MB_RETRYCANCEL);
    EXPECT_EQ(boxes.Requests()[3].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(boxes.Requests()[4].type, MB_OK | MB_ICONEXCLAMATION);
}

TEST(MessageBox, RecordersNestAndTheHeadlessDefaultReturns) {
    kv::MessageBoxService* before = &kv::GetMessageBoxService();
    {
        kv::MessageBoxRecorder outer;
        {
            kv::MessageBoxRecorder inner;
            // The innermost recorder takes the box, so the outer one later holds "y" alone.
            AfxMessageBox("x");
            EXPECT_EQ(inner.Requests().size(), 1u);
        }
        AfxMessageBox("y");
        ASSERT_EQ(outer.Requests().size(), 1u);
        EXPECT_EQ(outer.Texts()[0], CString("y"));
    }
    EXPECT_EQ(&kv::GetMessageBoxService(), before);
    kv::HeadlessMessageBox headless;
    EXPECT_EQ(headless.Show({"headless text", "", MB_YESNO | MB_DEFBUTTON2}), IDNO);
    EXPECT_EQ(headless.Show({"headless text", "", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3}), IDIGNORE);
    // A box with a single button has no fourth one, so the first is the default.
    EXPECT_EQ(kv::MessageBoxDefaultButton(MB_OK | MB_DEFBUTTON4), IDOK);
}

TEST(MessageBox, ExceptionsReportTheirTextThroughTheService) {
    kv::MessageBoxRecorder boxes;
    const CFileException e(CFileException::diskFull, 28, "/tmp/a.ksv");
    e.ReportError();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString("Disk full while accessing /tmp/a.ksv."));
    EXPECT_STREQ(e.what(), "Disk full while accessing /tmp/a.ksv.");
    // Ten code units hold nine characters and the terminator, and "Disk full" is exactly nine
    // long.
    char16_t buf[10];
    EXPECT_TRUE(e.GetErrorMessage(buf, 10));
    EXPECT_EQ(std::u16string(buf), u"Disk full");
}

TEST(Random, DefaultGeneratorIsRepeatableAndReplaceable) {
    kv::SRand(1);
    // The two variables are initialized from left to right, so a is the first number drawn and b
    // the second.
    const int a = kv::Rand(), b = kv::Rand();
    kv::SRand(1);
    EXPECT_EQ(kv::Rand(), a);
    EXPECT_EQ(kv::Rand(), b);
    EXPECT_EQ(a, 41); // the classic sequence for seed 1
    EXPECT_EQ(b, 18467);
    {
        kv::ScriptedRandom scripted;
        scripted.Queue(5);
        // While the script is in place a seed is just recorded. The time-based value has no effect
        // on the numbers: the queued 5 comes first, then 0 once the queue is empty.
        kv::SRand(static_cast<unsigned>(kv::CurrentMillisecondField()));
        EXPECT_EQ(kv::Rand(), 5);
        EXPECT_EQ(kv::Rand(), 0);
        EXPECT_EQ(scripted.Seeds().size(), 1u);
    }
    // With the script gone the default generator answers again and starts its sequence anew.
    kv::SRand(1);
    EXPECT_EQ(kv::Rand(), 41);
}
} // namespace
