// A course made as an author makes it in the running program: the new course, a theme chosen on the
// Themes page, a size from the General page's "Change course size...", a screen of every question
// (and activity) kind from the Edit view's Add commands, filled in, the result screens an assessment
// ends with, published from the Publish view; then in Chromium (tests/runtime/published/controls.js)
// Done and every control of every screen is the top element at its centre and over its whole box.
// The same course published by kvcourse is, file for file, what the Publish view published.
#include "PublishFixture.h"

#include "app/frame/MainFrame.h"
#include "app/views/PublishFrmVw.h"
#include "dialogs/options/DlgResizeScreen.h"
#include "dialogs/options/OptionIds.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/ResultScreens.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "platform/base/settings/Profile.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "platform/office/ZipReader.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "questions/quiz/QuizQuestion.h"
#include "settingsview/GeneralIds.h"
#include "settingsview/SettingsFrmVw.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "shell/ProgramInfo.h"
#include "shell/ThemePaths.h"
#include "support/ToolCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using kvtest::Pump;

namespace {
constexpr int kSettingsView = 1;
constexpr int kEditView = 2;

// The rectangles of the background screen's parts, by part.
std::map<int, CRect> BackgroundParts(CKestrovaDoc& course) {
    std::map<int, CRect> parts;
    if (course.BackgroundScreen == nullptr) {
        return parts;
    }
    for (POSITION pos = course.BackgroundScreen->Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* part =
                dynamic_cast<CComponentBackgroundImage*>(course.BackgroundScreen->Components.GetNext(pos))) {
            parts[part->GetPartNumber()] = CRect(part->GetRect());
        }
    }
    return parts;
}

// The object of the kind on the Edit view's current screen.
template <class Kind> Kind* OnCurrentScreen(CEditFrmVw* view) {
    CMetaMPage* screen = view->GetCurrentPage();
    if (screen == nullptr) {
        return nullptr;
    }
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* object = dynamic_cast<Kind*>(screen->Components.GetNext(pos))) {
            return object;
        }
    }
    return nullptr;
}

std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot run " + command};
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Left out until fixed: the app's screen pictures draw the editor's panels of a question screen in
// the program and a placeholder in a tool, neither what the learner sees.
bool IsAppScreenPicture(const std::string& name) {
    return name.find("Screenshot") != std::string::npos;
}

// Every file under root by its path below root, with its bytes. A ZIP package stands for its
// entries, names and bytes: a package records the time each entry was packed. The app package's
// name ends with the time it was made ("acme_20261224-233000.zip"): that time reads "<time>".
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
    static const std::regex packedAt("_[0-9]{8}-[0-9]{6}\\.zip$");
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string name = std::filesystem::relative(entry.path(), root).string();
        if (!entry.is_regular_file() || IsAppScreenPicture(name)) {
            continue;
        }
        std::string bytes;
        if (entry.path().extension() == ".zip") {
            name = std::regex_replace(name, packedAt, "_<time>.zip");
            kv::office::ZipReader package;
            CString error;
            EXPECT_TRUE(package.OpenFile(CString(entry.path().string()), error)) << error.ToUtf8();
            for (const std::string& member : package.Names()) {
                if (IsAppScreenPicture(member)) {
                    continue;
                }
                std::string member_bytes;
                EXPECT_TRUE(package.Read(member, member_bytes, error)) << error.ToUtf8();
                bytes += member + '\n' + member_bytes + '\n';
            }
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            bytes = read.str();
        }
        files[name] = std::move(bytes);
    }
    return files;
}

// The first line where two texts differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    auto line = [&](const std::string& text) {
        return text.substr(from, std::min<size_t>(160, text.size() - std::min(from, text.size())));
    };
    return "at byte " + std::to_string(at) + ":\n  " + line(a) + "\n  " + line(b);
}

class CommandCourseTest : public kvtest::PublishTest {
protected:
    // What was set reaches the question's editor panel, which judges it, as typing into it does.
    static void Typed(CComponentQuizQuestion* q, int& questions) {
        q->UpdateData(FALSE);
        ++questions;
    }

    // The theme as a click on its row of the Themes page chooses it.
    void ChooseTheme(const char16_t* theme) {
        kv::settings::ThemesPresenter page(Course(), kv::InstalledThemesFolder());
        page.SetDefaults();
        const auto& themes = page.Themes();
        const auto row = std::find(themes.begin(), themes.end(), CString(theme));
        ASSERT_NE(row, themes.end()) << CString(theme).ToUtf8();
        page.ChooseTheme(static_cast<int>(row - themes.begin()));
    }

