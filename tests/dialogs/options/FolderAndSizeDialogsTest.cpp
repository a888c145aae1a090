// The folder picker, the publish settings, the course size and the main-menu rebuild dialog.
#include "dialogs/options/DlgPublishSettings.h"
#include "dialogs/options/DlgRebuildMainMenu.h"
#include "dialogs/options/DlgResizeScreen.h"
#include "dialogs/options/FolderDialog.h"
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/OptionTestSupport.h"

#include "app/dialogs/ShellServices.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <filesystem>

using kvtest::Checked;
using kvtest::Click;
using kvtest::Enabled;

namespace {
// Runs the option dialogs modally with their answers queued in advance: one handler does the steps
// inside a dialog, and AnswerFolder replies to each folder picker that opens on the way. DoModal
// then returns, and the tests check the result and the dialog's members. Replies are used in the
// order they were queued, so each has to be queued before the click or call that opens its picker.
class FolderAndSizeDialogsTest : public kvtest::GuiTest {};

// Notes each typed name the picker refused.
class RecordingFolderDialog : public CFolderDialog {
public:
    using CFolderDialog::CFolderDialog;
    std::vector<CString> refused;

protected:
    // The result of the base class is passed on, so the picker goes on as it would without this
    // override and only the note is added.
    BOOL OnValidateFailed(const CString& typedName) override {
        refused.push_back(typedName);
        return CFolderDialog::OnValidateFailed(typedName);
    }
};

// Queues a folder answer (nullptr cancels) and keeps the request.
void AnswerFolder(const char* path, kv::ui::CommonDialogRequest* seen = nullptr) {
    // Only the two pointers are captured, so the path text and the request behind them must live
    // until the picker has been answered.
    kv::ui::QueueCommonDialogHandler([path, seen](kv::ui::CommonDialogRequest& r) {
        EXPECT_EQ(r.kind, kv::ui::CommonDialogRequest::Folder);
        // Copied before the path is filled in, so the caller sees what the picker asked for and
        // not the answer.
        if (seen) {
            *seen = r;
        }
        // Returning false stands for Cancel, and the path is left as it was.
        if (!path) {
            return false;
        }
        r.path = CString(path);
        return true;
    });
}
} // namespace

TEST_F(FolderAndSizeDialogsTest, TheFolderPickerTellsCancelAPathlessItemAndARefusedName) {
    kvtest::TempDir dir;
    const std::string good = dir / "published";
    std::filesystem::create_directories(good);
    // Never created, so the picker has to refuse it as a typed name.
    const std::string missing = dir / "typed-but-missing";
    // The result tells three outcomes apart: IDOK for a folder, IDCANCEL for a cancel, and -1 for
    // an item without a file-system path. The folder stays empty in the last two. The row with a
    // refused name needs two answers, because the picker asks again after the first.
    struct Case {
        const char* name;
        std::vector<const char*> answers;
        INT_PTR result;
        const char* folder;
        std::vector<std::string> refused;
    } cases[] = {
        {"cancelled", {nullptr}, IDCANCEL, "", {}},
        {"no file-system path", {"recent:///"}, -1, "", {}},
        {"chosen", {good.c_str()}, IDOK, good.c_str(), {}},
        {"typed name refused, then chosen", {missing.c_str(), good.c_str()}, IDOK, good.c_str(), {missing}},
    };
    for (const Case& c : cases) {
        // Given its full size at once, because the handlers keep pointers to the elements, and
        // growing the vector would move them.
        std::vector<kv::ui::CommonDialogRequest> seen(c.answers.size());
        for (size_t i = 0; i < c.answers.size(); ++i) {
            AnswerFolder(c.answers[i], &seen[i]);
        }
        RecordingFolderDialog dlg(CString(u"\nSelect the folder into which the course will be published:"),
                                  CString(u"/start/here"));
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
        EXPECT_EQ(dlg.GetFolderPath(), CString(c.folder)) << c.name;
        // An ASSERT, since the loop below uses the same index for both lists.
        ASSERT_EQ(dlg.refused.size(), c.refused.size()) << c.name;
        for (size_t i = 0; i < c.refused.size(); ++i) {
            EXPECT_EQ(dlg.refused[i], CString(c.refused[i].c_str()));
        }
        // Covers the repeated request as well: after a refusal the picker opens with the same
        // title and starting folder.
        for (const auto& request : seen) {
            EXPECT_EQ(request.title,
                      CString(u"\nSelect the folder into which the course will be published:"));
            EXPECT_EQ(request.initialPath, CString(u"/start/here"))
                << "the picker opens at the starting folder";
        }
        // Shows that no answer is left over for the next case to pick up by mistake.
        EXPECT_FALSE(kv::ui::HasQueuedDialogHandler());
    }
}

