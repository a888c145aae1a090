// The spell check over the course's texts, the accessibility report and the removal of links to
// screens that are gone.
#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/checks/AccessibilityReport.h"
#include "document/checks/SpellCheck.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentLink.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/rtf/RtfReader.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/QuestionText.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Runs the checks on small documents built in memory and compares what they ask, change and
// report. Views puts itself in place as the document views and records screen switches,
// ScriptedPrompt takes the place of the spelling dialog, and a message box recorder collects the
// texts shown. A spelling test fills a screen, makes it current, scripts the answers and starts
// the check, then reads the words asked and the texts left behind. The report and link tests need
// no prompt and build their documents without the fixture. PrintTo lets GoogleTest print a CString
// readably when a comparison fails.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}

namespace {
using kv::checks::SpellAnswer;

// The Edit view: its current screen and the thumbnail positions of the screens.
class Views : public kv::DocumentViews {
public:
    // SetDocumentViews returns the views it replaces. They are kept here and put back by the
    // destructor, so one test's views do not stay installed for the next.
    Views() : m_previous(kv::SetDocumentViews(this)) {}
    ~Views() override { kv::SetDocumentViews(m_previous); }
    // Set to false, this makes both spell checks stop with a message about the missing view.
    bool HasEditView() override { return editView; }
    // Tests assign current directly, which leaves shown alone; shown therefore holds just the
    // switches made through this call.
    void SetCurrentScreen(CMetaMPage* screen) override {
        current = screen;
        shown.push_back(screen);
    }
    CMetaMPage* GetCurrentScreen() override { return current; }
    int GetThumbnailIndex(const CMetaMPage* screen) override {
        auto it = thumbnails.find(screen);
        // -1 stands for a screen without a thumbnail. The report prints the index plus one, so
        // such a screen appears there as 0.
        return it == thumbnails.end() ? -1 : it->second;
    }
    bool editView = true;
    CMetaMPage* current = nullptr;
    std::vector<CMetaMPage*> shown;
    std::map<const CMetaMPage*, int> thumbnails;

private:
    kv::DocumentViews* m_previous;
};

// Answers each unknown word from a script (words not in it are ignored) and records them.
struct Script {
    std::map<std::string, SpellAnswer> answers;
    std::vector<std::string> asked;
};

class ScriptedPrompt : public kv::checks::SpellPrompt {
public:
    explicit ScriptedPrompt(Script& script) : m_script(script) {}
    SpellAnswer Ask(const CString& word, const std::vector<CString>&) override {
        // Recorded before the lookup, so words without a scripted answer are in the list too.
        m_script.asked.push_back(word.ToUtf8());
        auto it = m_script.answers.find(word.ToUtf8());
        return it == m_script.answers.end() ? SpellAnswer{} : it->second;
    }

private:
    // A reference, because the check owns the prompt through a unique_ptr; the recorded words must
    // be readable after the prompt is gone.
    Script& m_script;
};

class SpellCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The maker captures this fixture, and each prompt it makes writes to the same script.
        kv::checks::SetSpellPromptMaker([this] { return std::make_unique<ScriptedPrompt>(script); });
        doc.OnNewDocument();
        doc.SpellLanguage = 32958; // English/American
        // Cleared after OnNewDocument, so that a switch made while the document is set up is not
        // counted as one made by the check.
        views.shown.clear();
    }
    // The maker holds a pointer to this fixture and must not stay installed once the fixture is
    // destroyed.
    void TearDown() override { kv::checks::SetSpellPromptMaker(nullptr); }

    CMetaMPage* AddScreen(int id, int type = kv::pt_document) {
        auto* screen = new CMetaMPage(id, u"S", CString(), CString(), 0, u"K", type, -1);
        doc.Screens.AddTail(screen);
        return screen;
    }
    // Adds a text box with plain text. Objects are checked in the order they were added, so the
    // order of these calls decides the order of the words in script.asked.
    static CComponentTextbox* Classic(CMetaMPage* s, const CString& text) {
        auto* box = new CComponentTextbox(nullptr);
        box->GetEdit().SetWindowText(text);
        s->AddComponent(box);
        return box;
    }

    // Members are destroyed in reverse order, so views goes before doc and the previous views are
    // back while the document is torn down.
    CKestrovaDoc doc;
    Views views;
    kv::MessageBoxRecorder messages;
    Script script;
};

SpellAnswer Change(const char16_t* to) {
    return {SpellAnswer::Change, CString(to)};
}

