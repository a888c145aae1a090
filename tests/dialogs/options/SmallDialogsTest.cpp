// The small option dialogs through their controls: what opening shows, what each click enables
// or corrects, and what OK returns.
#include "dialogs/options/SmallDialogs.h"
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/OptionTestSupport.h"

#include "dialogs/DialogArtwork.h"
#include "document/CourseSettings.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <filesystem>

using kvtest::Checked;
using kvtest::Click;
using kvtest::Enabled;

namespace {
// DoModal does not return until its dialog has ended, so each test queues a handler first. The
// handler works the controls of the open dialog and has to end it, by an accepted OK or by
// EndDialog. The dialog's members are checked once DoModal is back.
class SmallDialogsTest : public kvtest::ArtworkGuiTest {};

// Reads the list box from top to bottom, so comparing the result checks the order of the items as
// well as their texts.
std::vector<CString> Items(CListBox* box) {
    std::vector<CString> out;
    for (int i = 0; i < box->GetCount(); ++i) {
        CString text;
        box->GetText(i, text);
        out.push_back(text);
    }
    return out;
}

std::vector<CString> Strings(const CStringList& list) {
    std::vector<CString> out;
    for (POSITION p = list.GetHeadPosition(); p;) {
        // GetNext returns the string at p and then moves p on, to null after the last one, which
        // ends the loop. An empty list has a null head and gives an empty vector. The cast only
        // selects the overload, since nothing is written to the list.
        out.push_back(const_cast<CStringList&>(list).GetNext(p));
    }
    return out;
}
} // namespace

TEST_F(SmallDialogsTest, AddScreenReturnsTheLayoutOfTheChosenTemplate) {
    // The item is the row to choose, with -1 leaving the selection as it opened. Row and layout
    // number are the same for rows 1, 4 and 9 but part later: row 10 returns layout 15 and row 11
    // returns 16, so the row cannot serve as the layout.
    struct Case {
        int item;
        int layout;
        UINT preview;
    } cases[] = {{-1, 0, 172}, {1, 1, 181}, {9, 9, 182}, {10, 15, 173}, {11, 16, 243}, {4, 4, 178}};
    for (const Case& c : cases) {
        CDlgAddScreen dlg;
        // The handler captures the dialog and the case by reference. Both are still alive when it
        // runs, because DoModal is called in the same round of the loop.
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_ADD_SCREEN_LIST));
            ASSERT_EQ(list->GetCount(), 12);
            EXPECT_EQ(list->GetCurSel(), 0);
            EXPECT_EQ(dlg.m_nPreviewBitmap, 172u);
            EXPECT_EQ(Items(list).front(), CString(u"Graphic top left  - Ctrl+F1"));
            EXPECT_EQ(Items(list).back(), CString(u"Blank  - Ctrl+F12"));
            if (c.item >= 0) {
                // The helper also sends the selection notification. The preview number is checked
                // right after it, before OK, so the picture has to follow the choice at once.
                kvtest::ChooseListItem(d, IDC_ADD_SCREEN_LIST, c.item);
            }
            EXPECT_EQ(dlg.m_nPreviewBitmap, c.preview) << c.item;
            EXPECT_NE(static_cast<CStatic*>(d.GetDlgItem(IDC_ADD_SCREEN_PREVIEW))->GetBitmap(), nullptr)
                << c.item;
            // One row is enough for the picture, so the other rounds take none.
            if (c.item == 4) {
                EXPECT_FALSE(kvtest::Screenshot(&d, "add-screen").empty());
            }
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nLayout, c.layout) << c.item;
    }
}

