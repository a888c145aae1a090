// The File commands on the running program: Open, Save, Save As, the framework's save prompt and
// the auto-backup settings, answered through the common-dialog and message-box drivers.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "dialogs/options/OptionIds.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/settings/RecentFileList.h"
#include "platform/ui/commands/CommandIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/menus/Menu.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <filesystem>

using kvtest::ShellTest;
namespace fs = std::filesystem;

namespace {
CKestrovaDocument* CourseDocument(CMainFrame* frame) {
    return dynamic_cast<CKestrovaDocument*>(frame->GetActiveDocument());
}

void Command(CMainFrame* frame, UINT id) {
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Answers the next save or open dialog with path and records what it was offered.
void AnswerFileDialog(const std::string& path, kv::ui::CommonDialogRequest* seen) {
    kv::ui::QueueCommonDialogHandler([path, seen](kv::ui::CommonDialogRequest& request) {
        if (seen != nullptr) {
            *seen = request;
        }
        request.path = CString::FromUtf8(path);
        return true;
    });
}
} // namespace

TEST_F(ShellTest, SaveAsCleansTheNameAndTheCourseTakesIt) {
    ASSERT_TRUE(Start());
    kvtest::TempDir dir;
    kv::ui::CommonDialogRequest seen;
    AnswerFileDialog(dir / "My Course #2", &seen);
    Command(Frame(), ID_FILE_SAVE_AS);
    EXPECT_EQ(seen.kind, kv::ui::CommonDialogRequest::FileSave);
    EXPECT_EQ(seen.filter, u"Kestrova File (*.ksv)|*.ksv||");
    EXPECT_EQ(seen.initialPath, u"Untitled.ksv");
    EXPECT_EQ(seen.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    const CString saved(dir / "My Course 2.ksv");
    EXPECT_TRUE(kv::IsExistingFile(saved));
    CKestrovaDocument* doc = CourseDocument(Frame());
    EXPECT_EQ(doc->GetPathName(), saved);
    EXPECT_EQ(doc->GetTitle(), u"My Course 2.ksv");
    EXPECT_EQ(doc->Course().GetPathName(), saved);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_NE(m_app->m_pRecentFileList, nullptr);
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], saved);

    // A read-only course file: Save opens Save As on its path.
    ASSERT_TRUE(::SetFileAttributes(saved, FILE_ATTRIBUTE_READONLY));
    AnswerFileDialog(dir / "report.final", &seen);
    Command(Frame(), ID_FILE_SAVE);
    EXPECT_EQ(seen.initialPath, saved);
    EXPECT_TRUE(kv::IsExistingFile(CString(dir / "reportfinal.ksv")));
    EXPECT_EQ(doc->GetTitle(), u"reportfinal.ksv");
    EXPECT_FALSE(fs::exists(dir.path() / "My Course 2 Backups"));

    // A plain save to the writable file backs the last save up.
    Command(Frame(), ID_FILE_SAVE);
    EXPECT_TRUE(fs::is_directory(dir.path() / "reportfinal Backups"));
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);

    // The File menu lists both courses, newest first, where its "Recent files" item was; the
    // second entry opens that course.
    CMenu* file = Frame()->GetMenu()->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), MAKELPARAM(0, FALSE));
    CString first, second;
    file->GetMenuString(ID_FILE_MRU_FILE1, first, MF_BYCOMMAND);
    file->GetMenuString(ID_FILE_MRU_FILE1 + 1, second, MF_BYCOMMAND);
    EXPECT_EQ(first, u"&1 " + CString(dir / "reportfinal.ksv"));
    EXPECT_EQ(second, u"&2 " + saved);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file),
                         MAKELPARAM(0, FALSE)); // opened again: still one item per file
    int entries = 0;
    for (int i = 0; i < file->GetMenuItemCount(); ++i) {
        const UINT id = file->GetMenuItemID(i);
        entries += id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16 ? 1 : 0;
    }
    EXPECT_EQ(entries, 2);
    m_messages->Answer(IDNO);
    Command(Frame(), ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(doc->GetPathName(), saved);
}