TEST_F(SpellCheckTest, EveryKindOfTextOnAScreenIsCheckedInOrderAndChangesKeepTheFormat) {
    CMetaMPage* s = AddScreen(1);
    CComponentTextbox* classic = Classic(s, u"A classic box with a mispeled word.");
    // The wrong word is bold: the change keeps it bold.
    CHARFORMAT2 bold{};
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    // The range is half open: "mispeled" takes positions 21 to 28 of the text.
    classic->GetEdit().SetRangeCharFormat(21, 29, bold);
    auto* second = new CComponentTextbox2(nullptr);
    second->GetControl().SetWindowText(u"The second kind: recieve.");
    s->AddComponent(second);
    auto* table = new CComponentTable(nullptr, 1, 2, 1, 1, 1, 0, CString(), 0, FALSE, 0, FALSE, 0, 0);
    table->GetCell(0, 0)->Edit().SetWindowText(u"first cel");
    table->GetCell(0, 1)->Edit().SetWindowText(u"secnd cell");
    s->AddComponent(table);
    views.current = s;
    // Cleared after the screen is built, so that the flag seen at the end can come only from the
    // check.
    doc.SetModifiedFlag(FALSE);

    script.answers["mispeled"] = Change(u"misspelled");
    script.answers["recieve"] = Change(u"receive");
    // An explicit Ignore. "secnd" in the other cell has no entry and gets the default answer.
    script.answers["cel"] = {SpellAnswer::Ignore, {}};
    kv::checks::SpellCheckThisPage(doc);

    EXPECT_EQ(script.asked, (std::vector<std::string>{"mispeled", "recieve", "cel", "secnd"}));
    EXPECT_EQ(classic->GetEdit().GetText(), u"A classic box with a misspelled word.");
    // The new word is two letters longer and covers 21 to 30. Position 25 lies inside it and must
    // be bold; position 33 lies in "word", which must not have picked up the bold.
    EXPECT_TRUE(classic->GetEdit().GetStory().CharFormatAt(25).bold);
    EXPECT_FALSE(classic->GetEdit().GetStory().CharFormatAt(33).bold);
    EXPECT_EQ(second->GetControl().GetText(), u"The second kind: receive.");
    EXPECT_EQ(table->GetCell(0, 0)->Edit().GetText(), u"first cel");
    // Started at -1, so the zeros expected below must come from GetSel.
    long a = -1, b = -1;
    classic->GetEdit().GetSel(a, b);
    EXPECT_EQ(a, 0); // each checked text's selection is cleared
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(s->IsThumbDirty());
    EXPECT_EQ(messages.Texts(), std::vector<CString>{u"Spell checking is done"});
    EXPECT_EQ(messages.Requests()[0].type,
              static_cast<UINT>(MB_OK | MB_ICONINFORMATION)); // news, not a warning
    EXPECT_TRUE(views.shown.empty());                         // the current screen is not switched
}