TEST_F(SmallDialogsTest, AutoBackupNeverReturnsALimitBelowFive) {
    // Five is the lowest limit, and it is applied at both ends. A stored 2 is already shown as 5,
    // while a typed 3 stays in the edit until OK and comes back as 5. A typed 12 is returned
    // unchanged.
    struct Case {
        const char* name;
        UINT limit;
        const char* typed; // nullptr: left as shown
        bool clearLimitBox;
        bool clearEnableBox;
        const char* shown; // the limit edit at opening
        UINT returned;
    } cases[] = {
        {"2 shows 5", 2, nullptr, false, false, "5", 5},
        {"3 typed", 8, "3", false, false, "8", 5},
        {"12 typed", 8, "12", false, false, "8", 12},
        {"limit box cleared", 9, nullptr, true, false, "9", 5},
        {"backups off", 9, nullptr, false, true, "9", 5},
    };
    for (const Case& c : cases) {
        CDlgAutoBackupSetting dlg;
        dlg.m_nLimit = c.limit;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(IDC_BACKUP_LIMIT), CString(c.shown)) << c.name;
            EXPECT_TRUE(Enabled(d, IDC_BACKUP_LIMIT));
            if (c.typed) {
                d.SetDlgItemText(IDC_BACKUP_LIMIT, CString(c.typed));
            }
            // Clearing the box disables the edit and also puts the minimum into it, so the 9 shown
            // at opening is lost and 5 is returned.
            if (c.clearLimitBox) {
                Click(d, IDC_BACKUP_USE_LIMIT);
                EXPECT_FALSE(Enabled(d, IDC_BACKUP_LIMIT));
                EXPECT_EQ(d.GetDlgItemText(IDC_BACKUP_LIMIT), CString(u"5"));
            }
            // Switching backups off disables both limit controls and resets the number in the same
            // way.
            if (c.clearEnableBox) {
                Click(d, IDC_BACKUP_ENABLE);
                EXPECT_FALSE(Enabled(d, IDC_BACKUP_USE_LIMIT));
                EXPECT_FALSE(Enabled(d, IDC_BACKUP_LIMIT));
                EXPECT_EQ(d.GetDlgItemText(IDC_BACKUP_LIMIT), CString(u"5"));
            }
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dlg.m_nLimit, c.returned) << c.name;
        EXPECT_EQ(dlg.m_bEnable, c.clearEnableBox ? 0 : 1);
        // The two flags are independent. With backups off, m_bEnable returns 0 but m_bLimit is
        // still 1, because disabling the limit box does not clear it.
        EXPECT_EQ(dlg.m_bLimit, c.clearLimitBox ? 0 : 1);
    }
}

TEST_F(SmallDialogsTest, CaptureScreenshotProposesAnUntitledPictureAndWaitsForAPath) {
    CDlgCaptureScreenshot dlg;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        // The path is still empty here, and OK is enabled only while there is one.
        EXPECT_FALSE(Enabled(d, IDOK));
        // The handler for the file dialog must be queued before the click, since the click itself
        // opens that dialog.
        kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
            EXPECT_EQ(r.kind, kv::ui::CommonDialogRequest::FileSave);
            EXPECT_EQ(r.initialPath, CString(u"UntitledScreenCapture.jpg"));
            EXPECT_EQ(r.filter, CString(u"Jpeg image files (*.jpg;*.jpeg)|*.jpg;*.jpeg||"));
            // The handler returns false and sets no path, yet the proposed name ends up in the
            // edit and enables OK.
            return false;
        });
        Click(d, IDC_BROWSE);
        EXPECT_EQ(d.GetDlgItemText(IDC_CAPTURE_PATH), CString(u"UntitledScreenCapture.jpg"));
        EXPECT_TRUE(Enabled(d, IDOK));
        // OK follows the text at each change, so emptying the edit disables it again without the
        // focus having to move.
        d.SetDlgItemText(IDC_CAPTURE_PATH, CString());
        EXPECT_FALSE(Enabled(d, IDOK));
        kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
            r.path = u"/pictures/screen one.jpg";
            return true;
        });
        Click(d, IDC_BROWSE);
        EXPECT_TRUE(Enabled(d, IDOK));
        Click(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strPath, CString(u"/pictures/screen one.jpg"));
}

