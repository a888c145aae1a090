// The jigsaw's and the sliding puzzle's panels: their defaults, the picture chosen with Browse
// and the instruction option.
#include "qeditors/activities/ActivityFixture.h"

#include "platform/ui/controls/Controls.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/JigsawWindow.h"
#include "qeditors/activities/SliderWindow.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentSlider.h"

namespace act = kv::qeditors::act;
using kvtest::ActivityPanelTest;

// Drives the two picture puzzles through their panels: a test adds a puzzle, opens its panel,
// works the controls and compares what the panel shows with what the object holds. A puzzle is
// valid once it has an accepted picture and, if the instruction option is on, some instruction
// text. The panel keeps its status text and the object's validity in step, and a change made there
// also reaches the tree. Some fields reach the object at once, others only when the object is told
// to take the panel's values.
TEST_F(ActivityPanelTest, ThePuzzlesStartIncompleteWithTheirOwnDefaults) {
    auto* jigsaw = Add<CComponentJigsaw>();
    auto* slider = Add<CComponentSlider>();
    auto* jigsawPanel = PanelOf<CJigsawWindow>(jigsaw);
    auto* sliderPanel = PanelOf<CSliderWindow>(slider);
    ASSERT_NE(jigsawPanel, nullptr);
    ASSERT_NE(sliderPanel, nullptr);
    EXPECT_EQ(jigsawPanel->GetDlgItemText(act::IDC_EDIT_1326), CString(u"6"));
    EXPECT_EQ(jigsawPanel->GetDlgItemText(act::IDC_DOWN), CString(u"6"));
    EXPECT_EQ(sliderPanel->GetDlgItemText(act::IDC_EDIT_1326), CString(u"3"));
    EXPECT_EQ(sliderPanel->GetDlgItemText(act::IDC_DOWN), CString(u"3"));
    EXPECT_NE(jigsawPanel->GetDlgItem(act::IDC_OPTION_1611), nullptr);
    // The slider panel has no such control. On the jigsaw this option switches the clue button, as
    // the last test shows.
    EXPECT_EQ(sliderPanel->GetDlgItem(act::IDC_OPTION_1611), nullptr);
    EXPECT_EQ(jigsawPanel->GetDlgItemText(act::IDC_TITLE), CString(u"Jigsaw Puzzle"));
    EXPECT_EQ(sliderPanel->GetDlgItemText(act::IDC_TITLE), CString(u"Slider Puzzle"));
    // The casts give both pointers the common base type, which a braced list needs before the loop
    // can deduce its element type.
    for (CPicturePuzzleWindow* p :
         {static_cast<CPicturePuzzleWindow*>(jigsawPanel), static_cast<CPicturePuzzleWindow*>(sliderPanel)}) {
        EXPECT_EQ(p->GetDlgItemText(act::IDC_STATUS), CString(u"Incomplete"));
        EXPECT_EQ(p->IsDlgButtonChecked(act::IDC_SOUND), static_cast<UINT>(BST_CHECKED));
        // Both spin buttons of both panels share one range, so the defaults 6 and 3 lie inside it.
        for (int id : {act::IDC_ACROSS_SPIN, act::IDC_DOWN_SPIN}) {
            int low = 0;
            int high = 0;
            static_cast<CSpinButtonCtrl*>(p->GetDlgItem(id))->GetRange(low, high);
            EXPECT_EQ(low, 2);
            EXPECT_EQ(high, 12);
        }
    }
    EXPECT_FALSE(jigsaw->IsValid());
    EXPECT_FALSE(slider->IsValid());
    kvtest::Screenshot(jigsawPanel, "jigsaw-panel");
}

