// "Import questions from CSV file..." at size: the work each imported question costs the panes,
// and the course an import leaves.
#include "editor/gui/EditViewFixture.h"

#include "editor/gui/CsvQuestionLines.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/itemviews/TreeViewClass.h"
#include "platform/ui/window/NativePeer.h"
#include "support/TempDir.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using kvtest::EditViewTest;

namespace {
void ImportFile(CEditFrmVw& view, const std::string& path) {
    kv::ui::QueueCommonDialogHandler([path](kv::ui::CommonDialogRequest& request) {
        request.path = CString::FromUtf8(path);
        return true;
    });
    kv::MessageBoxRecorder boxes; // the fixture's course has no theme: the builders say so
    view.Questions().OnImportCsvQuestions();
}

// The file's text from its second line on (a dump's first line names the course file).
std::string ReadFromSecondLine(const std::string& path) {
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// The course tree measures a label when an item is new to it: a tree rebuilt for each imported
// question measures every label again, in step with the course's size. A question panel's widgets
// left for the toolkit's next idle pass make each later panel slower to make and to delete.
TEST_F(EditViewTest, EachImportedQuestionCostsTheTreeTheSameWhateverTheCourseSize) {
    kvtest::TempDir dir;
    view->PaneOps()->FillCourseTree();
    view->PaneOps()->SetCurrentItem(view->PaneOps()->Tree().Find(screen));
    kv::ui::TreeViewClass* tree = kv::ui::TreeViewOf(view->PaneOps()->TreeCtrl()->m_hWnd);
    ASSERT_NE(tree, nullptr);
    wxWindow* canvas = Canvas()->m_hWnd->native;
    auto measuredFor = [&](int questions) {
        const int before = tree->labelMeasurements;
        ImportFile(*view,
                   dir.Write("q" + std::to_string(questions) + ".csv", kvtest::CsvQuestionLines(questions)));
        return tree->labelMeasurements - before;
    };
    const int screensBefore = Course().Screens.GetCount();
    const int ten = measuredFor(10);
    const size_t widgetsAfterTen = canvas->GetChildren().GetCount();
    const int forty = measuredFor(40);
    EXPECT_EQ(Course().Screens.GetCount(), screensBefore + 50);
    EXPECT_GT(ten, 0);
    // Four times the questions, after ten more screens: at most about four times the work (the
    // lists over all screens are brought up to date once at the end of each import).
    EXPECT_LE(forty, 5 * ten) << "10 questions: " << ten << " labels, 40: " << forty;
    EXPECT_EQ(canvas->GetChildren().GetCount(), widgetsAfterTen);
}

#ifdef KV_KVCOURSE
// Five questions of each kind after the fixture's screen, saved: the course the import made before
// it kept the panes up to date item by item.
TEST_F(EditViewTest, AnImportedCourseDumpsAsTheReference) {
    kvtest::TempDir dir;
    view->PaneOps()->FillCourseTree();
    view->PaneOps()->SetCurrentItem(view->PaneOps()->Tree().Find(screen));
    ImportFile(*view, dir.Write("q.csv", kvtest::CsvQuestionLines(25)));
    const std::string path = dir / "imported.ksv";
    ASSERT_TRUE(Course().SaveCourseFile(CString(path)));
    const std::string command = "'" KV_KVCOURSE "' dump '" + path + "' > '" + (dir / "dump.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string dump = ReadFromSecondLine(dir / "dump.txt");
    const std::string reference = std::string(KV_EDITOR_REFERENCES) + "/csv-import.dump";
    std::ifstream in(reference);
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(dump, expected.str());
}
#endif