TEST_F(SmallDialogsTest, EditProgressBarListsTheThemeFoldersAndSelectsByBeginning) {
    kvtest::TempDir app;
    // The folders are created out of alphabetical order, so the sorted list expected below cannot
    // come from the order of creation.
    for (const char* theme : {"Themes/Ocean", "Themes/Autumn", "Themes/Default Blue"}) {
        std::filesystem::create_directories(app.path() / theme);
    }
    // A plain file beside the theme folders must not turn up as a theme.
    app.Write("Themes/readme.txt", "not a theme");
    kv::SetAppFolder(CString((app.path().string() + "/").c_str()));
    // A theme is found by its beginning, whatever the case of its letters: "ocean" selects "Ocean"
    // and "Defaul" selects "Default Blue". "Default" also selects "Default Blue", although an item
    // with exactly that name stands first in the list. "Forest" begins no item.
    struct Case {
        const char* theme;
        const char* selected;
    } cases[] = {
        {"ocean", "Ocean"}, {"Default", "Default Blue"}, {"Defaul", "Default Blue"}, {"Forest", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        CDlgEditProgressBar dlg;
        dlg.m_strTheme = c.theme;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            auto* list = static_cast<CComboBox*>(d.GetDlgItem(IDC_BAR_THEME));
            // The count is the fixed "Default" entry plus the three folders. It is asserted
            // because the loop below reads exactly four rows.
            ASSERT_EQ(list->GetCount(), 4);
            std::vector<CString> items;
            for (int i = 0; i < 4; ++i) {
                CString text;
                list->GetLBText(i, text);
                items.push_back(text);
            }
            EXPECT_EQ(items, (std::vector<CString>{u"Default", u"Autumn", u"Default Blue", u"Ocean"}));
            EXPECT_EQ(kvtest::Selected(list), CString(c.selected)) << c.theme;
            // One click turns the shadow off, so the box must have opened checked. The horizontal
            // setting is not touched and has to come back as 1.
            Click(d, IDC_BAR_SHADOW);
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strTheme, CString(c.selected)) << c.theme;
        EXPECT_EQ(dlg.m_bShadow, 0);
        EXPECT_EQ(dlg.m_bHorizontal, 1);
    }
    // The application folder is set outside the dialogs and would carry over into later tests of
    // the same process.
    kv::SetAppFolder(CString());
}

TEST_F(SmallDialogsTest, ImportNewDocumentEnablesOkForScreensThatTakeAnImportOrANewTopic) {
    // The two page types stand for the two answers: a question page can take an import, a folder
    // page cannot. The dialog is given only pointers to them, so they are declared outside the
    // loop and outlive each dialog.
    CMetaMPage question(1, u"Quiz", u"", u"", 0, u"1_1", kv::pt_question, 0);
    CMetaMPage folder(2, u"Topic", u"", u"", 0, u"1", kv::pt_folder, 1);
    struct Case {
        const char* name;
        CMetaMPage* screen;
        bool okAtOpening;
    } cases[] = {{"question", &question, true}, {"folder", &folder, false}, {"no screen", nullptr, false}};
    for (const Case& c : cases) {
        CDlgImportNewDocument dlg;
        // The pointer may be null, which means there is no current screen. OK then starts
        // disabled, as it does for a folder.
        dlg.m_pCurrentScreen = c.screen;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            EXPECT_EQ(Enabled(d, IDOK), c.okAtOpening) << c.name;
            EXPECT_FALSE(Enabled(d, IDC_IMPORT_TOPIC_TITLE));
            // A new topic gives the document a place of its own, so OK is enabled whatever the
            // current screen is.
            Click(d, IDC_IMPORT_CREATE_TOPIC);
            EXPECT_TRUE(Enabled(d, IDOK)) << c.name;
            EXPECT_TRUE(Enabled(d, IDC_IMPORT_TOPIC_TITLE));
            EXPECT_TRUE(Enabled(d, IDC_IMPORT_BANNER_LABEL));
            // The second click takes the topic back, and OK depends on the screen again.
            Click(d, IDC_IMPORT_CREATE_TOPIC);
            EXPECT_EQ(Enabled(d, IDOK), c.okAtOpening) << c.name;
            // The glossary takes the document whatever the screen; clearing it changes nothing.
            Click(d, IDC_IMPORT_CREATE_TOPIC);
            // The glossary choice disables the topic fields but leaves the topic box checked,
            // which matters for the clicks that follow.
            Click(d, IDC_IMPORT_GLOSSARY_ONLY);
            EXPECT_TRUE(Enabled(d, IDOK)) << c.name;
            EXPECT_FALSE(Enabled(d, IDC_IMPORT_TOPIC_TITLE));
            EXPECT_FALSE(Enabled(d, IDC_IMPORT_BANNER));
            Click(d, IDC_IMPORT_GLOSSARY_ONLY);
            EXPECT_FALSE(Enabled(d, IDC_IMPORT_TOPIC_TITLE)) << "until the topic box is clicked";
            // The topic box is still checked from before the glossary clicks, so this click clears
            // it: the title stays disabled and OK falls back to the screen's answer. The next
            // click checks it again and brings the title back, which is why m_bCreateTopic ends as
            // 1.
            Click(d, IDC_IMPORT_CREATE_TOPIC);
            EXPECT_FALSE(Enabled(d, IDC_IMPORT_TOPIC_TITLE));
            EXPECT_EQ(Enabled(d, IDOK), c.okAtOpening) << c.name;
            Click(d, IDC_IMPORT_CREATE_TOPIC);
            EXPECT_TRUE(Enabled(d, IDC_IMPORT_TOPIC_TITLE));
            d.SetDlgItemText(IDC_IMPORT_TOPIC_TITLE, CString(u"Safety at work"));
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dlg.m_bCreateTopic, 1);
        EXPECT_EQ(dlg.m_bGlossaryOnly, 0);
        EXPECT_EQ(dlg.m_strTopicTitle, CString(u"Safety at work"));
    }
    CDlgImportNewDocument locked;
    // Without permission to create topics the topic box itself is disabled.
    locked.m_bMayCreateTopic = 0;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDC_IMPORT_CREATE_TOPIC));
        kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
            EXPECT_EQ(r.kind, kv::ui::CommonDialogRequest::FileOpen);
            r.path = u"/docs/deck.pptx";
            return true;
        });
        Click(d, IDC_BROWSE);
        EXPECT_EQ(d.GetDlgItemText(IDC_IMPORT_DOCUMENTS), CString(u"/docs/deck.pptx"));
        // Only the browse button matters in this part, so the dialog is ended directly, whether or
        // not OK is enabled.
        d.EndDialog(IDCANCEL);
    });
    locked.DoModal();
}