TEST_F(ActivityPanelTest, BrowseTakesAJpegAndRefusesOtherPicturesLeavingTheObjectsPicture) {
    auto* jigsaw = Add<CComponentJigsaw>();
    auto* panel = PanelOf<CJigsawWindow>(jigsaw);
    ASSERT_NE(panel, nullptr);
    // No instruction: the picture alone decides.
    Click(*panel, act::IDC_OPTION_1678);
    // The answer has to be waiting before Browse is clicked, because the click is what asks for
    // the file.
    AnswerFileDialog(u"/pictures/castle.jpg");
    Click(*panel, act::IDC_BROWSE);
    EXPECT_EQ(jigsaw->GetPicture(), CString(u"/pictures/castle.jpg"));
    EXPECT_TRUE(jigsaw->IsValid());
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_STATUS), CString(u"Valid"));
    // The last tree refresh must already carry the new validity, not the state before the picture
    // was chosen.
    EXPECT_EQ(editor.treeValid.back(), true);

    // The second round starts from the state the first refusal left: an empty picture field and an
    // object that still holds castle.jpg.
    for (const char16_t* refused : {u"/pictures/castle.png", u"/pictures/castle.bmp"}) {
        AnswerFileDialog(refused);
        Click(*panel, act::IDC_BROWSE);
        EXPECT_EQ(panel->GetDlgItemText(act::IDC_EDIT_1325), CString()) << CString(refused).ToUtf8();
        // The refusal empties the panel's field but not the object's picture. The object is
        // invalid all the same, so a stored picture path alone does not prove that a puzzle is
        // complete.
        EXPECT_EQ(jigsaw->GetPicture(), CString(u"/pictures/castle.jpg"));
        EXPECT_FALSE(jigsaw->IsValid());
    }
}

TEST_F(ActivityPanelTest, AnInstructionOptionWithoutTextIsIncompleteUntilTheFirstCharacter) {
    auto* slider = Add<CComponentSlider>();
    auto* panel = PanelOf<CSliderWindow>(slider);
    ASSERT_NE(panel, nullptr);
    // The upper-case extension checks that the picture type is recognised whatever its case. If it
    // were refused, the puzzle could not become valid below.
    AnswerFileDialog(u"/pictures/castle.JPEG");
    Click(*panel, act::IDC_BROWSE);
    EXPECT_FALSE(slider->IsValid());
    EXPECT_TRUE(Enabled(*panel, act::IDC_INSTRUCTION));
    // The first click turns the instruction off, so the picture is enough; the second turns it on
    // again with no text, and the puzzle falls back to incomplete.
    Click(*panel, act::IDC_OPTION_1678);
    EXPECT_TRUE(slider->IsValid());
    EXPECT_FALSE(Enabled(*panel, act::IDC_INSTRUCTION));
    Click(*panel, act::IDC_OPTION_1678);
    EXPECT_FALSE(slider->IsValid());
    panel->SetDlgItemText(act::IDC_INSTRUCTION, u"S");
    // The new text is followed up by the panel's handler, so messages are pumped before the object
    // is examined.
    kvtest::Pump();
    EXPECT_TRUE(slider->IsValid());
    EXPECT_EQ(slider->GetInstruction(), CString(u"S"));
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_STATUS), CString(u"Valid"));
}

TEST_F(ActivityPanelTest, ALoadedPuzzleWithoutInstructionShowsTheEditDisabledAndTakesThePanelsValues) {
    auto* jigsaw = Add<CComponentJigsaw>();
    // The object gets its values before its panel is opened, as a loaded one would, so the panel
    // has to fill itself from them.
    jigsaw->SetInstructionShown(FALSE);
    jigsaw->SetPicture(u"/pictures/castle.jpg");
    jigsaw->SetPiecesAcross(4);
    jigsaw->UpdateData(FALSE);
    auto* panel = PanelOf<CJigsawWindow>(jigsaw);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Enabled(*panel, act::IDC_INSTRUCTION));
    EXPECT_TRUE(jigsaw->IsValid());
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_EDIT_1326), CString(u"4"));
    // Opening and filling a panel is not an edit: no tree refresh may have been recorded by now.
    EXPECT_TRUE(editor.treeValid.empty());

    // Values without a handler reach the object when it takes the panel's fields.
    panel->SetDlgItemText(act::IDC_DOWN, u"9");
    // This click passes on the clue option alone. The 9 typed above stays in the panel and the
    // object keeps its 6 until UpdateData(TRUE) collects the fields.
    Click(*panel, act::IDC_OPTION_1611);
    EXPECT_FALSE(jigsaw->GetClueButton());
    EXPECT_EQ(jigsaw->GetPiecesDown(), 6);
    jigsaw->UpdateData(TRUE);
    EXPECT_EQ(jigsaw->GetPiecesDown(), 9);
}
