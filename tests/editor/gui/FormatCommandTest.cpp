// The Edit view's Format toolbar commands on the selected object: each kind takes what it can
// and ignores the rest; a question formats through its panel.
#include "editor/gui/EditViewFixture.h"

#include "editor/view/FormatTargets.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/testing/InputSimulation.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <gtest/gtest.h>

using kv::editor::FormatCommand;
using kvtest::EditViewTest;

namespace {
// A word typed at the start of the text and selected, as the author does before a toolbar click.
void TypeAndSelect(kv::rtf::RichEditModel& text, const CString& word) {
    text.SetSel(0, 0);
    text.ReplaceSel(word);
    text.SetSel(0, word.GetLength());
}

// Zero means the paragraph is in no list, so the tests compare the result with 0 for an ignored or
// switched-off command and with a PFN_ value for one that took effect.
WORD NumberingOf(const kv::rtf::RichEditModel& text) {
    PARAFORMAT2 pf;
    text.GetParaFormat(pf);
    return pf.wNumbering;
}

// Hands the object back under its own type, so a test can call the members of the concrete class
// while the screen's list also holds the pointer. The tests place their objects before ShowScreen.
template <class T> T* Place(CMetaMPage& screen, T* object, const CRect& rect) {
    object->SetPosition(rect, FALSE);
    screen.Components.AddTail(object);
    return object;
}
} // namespace

// Runs the same steps on both kinds of text box, reaching each one only through the view's
// selection and reading the outcome from the box's own edit model.
TEST_F(EditViewTest, BoldAndASizeOnTheToolbarFormatTheSelectedWordOfATextBox) {
    auto* legacy = Place(*screen, new CComponentTextbox(Canvas()), CRect(20, 20, 300, 120));
    auto* rich = Place(*screen, new CComponentTextbox2(Canvas()), CRect(20, 150, 300, 250));
    // Typed before the screen is shown again: hiding a screen drops its empty text boxes.
    TypeAndSelect(legacy->GetEdit(), u"Kestrel");
    TypeAndSelect(rich->GetControl(), u"Kestrel");
    ShowScreen(screen);
    struct Case {
        CComponentBase* box;
        kv::rtf::RichEditModel& text;
    } cases[] = {{legacy, legacy->GetEdit()}, {rich, rich->GetControl()}};
    for (Case& c : cases) {
        // The selection from TypeAndSelect was made before the screen was shown, so it is set
        // again here: 0 to 7 covers the seven letters of "Kestrel".
        c.text.SetSel(0, 7);
        view->SelectComponent(c.box);
        view->Formats().OnBold();
        // The two box classes are held as CComponentBase, so their RTF is read through the
        // RichTextRole that both provide.
        const CString rtf = dynamic_cast<kv::RichTextRole*>(c.box)->GetRtf();
        EXPECT_NE(rtf.Find(u"\\b"), -1) << rtf.ToUtf8();
        EXPECT_NE(rtf.Find(u"Kestrel"), -1);
        // Italic has to add to bold and not replace it, which is why both effect bits are checked
        // afterwards.
        view->Formats().OnItalic();
        CHARFORMAT2 cf;
        c.text.GetSelectionCharFormat(cf);
        EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
        EXPECT_TRUE(cf.dwEffects & CFE_ITALIC);
        // A second OnBold on the same selection acts as a toggle and takes the bold off again.
        view->Formats().OnBold();
        c.text.GetSelectionCharFormat(cf);
        EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
        // A size from the toolbar's box sizes the word too, and is a change to the course.
        Course().SetModifiedFlag(FALSE);
        view->Formats().SetFontSize(28);
        c.text.GetSelectionCharFormat(cf);
        // The character format holds its height in twips, twenty to a point, so 28 points are read
        // back as 560.
        EXPECT_EQ(cf.yHeight, 28 * 20);
        EXPECT_TRUE(Course().IsModified());
    }
    view->SelectComponent(nullptr);
}

