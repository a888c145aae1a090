// The main frame's command table at work: every entry reaches its handler, forwards reach the
// Edit view whichever step is shown, update rules decide what may run (menus and accelerators),
// and closing leaves composition mode before the save question.
#include "ShellFixture.h"

#include "app/commands/CommandTable.h"
#include "app/frame/HelpFile.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ScreenRecorder.h"
#include "app/frame/ShellIds.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "objects/simple/ComponentLine.h"
#include "platform/base/Registry.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/InputSimulation.h"
#include "platform/ui/MessageMap.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

using kvtest::Pump;
using kvtest::ShellTest;
using namespace kv::app;
using namespace kv::commands;

namespace {
std::unique_ptr<CMetaMPage> MakeScreen(int type) {
    return std::make_unique<CMetaMPage>(1, CString(u"Screen"), CString(), CString(), 0, CString(), type, 0);
}

bool FrameHasEntry(CMainFrame* frame, UINT id, int code) {
    AFX_CMDHANDLERINFO info;
    kv::ui::StateCmdUI ui;
    ui.m_nID = id;
    return frame->CCmdTarget::OnCmdMsg(id, code, code == CN_UPDATE_COMMAND_UI ? &ui : nullptr, &info) &&
           info.pTarget == frame;
}

std::string LastCommand(CEditFrmVw* ev) {
    return ev->m_commandLog.empty() ? std::string() : ev->m_commandLog.back();
}
} // namespace

TEST_F(ShellTest, EveryEntryOfTheCommandTableHasItsHandlerOrNamedTarget) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    const std::set<std::string> documentedTargets = {"application",
                                                     "document",
                                                     "Edit view",
                                                     "Edit view, Settings view, canvas",
                                                     "the framework's exit",
                                                     "the framework's bar toggle"};
    for (const CommandEntry& e : CommandTable()) {
        SCOPED_TRACE(e.id);
        const bool framework = std::string(e.handler) == "the framework's bar toggle";
        if (framework) {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CN_COMMAND)); // the frame's framework base answers
            continue;
        }
        if (e.route == Route::Elsewhere) {
            EXPECT_FALSE(FrameHasEntry(frame, e.id, CN_COMMAND));
            EXPECT_TRUE(documentedTargets.count(e.handler)) << e.handler;
            if (std::string(e.handler) == "application" || std::string(e.handler) == "the framework's exit") {
                AFX_CMDHANDLERINFO info;
                EXPECT_TRUE(m_app->OnCmdMsg(e.id, CN_COMMAND, nullptr, &info));
            }
        } else if (IsSelectionChangeCommand(e.id)) {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CBN_SELCHANGE));
        } else {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CN_COMMAND));
        }
        if (e.rule != 0) {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CN_UPDATE_COMMAND_UI));
        } else {
            EXPECT_FALSE(FrameHasEntry(frame, e.id, CN_UPDATE_COMMAND_UI));
        }
    }
}

TEST_F(ShellTest, ForwardsReachTheEditViewHandlerWithTheirArgument) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    ASSERT_NE(ev, nullptr);
    auto screen = MakeScreen(kv::pt_document);
    ev->SetCurrentScreen(screen.get());
    for (const CommandEntry& e : CommandTable()) {
        if (e.route != Route::EditView && e.route != Route::Canvas) {
            continue;
        }
        if (std::string(e.handler) == "RebuildMainMenu") {
            continue;
        }
        ev->m_commandLog.clear();
        Frame()->OnCmdMsg(e.id, CN_COMMAND, nullptr, nullptr);
        std::string want = e.handler;
        if (e.argument >= 0) {
            want += " " + std::to_string(e.argument);
        }
        EXPECT_EQ(LastCommand(ev), want) << e.id;
    }
    // Alignment needs a current screen; the other canvas commands do not.
    ev->SetCurrentScreen(nullptr);
    ev->m_commandLog.clear();
    Frame()->OnCmdMsg(33251, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(ev->m_commandLog.empty());
    Frame()->OnCmdMsg(33387, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(LastCommand(ev), "OnCaptureScreenshot");
}

TEST_F(ShellTest, CtrlCWithTheSettingsViewCurrentCopiesTheEditViewSelection) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_document);
    CComponentLine line;
    ev->SetCurrentScreen(screen.get());
    ev->SelectComponent(&line);
    m_app->SwitchView(0);
    Pump();
    ASSERT_FALSE(Frame()->GetActiveView()->IsKindOf(RUNTIME_CLASS(CEditFrmVw)));
    PressCtrl('C');
    // The clipboard holds a copy of the selected object, not the object itself.
    ASSERT_EQ(ev->GetClipboardCount(), 1);
    ASSERT_NE(ev->GetClipboardItem(0), nullptr);
    EXPECT_NE(ev->GetClipboardItem(0), &line);
    EXPECT_EQ(ev->GetClipboardItem(0)->GetType(), line.GetType());
    EXPECT_EQ(LastCommand(ev), "CopyComponent");
    ev->SelectComponent(nullptr);
    ev->ClearClipboard();
    ev->SetCurrentScreen(nullptr);
}

