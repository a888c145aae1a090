// "Import questions from CSV file..." without a window: what the file's lines build, where, and
// what the author is told.
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"
#include "editor/presenters/CsvImportPresenter.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMultipleChoice.h"

using kv::editor::CsvImportPresenter;

namespace {
// The base hands out outline ids and moves the current screen on; this class adds the chosen file
// and records what the presenter reports.
class CsvView : public kvtest::RecordedInsertion<kv::editor::CsvImportView> {
public:
    bool ChooseCsvFile(CString& chosen) override {
        // An empty path plays the cancelled dialog and leaves the caller's string untouched.
        if (path.empty()) {
            return false;
        }
        chosen = CString::FromUtf8(path);
        return true;
    }
    void Warn(const CString& message) override { warnings.push_back(message); }
    void RefreshThumbs() override { ++refreshes; }
    // Stores the count at the moment of the call, so one entry shows both that the import ended
    // once and that no screen followed.
    void FinishImport() override { finished.push_back(inserted.size()); }

    std::string path;
    std::vector<CString> warnings;
    int refreshes = 0;
    std::vector<size_t> finished; // the screens inserted at each end of an import
};

class CsvImportTest : public kvtest::BuilderTest {
protected:
    CsvImportTest() {
        // The screen made here is the current one when an import starts, so the built screens line
        // up behind it.
        first = ShowNewScreen();
        view.current = first;
    }
    CMetaMPage* first;
    CsvView view;
};
} // namespace

TEST_F(CsvImportTest, EachLineBuildsItsScreenAfterTheLastOneBuiltAndOneMessageNamesTheRest) {
    // Seven lines, of which five build a screen: the comment is passed over and the XX line is
    // reported. The two MC lines differ in answer mode, 0 with the answers AC and 1 with the
    // single answer B.
    view.path = program.Write("q.csv", "# a comment\n"
                                       "CP,Drag,Good,Bad,The **** sat on the ****,cat,mat\n"
                                       "XX,nothing\n"
                                       "MC,Which two?,Yes,No,0,AC,red,green,blue\n"
                                       "MC,Which one?,Yes,No,1,B,red,green\n"
                                       "DD,Pick,Good,Bad,The **** sat,cat\n"
                                       "TF,Say,Yes,No,Sky is blue,B,True,False\n");
    CsvImportPresenter(doc, view).Import();
    EXPECT_EQ(kvtest::MainScreenNames(doc),
              (std::vector<std::string>{"Shown", "Complete Paragraph", "Multiple Choice", "Multiple Choice",
                                        "Dropdown", "True False"}));
    ASSERT_EQ(view.inserted.size(), 5u);
    // The type of component to select on each inserted screen, in file order; -1 is expected for
    // the multiple-choice and true-false screens.
    const int selected[] = {kv::kCompleteParagraph, -1, -1, kv::kDropdown, -1};
    for (size_t i = 0; i < view.inserted.size(); ++i) {
        EXPECT_EQ(view.inserted[i].second, selected[i]) << i;
        // The ids run from n1 to n5 without a gap, so the comment and the bad line used none up.
        EXPECT_EQ(view.inserted[i].first->GetOutlineKey(),
                  CString::Formatted(u"n%d", static_cast<int>(i) + 1))
            << i;
    }
    // Answer mode "1" and the instruction reach the multiple-choice object, not only the screen.
    for (size_t i : {1u, 2u}) {
        const auto questions = view.inserted[i].first->ComponentsOfType(kv::kMultipleChoice);
        ASSERT_EQ(questions.size(), 1u);
        auto* mc = dynamic_cast<CComponentMultipleChoice*>(questions.front());
        ASSERT_NE(mc, nullptr);
        // Index 1 is the line with mode 0 and index 2 the line with mode 1, so only the second may
        // allow one answer.
        EXPECT_EQ(mc->GetOneAnswer() != FALSE, i == 2u);
        EXPECT_EQ(mc->GetInstruction(), i == 1u ? CString(u"Which two?") : CString(u"Which one?"));
    }
    EXPECT_EQ(view.warnings,
              std::vector<CString>{
                  CString(u"One line of the file gave no question:\nLine 3: Invalid data in CSV file.")});
    // One refresh and one end for the whole import, not one for each of the five screens.
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_EQ(view.finished, std::vector<size_t>{5u});
}

TEST_F(CsvImportTest, NothingIsBuiltWhenTheDialogIsCancelledTheFileIsMissingOrNoIdIsLeft) {
    CsvImportPresenter(doc, view).Import();
    EXPECT_TRUE(view.warnings.empty());
    EXPECT_EQ(view.refreshes, 0);

    // A file was chosen this time, so unlike the cancelled dialog a failed read gives a warning
    // and still refreshes the thumbnails.
    view.path = (program / "missing.csv");
    CsvImportPresenter(doc, view).Import();
    ASSERT_EQ(view.warnings.size(), 1u);
    EXPECT_EQ(view.refreshes, 1);

    // Without an id for the next screen the import stops at the first question.
    view.warnings.clear();
    // Both lines below are valid, so only the lack of an id can stop them. The import then ends
    // without a message and the course keeps its one screen.
    view.idsLeft = 0;
    view.path = program.Write(
        "q.csv", "TF,Say,Yes,No,Sky is blue,B,True,False\nTF,Say,Yes,No,Grass is red,A,True,False\n");
    CsvImportPresenter(doc, view).Import();
    EXPECT_TRUE(view.inserted.empty());
    EXPECT_TRUE(view.warnings.empty());
    EXPECT_EQ(kvtest::MainScreenNames(doc), std::vector<std::string>{"Shown"});
}

TEST_F(CsvImportTest, AFileOfMoreQuestionsThanOneImportTakesImportsTheFirstAndSaysSo) {
    std::string lines;
    // The <= writes one line more than the limit: with the 1000 the message names, questions 0 to
    // 1000 make 1001 lines.
    for (int i = 0; i <= kv::editor::kCsvQuestionLimit; ++i) {
        lines += "TF,Say,Yes,No,Question " + std::to_string(i) + ",A,True,False\n";
    }
    view.path = program.Write("many.csv", lines);
    // Ten ids more than the limit, so that running out of ids cannot be what ends the import.
    view.idsLeft = kv::editor::kCsvQuestionLimit + 10;
    CsvImportPresenter(doc, view).Import();
    EXPECT_EQ(view.inserted.size(), static_cast<size_t>(kv::editor::kCsvQuestionLimit));
    EXPECT_EQ(view.finished, std::vector<size_t>{static_cast<size_t>(kv::editor::kCsvQuestionLimit)});
    EXPECT_EQ(view.warnings, std::vector<CString>{u"The file\n" + CString::FromUtf8(view.path) +
                                                  u"\nholds more than 1000 questions, the most one import "
                                                  u"takes: the first 1000 were imported."});
}