TEST_F(SpellCheckTest, ACancelStopsTheCheckAndKeepsWhatWasChanged) {
    CMetaMPage* s = AddScreen(1);
    CComponentTextbox* one = Classic(s, u"One wrnog.");
    CComponentTextbox* two = Classic(s, u"Two badd and more wrnog.");
    CComponentTextbox* three = Classic(s, u"Three unchekced.");
    views.current = s;
    script.answers["wrnog"] = Change(u"wrong");
    // In the second box "badd" comes before "wrnog". The cancel therefore leaves that "wrnog" as
    // it is, though the script would change it, and the third box is not reached. The change
    // already made in the first box stays.
    script.answers["badd"] = {SpellAnswer::Cancel, {}};
    kv::checks::SpellCheckThisPage(doc);
    EXPECT_EQ(script.asked, (std::vector<std::string>{"wrnog", "badd"}));
    EXPECT_EQ(one->GetEdit().GetText(), u"One wrong.");
    EXPECT_EQ(two->GetEdit().GetText(), u"Two badd and more wrnog.");
    EXPECT_EQ(three->GetEdit().GetText(), u"Three unchekced.");
    EXPECT_EQ(messages.Texts(), std::vector<CString>{u"Spell checking is done"});
    // The mask leaves just the icon bits, so the buttons play no part in the comparison.
    EXPECT_EQ(messages.Requests()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(SpellCheckTest, IgnoreAllHoldsForTheRestOfTheCheck) {
    CMetaMPage* s = AddScreen(1);
    Classic(s, u"Kestrova is here. Kestrova again.");
    Classic(s, u"And Kestrova.");
    views.current = s;
    script.answers["Kestrova"] = {SpellAnswer::IgnoreAll, {}};
    kv::checks::SpellCheckThisPage(doc);
    // The name stands three times in two boxes but is asked once, so the answer holds across texts
    // and not just within one.
    EXPECT_EQ(script.asked, std::vector<std::string>{"Kestrova"});
}

TEST_F(SpellCheckTest, ThePlaceholdersThePublishedCourseFillsInAreNoWordsToCheck) {
    CMetaMPage* s = AddScreen(1);
    // A result screen's text: its placeholders pass, a misspelling beside them does not, and the
    // same letters without both braces (or another word in braces) are words like any other.
    Classic(s, u"In {coursename} you scored {TotalScore}% of {passmark}: a mispeling. "
               u"Also totalscore, {totalscore and {notatoken}.");
    views.current = s;
    kv::checks::SpellCheckThisPage(doc);
    // {coursename}, {TotalScore} and {passmark} pass. "totalscore" is asked twice, once bare and
    // once with an opening brace alone; "notatoken" has both braces but is not a known
    // placeholder.
    EXPECT_EQ(script.asked, (std::vector<std::string>{"mispeling", "totalscore", "totalscore", "notatoken"}));
}

TEST_F(SpellCheckTest, QuestionTextsAreCheckedAndWrittenBackInTheirOwnForm) {
    CMetaMPage* s = AddScreen(1, kv::pt_question);
    auto* q = new CComponentMultipleChoice(nullptr);
    q->SetQuestionText(u"Which is rigth?");
    // One option is RTF with the misspelling in bold, the other plain text, so both forms go
    // through the same write back.
    CString options[kv::kChoiceOptions] = {u"{\\rtf1\\ansi {\\b Optoin} one\\par}", u"Two", u"", u"", u""};
    BOOL correct[kv::kChoiceOptions] = {TRUE, FALSE, FALSE, FALSE, FALSE};
    q->SetChoices(options, correct);
    q->SetCorrectFeedback(u"Wel done");
    s->AddComponent(q);
    auto* likert = new CComponentLikert(nullptr);
    likert->SetStartLabel(u"Disagre");
    s->AddComponent(likert);
    views.current = s;
    script.answers["Disagre"] = Change(u"Disagree");
    script.answers["rigth"] = Change(u"right");
    script.answers["Optoin"] = Change(u"Option");
    script.answers["Wel"] = Change(u"Well");
    kv::checks::SpellCheckThisPage(doc);
    // The order is question, options, feedback, then the next object on the screen. The order in
    // which the answers were scripted does not matter, since they are looked up by word.
    EXPECT_EQ(script.asked, (std::vector<std::string>{"rigth", "Optoin", "Wel", "Disagre"}));
    EXPECT_EQ(likert->GetStartLabel(), u"Disagree");
    EXPECT_EQ(q->GetQuestionText(), u"Which is right?");
    CString* texts = nullptr;
    BOOL* flags = nullptr;
    q->GetChoices(&texts, &flags, TRUE);
    // The corrected option must still be RTF, while the untouched plain one must not have been
    // turned into it. Trim keeps the paragraph end from affecting the comparison.
    EXPECT_TRUE(kv::rtf::IsRtfText(texts[0].str()));
    EXPECT_EQ(kv::QuestionPlainText(texts[0]).Trim(), u"Option one");
    EXPECT_EQ(texts[1], u"Two");
    // The choices are stored together with their flags, so writing back a text must not lose which
    // one is correct.
    EXPECT_TRUE(flags[0]);
    EXPECT_EQ(q->GetCorrectFeedback(), u"Well done");
}

// The first three entries of a list of texts, joined with "|".
CString FirstThree(const CString* texts) {
    // Empty entries leave their bars standing: "house", "" and "friend" give "house||friend". An
    // entry that moved to another place would show.
    return texts[0] + u"|" + texts[1] + u"|" + texts[2];
}

// The texts a kind keeps in lists or as one ";"-separated string: a change writes back only its
// own entry, leaving the others and the separators as they were.
TEST_F(SpellCheckTest, BlankWordsPairItemsAndLikertWordsAreCheckedAndWrittenBack) {
    // Each case makes an object with one misspelling, gives the correction, and reads the stored
    // texts back for comparison with the expected whole.
    const struct {
        const char* name;
        std::function<CComponentBase*()> make;
        std::function<CString(CComponentBase*)> read;
        std::string wrong;
        const char16_t* right;
        const char16_t* expected;
    } cases[] = {
        {"fill in the blanks words",
         [] {
             auto* q = new CComponentFillBlanks(nullptr);
             // The first entry holds two words parted by a semicolon. After the change it must
             // read "cloud;sky", with the second word and the separator kept; the third entry read
             // back is empty.
             CString words[kv::kParagraphSlots] = {u"clowd;sky", u"rain"};
             q->SetWords(words);
             return q;
         },
         [](CComponentBase* c) { return FirstThree(static_cast<CComponentFillBlanks*>(c)->GetWords()); },
         "clowd", u"cloud", u"cloud;sky|rain|"},
        {"dropdown answer lists",
         [] {
             auto* q = new CComponentDropdown(nullptr);
             // The misspelling is in the second list, and "odd" stands in both, so a change
             // written to the wrong list would show.
             CString answers[kv::kParagraphSlots] = {u"odd;plain", u"wierd;odd"};
             q->SetAnswers(answers);
             return q;
         },
         [](CComponentBase* c) { return FirstThree(static_cast<CComponentDropdown*>(c)->GetAnswers()); },
         "wierd", u"weird", u"odd;plain|weird;odd|"},
        {"complete the paragraph words",
         [] {
             auto* q = new CComponentCompleteParagraph(nullptr);
             // The empty entry in the middle must keep its place. If empty ones were dropped on
             // writing back, "friend" would move to the second position.
             CString words[kv::kParagraphSlots] = {u"house", u"", u"freind"};
             q->SetWords(words);
             return q;
         },
         [](CComponentBase* c) {
             return FirstThree(static_cast<CComponentCompleteParagraph*>(c)->GetWords());
         },
         "freind", u"friend", u"house||friend"},
        {"match the pairs left items",
         [] {
             auto* q = new CComponentMatchPairs(nullptr);
             CString left[kv::kPairCount] = {u"Apple", u"Tomatoe"};
             q->SetLeftTexts(left);
             return q;
         },
         [](CComponentBase* c) { return FirstThree(static_cast<CComponentMatchPairs*>(c)->GetLeftTexts()); },
         "Tomatoe", u"Tomato", u"Apple|Tomato|"},
        {"match the pairs right items",
         [] {
             auto* q = new CComponentMatchPairs(nullptr);
             CString right[kv::kPairCount] = {u"Frut", u"Vegetable"};
             q->SetRightTexts(right);
             return q;
         },
         [](CComponentBase* c) { return FirstThree(static_cast<CComponentMatchPairs*>(c)->GetRightTexts()); },
         "Frut", u"Fruit", u"Fruit|Vegetable|"},
        {"Likert word values",
         [] {
             auto* q = new CComponentLikert(nullptr);
             // Here the whole list is one string, so the corrected word has to be put back between
             // the existing separators.
             q->SetWordValues(u"Agre;Neutral;Disagree");
             return q;
         },
         [](CComponentBase* c) { return static_cast<CComponentLikert*>(c)->GetWordValues(); }, "Agre",
         u"Agree", u"Agree;Neutral;Disagree"},
    };
    for (const auto& c : cases) {
        // Each case adds another screen to the same document. The earlier ones stay, but the check
        // covers just the current screen, so their words are not asked again.
        CMetaMPage* s = AddScreen(1, kv::pt_question);
        CComponentBase* q = c.make();
        s->AddComponent(q);
        views.current = s;
        script.asked.clear();
        // The whole map is replaced, so no answer from an earlier case carries over.
        script.answers = {{c.wrong, Change(c.right)}};
        doc.SetModifiedFlag(FALSE);
        kv::checks::SpellCheckThisPage(doc);
        // Exactly one word is asked, which also shows that semicolons separate words: "clowd;sky"
        // is not taken as one.
        EXPECT_EQ(script.asked, std::vector<std::string>{c.wrong}) << c.name;
        EXPECT_EQ(c.read(q), c.expected) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
    }
}

TEST_F(SpellCheckTest, TheWholeCourseShowsEachScreenWithTextsAndStopsWhereCancelled) {
    CMetaMPage* empty = AddScreen(1);
    CMetaMPage* s2 = AddScreen(2);
    Classic(s2, u"frist");
    CMetaMPage* s3 = AddScreen(3);
    Classic(s3, u"thrid");
    CMetaMPage* s4 = AddScreen(4);
    Classic(s4, u"fourht");
    CMetaMPage* s5 = AddScreen(5);
    Classic(s5, u"fifht");
    (void)empty;
    // The last screen is current at the start, yet the check begins with the first screen of the
    // course.
    views.current = s5;
    script.answers["thrid"] = {SpellAnswer::Cancel, {}};
    kv::checks::SpellCheckProject(doc);
    EXPECT_EQ(script.asked, (std::vector<std::string>{"frist", "thrid"}));
    // Screen 1 has no text and is passed over without being shown. Screen 2 is shown and its word
    // ignored; screen 3 is shown and its word cancelled, so screens 4 and 5 are neither shown nor
    // asked about, and screen 3 stays current.
    EXPECT_EQ(views.shown, (std::vector<CMetaMPage*>{s2, s3}));
    EXPECT_EQ(views.current, s3);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{u"Spell checking is done"});
}

TEST_F(SpellCheckTest, WhatTheChecksSayWithoutTextsViewsOrChecker) {
    AddScreen(1);
    kv::checks::SpellCheckProject(doc);
    // A course without any text still ends with the closing message.
    EXPECT_EQ(messages.Texts(), std::vector<CString>{u"Spell checking is done"});
    EXPECT_TRUE(views.shown.empty());
    // The recorder keeps adding up, so it is emptied before each step to compare that step's
    // messages alone.
    messages.Clear();
    kv::checks::SpellCheckThisPage(doc); // no current screen
    EXPECT_EQ(messages.Texts(), std::vector<CString>{u"Spell checking is done"});
    messages.Clear();

    views.editView = false;
    kv::checks::SpellCheckProject(doc);
    kv::checks::SpellCheckThisPage(doc);
    EXPECT_EQ(
        messages.Texts(),
        (std::vector<CString>{u"CKestrovaDoc::OnToolsSpellCheckProject Fail to get pointer to CEditFrmVw",
                              u"CKestrovaDoc::OnToolsSpellCheckThisPage Fail to get pointer to CEditFrmVw"}));
    messages.Clear();

    // The view is available again, so the message expected below can come only from the missing
    // prompt maker. It appears even though the screen has no words to ask about.
    views.editView = true;
    kv::checks::SetSpellPromptMaker(nullptr); // nothing to show the words with
    kv::checks::SpellCheckProject(doc);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{u"Fail to create spell checker"});
}