TEST_F(ShellTest, FilePublishOffersOnlyStandaloneForANewCourse) {
    ASSERT_TRUE(Start());
    struct Item {
        UINT id;
        bool enabled;
    };
    for (const Item& item : {Item{32981, true}, Item{32982, false}, Item{32983, false}, Item{32984, false}}) {
        EXPECT_EQ(kv::ui::IsCommandEnabled(Frame(), item.id) != FALSE, item.enabled) << item.id;
    }
}

TEST_F(ShellTest, ADisabledCommandDoesNotRunFromItsAccelerator) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_document);
    ev->SetCurrentScreen(screen.get());
    m_app->SwitchView(0);
    Pump();
    ev->m_commandLog.clear();
    kv::ui::SimulateKey(Frame(), VK_F12); // Preview needs the Edit step
    kv::ui::SimulateKey(Frame(), VK_F1, kv::ui::kControl | kv::ui::kAlt);
    Pump();
    EXPECT_TRUE(ev->m_commandLog.empty());
    m_app->SwitchView(2);
    Pump();
    ev->PreviewRunOverride = [](CPublish&, CMetaMPage*) {}; // the route only, no preview window
    kv::ui::SimulateKey(Frame(), VK_F12);
    Pump();
    ev->PreviewRunOverride = nullptr;
    EXPECT_EQ(LastCommand(ev), "OnPreview");
    kv::ui::SimulateKey(Frame(), VK_F1, kv::ui::kControl | kv::ui::kAlt);
    Pump();
    EXPECT_EQ(LastCommand(ev), "OnInsertCompleteParagraph");
    ev->SetCurrentScreen(nullptr);
}

namespace {
// Answers the save question and notes the composition flag of a screen at that moment.
class SavePrompt : public kv::MessageBoxService {
public:
    explicit SavePrompt(CMetaMPage* screen) : m_screen(screen), m_previous(kv::SetMessageBoxService(this)) {}
    ~SavePrompt() override { kv::SetMessageBoxService(m_previous); }
    int Show(const kv::MessageBoxRequest&) override {
        ++m_asked;
        m_modeWhenAsked = m_screen->CompositionMode;
        return IDNO;
    }
    CMetaMPage* m_screen;
    kv::MessageBoxService* m_previous;
    int m_asked = 0;
    BOOL m_modeWhenAsked = -1;
};
} // namespace

TEST_F(ShellTest, ClosingInCompositionModeLeavesItBeforeTheSaveQuestion) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_question);
    screen->CompositionMode = TRUE;
    ev->SetCurrentScreen(screen.get());
    Frame()->GetActiveDocument()->SetModifiedFlag(TRUE);
    {
        SavePrompt prompt(screen.get());
        Frame()->SendMessage(WM_CLOSE, 0, 0);
        Pump();
        EXPECT_EQ(prompt.m_asked, 1);
        EXPECT_EQ(prompt.m_modeWhenAsked, FALSE);
    }
    EXPECT_FALSE(screen->CompositionMode);
}