// A table cell and a text box are sent the same commands. The cell must ignore the lettered and
// Roman ones, while the text box takes its style from them.
TEST_F(EditViewTest, LetteredAndRomanNumberingAreForTextBoxesOnly) {
    auto* legacy = Place(*screen, new CComponentTextbox(Canvas()), CRect(20, 20, 300, 120));
    TypeAndSelect(legacy->GetEdit(), u"Line");
    auto* table = Place(*screen,
                        new CComponentTable(Canvas(), 2, 2, 1, 1, 2, RGB(255, 255, 255), u"", 0, FALSE,
                                            RGB(200, 200, 200), FALSE, 0, 0),
                        CRect(20, 150, 400, 300));
    ShowScreen(screen);
    // GetCurrentCell depends on this choice of row 0, column 0, and the reference taken from it is
    // used for the rest of the test.
    table->SetCurrentCell(0, 0);
    kv::rtf::RichEditModel& cell = table->GetCurrentCell()->Edit();
    TypeAndSelect(cell, u"Cell");
    view->SelectComponent(table);
    // Member pointers let the four commands share one check. It is made after each command, so a
    // failure cannot be covered up by the command that follows.
    for (void (kv::editor::TextFormatCommands::*command)() :
         {&kv::editor::TextFormatCommands::OnNumberingUpperLetter,
          &kv::editor::TextFormatCommands::OnNumberingLowerLetter,
          &kv::editor::TextFormatCommands::OnNumberingUpperRoman,
          &kv::editor::TextFormatCommands::OnNumberingLowerRoman}) {
        (view->Formats().*command)();
        EXPECT_EQ(NumberingOf(cell), 0);
    }
    // This is the counterpart to the loop: the same cell with the same selection does take Arabic
    // numbering, so the zeros above mean the commands were ignored and not that the cell cannot be
    // numbered.
    view->Formats().OnNumberingArabic();
    EXPECT_EQ(NumberingOf(cell), PFN_ARABIC);

    // The legacy text box: Arabic is its plain numbering, the others set their style.
    legacy->GetEdit().SetSel(0, 4);
    view->SelectComponent(legacy);
    view->Formats().OnNumberingArabic();
    EXPECT_EQ(NumberingOf(legacy->GetEdit()), PFN_ARABIC);
    // Plain numbering counts as already on after OnNumberingArabic, so this call switches it off.
    // The Roman command below therefore starts from an unnumbered paragraph.
    view->Formats().OnNumbering();
    EXPECT_EQ(NumberingOf(legacy->GetEdit()), 0);
    view->Formats().OnNumberingUpperRoman();
    EXPECT_EQ(NumberingOf(legacy->GetEdit()), PFN_UCROMAN);
    view->SelectComponent(nullptr);
}

TEST_F(EditViewTest, AnHtmlTextBoxInItsMarkupViewTakesBulletsOnly) {
    // Without a web view (none starts in this program) the box shows its markup, which the
    // toolbar only makes a list of.
    auto* html = Place(*screen, new CComponentHTMLEditor(Canvas()), CRect(20, 20, 300, 120));
    html->SetHtml(u"one<br>two");
    ShowScreen(screen);
    view->SelectComponent(html);
    view->Formats().OnBold();
    view->Formats().OnNumbering();
    view->Formats().OnCentre();
    // One comparison covers the three commands above: the markup must come back character for
    // character, with no bold tag, numbered list or alignment added.
    EXPECT_EQ(html->GetHtml(), CString(u"one<br>two"));
    // The line break is what separates the items, so "one<br>two" becomes two list entries. The
    // second call undoes the list and puts the break back, giving exactly the starting text.
    view->Formats().OnBulleting();
    EXPECT_EQ(html->GetHtml(), CString(u"<ul><li>one</li><li>two</li></ul>"));
    view->Formats().OnBulleting();
    EXPECT_EQ(html->GetHtml(), CString(u"one<br>two"));
    view->SelectComponent(nullptr);
}