TEST_F(FolderAndSizeDialogsTest, TheShellsFolderPickerServiceRunsThePicker) {
    kvtest::TempDir dir;
    const std::string library = dir / "Library";
    std::filesystem::create_directories(library);
    const std::string missing = dir / "no such folder";
    // The services have to be installed before PickFolder is called, and they are removed again at
    // the end of the test.
    kv::app::InstallShellServices();
    // The first answer names a folder that does not exist. The picker asks again, so the one call
    // of PickFolder below uses up both answers, and seen holds the second request.
    AnswerFolder(missing.c_str());
    kv::ui::CommonDialogRequest seen;
    AnswerFolder(library.c_str(), &seen);
    kv::FolderPickerRequest request;
    request.instruction = u"\nPlease select the location of the graphics library:";
    request.initialFolder = u"/old/library";
    request.flags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    CString chosen;
    EXPECT_TRUE(kv::PickFolder(request, chosen));
    EXPECT_EQ(chosen, CString(library.c_str()));
    EXPECT_EQ(seen.title, request.instruction);
    EXPECT_EQ(seen.initialPath, CString(u"/old/library"));
    // A cancelled picker makes the service return false.
    AnswerFolder(nullptr);
    EXPECT_FALSE(kv::PickFolder(request, chosen));
    kv::app::RemoveShellServices();
}

TEST_F(FolderAndSizeDialogsTest, PublishSettingsBrowseFromTheLastChosenFolderAndNeedAFolderForOwnTargets) {
    kvtest::TempDir dir;
    const std::string first = dir / "first";
    const std::string second = dir / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    CString last(u"/courses/last");
    kv::MessageBoxRecorder boxes;
    CDlgPublishSettings dlg;
    // The dialog reads and writes this variable through the pointer, so it must outlive the
    // dialog.
    dlg.m_pLastPublishFolder = &last;
    // The web target starts on its default but has a folder of its own as well: the edit shows
    // that folder and is disabled together with its Browse button.
    dlg.m_bWebDefault = 1;
    dlg.m_strWebFolder = u"/kept/web";
    dlg.m_bLMSDefault = 1;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_PUB_WEB_FOLDER), CString(u"/kept/web"));
        EXPECT_FALSE(Enabled(d, IDC_PUB_WEB_FOLDER));
        EXPECT_FALSE(Enabled(d, IDC_PUB_WEB_BROWSE));
        EXPECT_TRUE(Enabled(d, IDC_PUB_STANDALONE_BROWSE));
        EXPECT_FALSE(kvtest::Screenshot(&d, "publish-settings").empty());

        kv::ui::CommonDialogRequest r1, r2, r3;
        AnswerFolder(first.c_str(), &r1);
        Click(d, IDC_PUB_STANDALONE_BROWSE);
        // The first picker starts in the folder passed in through the pointer. After a choice, the
        // chosen folder takes its place for the next picker.
        EXPECT_EQ(r1.initialPath, CString(u"/courses/last"));
        EXPECT_EQ(d.GetDlgItemText(IDC_PUB_STANDALONE_FOLDER), CString(first.c_str()));
        AnswerFolder(nullptr, &r2);
        Click(d, IDC_PUB_LAN_BROWSE);
        EXPECT_EQ(r2.initialPath, CString(first.c_str())) << "the second browser starts in the first choice";
        EXPECT_EQ(d.GetDlgItemText(IDC_PUB_LAN_FOLDER), CString()) << "a cancelled browser changes nothing";

        // The LAN target has no folder of its own: OK names it and the dialog stays.
        Click(d, IDOK);
        // True while the modal loop goes on, so the refused OK has not ended the dialog.
        EXPECT_TRUE(d.ContinueModal());
        // An ASSERT, because the next line reads the first text.
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_NE(boxes.Texts()[0].Find(CString(u"LAN-based database")), -1) << boxes.Texts()[0].ToUtf8();
        AnswerFolder(second.c_str(), &r3);
        Click(d, IDC_PUB_LAN_BROWSE);
        // The click takes the tick away. The web folder kept from the start is then enough, so OK
        // needs no Browse for this target.
        Click(d, IDC_PUB_WEB_DEFAULT); // the web target goes its own way with the folder it kept
        EXPECT_TRUE(Enabled(d, IDC_PUB_WEB_BROWSE));
        Click(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Still the one message from the refused OK, so the second OK raised none.
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(dlg.m_strStandaloneFolder, CString(first.c_str()));
    EXPECT_EQ(dlg.m_strLANFolder, CString(second.c_str()));
    EXPECT_EQ(dlg.m_strWebFolder, CString(u"/kept/web"));
    EXPECT_EQ(dlg.m_bWebDefault, 0);
    // The LMS target stays on its default, and OK did not ask for a folder for it.
    EXPECT_EQ(dlg.m_bLMSDefault, 1);
    // The last choice has been written back through the pointer. The cancelled picker in between
    // did not change it.
    EXPECT_EQ(last, CString(second.c_str()));
}

