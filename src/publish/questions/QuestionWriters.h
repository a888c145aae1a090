// The question kinds in the page files: one contents fragment each (built from the installed
// question templates and the screen's layout pictures) and the script entries that create the
// kind's run-time object. The correct answers are not written here (the pages script has them).
#pragma once

#include "publish/pages/PageContext.h"

class CComponentCompleteParagraph;
class CComponentDropdown;
class CComponentFillBlanks;
class CComponentFlashQuestion;
class CComponentFreeFormText;
class CComponentLikert;
class CComponentMatchPairs;
class CComponentMCBranching;
class CComponentMultipleChoice;
class CComponentPartIdentification;
class CComponentTrueFalse;

namespace kv {
// Fragment writers: each writes at most one fragment of the contents expression.
void WriteMultipleChoiceHtml(TextOutput& out, CComponentMultipleChoice& question, PageState& page);
void WriteBranchingHtml(TextOutput& out, CComponentMCBranching& question, PageState& page);
void WriteTrueFalseHtml(TextOutput& out, CComponentTrueFalse& question, PageState& page);
void WriteFillBlanksHtml(TextOutput& out, CComponentFillBlanks& question, PageState& page);
void WriteDropdownHtml(TextOutput& out, CComponentDropdown& question, PageState& page);
void WriteCompleteParagraphHtml(TextOutput& out, CComponentCompleteParagraph& question, PageState& page);
void WriteMatchPairsHtml(TextOutput& out, CComponentMatchPairs& question, PageState& page);
void WriteLikertHtml(TextOutput& out, CComponentLikert& question, PageState& page);
void WritePartIdentificationHtml(TextOutput& out, CComponentPartIdentification& question, PageState& page);
// The free-form question's fragment is its own snippet (CComponentFreeFormText::GenerateHTML).
void WriteFreeTextHtml(TextOutput& out, CComponentFreeFormText& question, PageState& page);

// Script entries, each added to the page's scripts after ", " when there are some.
void AddCompleteParagraphScript(PageState& page);
void AddDropdownScript(PageState& page);
void AddFillBlanksScript(PageState& page, CComponentFillBlanks& question);
void AddFlashQuestionScript(PageState& page);
void AddMatchPairsScript(PageState& page);
void AddMultipleChoiceScript(PageState& page, CComponentMultipleChoice& question);
// number: the tree of the screen's branching question, from 1; 0 adds nothing.
void AddBranchingScript(PageState& page, int number);
void AddTrueFalseScript(PageState& page);
void AddPartIdentificationScript(PageState& page, CComponentPartIdentification& question);
// These two also put their "argues" members into the page's extra header.
void AddLikertScript(PageState& page, CComponentLikert& question);
void AddFreeTextScript(PageState& page, CComponentFreeFormText& question);

// The branching number of a screen: its place among the course's branching and review screens,
// plus one.
int BranchingNumber(const PageContext& context, CMetaMPage* screen);

// Registers the writers of every question kind with the page files (SetPageObjectWriter).
void InstallQuestionWriters();
} // namespace kv
