// A command or message handler that throws ends with a report and the program goes on: the
// failure is told once, with whether the documents held changes before the command started.
#include "platform/ui/commands/CommandGuard.h"
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/window/Wnd.h"

#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Stands for documents with unsaved changes. A handler sets it and the guard's first hook reads
// it.
bool g_modified = false;

// A command target whose handlers each end in a different way: out of memory, another standard
// exception, success, a nested failure, or a failure the user has already been told about.
class ThrowingTarget : public CCmdTarget {
public:
    std::vector<std::string> log;
    void OnOutOfMemory() {
        g_modified = true; // a part done before the failure
        throw std::bad_alloc();
    }
    void OnLogicError() { throw std::runtime_error("the list is damaged"); }
    void OnFine() { log.push_back("fine"); }
    void OnNested() {
        log.push_back("outer starts");
        // Sends command 100 through the same routing from inside a running command. The next line
        // is reached only if the inner exception is stopped before it leaves this call.
        OnCmdMsg(100, CN_COMMAND, nullptr, nullptr);
        log.push_back("outer goes on");
    }
    LRESULT OnMessage(WPARAM, LPARAM) { throw std::bad_alloc(); }
    // Throws the exception MFC uses for failures already shown to the user, so the guard must stay
    // silent.
    void OnToldAlready() { AfxThrowUserException(); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingTarget, CCmdTarget)
ON_COMMAND(100, &ThrowingTarget::OnOutOfMemory)
ON_COMMAND(101, &ThrowingTarget::OnLogicError)
ON_COMMAND(102, &ThrowingTarget::OnFine)
ON_COMMAND(103, &ThrowingTarget::OnNested)
ON_COMMAND(104, &ThrowingTarget::OnToldAlready)
ON_MESSAGE(WM_APP + 1, &ThrowingTarget::OnMessage)
END_MESSAGE_MAP()

struct Failure {
    std::string what;
    bool modifiedBefore;
    // Lets whole vectors of failures be compared, order included.
    bool operator==(const Failure&) const = default;
};

class CommandGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_modified = false;
        // The first hook is asked for the state of the documents, the second receives each report.
        // The previous hooks come back as the result and are restored in TearDown, because the
        // second one captures this fixture.
        saved = kv::ui::SetCommandGuardHooks({[] { return g_modified; },
                                              [this](const CString& what, bool before) {
                                                  failures.push_back({what.ToUtf8(), before});
                                              }});
    }
    void TearDown() override { kv::ui::SetCommandGuardHooks(saved); }
    kv::ui::CommandGuardHooks saved;
    std::vector<Failure> failures;
    ThrowingTarget target;
};
} // namespace

TEST_F(CommandGuardTest, ACommandRunningOutOfMemoryIsReportedAndTheNextOneRuns) {
    // A command whose handler threw still counts as handled, so the routing returns TRUE.
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(102, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(104, CN_COMMAND, nullptr, nullptr)); // told already: not again
    // The first entry says false although its handler set the flag, because the state is taken
    // before the handler runs. The flag then stays set, so the second entry says true.
    EXPECT_EQ(failures, (std::vector<Failure>{{"not enough memory", false}, {"the list is damaged", true}}));
    EXPECT_EQ(target.log, std::vector<std::string>{"fine"});
}

TEST_F(CommandGuardTest, AFailureInsideACommandEndsOnlyTheHandlerThatThrew) {
    EXPECT_TRUE(target.OnCmdMsg(103, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.log, (std::vector<std::string>{"outer starts", "outer goes on"}));
    // The outermost command's start says whether changes were there before.
    EXPECT_EQ(failures, (std::vector<Failure>{{"not enough memory", false}}));
    // A message handler is guarded in the same way as a command. The flag left over from the
    // nested command makes this report say true.
    EXPECT_TRUE(kv::ui::DispatchMessageEntry(&target, WM_APP + 1, 0, 0, nullptr));
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures.back().modifiedBefore);
}

TEST_F(CommandGuardTest, WithoutHooksTheFailureIsShownInAMessage) {
    // Empty hooks leave the guard with its own message box. TearDown still restores the hooks
    // saved in SetUp.
    kv::ui::SetCommandGuardHooks({});
    kv::MessageBoxRecorder boxes;
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{u"The command could not be completed: not enough memory."});
}