TEST_F(FolderAndSizeDialogsTest, CourseSizePresetsAndLimits) {
    struct Preset {
        int index;
        int width, height;
    } presets[] = {{0, 1008, 680}, {1, 1024, 744}, {2, 768, 1008},
                   {3, 480, 300},  {4, 320, 460},  {5, 1024, 600}};
    CDlgResizeScreen dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto* devices = static_cast<CComboBox*>(d.GetDlgItem(IDC_SIZE_DEVICE));
        // The six presets of the table and "Custom".
        EXPECT_EQ(devices->GetCount(), 7);
        EXPECT_EQ(kvtest::Selected(devices), CString(u"Regular"));
        EXPECT_EQ(d.GetDlgItemText(IDC_SIZE_WIDTH), CString(u"1008"));
        for (const Preset& p : presets) {
            kvtest::Choose(d, IDC_SIZE_DEVICE, p.index);
            // Leaving an edit applies the size limits. Both edits are left after each choice to
            // show that no preset is altered by them: 480 x 300 has the smallest height allowed
            // and 320 x 460 the smallest width.
            kvtest::Leave(d, IDC_SIZE_WIDTH, IDC_SIZE_HEIGHT);
            kvtest::Leave(d, IDC_SIZE_HEIGHT, IDC_SIZE_DEVICE);
            EXPECT_EQ(d.GetDlgItemText(IDC_SIZE_WIDTH), CString::FromUtf8(std::to_string(p.width)))
                << p.index;
            EXPECT_EQ(d.GetDlgItemText(IDC_SIZE_HEIGHT), CString::FromUtf8(std::to_string(p.height)))
                << p.index;
        }
        kvtest::Choose(d, IDC_SIZE_DEVICE, 6); // "Custom" keeps the Netbook size for editing
        EXPECT_EQ(d.GetDlgItemText(IDC_SIZE_WIDTH), CString(u"1024"));
        EXPECT_EQ(d.GetDlgItemText(IDC_SIZE_HEIGHT), CString(u"600"));
        // Each row gives the edit, the text typed and the text shown after leaving it. Widths are
        // held to 320 to 1920 and heights to 300 to 1080, and a value outside goes to the nearest
        // limit: 2500 becomes 1920 and 50 becomes 300. The last value for each edit is within its
        // limits and stays.
        struct Typed {
            int edit;
            const char* text;
            const char* shown;
        } typed[] = {
            {IDC_SIZE_WIDTH, "2500", "1920"}, {IDC_SIZE_WIDTH, "100", "320"},
            {IDC_SIZE_WIDTH, "1280", "1280"}, {IDC_SIZE_HEIGHT, "5000", "1080"},
            {IDC_SIZE_HEIGHT, "50", "300"},   {IDC_SIZE_HEIGHT, "720", "720"},
        };
        for (const Typed& t : typed) {
            d.SetDlgItemText(t.edit, CString(t.text));
            kvtest::Leave(d, t.edit, IDC_SIZE_DEVICE);
            EXPECT_EQ(d.GetDlgItemText(t.edit), CString(t.shown)) << t.text;
        }
        // The edit is not left this time, so only OK can correct the 90 to 320. The height is
        // still the 720 from the last typed row.
        d.SetDlgItemText(IDC_SIZE_WIDTH, CString(u"90"));
        Click(d, IDOK); // OK brings a size typed without leaving the edit into its limits too
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strDevice, CString(u"Custom"));
    EXPECT_EQ(dlg.m_nWidth, 320);
    EXPECT_EQ(dlg.m_nHeight, 720);
}

