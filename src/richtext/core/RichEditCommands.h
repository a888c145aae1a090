// What the rich edit control of text boxes, table cells and question texts does to its content,
// on the model alone: appending runs, character and paragraph commands, lists, queries and the
// trailing run of headings. The control (CRichEditCtrlEx) and callers without a window (the
// importer, the document builders) share these.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichEditModel.h"

namespace kv::richtext {

using rtf::RichEditModel;

// Content. Appends put the caret at the end, insert outside the undo history and leave the
// appended run selected. Flag 1 gives the run 12 points, not bold, raised 20 twips.
void AppendText(RichEditModel& m, const CString& text, int flag);
// The run bold, in the face, size x 20 twips, raised 200 twips.
void AppendFormattedText(RichEditModel& m, const CString& text, const CString& face, int points);
// A paragraph mark at the end; the new paragraph is bulleted (hanging offset 10 twips).
void AppendBulletParagraph(RichEditModel& m);
// Selects everything and answers its plain text (paragraph marks as CR).
CString GetAllText(RichEditModel& m);
// Selects everything and replaces it with plain text, outside the undo history.
void SetAllText(RichEditModel& m, const CString& text);
// Selects everything and deletes it (undoable).
void ClearAll(RichEditModel& m);

// Character formats of the selection. A toggle removes an effect the whole selection has and
// sets it otherwise; effect is one CFE_ bit (bold, italic, underline, strikeout, link).
void ToggleEffect(RichEditModel& m, DWORD effect);
bool SelectionHasEffect(const RichEditModel& m, DWORD effect);
void SetSelColor(RichEditModel& m, COLORREF colour);
void SetSelFontName(RichEditModel& m, const CString& face);
void SetSelFontSize(RichEditModel& m, int points);
// "Arial", 12 points, black, no bold, italic, underline or strikeout.
void ResetSelFormat(RichEditModel& m);
// The blank markers of a paragraph question's text before it is converted for publishing: every
// "****", searched forward, gets the ResetSelFormat format, so no format change splits a marker;
// the search goes on after the marker's four characters and the selection stays on the last one.
void HighlightBlanks(RichEditModel& m);
// Select the range and set the hidden effect, or clear the link effect.
void HideRange(RichEditModel& m, long start, long end);
void UnlinkRange(RichEditModel& m, long start, long end);

// Paragraph formats of the selected paragraphs.
void ToggleBullets(RichEditModel& m);
// Numbering styles: PFN_ARABIC (2) to PFN_UCROMAN (6). The same style again removes it, another
// style switches without restarting, unnumbered paragraphs start at 1; always with a full stop.
void ToggleNumbering(RichEditModel& m, WORD style);
void SetAlignment(RichEditModel& m, WORD alignment);
// Start indent changed by twips relative to each paragraph's own.
void ChangeIndent(RichEditModel& m, int twips);
void ResetIndent(RichEditModel& m);
// Right- or left-aligns the whole text; the selection is kept.
void AlignWholeText(RichEditModel& m, bool right);

// Queries
bool IsNumbered(const RichEditModel& m);
// The paragraph of the last line is bulleted; the selection stays as it was.
bool IsLastLineBulleted(RichEditModel& m);
// The text of the trailing run of non-empty lines that are wholly bold, of size points x 20 twips
// and in the face (compared without regard to case), from the run's first line to the end; it
// is left selected. Empty (nothing selected) when the last non-empty line is no such line.
CString GetTrailingRun(RichEditModel& m, const CString& face, int points);
// The text of every visual line followed by "\n".
CString LinesAsPlainText(const RichEditModel& m);

} // namespace kv::richtext
