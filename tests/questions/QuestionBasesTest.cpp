// The conventions of questions and activities and the remediation record.
#include "objects/ComponentRoles.h"
#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/CourseContext.h"
#include "objects/EditorServices.h"
#include "platform/base/files/Archive.h"
#include "platform/base/system/MessageBox.h"
#include "questions/ComponentActivity.h"
#include "questions/ComponentQuestion.h"
#include "questions/ComponentRemediation.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace {
// A question whose record is its two feedback sounds.
class SoundQuestion : public CComponentQuestion {
public:
    explicit SoundQuestion(int code = kv::kMultipleChoice) : CComponentQuestion(code, nullptr) {}
    // Counts the transfers in each direction instead of moving data: TRUE takes values from the
    // panel, FALSE sends them to it.
    void UpdateData(BOOL fromPanel) override { fromPanel ? ++pulls : ++pushes; }
    // FinishClone completes the new object from this one; the copy test below relies on it for the
    // rectangle.
    CComponentBase* Clone(BOOL) override { return FinishClone(new SoundQuestion(GetType())); }
    void SerializeComponent(CArchive& ar) override {
        if (ar.IsStoring()) {
            StoreFrame(ar);
            StoreFeedbackSound(ar, m_strCorrectSound);
            StoreFeedbackSound(ar, m_strWrongSound);
            EndStore();
        } else {
            // Reading starts at the rectangle because the loader has already consumed the type
            // code that StoreFrame wrote. The two sounds must then be read in the order in which
            // they were stored.
            LoadRect(ar, false);
            LoadFeedbackSound(ar, m_strCorrectSound);
            LoadFeedbackSound(ar, m_strWrongSound);
            EndLoad();
        }
    }
    // Sets the rectangle directly, so that a test can give the question a position no constructor
    // would.
    void Place(const CRect& r) { m_rect = r; }
    int pulls = 0;
    int pushes = 0;
};

// A screen with just enough behaviour for these tests: it can be switched to composition mode and
// can offer one heading object.
class ScreenStub : public kv::ComponentScreen {
public:
    int GetId() const override { return 1; }
    const CString& GetName() const override { return name; }
    int GetType() const override { return 3; }
    const CString& GetOutlineKey() const override { return name; }
    BOOL IsCompositionMode() const override { return composition; }
    std::vector<CComponentBase*> ComponentsOfType(int) const override { return {}; }
    // Answers only for the part number the test has set. With the initial -1 and a null heading
    // there is no heading at all.
    CComponentBase* FindComposeImage(int part) const override {
        return part == headingPart ? heading : nullptr;
    }
    void SetThumbDirty(BOOL) override {}
    CString name = u"1";
    BOOL composition = FALSE;
    int headingPart = -1;
    CComponentBase* heading = nullptr;
};

// Stands in for a real panel and records how it was used. The records are static because Hide
// destroys the panel, and a test has to read them afterwards. They are not reset, so the counts
// run from the start of the program.
class FakePanel : public kv::ComponentPanel {
public:
    static inline int made = 0;
    static inline UINT resource = 0;
    static inline int shows = 0;
    BOOL CreatePanel(CScrollViewEx*, UINT dialog) override {
        resource = dialog;
        return TRUE;
    }
    CWnd* GetPanelWindow() override { return nullptr; }
    void MovePanel(const RECT&) override {}
    void ShowPanel(BOOL show) override { shows += show ? 1 : 0; }
    void SetQuestionFont(const CString&, int) override {}
    void DrawPlaceholder(CDC*, const RECT&) override {}
    void RenderPreview(CDC*, const RECT&) override {}
    void FormatParagraph(kv::ParagraphCommand) override {}
};

// The factory that is registered for the question type; it hands ownership of the panel to the
// caller.
std::unique_ptr<kv::ComponentPanel> MakeFakePanel(CComponentBase*) {
    ++FakePanel::made;
    return std::make_unique<FakePanel>();
}

// Returns the object's record, type code first. The file path is set before the archive is opened
// because storing derives the course's media folder from it.
std::string Store(CComponentBase& object, const CString& filePath) {
    CMemFile file;
    file.SetFilePath(filePath);
    CArchive ar(&file, CArchive::store);
    object.SerializeComponent(ar);
    // Closing comes before the bytes are read, so that whatever the archive still buffers is in
    // the file.
    ar.Close();
    return file.Bytes();
}