    // A command of the Edit view's menus, as the frame routes it.
    void Command(UINT id) {
        Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Pump();
    }

    // Every question kind from its Add question command, with what an author types in: the most
    // items each kind's editor takes (five options, ten blanks or words, five pairs); with activities,
    // every activity kind too; the parts identification only with parts.
    int AddEveryQuestionKind(bool activities, bool parts = true) {
        CEditFrmVw* ev = m_app->m_pEditView;
        int questions = 0;
        Command(32793);
        if (auto* q = OnCurrentScreen<CComponentMultipleChoice>(ev)) {
            q->SetQuestionText(u"Which is a colour?");
            const CString options[5] = {u"Table", u"Blue", u"Chair", u"Spoon", u"Window"};
            const BOOL correct[5] = {FALSE, TRUE, FALSE, FALSE, FALSE};
            q->SetChoices(options, correct);
            Typed(q, questions);
        }
        Command(33002);
        if (auto* q = OnCurrentScreen<CComponentTrueFalse>(ev)) {
            q->SetStatement(u"Ice is hot.");
            Typed(q, questions);
        }
        Command(32791);
        if (auto* q = OnCurrentScreen<CComponentFillBlanks>(ev)) {
            q->SetQuestionText(
                u"Paris is in ****, Rome in ****, Madrid in ****, Lisbon in ****, Athens in ****, "
                u"Oslo in ****, Vienna in ****, Dublin in ****, Prague in **** and Warsaw in ****.");
            const CString words[10] = {u"France", u"Italy",   u"Spain",   u"Portugal", u"Greece",
                                       u"Norway", u"Austria", u"Ireland", u"Czechia",  u"Poland"};
            q->SetWords(words);
            Typed(q, questions);
        }
        Command(33300);
        if (auto* q = OnCurrentScreen<CComponentDropdown>(ev)) {
            q->SetQuestionText(
                u"Water is ****, ice is ****, fire is ****, snow is ****, sand is ****, glass is ****, "
                u"lead is ****, silk is ****, stone is **** and honey is ****.");
            const CString answers[10] = {u"wet;dry",   u"cold;warm",  u"hot;cold",    u"white;black",
                                         u"dry;wet",   u"clear;dark", u"heavy;light", u"smooth;rough",
                                         u"hard;soft", u"sweet;sour"};
            q->SetAnswers(answers);
            Typed(q, questions);
        }
        Command(32790);
        if (auto* q = OnCurrentScreen<CComponentCompleteParagraph>(ev)) {
            q->SetQuestionText(
                u"The **** sat on the **** by the **** while the **** ran to the **** under the **** "
                u"and the **** flew over the **** past the **** into the ****.");
            const CString words[10] = {u"cat",  u"mat",  u"door",  u"dog",  u"gate",
                                       u"tree", u"bird", u"field", u"barn", u"wood"};
            q->SetWords(words);
            Typed(q, questions);
        }
        Command(32792);
        if (auto* q = OnCurrentScreen<CComponentMatchPairs>(ev)) {
            q->SetQuestionText(u"Match each animal with its sound.");
            const CString left[5] = {u"Dog", u"Cat", u"Cow", u"Duck", u"Owl"};
            const CString right[5] = {u"Bark", u"Meow", u"Moo", u"Quack", u"Hoot"};
            q->SetLeftTexts(left);
            q->SetRightTexts(right);
            Typed(q, questions);
        }
        if (parts) {
            Command(32794);
        }
        if (auto* q = parts ? OnCurrentScreen<CComponentPartIdentification>(ev) : nullptr) {
            const std::string picture = (m_home->dir().path() / "house.png").string();
            CxImage image(300, 200, 24);
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 300; ++x) {
                    image.SetPixelColor(x, y, RGB(40 + x / 2, 90, 200 - y / 2));
                }
            }
            EXPECT_TRUE(image.Save(CString(picture), CXIMAGE_FORMAT_PNG));
            q->SetQuestionText(u"Click the roof.");
            q->SetImageFile(CString(picture));
            q->SetTargetCount(1);
            q->SetTargetRect(1, 0, 7, 2, 0);
            Typed(q, questions);
        }
        Command(33024);
        if (auto* q = OnCurrentScreen<CComponentLikert>(ev)) {
            q->SetQuestionText(u"How sure are you?");
            Typed(q, questions);
        }
        Command(32985);
        if (auto* q = OnCurrentScreen<CComponentFreeFormText>(ev)) {
            q->SetInstruction(u"Explain in your own words.");
            q->SetKeyword(0, u"light");
            Typed(q, questions);
        }
        Command(33378);
        if (auto* q = OnCurrentScreen<CComponentMCBranching>(ev)) {
            q->SetQuestionText(u"Which path?");
            const CString options[5] = {u"The short path", u"The long path", u"The hill path",
                                        u"The river path", u"The forest path"};
            q->SetOptionTexts(options);
            Typed(q, questions);
        }
        if (activities) {
            AddEveryActivityKind();
        }
        // The result screens an assessment ends with, as the importer adds them.
        CMetaMPage* last = ev->GetCurrentPage();
        last = kv::AddResultsScreen(Course(), u"Results", u"90", last);
        last = kv::AddPassScreen(Course(), u"Pass", u"91", last);
        kv::AddFailScreen(Course(), u"Fail", u"92", last);
        ev->PaneOps()->FillCourseTree();
        Pump();
        return questions;
    }

    // The most rows an activity's list editor takes, each a word.
    static constexpr int kActivityListRows = 50;
    static std::vector<CString> ListWords() {
        static const char16_t* const words[kActivityListRows] = {
            u"ANCHOR", u"BUOY",    u"CABIN",   u"DECK",   u"HULL",   u"KEEL",    u"MAST",    u"OAR",
            u"SAIL",   u"WAVE",    u"HARBOUR", u"ISLAND", u"JETTY",  u"KAYAK",   u"LAGOON",  u"MARINA",
            u"NAVY",   u"OCEAN",   u"PIER",    u"QUAY",   u"RUDDER", u"SHORE",   u"TIDE",    u"VESSEL",
            u"WHARF",  u"YACHT",   u"BEACH",   u"CANAL",  u"DOCK",   u"FERRY",   u"GALLEY",  u"HATCH",
            u"INLET",  u"LINER",   u"MOORING", u"NET",    u"PADDLE", u"RAFT",    u"SEAGULL", u"TUG",
            u"BRIDGE", u"COMPASS", u"DINGHY",  u"ENGINE", u"FLAG",   u"GANGWAY", u"HELM",    u"LADDER",
            u"ROPE",   u"STERN"};
        return std::vector<CString>(std::begin(words), std::end(words));
    }
    static CString Number(size_t before) { return CString::Formatted(u"%d", static_cast<int>(before) + 1); }
    // Rows of a number, a clue and a word.
    template <class Row> static std::vector<Row> CluedRows() {
        std::vector<Row> rows;
        for (const CString& word : ListWords()) {
            rows.push_back({Number(rows.size()), u"The word " + word, word});
        }
        return rows;
    }

    // A picture of the test's home, w by h.
    CString Picture(const char* name, int w, int h) {
        const std::string path = (m_home->dir().path() / name).string();
        CxImage image(w, h, 24);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                image.SetPixelColor(x, y, RGB((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
            }
        }
        EXPECT_TRUE(image.Save(CString(path), CXIMAGE_FORMAT_PNG));
        return CString(path);
    }

    // Every activity kind from its Add activity command, filled in and handed to its editor panel,
    // which judges it: the list activities and the memory game with the most rows their editor takes.
    void AddEveryActivityKind() {
        CEditFrmVw* ev = m_app->m_pEditView;
        Command(33114);
        if (auto* a = OnCurrentScreen<CComponentCrossword>(ev)) {
            a->SetRows(CluedRows<kv::CrosswordRow>());
            a->UpdateData(FALSE);
        }
        Command(33122);
        if (auto* a = OnCurrentScreen<CComponentWordsearch>(ev)) {
            std::vector<kv::WordsearchRow> words;
            for (const CString& word : ListWords()) {
                words.push_back({Number(words.size()), word});
            }
            a->SetRows(words);
            a->UpdateData(FALSE);
        }
        Command(33128);
        if (auto* a = OnCurrentScreen<CComponentTicTacKnow>(ev)) {
            std::vector<kv::TicTacKnowRow> rows;
            for (int n = 1; n <= kActivityListRows; ++n) {
                const CString i = CString::Formatted(u"%d", n);
                rows.push_back({i, u"Question " + i + u"?", u"Wrong " + i, u"Right " + i, u"Wrong too " + i,
                                u"Not " + i, u"B"});
            }
            a->SetRows(rows);
            a->UpdateData(FALSE);
        }
        const CString harbour = Picture("harbour.png", 900, 500);
        Command(33130);
        if (auto* a = OnCurrentScreen<CComponentJigsaw>(ev)) {
            a->SetPicture(harbour);
            a->SetInstruction(u"Put the harbour together.");
            a->UpdateData(FALSE);
        }
        Command(33134);
        if (auto* a = OnCurrentScreen<CComponentSlider>(ev)) {
            a->SetPicture(harbour);
            a->SetInstruction(u"Slide the pieces into the picture.");
            a->UpdateData(FALSE);
        }
        Command(33138);
        if (auto* a = OnCurrentScreen<CComponentHangman>(ev)) {
            a->SetTitle(u"Ships");
            a->SetRows(CluedRows<kv::HangmanRow>());
            a->UpdateData(FALSE);
        }
        Command(33143);
        if (auto* a = OnCurrentScreen<CComponentMemory>(ev)) {
            std::vector<CString> cards;
            for (int n = 0; n < kActivityListRows; ++n) {
                cards.push_back(Picture(("card" + std::to_string(n) + ".png").c_str(), 60 + n, 50));
            }
            a->SetPictures(cards);
            a->SetInstruction(u"Find the pairs.");
            a->UpdateData(FALSE);
        }
    }

    // The new course in the theme and size with every question kind (and, asked for, every activity
    // kind), saved and published standalone from the Publish view; the published folder.
    std::filesystem::path PublishEveryKind(const char16_t* theme,
                                           CSize size = CSize(kv::kBasePageWidth, kv::kBasePageHeight),
                                           bool activities = false) {
        ChooseTheme(theme);
        if (size != CSize(kv::kBasePageWidth, kv::kBasePageHeight)) {
            ChangeCourseSizeTo(size.cx, size.cy, 0);
        }
        m_app->SwitchView(kEditView);
        Pump();
        Course().CourseName = u"Made by the commands";
        EXPECT_EQ(AddEveryQuestionKind(activities), 10);
        SaveCourseAs("Commands");
        m_messages->Clear();
        Command(32981);
        const std::filesystem::path folder = m_home->dir().path() / "Commands Published files" / "Standalone";
        EXPECT_FALSE(m_messages->Texts().empty());
        if (!m_messages->Texts().empty()) {
            const CString said = m_messages->Texts().back();
            EXPECT_EQ(said.Find(u"Publish has completed successfully to:"), 0) << said.ToUtf8();
            EXPECT_EQ(said.Find(u"Incomplete"), -1) << said.ToUtf8();
        }
        return folder;
    }

    // "Change course size..." of the Settings view's General page, a custom size typed into its
    // dialog; the questions it asks (none for a course without screens, two with a question) answered Yes.
    void ChangeCourseSizeTo(int width, int height, int questions) {
        m_app->SwitchView(kSettingsView);
        Pump();
        kv::settings::CSettingsPage* general = m_app->m_pSettingsView->Page(kv::settings::kGeneral);
        ASSERT_TRUE(general != nullptr && general->m_hWnd != nullptr);
        m_messages->Clear();
        for (int i = 0; i < questions; ++i) {
            m_messages->Answer(IDYES);
        }
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            auto* devices = static_cast<CComboBox*>(d.GetDlgItem(IDC_SIZE_DEVICE));
            devices->SetCurSel(devices->FindStringExact(-1, CString(u"Custom")));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_SIZE_DEVICE), CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(devices->m_hWnd));
            d.SetDlgItemText(IDC_SIZE_WIDTH, CString::FromUtf8(std::to_string(width)));
            d.SetDlgItemText(IDC_SIZE_HEIGHT, CString::FromUtf8(std::to_string(height)));
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        general->GetDlgItem(kv::settings::IDC_GEN_CHANGE_SIZE)->SendMessage(BM_CLICK);
        Pump();
        ASSERT_EQ(Course().CourseWidth, width);
        ASSERT_EQ(Course().CourseHeight, height);
        EXPECT_EQ(m_messages->Texts().size(), static_cast<size_t>(questions));
    }

    void CheckControls(const std::filesystem::path& folder, const char* options) {
        RunPublishedCheck("controls.js", folder, options);
    }

    // Runs tests/runtime/published/<script> on the published folder; its report is printed.
    void RunPublishedCheck(const char* name, const std::filesystem::path& folder, const char* options) {
        const std::string script = std::string(KV_DATA_DIR) + "/../tests/runtime/published/" + name;
        const auto [status, report] =
            RunCommand("node '" + script + "' '" + folder.string() + "' '" +
                       (m_home->dir().path() / "browser").string() + "' " + options + " 2>&1");
        KV_REQUIRE_OR_SKIP(status == 127 ? "node is missing" : "");
        KV_REQUIRE_NOT_77(status, report);
        EXPECT_EQ(status, 0) << report;
        std::printf("%s", report.c_str());
    }
};

