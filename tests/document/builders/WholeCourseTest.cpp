// A course of every screen kind built through the builders, as the editor builds it, saves,
// reopens and dumps the same before and after.
#include "document/builders/BuilderFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"

#include <cstdio>
#include <sys/wait.h>

namespace kvtest {
namespace {
// Builds one course in memory through the builder calls, saves it, and turns the stored file into
// text with an external dump tool. The course is then opened in a second document, saved over the
// same path and dumped again, and the two texts must be equal. Dump folds a failed start or a
// failed run of the tool into the text it returns, so failures surface in the comparisons. The
// builder calls depend on their order: later ones take screens made earlier, or work on the screen
// set as current in views.
std::string Dump(const std::string& course) {
#ifdef KV_KVCOURSE
    // KV_KVCOURSE is a string literal joined to its neighbours at compile time. Both paths stand
    // in single quotes for the shell, so neither may contain one itself. 2>&1 puts the tool's
    // error text into the result, where a failing comparison prints it.
    const std::string command = "'" KV_KVCOURSE "' dump '" + course + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "(kvcourse did not start)";
    }
    char buf[4096];
    size_t n = 0;
    // fread gives no terminating zero, so the count goes to append; a count of 0 ends the loop.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        output.append(buf, n);
    }
    // pclose waits for the tool and returns a wait status. The exit code in it has a meaning only
    // after a normal exit, hence WIFEXITED is tested first.
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        output += "\n(kvcourse failed)";
    }
    return output;
#else
    // ADD_FAILURE marks the test failed but lets it run on, so a value must still be returned.
    ADD_FAILURE() << "built without the course dump tool";
    return course;
#endif
}

class WordTable : public kv::TableSource {
public:
    int RowCount() override { return 2; }
    int ColumnCount() override { return 2; }
    int CellCount(int) override { return 2; }
    // Row 0, cell 1 gives "r0c1" followed by \r\x07, the mark with which Word ends the text of a
    // table cell.
    CString CellText(int row, int cell) override { return CString::Formatted(u"r%dc%d\r\x07", row, cell); }
};
} // namespace

class WholeCourse : public BuilderTest {};