TEST_F(SmallDialogsTest, PrintToWordWaitsForAPathAndKeepsOneRangeChoice) {
    CDlgPrintToWordDocument dlg;
    // The range is not used by any choice below, but the numbers must come back as they were
    // given.
    dlg.m_nFrom = 3;
    dlg.m_nTo = 7;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDOK));
        EXPECT_TRUE(Checked(d, IDC_WORD_ALL));
        EXPECT_TRUE(Checked(d, IDC_WORD_OPEN_AFTER));
        EXPECT_TRUE(Checked(d, IDC_WORD_COURSE_SCREENS));
        // Typing a path is enough to enable OK, and clearing it disables OK again, just as
        // browsing does further down.
        d.SetDlgItemText(IDC_WORD_PATH, CString(u"/out/course.doc"));
        EXPECT_TRUE(Enabled(d, IDOK));
        d.SetDlgItemText(IDC_WORD_PATH, CString());
        EXPECT_FALSE(Enabled(d, IDOK));
        kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
            EXPECT_EQ(r.filter, CString(u"Word document (*.doc,*.docx)|*.doc;*.docx||"));
            r.path = u"/out/print.docx";
            return true;
        });
        Click(d, IDC_BROWSE);
        EXPECT_TRUE(Enabled(d, IDOK));
        Click(d, IDC_WORD_SCREENS);
        // All three boxes are compared together, so the check covers both that the clicked one is
        // set and that the other two were cleared.
        EXPECT_EQ(std::vector<bool>(
                      {Checked(d, IDC_WORD_ALL), Checked(d, IDC_WORD_SCREENS), Checked(d, IDC_WORD_CURRENT)}),
                  std::vector<bool>({false, true, false}));
        Click(d, IDC_WORD_CURRENT);
        EXPECT_EQ(std::vector<bool>(
                      {Checked(d, IDC_WORD_ALL), Checked(d, IDC_WORD_SCREENS), Checked(d, IDC_WORD_CURRENT)}),
                  std::vector<bool>({false, false, true}));
        // Each click flips a box from its opening state: opening the document afterwards goes from
        // on to off, and the popup screens end up on.
        Click(d, IDC_WORD_OPEN_AFTER);
        Click(d, IDC_WORD_POPUP_SCREENS);
        Click(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strWordPath, CString(u"/out/print.docx"));
    // The last choice wins. The earlier click on the screens box leaves no trace in the returned
    // flags.
    EXPECT_EQ(dlg.m_bCurrent, 1);
    EXPECT_EQ(dlg.m_bAll, 0);
    EXPECT_EQ(dlg.m_bRange, 0);
    EXPECT_EQ(dlg.m_bOpenOnCompletion, 0);
    EXPECT_EQ(dlg.m_bPopupScreens, 1);
    EXPECT_EQ(dlg.m_nFrom, 3);
    EXPECT_EQ(dlg.m_nTo, 7);
}