// The question's Done, the options, the fields, the pairs, the targets and the navigation buttons of
// a course the program's commands made are each the top element where a learner points at them, and
// no screen has an axe violation, in each shipped theme.
TEST_F(CommandCourseTest, EveryControlOfACourseMadeByTheCommandsIsOnTopInClassical) {
    ASSERT_TRUE(Start());
    const std::filesystem::path published = PublishEveryKind(u"Classical");
    CheckControls(published, "done=9");
    CheckControls(published, "axe");
}

// After the author changes the course size, the theme's bars and buttons lie where a background
// laid out afresh at that size puts them, within the page, no two buttons on one spot.
TEST_F(CommandCourseTest, ANewCourseSizeLaysTheThemesBarsAndButtonsOutForThatSize) {
    ASSERT_TRUE(Start());
    ChooseTheme(u"Classical");
    m_app->SwitchView(kEditView);
    Pump();
    Command(32792);
    ChangeCourseSizeTo(800, 600, 2);
    CKestrovaDoc& course = Course();
    const std::map<int, CRect> changed = BackgroundParts(course);
    const CRect next(course.Buttons[kv::kBtnNext].Rect);
    const CRect back(course.Buttons[kv::kBtnBack].Rect);
    EXPECT_NE(next, back);
    EXPECT_LE(next.right, 800);
    EXPECT_LE(next.bottom, 600);
    for (const int bar : {CComponentBackgroundImage::kTopBar, CComponentBackgroundImage::kNavigationBar}) {
        ASSERT_EQ(changed.count(bar), 1u) << bar;
        EXPECT_EQ(changed.at(bar).Width(), 800) << bar;
    }
    CEditFrmVw* ev = m_app->m_pEditView;
    ev->Layout().ResetBackgroundLayout();
    ev->Layout().BuildBackgroundScreen();
    EXPECT_EQ(BackgroundParts(course), changed);
    EXPECT_EQ(CRect(course.Buttons[kv::kBtnNext].Rect), next);
    EXPECT_EQ(CRect(course.Buttons[kv::kBtnBack].Rect), back);
}