// A misspelt word of each dictionary is found under its language.
TEST_F(SpellCheckTest, TheCoursesLanguageChoosesTheDictionary) {
    const struct {
        int language;
        std::vector<std::string> asked;
    } cases[] = {
        {32958, {"colour", "organise"}}, // American
        {32959, {"color", "organise"}},  // Canadian
        {32960, {"color"}},              // UK
    };
    // One text serves all the languages. No answers are scripted, so it is unchanged from one run
    // to the next.
    CMetaMPage* s = AddScreen(1);
    Classic(s, u"colour color organise");
    views.current = s;
    for (const auto& c : cases) {
        script.asked.clear();
        // Changed on the same open document, so the check must go by the present language and not
        // keep the dictionary of the run before.
        doc.SpellLanguage = c.language;
        kv::checks::SpellCheckThisPage(doc);
        EXPECT_EQ(script.asked, c.asked) << c.language;
    }
}

// Takes the list as a parameter because the report also covers the glossary and popup screens,
// which are kept in lists of their own.
CMetaMPage* Screen(CScreenList& list, int id, int type) {
    auto* s = new CMetaMPage(id, u"S", CString(), CString(), 0, u"K", type, -1);
    list.AddTail(s);
    return s;
}

CComponentImage* Picture(CMetaMPage* s, const CString& alt) {
    auto* image = new CComponentImage(nullptr);
    image->SetAltText(alt);
    s->AddComponent(image);
    return image;
}

