// "Add table to screen" without a window: which dialog is asked and what lands on the screen.
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"
#include "editor/presenters/TablePresenter.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTable.h"
#include "shell/Scaling.h"

using kv::editor::TablePresenter;

namespace {
// Checks how TablePresenter picks between two dialogs by the course's KeepClassicTextboxes flag
// and turns the answers into a component on the given screen. The scripted dialogs note their name
// in asked and return fixed sizes that differ, 3 by 4 against 2 by 5. Each test then looks at the
// screen's components and at the list of dialogs asked.
class TableAnswers : public kv::editor::TableView {
public:
    // Sizes and settings are written even when answer is false, so a cancelled dialog can be
    // recognised only by its result.
    bool AskClassicTable(int& rows, int& columns, kv::TableSettings& settings) override {
        asked.push_back("classic");
        rows = 3, columns = 4;
        settings.CellPadding = 9;
        settings.Summary = u"Prices";
        settings.HeaderCells = 2;
        return answer;
    }
    bool AskTable(int& rows, int& columns) override {
        asked.push_back("text box");
        rows = 2, columns = 5;
        return answer;
    }
    bool answer = true;
    std::vector<std::string> asked;
};

class TableTest : public kvtest::BuilderTest {
protected:
    TableTest() : screen(ShowNewScreen()) {}
    CMetaMPage* screen;
    TableAnswers dialogs;
};
} // namespace

TEST_F(TableTest, AClassicCourseGetsATableObjectWithTheDialogsSettings) {
    doc.KeepClassicTextboxes = TRUE;
    TablePresenter(doc, dialogs).AddToScreen(screen);
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"classic"});
    const auto tables = screen->ComponentsOfType(kv::kTable);
    ASSERT_EQ(tables.size(), 1u);
    auto* table = dynamic_cast<CComponentTable*>(tables.front());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRows(), 3);
    EXPECT_EQ(table->GetColumns(), 4);
    EXPECT_EQ(table->GetCellPadding(), 9);
    EXPECT_EQ(table->GetSummary(), u"Prices");
    EXPECT_EQ(table->GetHeaderCells(), 2);
    // The other kind must be absent, which rules out a presenter that adds both.
    EXPECT_TRUE(screen->ComponentsOfType(kv::kTextbox2).empty());
}

TEST_F(TableTest, AnyOtherCourseGetsATextBoxAtTheInsertionPoint) {
    doc.KeepClassicTextboxes = FALSE;
    TablePresenter(doc, dialogs).AddToScreen(screen);
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"text box"});
    const auto boxes = screen->ComponentsOfType(kv::kTextbox2);
    ASSERT_EQ(boxes.size(), 1u);
    // Only the corner is compared. It goes through the same scaling functions as the page, so the
    // check does not depend on the page size.
    EXPECT_EQ(boxes.front()->GetRect().TopLeft(), CPoint(kv::ScaleX36(), kv::ScaleY60Plus32()));
    EXPECT_TRUE(screen->ComponentsOfType(kv::kTable).empty());
}

TEST_F(TableTest, NothingIsAddedWhenADialogIsCancelledOrNoScreenIsShown) {
    dialogs.answer = false;
    for (BOOL classic : {TRUE, FALSE}) {
        doc.KeepClassicTextboxes = classic;
        TablePresenter(doc, dialogs).AddToScreen(screen);
    }
    // Each dialog was opened once, in the order of the loop, so the empty screen below results
    // from the cancelling and not from a command that never started.
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"classic", "text box"}));
    EXPECT_EQ(screen->Components.GetCount(), 0);
    dialogs.answer = true;
    TablePresenter(doc, dialogs).AddToScreen(nullptr);
    // The count stays at 2: without a screen the presenter returns before asking, even though the
    // dialogs would now accept.
    EXPECT_EQ(dialogs.asked.size(), 2u);
}