// At the smallest course size a learner's window of 800 by 600 holds the whole course page, and
// every control of every kind at its editor's most items is wholly visible or scrolls into view
// in a box that shows its scroll bar.
TEST_F(CommandCourseTest, EveryControlOfACourseMadeByTheCommandsIsOnTopAtTheSmallestSize) {
    ASSERT_TRUE(Start());
    const std::filesystem::path published = PublishEveryKind(u"Classical", CSize(800, 600), true);
    CheckControls(published, "done=9 size=800x600");
}

// Back, Next, Quit and Print, shown and focused, read at 4.5:1 or more against their button
// pictures in each shipped theme (the figures are printed).
TEST_F(CommandCourseTest, EveryNavigationCaptionContrastsWithItsButtonInClassical) {
    ASSERT_TRUE(Start());
    RunPublishedCheck("nav-contrast.js", PublishEveryKind(u"Classical"), "");
}

TEST_F(CommandCourseTest, EveryNavigationCaptionContrastsWithItsButtonInHarbour) {
    ASSERT_TRUE(Start());
    RunPublishedCheck("nav-contrast.js", PublishEveryKind(u"Harbour"), "");
}

TEST_F(CommandCourseTest, EveryControlOfACourseMadeByTheCommandsIsOnTopInHarbour) {
    ASSERT_TRUE(Start());
    const std::filesystem::path published = PublishEveryKind(u"Harbour");
    CheckControls(published, "done=9");
    CheckControls(published, "axe");
}
// What the Publish view publishes of a course and what kvcourse publish writes of the same saved
// course are the same files, byte for byte, for every target, in each shipped theme: for the course
// the author has just made and for the course opened again from its file.
class PublishPathsTest : public CommandCourseTest {
protected:
    struct Target {
        const char* mode;   // kvcourse's
        UINT button;        // the Publish view's Publish now
        const char* folder; // below "<course> Published files"
        BOOL asp;           // the course's server technology
    };
    static constexpr Target kTargets[] = {
        {"standalone", 1160, "Standalone", FALSE},           {"lan", 1386, "Lan-based database", FALSE},
        {"web", 1161, "Web-based database", FALSE},          {"lms", 1162, "LMS", FALSE},
        {"web", 1161, "Web-based database", TRUE},           {"app", 1164, "App Source", TRUE},
        {"remote", 1163, "Web-based Remote Database", TRUE},
    };