TEST_F(ShellTest, CompositionCommandsSwitchOnlyComposableScreens) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    auto document = MakeScreen(kv::pt_document);
    document->CompositionMode = TRUE;
    ev->SetCurrentScreen(document.get());
    Frame()->OnCmdMsg(ID_COMPOSITION_SWITCH, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(document->CompositionMode); // not a question: the switch leaves it
    Frame()->ExitCompositionView();
    EXPECT_FALSE(document->CompositionMode); // leaving does not look at the type

    auto question = MakeScreen(kv::pt_activity);
    ev->SetCurrentScreen(question.get());
    Frame()->OnCmdMsg(33290, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(question->CompositionMode);
    kv::ui::StateCmdUI ui;
    ui.m_nID = 33290;
    Frame()->OnCmdMsg(33290, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_EQ(ui.m_strText, CString(u"Question/Activity editing view"));
    Frame()->OnCmdMsg(33354, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(question->CompositionMode);
    ev->SetCurrentScreen(nullptr);
}

TEST_F(ShellTest, CourseSettingTogglesReturnAndMarkTheCourseModified) {
    ASSERT_TRUE(Start());
    auto* doc = dynamic_cast<CKestrovaDocument*>(m_app->m_pEditView->GetDocument());
    ASSERT_NE(doc, nullptr);
    struct Toggle {
        UINT id;
        BOOL CKestrovaDoc::*member;
    };
    for (const Toggle& t : {Toggle{33071, &CKestrovaDoc::PreviewUsingHTM},
                            Toggle{33087, &CKestrovaDoc::PublishImagesAtStandardResolution},
                            Toggle{33186, &CKestrovaDoc::KeepClassicTextboxes}}) {
        doc->SetModifiedFlag(FALSE);
        BOOL before = doc->Course().*t.member;
        Frame()->OnCmdMsg(t.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_NE(doc->Course().*t.member, before) << t.id;
        EXPECT_TRUE(doc->IsModified()) << t.id;
        kv::ui::StateCmdUI ui;
        ui.m_nID = t.id;
        Frame()->OnCmdMsg(t.id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_EQ(ui.m_nCheck, doc->Course().*t.member ? 1 : 0) << t.id;
        Frame()->OnCmdMsg(t.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(doc->Course().*t.member, before) << t.id;
    }
}

TEST_F(ShellTest, TheScreenRecorderStartsOnlyWhenItNamesAnExecutable) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(kv::ui::IsCommandEnabled(Frame(), 33141));
    m_messages->Clear();
    Frame()->OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_messages->Texts(), std::vector<CString>{CString(kRecorderNotInstalled)});

    auto Register = [](const std::string& path) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER,
                                 CString(u"Software\\Blueberry Software\\FlashBack ActiveBand"), KEY_WRITE,
                                 &key, nullptr),
                  ERROR_SUCCESS);
        RegSetStringValue(key, CString(u"ApplicationExePath"), CString(path.c_str()));
        RegCloseKey(key);
    };
    // A path that is a command line, not a program, is not run.
    std::filesystem::path marker = m_program->path() / "ran";
    Register("/bin/sh -c 'touch " + marker.string() + "'");
    EXPECT_FALSE(ScreenRecorderInstalled());
    EXPECT_FALSE(kv::ui::IsCommandEnabled(Frame(), 33141));
    std::filesystem::path recorder = m_program->path() / "recorder.sh";
    {
        std::ofstream out(recorder);
        out << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    }
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    Register(recorder.string());
    EXPECT_TRUE(ScreenRecorderInstalled());
    EXPECT_TRUE(kv::ui::IsCommandEnabled(Frame(), 33141));
    m_messages->Clear();
    Frame()->OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(m_messages->Texts().empty());
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i) {
        Pump();
        usleep(20000);
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(HelpFile, TheInstalledHelpCoversEachStep) {
    std::ifstream in(std::filesystem::path(KV_DATA_DIR) / "help" / "index.html");
    ASSERT_TRUE(in.good());
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* step : {"id=\"settings\"", "id=\"import\"", "id=\"edit\"", "id=\"publish\""}) {
        EXPECT_NE(page.find(step), std::string::npos) << step;
    }
}