TEST_F(FolderAndSizeDialogsTest, CourseSizeReadsOlderDeviceNames) {
    // The first four rows are older names with the name now shown and the size. A width of -1
    // marks a name that has no preset.
    struct Case {
        const char* stored;
        const char* shown;
        int width, height;
    } cases[] = {
        {"iPad", "iPad/tablet - landscape", 1024, 744},
        {"iPad - portrait", "iPad/tablet - portrait", 768, 1008},
        {"iPhone - landscape", "iPhone/smartphone - landscape", 480, 300},
        {"iPhone - portrait", "iPhone/smartphone - portrait", 320, 460},
        {"Custom", "Custom", -1, -1},
        {"Something else", "", -1, -1},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a name without a preset leaves both numbers untouched.
        int w = -1, h = -1;
        // The sign of the expected width doubles as the expected return value: true for the four
        // names with a size, false for "Custom" and the unknown name.
        EXPECT_EQ(kv::DevicePresetSize(CString(c.stored), w, h), c.width > 0) << c.stored;
        EXPECT_EQ(w, c.width) << c.stored;
        EXPECT_EQ(h, c.height) << c.stored;
        // Names without a preset end here, so no dialog is opened for them.
        if (c.width < 0) {
            continue;
        }
        CDlgResizeScreen dlg;
        dlg.m_strDevice = c.stored;
        dlg.m_nWidth = c.width;
        dlg.m_nHeight = c.height;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            EXPECT_EQ(kvtest::Selected(static_cast<CComboBox*>(d.GetDlgItem(IDC_SIZE_DEVICE))),
                      CString(c.shown));
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // OK stores the name shown in the list, so an older name is replaced by the current one
        // even when nothing was changed.
        EXPECT_EQ(dlg.m_strDevice, CString(c.shown));
    }
}

TEST_F(FolderAndSizeDialogsTest, RebuildMainMenuOpensAsPresetAndCancelKeepsNothing) {
    // The two nested loops try all four mixes, so a dialog that swapped the two options or tied
    // them together would fail.
    for (int asList : {0, 1}) {
        for (int noPictures : {0, 1}) {
            CDlgRebuildMainMenu dlg;
            dlg.m_bAsList = asList;
            dlg.m_bNoPictures = noPictures;
            kv::ui::QueueDialogHandler([&](CDialog& d) {
                EXPECT_EQ(Checked(d, IDC_MENU_AS_LIST), asList == 1);
                EXPECT_EQ(Checked(d, IDC_MENU_NO_PICTURES), noPictures == 1);
                EXPECT_EQ(d.GetDlgItemText(IDOK), CString(u"Continue"));
                Click(d, IDOK);
            });
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(dlg.m_bAsList, asList);
            EXPECT_EQ(dlg.m_bNoPictures, noPictures);
        }
    }
    // A new dialog with nothing preset: the box is ticked inside it, and after Cancel the member
    // must still be 0.
    CDlgRebuildMainMenu dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Click(d, IDC_MENU_AS_LIST);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_bAsList, 0);
}