TEST(AccessibilityReport, TheTextListsEachKindInItsOrder) {
    Views views;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    // With nothing to report the text is empty, without even the heading.
    EXPECT_EQ(kv::checks::AccessibilityReportText(doc), u"");

    CMetaMPage* pictures = Screen(doc.Screens, 1, kv::pt_document);
    Picture(pictures, u"");
    Picture(pictures, u"");
    Picture(pictures, u"has a text");
    CMetaMPage* dropdown = Screen(doc.Screens, 2, kv::pt_question);
    dropdown->AddComponent(new CComponentDropdown(nullptr));
    CMetaMPage* blanks = Screen(doc.GlossaryScreens, 3, kv::pt_question);
    blanks->AddComponent(new CComponentFillBlanks(nullptr));
    CMetaMPage* popup = Screen(doc.PopupScreens, 4, kv::pt_branching_question);
    popup->AddComponent(new CComponentCompleteParagraph(nullptr));
    popup->AddComponent(new CComponentPartIdentification(nullptr));
    CMetaMPage* noThumbnail = Screen(doc.Screens, 5, kv::pt_document);
    Picture(noThumbnail, u"");
    // A picture on a question screen and a question on a content screen are not reported.
    Picture(dropdown, u"");
    pictures->AddComponent(new CComponentFillBlanks(nullptr));
    views.thumbnails = {{pictures, 0}, {dropdown, 1}, {blanks, 7}, {popup, 3}};

    // Numbers are thumbnail index plus one. The dropdown screen at index 1 gives 2 and the popup
    // at index 3 gives 4, both under Complete Paragraph; the glossary screen at 7 gives 8. A
    // screen is listed once for each picture without a text, hence 1, 1, and the screen without a
    // thumbnail gives 0.
    EXPECT_EQ(kv::checks::AccessibilityReportText(doc),
              u"Accessibility is OFF (see Settings > Accessibility).\n\n"
              u"The project contains the following non-accessibility-compatible screens:\n\n"
              u"* Complete Paragraph questions: 2, 4"
              u"\n* Fill Blanks questions: 8"
              u"\n* Part Identification questions: 4"
              u"\n* Screens with images which have no alternate text: 1, 1, 0");

    // Turning the setting on changes the heading but does not suppress the report.
    doc.Accessibility = TRUE;
    kv::MessageBoxRecorder messages;
    kv::checks::ShowAccessibilityReport(doc);
    ASSERT_EQ(messages.Requests().size(), 1u);
    // 24 is the length of the compared beginning, up to and including "(see".
    EXPECT_EQ(messages.Texts()[0].Left(24), u"Accessibility is ON (see");
    EXPECT_EQ(messages.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST(AccessibilityReport, OnlyTheNonEmptyListsAppearAndNothingIsShownForNone) {
    Views views;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    // The only picture has an alternate text, so no message box may appear at all.
    Picture(Screen(doc.Screens, 1, kv::pt_document), u"described");
    kv::MessageBoxRecorder messages;
    kv::checks::ShowAccessibilityReport(doc);
    EXPECT_TRUE(messages.Texts().empty());

    Screen(doc.Screens, 2, kv::pt_question)->AddComponent(new CComponentFillBlanks(nullptr));
    // GetTail is the question screen just added; index 1 is printed as 2.
    views.thumbnails = {{doc.Screens.GetTail(), 1}};
    // The line break before a list belongs to that list. Without the Complete Paragraph list in
    // front, the break stays and leaves an extra empty line after the heading, which this
    // comparison holds fixed.
    EXPECT_EQ(kv::checks::AccessibilityReportText(doc),
              u"Accessibility is OFF (see Settings > Accessibility).\n\n"
              u"The project contains the following non-accessibility-compatible screens:\n\n"
              u"\n* Fill Blanks questions: 2");
}

TEST(BrokenLinks, LinksToScreensThatAreGoneAreRemovedWithoutAsking) {
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    CMetaMPage* a = Screen(doc.Screens, 1, kv::pt_document);
    CMetaMPage* b = Screen(doc.Screens, 2, kv::pt_document);
    // In none of the document's lists, so a link to it counts as broken, though the object itself
    // lives until the end of the test.
    CMetaMPage gone(9, u"Gone", CString(), CString(), 0, u"G", kv::pt_document, -1);
    auto link = [](CMetaMPage* on, CMetaMPage* to) {
        auto* l = new CComponentLink();
        l->SetTargetScreen(to);
        on->AddComponent(l);
        return l;
    };
    link(a, b);
    link(a, &gone);
    link(b, &gone);
    // Given a screen, the call works on that one alone: a loses its link to gone and keeps the one
    // to b, while b still has its broken link.
    doc.RemoveBrokenLinks(a);
    EXPECT_EQ(a->Components.GetCount(), 1);
    EXPECT_EQ(b->Components.GetCount(), 1);
    // Without an argument all the screens here are covered: b loses its link, and the good link on
    // a survives a second pass.
    doc.RemoveBrokenLinks();
    EXPECT_EQ(b->Components.GetCount(), 0);
    EXPECT_EQ(a->Components.GetCount(), 1);
    EXPECT_TRUE(messages.Texts().empty());
}
} // namespace