TEST_F(WholeCourse, EveryScreenKindSavesReopensAndDumpsTheSame) {
    ScopedHome home;
    WriteTheme("Fixture");
    // The element themes as the Themes page sets them with the course theme.
    doc.TopBarTheme = doc.NavigationBarTheme = doc.BackgroundTheme = doc.ButtonTheme = doc.Theme;
    const kv::FiveTexts choices{u"A", u"B", u"C"};
    const kv::FiveFlags correct{FALSE, TRUE};
    // Two words for the two **** gaps of the paragraph screen. The dropdown and fill blanks
    // screens get the same list although their text has one gap.
    const kv::TenTexts words{u"cat", u"mat"};

    CMetaMPage* menu = kv::CreateMainMenuFolder(doc, u"Main Menu", u"1", nullptr, 2);
    kv::InsertTopicImageComponent(doc, menu, u"Topic", 2, u"Topic", CRect(40, 150, 80, 190));
    kv::InsertTopicLabelComponent(doc, menu, u"Topic", TRUE, CRect(120, 150, 685, 190), 2, 1);
    kv::InsertTopicCompleteImageComponent(doc, menu, u"Topic", CRect(90, 161, 108, 179), 2, 1);
    CMetaMPage* topic = kv::CreateScreen(doc, u"Topic", u"Banner", u"source.docx", 1, u"2", nullptr);
    CMetaMPage* at = topic;
    // Each new screen becomes the position handed to the next call, so after the loop at is the
    // screen of layout 16.
    for (int layout : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16}) {
        at = kv::AddScreenOfLayout(doc, layout, u"Click to change the label", u"2.1", at, 1, 1);
    }
    // The insert and draw calls that follow take no screen, so the current one must be set before
    // them.
    views.current = at;
    kv::InsertImageComponent(doc, CString(), u"alt", 1, u"title", FALSE, 0);
    kv::InsertClassicTextbox(doc);
    kv::InsertTextbox(doc);
    kv::InsertSpeechBubble(doc, 2);
    kv::InsertTextbox2Component(doc, 2, 2, CPoint(36, 92));
    kv::InsertHTMLEditorComponent(doc);
    kv::AddRectangle(doc, CRect(10, 10, 60, 60));
    kv::AddEllipse(doc, CRect(70, 10, 120, 60));
    kv::AddLine(doc, CPoint(130, 10), CPoint(180, 60));
    kv::InsertTable(doc, 2, 3, kv::TableSettings());
    kv::InsertTableAt(doc, 1, 2, CRect(200, 300, 500, 360));
    // Duplicated after the objects are in place, so that the copy has them to carry through the
    // save.
    kv::DuplicateScreen(doc, at, u"2.2", at);
    WordTable table;
    kv::AddTableScreen(doc, u"Table", u"2.3", table);

    kv::AddMultipleChoiceScreen(doc, u"MC", u"3", nullptr, u"Which?", choices, correct, u"Yes", u"No", FALSE);
    kv::AddTrueFalseScreen(doc, u"TF", u"3", nullptr, u"True?", {u"True", u"False"}, correct, u"Yes", u"No",
                           TRUE, u"Choose");
    kv::AddCompleteParagraphScreen(doc, u"CP", u"3", nullptr, u"Fill", u"The **** sat on the ****", words,
                                   u"Y", u"N");
    kv::AddDropdownScreen(doc, u"DD", u"3", nullptr, u"Pick", u"The ****", words, u"Y", u"N");
    kv::AddFillBlanksScreen(doc, u"FB", u"3", nullptr, u"Type", u"The ****", words, u"Y", u"N");
    kv::AddMatchPairsScreen(doc, u"MP", u"3", nullptr, u"Match", choices, {}, choices, {}, u"Y", u"N", FALSE);
    kv::AddPartIdentificationScreen(doc, u"PI", u"3", nullptr, u"Find", CString(), {CRect(1, 1, 20, 20)},
                                    u"Y", u"N", 1, 1, FALSE, RGB(255, 0, 0));
    kv::AddBranchingQuestionScreen(doc, u"BR", u"3", nullptr, u"Where?", choices, {u"2", u"3"}, u"Go");
    kv::LikertSettings likert;
    likert.Question = u"How?";
    likert.End = 5.0f;
    kv::AddLikertScreen(doc, u"LK", u"3", nullptr, likert);
    kv::AddFlashQuestionScreen(doc, u"FQ", u"3", nullptr, CString(), 8, u"window", RGB(255, 255, 255),
                               CString());
    kv::AddFreeFormTextScreen(doc, nullptr, u"3");
    for (auto build :
         {&kv::AddCrosswordScreen, &kv::AddWordsearchScreen, &kv::AddTicTacKnowScreen, &kv::AddJigsawScreen,
          &kv::AddSliderScreen, &kv::AddHangmanScreen, &kv::AddMemoryScreen}) {
        ASSERT_NE(build(doc, u"Activity", u"4", nullptr), nullptr);
    }
    CMetaMPage* assessment = kv::CreateAssessmentFolder(doc, u"Assessment", u"5", nullptr);
    kv::CreateAssessmentContainer(doc, u"Part", u"5.1", assessment);
    kv::AddResultsScreen(doc, u"Results", u"5.2", nullptr);
    kv::AddPassScreen(doc, u"Pass", u"5.3", nullptr);
    kv::AddFailScreen(doc, u"Fail", u"5.4", nullptr);
    CList<int, int> questions;
    // The list names its screens by id; topic was made near the start of the course.
    questions.AddTail(topic->GetId());
    kv::AddRemediationScreen(doc, u"Remediation - 1", u"6", nullptr, questions, 0, 0, 50);
    CMetaMPage* popups = kv::CreatePopupsOnlyFolder(doc, u"Popups Only", u"P1", nullptr);
    kv::AddScreenTextOnly(doc, u"Popup", u"P1.1", popups, 1);
    CMetaMPage* glossary = kv::CreateGlossaryFolder(doc, u"Glossary", u"G1", nullptr);
    kv::AddScreenTextOnly(doc, u"Term", u"G1.1", glossary, 1);
    kv::AddScreenBlank(doc, u"Blank", u"7", nullptr, 0);

    const std::string path = program / "course/built.ksv";
    std::filesystem::create_directories(program / "course");
    ASSERT_TRUE(doc.SaveCourseFile(CString(path)));
    const std::string first = Dump(path);
    // Equal dumps alone would prove little if both were empty or both failed to start. Looking for
    // these names in the first one shows that it really describes the screens and objects built
    // above.
    for (const char* kind :
         {"pt_folder", "pt_container", "pt_document", "pt_question", "pt_branching_question", "pt_activity",
          "pt_asmt_folder", "pt_asmt_container", "pt_asmt_document", "pt_remediation", "pt_popups_only",
          "pt_glossary", "CComponentComposeImage", "CComponentHTMLEditor", "CComponentTable",
          "CComponentTextbox2", "CComponentMemory"}) {
        EXPECT_NE(first.find(kind), std::string::npos) << kind;
    }

    // The current screen belongs to doc, so it is cleared before a second document is opened.
    views.current = nullptr;
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CString(path)));
    // This overwrites the file, which is why the first dump had to be taken before. Whatever
    // opening loses or alters is now in the stored file and shows as a difference.
    ASSERT_TRUE(reopened.SaveCourseFile(CString(path)));
    EXPECT_EQ(Dump(path), first);
}
} // namespace kvtest