// Reads a record made by Store into an existing object. The object must be of the type that wrote
// the record, since the type code is skipped without a check.
void Load(CComponentBase& object, const std::string& bytes, const CString& filePath) {
    CMemFile file(bytes.substr(4)); // the loader has read the type code
    file.SetFilePath(filePath);
    CArchive ar(&file, CArchive::load);
    object.SerializeComponent(ar);
}

TEST(QuestionText, RtfOrPlain) {
    // A text counts as RTF only if it begins with the opening brace and \rtf1, in either case. The
    // digit is required, and the same mark further inside a text does not count.
    EXPECT_TRUE(kv::IsRtfText(u"{\\RTF1 x}"));
    EXPECT_FALSE(kv::IsRtfText(u"{\\rtf"));
    EXPECT_FALSE(kv::IsRtfText(u""));
    EXPECT_FALSE(kv::IsRtfText(u"plain {\\rtf1"));
}

TEST(QuestionSounds, TheSoundIsCopiedIntoTheProjectUnderItsStrippedLowerCaseName) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    const std::string source = dir.Write("elsewhere/Right Answer.MP3", "sound");
    // The course file's name without its extension gives the media folder beside it: Intro.ksv
    // keeps its sounds in Intro/Questions/Audio.
    const CString course(dir / "Intro.ksv");
    SoundQuestion q;
    q.m_strCorrectSound = CString(source);
    // The entry for browsing or recording may still stand in the field when no sound was chosen.
    // It must not be taken for a file name.
    q.m_strWrongSound = kv::kBrowseRecord;
    const std::string bytes = Store(q, course);
    const CString target(dir / "Intro/Questions/Audio/rightanswer.mp3");
    // Storing also changes the question itself: its sound now names the copy in the project, no
    // longer the chosen file.
    EXPECT_EQ(q.m_strCorrectSound, target);
    EXPECT_EQ(kvtest::ReadBytes(target.ToUtf8()), "sound");
    EXPECT_TRUE(q.m_strWrongSound.IsEmpty());
    std::string storedName;
    // The record holds the name as UTF-16 with the low byte first, so each of these ASCII letters
    // is followed by a zero byte.
    for (char c : std::string("rightanswer.mp3")) {
        storedName += c;
        storedName += '\0';
    }
    EXPECT_NE(bytes.find(storedName), std::string::npos);

    SoundQuestion loaded;
    Load(loaded, bytes, course);
    EXPECT_EQ(loaded.m_strCorrectSound, target);
    EXPECT_TRUE(loaded.m_strWrongSound.IsEmpty()); // "Browse/record..." loads as no sound
    EXPECT_EQ(loaded.GetRect(), CRect(0, 0, 1008, 680));
    // Loading ends by sending the values to the panel, exactly once.
    EXPECT_EQ(loaded.pushes, 1);

    // Storing again copies nothing: the path already names the copy.
    std::filesystem::remove(source);
    // With the source gone, another attempt to copy it would fail and raise a message. The empty
    // recorder shows that none was made.
    Store(q, course);
    EXPECT_EQ(q.m_strCorrectSound, target);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(QuestionSounds, KeepPathsWritesTheBareNameAndCopiesNothing) {
    kvtest::TempDir dir;
    const std::string source = dir.Write("elsewhere/Clap.mp3", "sound");
    SoundQuestion q;
    q.m_strCorrectSound = CString(source);
    // Has to be set before storing, because storing is where the copy and the change of path would
    // happen.
    q.SetKeepPaths(TRUE);
    const std::string bytes = Store(q, CString(dir / "Intro.ksv"));
    EXPECT_EQ(q.m_strCorrectSound, CString(source));
    EXPECT_FALSE(std::filesystem::exists(dir / "Intro/Questions/Audio/clap.mp3"));
    EXPECT_EQ(q.pushes, 0);
    SoundQuestion loaded;
    Load(loaded, bytes, CString(dir / "Intro.ksv"));
    // The bare name keeps its capital, as no copy was made to rename. Loading puts the course's
    // audio folder in front of it without asking whether the file is there.
    EXPECT_EQ(loaded.m_strCorrectSound, CString(dir / "Intro/Questions/Audio/Clap.mp3"));
}