TEST_F(SmallDialogsTest, MailSettingsNeedTheRequiredFieldsAndKeepThePasswordAsTyped) {
    // User and password are required only with authentication, so the fourth case passes with both
    // left out. A server of three blanks counts as missing, which shows that blanks are trimmed
    // before the check.
    struct Case {
        const char* name;
        bool authentication;
        const char* user;
        const char* password;
        const char* server;
        bool accepted;
    } cases[] = {
        {"all there", true, " admin ", "s3cret ", "  mail.example.org ", true},
        {"no password", true, "admin", "", "mail.example.org", false},
        {"no user", true, "", "pw", "mail.example.org", false},
        {"no authentication", false, "", "", "mail.example.org", true},
        {"server of blanks", false, "", "", "   ", false},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts the count of message boxes from zero. It must exist
        // before DoModal, because the message appears while the dialog is running.
        kv::MessageBoxRecorder boxes;
        CDlgPayPalEmail dlg;
        dlg.m_bAuthentication = c.authentication ? 1 : 0;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItem(IDC_MAIL_PASSWORD)->GetStyle() & ES_PASSWORD,
                      static_cast<DWORD>(ES_PASSWORD));
            EXPECT_EQ(Enabled(d, IDC_MAIL_PASSWORD), c.authentication);
            // These two fields open with ready-made texts, which are checked before the handler
            // writes over the first of them.
            EXPECT_EQ(d.GetDlgItemText(IDC_MAIL_DEFAULT_EMAIL), kv::BuiltInPurchaseEmail());
            EXPECT_EQ(d.GetDlgItemText(IDC_MAIL_SUBJECT), CString(u"Enrolled in course"));
            d.SetDlgItemText(IDC_MAIL_SERVER, CString(c.server));
            d.SetDlgItemText(IDC_MAIL_USER, CString(c.user));
            d.SetDlgItemText(IDC_MAIL_PASSWORD, CString(c.password));
            d.SetDlgItemText(IDC_MAIL_ADDRESS, CString(u"courses@example.org"));
            d.SetDlgItemText(IDC_MAIL_URL, CString(u" https://example.org/enrol "));
            d.SetDlgItemText(IDC_MAIL_DEFAULT_EMAIL, CString(u"Dear {name}\r\n\r\nWelcome.\r\n"));
            Click(d, IDOK);
            // A refused OK leaves the dialog running with its fields untouched. The handler then
            // has to cancel it, or DoModal would not return.
            if (!c.accepted) {
                EXPECT_TRUE(d.ContinueModal()) << c.name;
                EXPECT_EQ(d.GetDlgItemText(IDC_MAIL_SERVER), CString(c.server)) << "what was typed stays";
                d.EndDialog(IDCANCEL);
            }
        });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.name;
        EXPECT_EQ(boxes.Texts().size(), c.accepted ? 0u : 1u) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(boxes.Texts()[0], CString(u"All required fields must be completed."));
            EXPECT_EQ(boxes.Requests()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
            EXPECT_TRUE(dlg.m_strPassword.IsEmpty()) << "nothing returned";
            // The remaining checks are about returned values, which a refused dialog does not
            // have.
            continue;
        }
        CString server(c.server), user(c.user);
        // Trim changes the copy and returns it, so "  mail.example.org " is expected as
        // "mail.example.org". Server, user and URL lose their outer blanks, but the password
        // "s3cret " keeps its last one, since a blank may belong to it. The mail text also keeps
        // its closing line break.
        EXPECT_EQ(dlg.m_strServer, server.Trim());
        EXPECT_EQ(dlg.m_strUser, user.Trim());
        EXPECT_EQ(dlg.m_strPassword, CString(c.password));
        EXPECT_EQ(dlg.m_strURL, CString(u"https://example.org/enrol"));
        EXPECT_EQ(dlg.m_strDefaultEmail, CString(u"Dear {name}\r\n\r\nWelcome.\r\n"));
    }
}