TEST_F(ShellTest, TheSavePromptOfNewSavesThroughTheCoursesSave) {
    ASSERT_TRUE(Start());
    kvtest::TempDir dir;
    CKestrovaDocument* doc = CourseDocument(Frame());
    doc->SetModifiedFlag(TRUE);
    m_messages->Answer(IDYES);
    AnswerFileDialog(dir / "a#b.final", nullptr);
    Command(Frame(), ID_FILE_NEW);
    ASSERT_FALSE(m_messages->Texts().empty());
    EXPECT_EQ(m_messages->Texts()[0], u"Save changes to Untitled?");
    EXPECT_TRUE(kv::IsExistingFile(CString(dir / "abfinal.ksv")));
    // The new course replaced the saved one.
    EXPECT_TRUE(doc->GetPathName().IsEmpty());

    // Open: the course file is read and takes its path and the recent-file entry. (A new course
    // after the first counts as changed: the prompt is answered No.)
    m_messages->Answer(IDNO);
    kv::ui::CommonDialogRequest seen;
    AnswerFileDialog(dir / "abfinal.ksv", &seen);
    Command(Frame(), ID_FILE_OPEN);
    EXPECT_EQ(seen.kind, kv::ui::CommonDialogRequest::FileOpen);
    EXPECT_EQ(seen.filter, u"Kestrova File (*.ksv)|*.ksv||");
    EXPECT_EQ(doc->GetPathName(), CString(dir / "abfinal.ksv")) << m_messages->Texts().back().ToUtf8();
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], CString(dir / "abfinal.ksv"));

    // A cancelled save dialog in the prompt keeps the course and the program where they were.
    doc->SetModifiedFlag(TRUE);
    doc->Course().NextScreenId = 4321;
    m_messages->Answer(IDYES);
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest&) { return false; });
    ASSERT_TRUE(::SetFileAttributes(CString(dir / "abfinal.ksv"), FILE_ATTRIBUTE_READONLY));
    Command(Frame(), ID_FILE_NEW);
    EXPECT_EQ(doc->Course().NextScreenId, 4321);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ShellTest, AutoBackupSettingsKeepALimitOfAtLeastFive) {
    ASSERT_TRUE(Start());
    CKestrovaDoc& course = CourseDocument(Frame())->Course();
    course.BackupLimit = 2;
    CourseDocument(Frame())->SetModifiedFlag(FALSE);
    CString shownLimit;
    kv::ui::QueueDialogHandler([&](CDialog& dialog) {
        shownLimit = dialog.GetDlgItemText(IDC_BACKUP_LIMIT);
        dialog.SetDlgItemText(IDC_BACKUP_LIMIT, CString(u"3"));
        dialog.CheckDlgButton(IDC_BACKUP_USE_LIMIT, BST_CHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Command(Frame(), kv::app::ID_AUTO_BACKUP_SETTINGS);
    EXPECT_EQ(shownLimit, u"5");
    EXPECT_EQ(course.BackupLimit, 5);
    EXPECT_EQ(course.EnableAutoBackup, 1);
    EXPECT_EQ(course.LimitBackups, 1);
    EXPECT_TRUE(CourseDocument(Frame())->IsModified());
}

// A course opened in the program and saved under another name with nothing changed: showing it
// in the Edit view (canvas, thumbnails, the question's panel) changes nothing that is saved.
TEST_F(ShellTest, SaveAsOfAnUnchangedOpenedCourseWritesTheSameScreens) {
    ASSERT_TRUE(Start());
    kvtest::TempDir dir;
    const std::string first = dir / "first.ksv";
    {
        CKestrovaDoc& course = CourseDocument(Frame())->Course();
        for (int s = 0; s < 3; ++s) {
            auto* screen = new CMetaMPage(s, CString::Formatted(u"Screen %d", s), u"", u"", 0,
                                          CString::Formatted(u"%d", s + 1), 2, -1);
            auto* box = new CComponentTextbox2(nullptr);
            box->SetDefaultFont(u"Arial", 12, 0);
            box->SetContent(
                CString::Formatted(u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0"
                                   u"\\blue128;}\\pard\\f0\\fs24 Screen %d with {\\b bold} and {\\cf1 "
                                   u"coloured} words.\\par}",
                                   s));
            box->SetPosition(CRect(10, 10, 310, 90), TRUE);
            screen->AddComponent(box);
            auto* table = new CComponentTable(nullptr, 2, 2, 1, 1, 2, RGB(250, 250, 250), u"Summary", 2, TRUE,
                                              RGB(200, 200, 200), FALSE, 0, RGB(9, 9, 9));
            table->SetDefaultFont(u"Arial", 12, 0);
            table->SetCellText(CString::Formatted(u"cell %d", s), 0, 0);
            screen->AddComponent(table);
            auto* question = new CComponentMultipleChoice(nullptr);
            question->SetQuestionText(CString::Formatted(u"Which answer is right on screen %d?", s));
            CString options[kv::kChoiceOptions] = {u"One", u"Two", u"", u"", u""};
            BOOL correct[kv::kChoiceOptions] = {FALSE, TRUE, FALSE, FALSE, FALSE};
            question->SetChoices(options, correct);
            question->SetCorrectFeedback(u"Well done");
            screen->AddComponent(question);
            course.AddScreen(screen, nullptr, FALSE, FALSE);
        }
        ASSERT_TRUE(course.SaveCourseFile(CString(first.c_str())));
    }
    m_messages->Answer(IDNO);
    AnswerFileDialog(first, nullptr);
    Command(Frame(), ID_FILE_OPEN);
    m_app->OnWindowsEdit();
    kv::ui::RunIdle();
    kvtest::Pump();
    AnswerFileDialog(dir / "second", nullptr);
    Command(Frame(), ID_FILE_SAVE_AS);
    const std::string second = dir / "second.ksv";
    ASSERT_TRUE(fs::exists(second));
    // The screens, from the first one's name to the end, are stored as they were (the settings
    // before them take the theme parts the Edit view fills in for a course saved before it showed).
    const auto screens = [](const std::string& path) {
        const std::string bytes = kvtest::ReadBytes(path);
        const std::u16string units = u"Screen 0";
        std::string name;
        for (char16_t unit : units) {
            name += static_cast<char>(unit & 0xFF);
            name += static_cast<char>(unit >> 8);
        }
        const size_t at = bytes.find(name);
        return at == std::string::npos ? std::string() : bytes.substr(at);
    };
    const std::string before = screens(first);
    const std::string after = screens(second);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before);
}
