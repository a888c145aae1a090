// Message tables and command targets without windows: lookup order, ranges, the _EX entries,
// update handlers and the enabled state of commands without an update handler.
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/window/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> g_log;

class BaseTarget : public CCmdTarget {
public:
    void OnA() { g_log.push_back("base.A"); }
    void OnB() { g_log.push_back("base.B"); }
    void OnUpdateA(CCmdUI* ui) { ui->Enable(FALSE); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
ON_COMMAND(100, &BaseTarget::OnA)
ON_COMMAND(101, &BaseTarget::OnB)
ON_UPDATE_COMMAND_UI(100, &BaseTarget::OnUpdateA)
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
public:
    void OnA2() { g_log.push_back("derived.A"); }
    void OnRange(UINT id) { g_log.push_back("range." + std::to_string(id)); }
    BOOL OnMaybe(UINT id) {
        g_log.push_back("maybe." + std::to_string(id));
        return id == 301;
    }
    void OnUpdatePassOn(CCmdUI* ui) {
        ui->SetText("seen by derived");
        ui->ContinueRouting();
    }
    BOOL OnNotifyEx(UINT id, NMHDR* hdr, LRESULT* result) {
        g_log.push_back("notify." + std::to_string(id) + "." + std::to_string(static_cast<int>(hdr->code)));
        *result = 7;
        return TRUE;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
ON_COMMAND(100, &DerivedTarget::OnA2)
ON_COMMAND_RANGE(200, 205, &DerivedTarget::OnRange)
ON_COMMAND_EX_RANGE(300, 301, &DerivedTarget::OnMaybe)
ON_UPDATE_COMMAND_UI(400, &DerivedTarget::OnUpdatePassOn)
ON_NOTIFY_EX(LVN_ENDLABELEDIT, 500, &DerivedTarget::OnNotifyEx)
END_MESSAGE_MAP()

// A route of two targets, as a view hands commands on to its document.
class RoutedTarget : public DerivedTarget {
public:
    CCmdTarget* next = nullptr;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* info) override {
        if (DerivedTarget::OnCmdMsg(nID, nCode, pExtra, info)) {
            return TRUE;
        }
        return next && next->OnCmdMsg(nID, nCode, pExtra, info);
    }
};

class LastTarget : public CCmdTarget {
public:
    void OnLate() { g_log.push_back("last.600"); }
    void OnUpdate400(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdate300(CCmdUI* ui) { ui->Enable(TRUE); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LastTarget, CCmdTarget)
ON_COMMAND(600, &LastTarget::OnLate)
ON_COMMAND(300, &LastTarget::OnLate)
ON_UPDATE_COMMAND_UI(400, &LastTarget::OnUpdate400)
END_MESSAGE_MAP()

BOOL RunCommand(CCmdTarget& t, UINT id) {
    return t.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}
} // namespace

TEST(MessageMap, DerivedEntriesWinAndBaseEntriesStillServe) {
    g_log.clear();
    DerivedTarget t;
    EXPECT_TRUE(RunCommand(t, 100));
    EXPECT_TRUE(RunCommand(t, 101));
    EXPECT_FALSE(RunCommand(t, 102));
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived.A", "base.B"}));
}

TEST(MessageMap, RangesPassTheIdAndExEntriesCanDecline) {
    g_log.clear();
    RoutedTarget first;
    LastTarget last;
    first.next = &last;
    EXPECT_TRUE(RunCommand(first, 200));
    EXPECT_TRUE(RunCommand(first, 205));
    EXPECT_FALSE(RunCommand(first, 206));
    // 300 is declined by the _EX handler, so the route goes on to the next target.
    EXPECT_TRUE(RunCommand(first, 300));
    EXPECT_TRUE(RunCommand(first, 301));
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"range.200", "range.205", "maybe.300", "last.600", "maybe.301"}));
}

TEST(MessageMap, HandlerQueryDoesNotRunTheHandler) {
    g_log.clear();
    RoutedTarget first;
    LastTarget last;
    first.next = &last;
    AFX_CMDHANDLERINFO info;
    EXPECT_TRUE(first.OnCmdMsg(600, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &last);
    EXPECT_TRUE(g_log.empty());
}

TEST(MessageMap, UpdateHandlersAndContinueRouting) {
    RoutedTarget first;
    LastTarget last;
    first.next = &last;
    kv::ui::StateCmdUI state;
    state.m_nID = 400;
    EXPECT_TRUE(state.DoUpdate(&first, TRUE));
    // Both the derived handler (which passed the request on) and the last target set state.
    EXPECT_TRUE(state.m_bTextSet);
    EXPECT_EQ(state.m_strText, CString("seen by derived"));
    EXPECT_EQ(state.m_nCheck, 1);
}

TEST(MessageMap, CommandsWithoutUpdateHandlerAreEnabledWhenSomeTargetHandlesThem) {
    struct Case {
        UINT id;
        BOOL enabled;
    };
    const Case cases[] = {
        {100, FALSE}, // the base's update handler disables it
        {101, TRUE},  // a handler exists on the route
        {600, TRUE},  // handled by the last target only
        {999, FALSE}, // nobody handles it
    };
    RoutedTarget first;
    LastTarget last;
    first.next = &last;
    for (const Case& c : cases) {
        kv::ui::StateCmdUI state;
        state.m_nID = c.id;
        state.DoUpdate(&first, TRUE);
        EXPECT_EQ(state.m_bEnabled, c.enabled) << "command " << c.id;
    }
    // A disabled command is reported as such to the command path.
    EXPECT_FALSE(kv::ui::IsCommandEnabled(&first, 100));
    EXPECT_TRUE(kv::ui::IsCommandEnabled(&first, 101));
}

TEST(MessageMap, NotificationsCarryTheirCodeAndResult) {
    g_log.clear();
    DerivedTarget t;
    NMHDR hdr;
    hdr.code = static_cast<UINT>(LVN_ENDLABELEDIT);
    LRESULT result = 0;
    AFX_NOTIFY notify{&result, &hdr};
    EXPECT_TRUE(t.OnCmdMsg(500, static_cast<int>(MAKELONG(static_cast<WORD>(LVN_ENDLABELEDIT), WM_NOTIFY)),
                           &notify, nullptr));
    EXPECT_EQ(result, 7);
    EXPECT_EQ(g_log, (std::vector<std::string>{"notify.500.-176"}));
    // Another code on the same id finds no entry.
    EXPECT_FALSE(t.OnCmdMsg(500, static_cast<int>(MAKELONG(static_cast<WORD>(LVN_BEGINLABELEDIT), WM_NOTIFY)),
                            &notify, nullptr));
}

TEST(MessageMap, RegisteredMessagesAreStableAndDistinct) {
    UINT a = RegisterWindowMessage(u"KestrovaToolbarReset");
    UINT b = RegisterWindowMessage(u"kestrovatoolbarreset");
    UINT c = RegisterWindowMessage(u"Another");
    EXPECT_GE(a, WM_REGISTERED_FIRST);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