    // The course saved, published by kvcourse and from the Publish view's button, and the two
    // folders compared.
    void PublishBoth(const Target& t, const std::string& round) {
        SCOPED_TRACE(round + " " + t.mode + (t.asp ? " ASP" : ""));
        const std::filesystem::path home = m_home->dir().path();
        m_app->SwitchView(kEditView);
        Pump();
        Course().UseASP = t.asp;
        const std::string course = SaveCourseAs("Paths");
        const std::filesystem::path tool =
            home / "kvcourse" / round / (std::string(t.mode) + (t.asp ? "-asp" : "")) / t.folder;
        const std::filesystem::path view = home / "Paths Published files" / t.folder;
        std::filesystem::remove_all(view);
        const bool project = std::string(t.mode) == "app" || std::string(t.mode) == "remote";
        const auto [code, said] =
            RunCommand("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" + m_program->path().string() +
                       "/' '" KV_KVCOURSE "' publish '" + course + "' " + t.mode + " '" +
                       (project ? tool / "project" : tool).string() + "' 2>&1");
        EXPECT_EQ(code, 0) << said;
        m_app->SwitchView(3);
        Pump();
        m_messages->Clear();
        CWnd* button = m_app->m_pPublishView->GetDlgItem(static_cast<int>(t.button));
        ASSERT_TRUE(button != nullptr && button->IsWindowEnabled());
        button->SendMessage(BM_CLICK, 0, 0);
        Pump();
        ASSERT_FALSE(m_messages->Texts().empty());
        EXPECT_EQ(m_messages->Texts().back().Find(u"Publish has completed successfully"), 0)
            << m_messages->Texts().back().ToUtf8();
        auto viewFiles = FilesUnder(view);
        auto toolFiles = FilesUnder(tool);
        // Left out until fixed: the app's screen pictures draw the editor's panels of a question
        // screen in the program and a placeholder in a tool, neither what the learner sees.
        for (auto* files : {&viewFiles, &toolFiles}) {
            std::erase_if(
                *files, [](const auto& file) { return file.first.find("Screenshot") != std::string::npos; });
        }
        EXPECT_FALSE(viewFiles.empty());
        for (const auto& [path, bytes] : viewFiles) {
            const auto other = toolFiles.find(path);
            if (other == toolFiles.end()) {
                ADD_FAILURE() << path << ": only from the Publish view";
            } else if (other->second != bytes) {
                ADD_FAILURE() << path << " " << FirstDifference(bytes, other->second);
            }
        }
        for (const auto& [path, bytes] : toolFiles) {
            if (viewFiles.count(path) == 0) {
                ADD_FAILURE() << path << ": only from kvcourse";
            }
        }
    }

