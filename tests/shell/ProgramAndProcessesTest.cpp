/*
 * Exercises program version texts, the program folder, the text files loaded into AppState, the
 * starting of other programs, and the step that leaves composition mode before a file command.
 * Most tests are tables of input and expected result. Those that need a folder or a service
 * override it for the length of a scope or register a local object and clear it again, because
 * these settings are shared by the whole process.
 */
#include "ShellFixtures.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/SystemError.h"
#include "shell/AppState.h"
#include "shell/EditViewServices.h"
#include "shell/Processes.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {
using kvtest::Text;

// Minor, build and revision follow the dot without padding or separators, and a revision of 0 is
// left out. So 8, 0, 12, 0 gives "8.012", while 8, 0, 0, 5 gives "8.005".
TEST(ProgramInfo, VersionTexts) {
    struct Case {
        int major, minor, build, revision;
        const char* text;
    };
    const Case cases[] = {
        {8, 0, 0, 5, "8.005"},   {8, 1, 2, 0, "8.12"}, {8, 0, 12, 0, "8.012"},
        {10, 2, 3, 4, "10.234"}, {8, 0, 0, 0, "8.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::FormatProgramVersion(c.major, c.minor, c.build, c.revision), c.text);
    }
    // The part before the first dot, or the whole text when there is none.
    EXPECT_EQ(kv::MajorVersionOf(CString("8.005")), "8");
    EXPECT_EQ(kv::MajorVersionOf(CString("12")), "12");
    EXPECT_EQ(kv::MajorVersionOf(CString()), "");
}

TEST(ProgramInfo, TheProgramsOwnVersion) {
    // The build's version text 8.0.12 is major 8, minor 0, build 12.
    ASSERT_EQ(kv::GetProgramVersionText(), "8.0.12");
    EXPECT_EQ(kv::GetProgramVersion(), "8.012");
    kv::AppState state;
    state.InitVersionTexts();
    EXPECT_EQ(state.m_strVersion, "8.012");
    EXPECT_EQ(state.m_strMajorVersion, "8");
}

TEST(ProgramInfo, AppFolderAndLastErrorText) {
    EXPECT_EQ(kv::GetAppFolder(), kv::GetProgramFolder());
    {
        // The folder is given without a final separator and comes back with one. When the block
        // ends, the real program folder applies again.
        kvtest::ScopedAppFolder app("/opt/kestrova");
        EXPECT_EQ(kv::GetAppFolder(), "/opt/kestrova/");
    }
    EXPECT_EQ(kv::GetAppFolder(), kv::GetProgramFolder());
    // Set directly before the call, since GetLastErrorText reads whatever error was recorded last.
    kv::SetLastSystemError(ERROR_FILE_NOT_FOUND);
    CString text;
    kv::GetLastErrorText(text);
    EXPECT_EQ(text, kv::GetSystemErrorText(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(text.IsEmpty());
}

TEST(AppState, ExclusionListAndSpecialCharacters) {
    kvtest::TempDir dir;
    kvtest::ScopedAppFolder app(dir.path().string());
    kv::AppState state;
    CFileException error;
    EXPECT_FALSE(state.LoadExclusionList(&error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    // Unlike the exclusion list, this load reports nothing when its file is missing; the map just
    // stays empty.
    state.LoadSpecialCharacters();
    EXPECT_EQ(state.m_mapSpecialChars.GetCount(), 0);

    // Spaces around a word and the line ending are removed, but a tab inside it stays. The blank
    // line is kept as an empty entry, while the final line break adds none.
    dir.Write("exclusionList.txt", "  Nudity \r\n\r\nWAR\tzone\n\xC4rger\n");
    ASSERT_TRUE(state.LoadExclusionList());
    std::vector<CString> words;
    for (POSITION p = state.m_listExclusions.GetHeadPosition(); p;) {
        words.push_back(state.m_listExclusions.GetNext(p));
    }
    // 8-bit text: each byte is the character of that number; only A to Z are lowered.
    EXPECT_EQ(words,
              (std::vector<CString>{CString("nudity"), CString(""), CString("war\tzone"), Text("Ärger")}));

    // The first tab parts key from value, so "a" gets "b\tc". A line without a tab is stored under
    // the empty key, and a later line for the same key replaces the earlier one. Four lines
    // therefore leave three entries.
    dir.Write("specialChars.txt", "\xE9\t&eacute;\nno tab\na\tb\tc\n\xE9\t&#233;\n");
    // Loading must clear the map first, so this entry has to be gone afterwards.
    state.m_mapSpecialChars.SetAt(CString("stale"), CString("x"));
    state.LoadSpecialCharacters();
    CString value;
    EXPECT_FALSE(state.m_mapSpecialChars.Lookup(CString("stale"), value));
    ASSERT_TRUE(state.m_mapSpecialChars.Lookup(Text("é"), value));
    EXPECT_EQ(value, "&#233;");
    ASSERT_TRUE(state.m_mapSpecialChars.Lookup(CString(""), value));
    EXPECT_EQ(value, "no tab");
    ASSERT_TRUE(state.m_mapSpecialChars.Lookup(CString("a"), value));
    EXPECT_EQ(value, "b\tc");
    EXPECT_EQ(state.m_mapSpecialChars.GetCount(), 3);
}

// Before a quote, two backslashes give one and the quote still counts, while a single one makes
// the quote an ordinary character. Elsewhere a backslash stands for itself. Quotes may begin
// inside an argument, and an empty pair gives an empty argument.
TEST(Processes, SplitCommandLine) {
    struct Case {
        const char* line;
        std::vector<CString> arguments;
    };
    const Case cases[] = {
        {R"(xcopy /e "a b"  "c")", {CString("xcopy"), CString("/e"), CString("a b"), CString("c")}},
        {R"(prog "deck.pptx _%_ /tmp/out")", {CString("prog"), CString("deck.pptx _%_ /tmp/out")}},
        {R"(a\\"b c" d)", {CString(R"(a\b c)"), CString("d")}},
        {R"(a\"b c)", {CString(R"(a"b)"), CString("c")}},
        {R"(a\b "$HOME;rm")", {CString(R"(a\b)"), CString("$HOME;rm")}},
        {R"(x "" y)", {CString("x"), CString(""), CString("y")}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::SplitCommandLine(CString(c.line)), c.arguments) << c.line;
    }
}

TEST(Processes, RunCommandAndWaitWithoutAShell) {
    kvtest::TempDir dir;
    // A shell would split this name at the semicolon or replace $HOME. The file exists under
    // exactly this name only if the argument was passed on unchanged.
    const std::string made = dir / "made by touch; $HOME";
    EXPECT_TRUE(kv::RunCommandAndWait(CString("touch \"") + Text(made) + "\""));
    EXPECT_TRUE(fs::exists(made));
    // The exit code is not looked at; a program that cannot start is FALSE.
    EXPECT_TRUE(kv::RunCommandAndWait(CString("false")));
    EXPECT_FALSE(kv::RunCommandAndWait(CString("/no/such/program --x")));
    EXPECT_FALSE(kv::RunCommandAndWait(CString("")));
}

TEST(Processes, UpdatePageAddressCarriesTheVersionAndWithoutAPageThereIsNone) {
    const CString page("https://updates.example.org/update");
    EXPECT_EQ(kv::UpdatePageAddressFor(page, CString("8.012")), page + "?ver=8.012");
    // The version is percent-encoded, so "&" cannot start another parameter. The expected ending
    // is 16 characters long.
    EXPECT_EQ(kv::UpdatePageAddressFor(page, CString("8 & x")).Right(16), "?ver=8%20%26%20x");
    EXPECT_TRUE(kv::UpdatePageAddressFor(CString(), CString("8.012")).IsEmpty());
    // This build names no update page: checking opens nothing.
    EXPECT_TRUE(kv::GetUpdatePageAddress(CString("8.012")).IsEmpty());
    EXPECT_FALSE(kv::CheckForUpdates(CString("8.012")));
}

class CompositionView : public kv::EditViewServices {
public:
    bool hasScreen = true;
    int type = 3;
    int mode = 1;
    int exits = 0;
    bool GetCourseBarSpace(kv::CourseBarSpace&) override { return false; }
    bool GetProfileItems(std::vector<kv::ProfileItemText>&) override { return false; }
    // Fills in type and mode even when it reports no screen, so the case {false, 3, 1} shows that
    // the return value is respected.
    bool GetCurrentScreen(int& screenType, int& compositionMode) override {
        screenType = type;
        compositionMode = mode;
        return hasScreen;
    }
    void ExitCompositionView() override { ++exits; }
};

// Composition mode is left only when there is a screen, its type is 3, 10 or 12, and the mode is
// not 0; -1 counts as on.
TEST(EditViewServices, FileCommandsLeaveCompositionModeOfQuestionScreensOnly) {
    // With no view registered the call must simply do nothing.
    kv::ExitCompositionBeforeFileCommand();
    CompositionView view;
    kv::SetEditViewServices(&view);
    struct Case {
        bool hasScreen;
        int type, mode;
        bool exits;
    };
    const Case cases[] = {
        {true, 3, 1, true},  {true, 10, 2, true}, {true, 12, -1, true}, {true, 3, 0, false},
        {true, 2, 1, false}, {true, 6, 1, false}, {false, 3, 1, false},
    };
    for (const Case& c : cases) {
        view.exits = 0;
        view.hasScreen = c.hasScreen;
        view.type = c.type;
        view.mode = c.mode;
        kv::ExitCompositionBeforeFileCommand();
        EXPECT_EQ(view.exits, c.exits ? 1 : 0) << c.type << " " << c.mode;
    }
    // The registration is a plain pointer to the local view, so it is cleared before the view goes
    // out of scope.
    kv::SetEditViewServices(nullptr);
}
} // namespace