TEST_F(EditViewTest, TypingOrDeletingInAQuestionPanelsBoxMarksTheCourseChanged) {
    auto* q = new CComponentMultipleChoice();
    q->SetPage(screen);
    q->SetQuestionText(u"Which planet");
    Place(*screen, q, CRect(0, 0, 1008, 680));
    ShowScreen(screen);
    // The panel is there only while the question's screen is shown, so it is fetched after
    // ShowScreen. The assertion has to stop the test on null because the loop below dereferences
    // the pointer.
    auto* panel = dynamic_cast<CMultipleChoiceWindow*>(q->GetPanel());
    ASSERT_NE(panel, nullptr);
    kvtest::Pump();
    // The question's text and its first option are separate edit controls, and each must report
    // its own changes to the course.
    for (CRichEditCtrlEx* edit : {&panel->QuestionEdit(), &panel->OptionEdit(0)}) {
        Course().SetModifiedFlag(FALSE);
        edit->SetFocus();
        kvtest::Pump();
        kv::ui::SimulateChars(edit, u"x");
        EXPECT_TRUE(Course().IsModified());
        // The flag is cleared again between the two inputs, otherwise the typed character would
        // hide a Backspace that marks nothing. Backspace takes out the "x" just typed, and must
        // count as a change even so.
        Course().SetModifiedFlag(FALSE);
        kv::ui::SimulateKey(edit, VK_BACK);
        EXPECT_TRUE(Course().IsModified()) << "Backspace";
    }
    view->SelectComponent(nullptr);
}

TEST_F(EditViewTest, AQuestionFormatsThroughItsPanelAndIgnoresEverythingWithoutOne) {
    auto* q = new CComponentMultipleChoice();
    q->SetPage(screen);
    Place(*screen, q, CRect(0, 0, 1008, 680));
    ShowScreen(screen);
    auto* panel = dynamic_cast<CMultipleChoiceWindow*>(q->GetPanel());
    ASSERT_NE(panel, nullptr);
    CRichEditCtrlEx& edit = panel->QuestionEdit();
    edit.SetFocus();
    kvtest::Pump();
    edit.ReplaceSel(u"Which planet");
    // An end of -1 selects the whole text, so the character and paragraph commands below act on
    // all of it.
    edit.SetSel(0, -1);
    view->SelectComponent(q);
    // The command goes to the selected question, while the result is read from the edit inside its
    // panel. That shows the formatting was passed on.
    view->Formats().OnBold();
    CHARFORMAT2 cf;
    edit.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    view->Formats().OnNumberingUpperLetter();
    view->Formats().OnNumberingLowerRoman();
    view->Formats().OnNumbering(); // the multiple-choice question numbers through the Arabic choice only
    PARAFORMAT2 pf;
    edit.GetParaFormat(pf);
    EXPECT_EQ(pf.wNumbering, 0);
    // Only this command may number the paragraph; the check just above shows that the three before
    // it left the numbering at 0.
    view->Formats().OnNumberingArabic();
    edit.GetParaFormat(pf);
    EXPECT_EQ(pf.wNumbering, PFN_ARABIC);
    view->Formats().OnCentre();
    edit.GetParaFormat(pf);
    EXPECT_EQ(pf.wAlignment, PFA_CENTER);

    // Hidden, the question has no panel: every command is ignored and nothing breaks.
    screen->HideComponents();
    // The checks below mean something only without a panel, so the test stops here if there still
    // is one. The panel and edit variables belong to the time when the screen was shown and must
    // not be used from here on.
    ASSERT_EQ(q->GetPanel(), nullptr);
    // The loop goes through the numeric values from 0 up to and including TextColour, so a command
    // numbered above TextColour would not be covered. The number in the message tells which
    // command was wrongly accepted.
    for (int c = 0; c <= static_cast<int>(FormatCommand::TextColour); ++c) {
        EXPECT_FALSE(kv::editor::ApplyFormat(q, static_cast<FormatCommand>(c))) << c;
    }
    // The same case is entered through the view's own commands, with the question still selected.
    // There is no result to compare: the calls only have to return normally.
    view->Formats().OnBold();
    view->Formats().OnCentre();
    view->Formats().ApplyTextColour(RGB(200, 0, 0));
    view->Formats().SetFontSize(30);
    view->SelectComponent(nullptr);
}