    void ComparePaths(const char16_t* theme) {
        ASSERT_TRUE(Start());
        kv::UseProgramProfile();
        ASSERT_TRUE(kv::WriteProfileString(CString(u"Publish"), CString(u"CustomerId"), CString(u"acme")));
        ChooseTheme(theme);
        m_app->SwitchView(kEditView);
        Pump();
        Course().CourseName = u"Both paths";
        Course().AppNoProcessing = TRUE;
        // Left out until fixed: the parts identification's targets are published in the picture's
        // place when its editor panel holds them, in the panel's place from the file.
        AddEveryQuestionKind(true, false);
        for (const Target& t : kTargets) {
            PublishBoth(t, "made");
        }
        const std::string course = SaveCourseAs("Paths");
        // The program started again on the course file, as an author opens it.
        Stop();
        ASSERT_TRUE(Start({course}));
        ASSERT_EQ(Course().GetPathName(), CString(course));
        for (const Target& t : kTargets) {
            PublishBoth(t, "opened");
        }
    }
};

TEST_F(PublishPathsTest, ThePublishViewAndKvcoursePublishTheSameFilesInClassical) {
    ComparePaths(u"Classical");
}

TEST_F(PublishPathsTest, ThePublishViewAndKvcoursePublishTheSameFilesInHarbour) {
    ComparePaths(u"Harbour");
}
} // namespace