TEST(QuestionSounds, AFailedCopyKeepsTheSoundAndSaysSo) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    SoundQuestion q;
    // This file is never created, so the copy is bound to fail. The question must keep the path
    // for the user to correct, not lose it.
    q.m_strCorrectSound = CString(dir / "gone.mp3");
    Store(q, CString(dir / "Intro.ksv"));
    EXPECT_EQ(q.m_strCorrectSound, CString(dir / "gone.mp3"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Only the first 22 characters are compared; the rest of the message is not tested here.
    EXPECT_EQ(boxes.Texts()[0].Left(22), u"Failed to copy file fr");
}

TEST(QuestionPanels, APanelExistsOnlyWhileTheScreenIsShown) {
    kv::RegisterComponentPanel(kv::kMultipleChoice, &MakeFakePanel);
    ScreenStub screen;
    SoundQuestion q;
    q.SetPage(&screen);
    // Hiding a question that has no panel must not try to take values from one.
    q.Hide();
    EXPECT_EQ(q.pulls, 0);
    // In composition mode Show makes no panel, though a factory is registered.
    screen.composition = TRUE;
    q.Show();
    EXPECT_EQ(q.GetPanel(), nullptr);
    screen.composition = FALSE;
    q.Show();
    ASSERT_NE(q.GetPanel(), nullptr);
    EXPECT_EQ(FakePanel::resource, 424u);
    EXPECT_EQ(FakePanel::shows, 1);
    q.Hide();
    EXPECT_EQ(q.GetPanel(), nullptr);
    // Hide takes the panel's values before it drops the panel; otherwise the last edits would be
    // lost.
    EXPECT_EQ(q.pulls, 1);
    // Removing the factory tests the case where no panel can be made, and also keeps the fake
    // panel from reaching later tests.
    kv::RegisterComponentPanel(kv::kMultipleChoice, nullptr);
    q.Show();
    EXPECT_EQ(q.GetPanel(), nullptr); // no panel can be made: nothing is shown
}

// Installs itself as the editor services for its lifetime and puts the previous ones back when it
// goes. Stubs must therefore be destroyed in the reverse order of their creation, which local
// variables ensure.
class EditorStub : public kv::EditorServices {
public:
    EditorStub() : previous(kv::SetEditorServices(this)) {}
    ~EditorStub() override { kv::SetEditorServices(previous); }
    CScrollViewEx* GetCanvas() override { return nullptr; }
    void ResetShownComponents() override {}
    void AddShownComponent(CComponentBase*) override {}
    void InvalidateCanvas() override {}
    void ScrollCanvasToOrigin() override {}
    void UpdateScreenTreeItem(kv::ComponentScreen*, BOOL) override { Seen(); }
    void UpdateThumb(kv::ComponentScreen*) override { Seen(); }
    // Notes the watched question's validity at the moment of the call, not afterwards. Without a
    // watched question it records false.
    void Seen() {
        ++calls;
        validSeen.push_back(watched && watched->IsValid());
    }
    int calls = 0;
    // The flag of the watched question at each refresh: the tree and thumbnail read it.
    const CComponentQuestion* watched = nullptr;
    std::vector<bool> validSeen;
    kv::EditorServices* previous;
};

TEST(QuestionPanels, SetValidNotifiesOnlyWhenAsked) {
    EditorStub editor;
    SoundQuestion q;
    // The second argument asks for the refresh. With FALSE the flag changes and the editor hears
    // nothing.
    q.SetValid(FALSE, FALSE);
    EXPECT_EQ(editor.calls, 0);
    editor.watched = &q;
    q.SetValid(TRUE, TRUE);
    EXPECT_EQ(editor.calls, 2);
    EXPECT_TRUE(q.IsValid());
    // One entry for the tree and one for the thumbnail, both true: the flag has to be set before
    // the first refresh, or the editor would draw the old state.
    EXPECT_EQ(editor.validSeen, (std::vector<bool>{true, true}));
}

TEST(QuestionPanels, CopiesLieWhereTheSourceLies) {
    SoundQuestion q;
    // Not the rectangle a new question starts with, so a copy left where it was made fails.
    q.Place(CRect(17, 23, 611, 409));
    // The position must be copied for either value of the Clone flag.
    for (BOOL same : {FALSE, TRUE}) {
        std::unique_ptr<CComponentBase> copy(q.Clone(same));
        EXPECT_EQ(copy->GetRect(), CRect(17, 23, 611, 409)) << same;
    }
}

// Serves as the course while it exists, then restores the previous one, as the editor stub does
// for the editor.
class CourseStub : public kv::CourseContext {
public:
    CourseStub() : previous(kv::SetCourseContext(this)) {}
    ~CourseStub() { kv::SetCourseContext(previous); }
    // Each known id gives the same stub screen, since only whether a screen exists matters to
    // these tests.
    kv::ComponentScreen* FindCourseScreen(int id) override { return existing.count(id) ? &screen : nullptr; }
    BOOL PlaysCorrectAnswerSound() const override { return correct; }
    BOOL PlaysWrongAnswerSound() const override { return FALSE; }
    std::set<int> existing;
    ScreenStub screen;
    BOOL correct = FALSE;
    kv::CourseContext* previous;
};

TEST(QuestionPanels, NewQuestionsTakeTheCourseSoundOptions) {
    // The course must be in place before the question is made, because the constructor reads the
    // sound options from it.
    CourseStub course;
    course.correct = TRUE;
    SoundQuestion q;
    EXPECT_TRUE(q.m_bCorrectSoundOn);
    EXPECT_TRUE(q.m_bCorrectUseDefault);
    EXPECT_FALSE(q.m_bWrongSoundOn);
}

// An activity with a template name and the area placeholders alone.
class AreaActivity : public CComponentActivity {
public:
    AreaActivity() : CComponentActivity(kv::kCrossword, nullptr) {}
    void UpdateData(BOOL) override {}
    CComponentBase* Clone(BOOL) override { return new AreaActivity; }
    void SerializeComponent(CArchive& ar) override {
        if (ar.IsStoring()) {
            // The activity has no data after its frame, which is all these tests need of the
            // record.
            StoreActivityFrame(ar);
        } else {
            LoadActivityFrame(ar);
            EndLoad();
        }
    }
    void ReplacePlaceholders(CString& text) override { ReplaceAreaPlaceholders(text); }
    CString GetTemplateName() const override { return u"crossword.txt"; }
};

// The area lies inside the page's frame (3 pixels in from the left, 1 from the right): a heading
// across it is moved in, one wider than the frame is cut to it.
TEST(Activities, ThePlayerAreaComesFromTheHeadingOrTheObjectInsideThePageFrame) {
    ScreenStub screen;
    AreaActivity a;
    a.SetPage(&screen);
    CString text = u"<~left~> <~top~> <~width~> <~height~>";
    a.ReplacePlaceholders(text);
    // The right edge is 3 + 1004 = 1007, one pixel inside the page width of 1008, and the bottom
    // is 5 + 675 = 680, the page height.
    EXPECT_EQ(text, u"3 5 1004 675") << "the object's area, 218 pixels wider to the left";
    AreaActivity heading;
    // From here the screen reports a heading for this part, and the heading's rectangle replaces
    // the activity's own as the source of the area.
    screen.headingPart = 28;
    screen.heading = &heading;
    // A heading that fits is moved with its size kept: 600 to 1100 is 500 wide, so it moves left
    // until it ends at 1007, which gives 507, and up to 680 - 500 = 180. One 1010 wide is cut to
    // 1004. The last case has a width of 4,000,000,000, more than a 32-bit int can hold, and must
    // still give the whole frame.
    const struct {
        CRect rect;
        const char16_t* area;
    } cases[] = {
        {CRect(20, 70, 520, 600), u"20 70 500 530"},
        {CRect(1, 92, 880, 580), u"3 92 879 488"},
        {CRect(-40, 70, 915, 600), u"3 70 955 530"},
        {CRect(0, 61, 1010, 619), u"3 61 1004 558"},
        {CRect(600, 300, 1100, 800), u"507 180 500 500"},
        {CRect(-2000000000, -2000000000, 2000000000, 2000000000), u"3 0 1004 680"},
    };
    for (const auto& c : cases) {
        heading.SetPosition(c.rect, TRUE);
        // The text is set afresh each time because the replacement overwrites the placeholders.
        text = u"<~left~> <~top~> <~width~> <~height~>";
        a.ReplacePlaceholders(text);
        EXPECT_EQ(text, CString(c.area)) << c.rect.left << "," << c.rect.top;
    }
}

TEST(Activities, LoadingPutsTheActivityOnThePage) {
    AreaActivity a;
    a.SetPosition(CRect(10, 10, 20, 20), TRUE);
    const std::string bytes = Store(a, u"/c/x.ksv");
    // The page size is shared by the whole program. It is changed just for the load and put back
    // before the check, so a failure cannot leave it altered for other tests.
    kv::SetCoursePageSize(800, 600);
    AreaActivity loaded;
    Load(loaded, bytes, u"/c/x.ksv");
    kv::SetCoursePageSize(1008, 680);
    // The stored rectangle, 10 by 10 pixels, is not used: a loaded activity covers the page as it
    // is at that moment.
    EXPECT_EQ(loaded.GetRect(), CRect(0, 0, 800, 600));
}

TEST(Activities, InstructionTextsAndDataFiles) {
    // Spaces become %20, quotes and apostrophes become numeric entities, and an ampersand is
    // written out as "and".
    EXPECT_EQ(kv::EncodeInstruction(u"Tom's big day & night"), u"Tom&#39;s%20big%20day%20and%20night");
    EXPECT_EQ(kv::EncodeInstruction(u"say \"hi\""), u"say%20&#34;hi&#34;");
    kvtest::TempDir dir;
    // An empty text gives a file of no bytes at all, without even the byte order mark that other
    // texts get.
    ASSERT_TRUE(kv::WriteActivityDataFile(CString(dir / "empty.txt"), CString()));
    EXPECT_EQ(kvtest::ReadBytes(dir / "empty.txt"), "");
    ASSERT_TRUE(kv::WriteActivityDataFile(CString(dir / "rows.txt"), u"a\u00e9\n"));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // written together, the "a" would be read as part of \xBF.
    EXPECT_EQ(kvtest::ReadBytes(dir / "rows.txt"), "\xEF\xBB\xBF"
                                                   "a\xC3\xA9\n");
}

TEST(Remediation, TheRecordHasNoRectangle) {
    CourseStub course;
    // Both targets must exist in the course, or storing would write -1 in their place.
    course.existing = {12, 7};
    CComponentRemediation r;
    r.m_nNextScreen = 12;
    r.m_nPrevScreen = 7;
    r.m_nPassMark = 80;
    // Five 32-bit numbers, low byte first: the type code 22, a count of 0 question screens, the
    // next screen 12, the previous screen 7 and the pass mark 80. The length is given because the
    // text contains zero bytes, where a plain literal would end.
    EXPECT_EQ(Store(r, u"/c/x.ksv"), std::string("\x16\0\0\0\0\0\0\0\x0C\0\0\0\x07\0\0\0\x50\0\0\0", 20));
    std::unique_ptr<CComponentBase> copy(r.Clone(FALSE));
    auto* c = dynamic_cast<CComponentRemediation*>(copy.get());
    EXPECT_EQ(c->GetNextScreen(), 12);
    EXPECT_EQ(c->GetPrevScreen(), 7);
}

TEST(Remediation, VanishedScreensDropOutOrBecomeMinusOne) {
    CourseStub course;
    course.existing = {3, 5};
    CComponentRemediation r;
    CList<int, int> ids;
    // Screen 4 is not in the course, so it is the one that has to disappear.
    for (int id : {3, 4, 5}) {
        ids.AddTail(id);
    }
    r.SetQuestionScreens(ids);
    r.m_nNextScreen = 9;
    r.m_nPrevScreen = 5;
    // Storing before the walk still writes all three ids; the next screen is gone: -1.
    const std::string bytes = Store(r, u"/c/x.ksv");
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x03\0\0\0", 4));
    // Offset 20 follows the type code, the count and three ids, 4 + 4 + 3 * 4 bytes. Screen 9 does
    // not exist, hence -1.
    EXPECT_EQ(bytes.substr(20, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    CList<int, int> out;
    // Asking for the list also cleans it: the vanished 4 is left out of the result and removed
    // from the object's own list.
    r.GetQuestionScreens(out);
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_EQ(r.m_QuestionScreens.GetCount(), 2);
    CComponentRemediation loaded;
    Load(loaded, bytes, u"/c/x.ksv");
    // The bytes were written before that cleaning, and loading does not filter them, so all three
    // ids come back.
    EXPECT_EQ(loaded.m_QuestionScreens.GetCount(), 3);
    EXPECT_EQ(loaded.m_nNextScreen, -1);
    EXPECT_EQ(loaded.m_nPrevScreen, 5);
}
} // namespace