TEST_F(SmallDialogsTest, ScormExitOffersTheVersionsValuesWithTheirQuotes) {
    // The double quotes are part of each value, so the last item is a text of two quote characters
    // and not an empty one. Version 2 offers "normal" in addition to the four values of version 1.
    // In the third case the unfinished value with "Time is matched by its beginning, ignoring
    // case, and selects "time-out".
    struct Case {
        int version;
        const char* exitIn;
        std::vector<CString> items;
        const char* selected;
        int choose;
        const char* exitOut;
    } cases[] = {
        {1,
         "\"suspend\"",
         {u"\"logout\"", u"\"suspend\"", u"\"time-out\"", u"\"\""},
         "\"suspend\"",
         3,
         "\"\""},
        {2,
         "\"normal\"",
         {u"\"logout\"", u"\"normal\"", u"\"suspend\"", u"\"time-out\"", u"\"\""},
         "\"normal\"",
         -1,
         "\"normal\""},
        {1,
         "\"Time",
         {u"\"logout\"", u"\"suspend\"", u"\"time-out\"", u"\"\""},
         "\"time-out\"",
         0,
         "\"logout\""},
    };
    for (const Case& c : cases) {
        CDlgSCORMExitCode dlg;
        dlg.m_nVersion = c.version;
        dlg.m_strExit = c.exitIn;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            auto* list = static_cast<CComboBox*>(d.GetDlgItem(IDC_SCORM_EXIT));
            std::vector<CString> items;
            for (int i = 0; i < list->GetCount(); ++i) {
                CString text;
                list->GetLBText(i, text);
                items.push_back(text);
            }
            EXPECT_EQ(items, c.items);
            EXPECT_EQ(kvtest::Selected(list), CString(c.selected));
            // With -1 nothing is chosen, and OK has to return the value that was selected at
            // opening.
            if (c.choose >= 0) {
                kvtest::Choose(d, IDC_SCORM_EXIT, c.choose);
            }
            Click(d, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strExit, CString(c.exitOut));
    }
}

TEST_F(SmallDialogsTest, CategoriesMoveBetweenTheListsAndUpAndDownWithinTheEnds) {
    CDlgSetCategoriesPriority dlg;
    // The available names are added unsorted and shown sorted. The selected ones keep the order
    // they were added in, because there the order is the priority.
    for (const char16_t* s : {u"Nature", u"Architecture", u"Sports & Leisure"}) {
        dlg.m_available.AddTail(CString(s));
    }
    for (const char16_t* s : {u"People", u"Education", u"Sport"}) {
        dlg.m_selected.AddTail(CString(s));
    }
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto* available = static_cast<CListBox*>(d.GetDlgItem(IDC_CAT_AVAILABLE));
        auto* selected = static_cast<CListBox*>(d.GetDlgItem(IDC_CAT_SELECTED));
        EXPECT_EQ(Items(available), (std::vector<CString>{u"Architecture", u"Nature", u"Sports & Leisure"}));
        EXPECT_EQ(d.GetDlgItemText(IDC_CAT_UP), CString(u"Move up"));
        const std::vector<CString> start = Items(selected);
        // The steps share one list, so each starts from the result of the one before. The first
        // two push against an end and change nothing. Then Sport moves up from row 2 to row 1, and
        // People moves down from row 0 to row 1. The selection follows the moved item, so repeated
        // clicks keep moving the same one.
        struct Step {
            const char* what;
            int select; // in the selected list; -1: none
            int button;
            std::vector<CString> after;
            int selectionAfter;
        } steps[] = {
            {"up at the top", 0, IDC_CAT_UP, start, 0},
            {"down at the bottom", 2, IDC_CAT_DOWN, start, 2},
            {"up", 2, IDC_CAT_UP, {u"People", u"Sport", u"Education"}, 1},
            {"down", 0, IDC_CAT_DOWN, {u"Sport", u"People", u"Education"}, 1},
        };
        for (const Step& s : steps) {
            selected->SetCurSel(s.select);
            Click(d, s.button);
            EXPECT_EQ(Items(selected), s.after) << s.what;
            EXPECT_EQ(selected->GetCurSel(), s.selectionAfter) << s.what;
        }
        available->SetCurSel(-1);
        Click(d, IDC_CAT_ADD);
        EXPECT_EQ(available->GetCount(), 3) << "Add with nothing chosen";
        // Row 2 of the available list is "Sports & Leisure", which is added at the end of the
        // selected list. Row 1 there is People after the steps above, and Remove sends it back to
        // the available names.
        available->SetCurSel(2);
        Click(d, IDC_CAT_ADD);
        selected->SetCurSel(1);
        Click(d, IDC_CAT_REMOVE);
        Click(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // OK writes both lists back, in the order shown in the boxes.
    EXPECT_EQ(Strings(dlg.m_available), (std::vector<CString>{u"Architecture", u"Nature", u"People"}));
    EXPECT_EQ(Strings(dlg.m_selected), (std::vector<CString>{u"Sport", u"Education", u"Sports & Leisure"}));
}
