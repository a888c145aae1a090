// The Edit view's Format toolbar commands: each goes to the selected object by its kind
// (FormatTargets.h); questions format through their panels.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "editor/view/FormatTargets.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "qeditors/QuestionPanel.h"
#include "questions/ComponentQuestion.h"
#include "questions/quiz/ComponentMultipleChoice.h"

namespace kv::editor {
namespace {
// Alignment and indent through the question (which passes them to its panel), the rest on the
// panel; lettered and Roman numbering never, and the multiple-choice panel numbers only through
// the Arabic choice.
bool QuestionTarget(CComponentBase& object, FormatCommand command, const FormatArgs& args) {
    // The cast is unchecked and rests on InstallQuestionFormatTarget registering this function for
    // CComponentQuestion. Registering it for an unrelated class would break it.
    auto& question = static_cast<CComponentQuestion&>(object);
    auto* panel = dynamic_cast<CQuestionPanel*>(question.GetPanel());
    // A question without a panel, or with a panel of another class, cannot be formatted; false
    // reports that nothing was done.
    if (!panel) {
        return false;
    }
    switch (command) {
    case FormatCommand::FontName:
        // Each case reads at most its own field of args: face here, points for the size, colour
        // for the text colour.
        panel->SetFontName(args.face);
        break;
    case FormatCommand::FontSize:
        panel->SetFontSize(args.points);
        break;
    case FormatCommand::Bold:
        panel->Bold();
        break;
    case FormatCommand::Italic:
        panel->Italic();
        break;
    case FormatCommand::Underline:
        panel->Underline();
        break;
    case FormatCommand::Strikeout:
        panel->Strikeout();
        break;
    case FormatCommand::Bullets:
        panel->Bullets();
        break;
    case FormatCommand::Numbering:
        // Plain numbering is refused for multiple choice and for classes derived from it.
        if (object.IsKindOf(RUNTIME_CLASS(CComponentMultipleChoice))) {
            return false;
        }
        panel->Numbering();
        break;
    case FormatCommand::NumberingArabic:
        // The same panel call as above but without the class test, which is how multiple-choice
        // questions get their numbers.
        panel->Numbering();
        break;
    case FormatCommand::AlignLeft:
        question.AlignLeft();
        break;
    case FormatCommand::AlignCenter:
        question.AlignCenter();
        break;
    case FormatCommand::AlignRight:
        question.AlignRight();
        break;
    case FormatCommand::Justify:
        question.AlignJustify();
        break;
    case FormatCommand::IncreaseIndent:
        question.IncreaseIndent();
        break;
    case FormatCommand::DecreaseIndent:
        question.DecreaseIndent();
        break;
    case FormatCommand::TextColour:
        panel->SetTextColour(args.colour);
        break;
    default:
        // The upper and lower letter and Roman commands end here, so for a question they change
        // nothing.
        return false;
    }
    return true;
}

// The common path of the commands below, apart from text colour: format the selection, redraw what
// shows it, mark the course modified.
void Format(CEditFrmVw& view, FormatCommand command, const FormatArgs& args = {}) {
    CComponentBase* object = view.GetSelectedComponent();
    // The object may be null when nothing is selected. It is used without a test further down, so
    // this relies on ApplyFormat returning false for null. A refused command neither repaints nor
    // marks the course.
    if (!ApplyFormat(object, command, args)) {
        return;
    }
    // Objects without an edit window are drawn by the canvas; an edit window draws the change at
    // once, not at the next click.
    if (CWnd* edit = object->GetWnd(); edit != nullptr && IsWindow(edit->m_hWnd)) {
        // FALSE leaves the background unerased, which avoids flicker.
        edit->Invalidate(FALSE);
        // Walks the direct children only; windows nested deeper are not invalidated here.
        for (CWnd* part = edit->GetWindow(GW_CHILD); part != nullptr; part = part->GetWindow(GW_HWNDNEXT)) {
            part->Invalidate(FALSE); // the text control that draws the formatted text
        }
    } else {
        view.RepaintCanvas();
    }
    if (CKestrovaDoc* course = view.GetCourse()) {
        // Reached only after a format was applied, so a refused command does not cause a prompt to
        // save.
        course->SetModifiedFlag(TRUE);
    }
}
} // namespace

// Has to run before the first question is formatted. It is outside the unnamed namespace so that
// other code can call it, while QuestionTarget stays local.
void InstallQuestionFormatTarget() {
    SetFormatTarget(RUNTIME_CLASS(CComponentQuestion), &QuestionTarget);
}
} // namespace kv::editor

using kv::editor::FormatCommand;

void CEditFrmVw::SetFontName(const CString& face) {
    // Only the face is filled in; the other fields keep their defaults and are not read for this
    // command.
    kv::editor::FormatArgs args;
    args.face = face;
    kv::editor::Format(*this, FormatCommand::FontName, args);
}

void CEditFrmVw::SetFontSize(int points) {
    kv::editor::FormatArgs args;
    args.points = points;
    kv::editor::Format(*this, FormatCommand::FontSize, args);
}

// This handler and those down to OnDecreaseIndent send a bare command with default arguments. What
// happens depends on the kind of the selected object, and with an unsuitable one the command ends
// inside Format.
void CEditFrmVw::OnBold() {
    kv::editor::Format(*this, FormatCommand::Bold);
}
void CEditFrmVw::OnItalic() {
    kv::editor::Format(*this, FormatCommand::Italic);
}
void CEditFrmVw::OnUnderline() {
    kv::editor::Format(*this, FormatCommand::Underline);
}
void CEditFrmVw::OnStrikeout() {
    kv::editor::Format(*this, FormatCommand::Strikeout);
}
void CEditFrmVw::OnBulleting() {
    kv::editor::Format(*this, FormatCommand::Bullets);
}
// Differs from OnNumberingArabic for multiple-choice questions, which refuse this command and
// accept that one.
void CEditFrmVw::OnNumbering() {
    kv::editor::Format(*this, FormatCommand::Numbering);
}
void CEditFrmVw::OnNumberingArabic() {
    kv::editor::Format(*this, FormatCommand::NumberingArabic);
}
// This and the next three commands have no effect on questions, whose target falls through to its
// default case.
void CEditFrmVw::OnNumberingUpperLetter() {
    kv::editor::Format(*this, FormatCommand::NumberingUpperLetter);
}
void CEditFrmVw::OnNumberingLowerLetter() {
    kv::editor::Format(*this, FormatCommand::NumberingLowerLetter);
}
void CEditFrmVw::OnNumberingUpperRoman() {
    kv::editor::Format(*this, FormatCommand::NumberingUpperRoman);
}
void CEditFrmVw::OnNumberingLowerRoman() {
    kv::editor::Format(*this, FormatCommand::NumberingLowerRoman);
}
// For questions the alignment and indent commands call the question itself and not its panel.
void CEditFrmVw::OnAlignLeft() {
    kv::editor::Format(*this, FormatCommand::AlignLeft);
}
void CEditFrmVw::OnCentre() {
    kv::editor::Format(*this, FormatCommand::AlignCenter);
}
void CEditFrmVw::OnAlignRight() {
    kv::editor::Format(*this, FormatCommand::AlignRight);
}
void CEditFrmVw::OnJustify() {
    kv::editor::Format(*this, FormatCommand::Justify);
}
void CEditFrmVw::OnIncreaseIndent() {
    kv::editor::Format(*this, FormatCommand::IncreaseIndent);
}
void CEditFrmVw::OnDecreaseIndent() {
    kv::editor::Format(*this, FormatCommand::DecreaseIndent);
}

// Calls ApplyFormat directly because the canvas has to be scrolled around it. From a position of
// (0, 300) the canvas goes to (0, 0), the colour is applied, and the canvas returns to (0, 300).
void CEditFrmVw::ApplyTextColour(COLORREF colour) {
    CComponentBase* object = GetSelectedComponent();
    if (!object) {
        return;
    }
    CScrollViewEx* canvas = GetCanvas();
    // Without a canvas window the scrolling is left out but the colour is still applied.
    const bool live = canvas && canvas->m_hWnd;
    const CPoint position = live ? canvas->GetScrollPosition() : CPoint(0, 0);
    if (live) {
        canvas->Invalidate(FALSE);
        canvas->ScrollToPosition(CPoint(0, 0));
    }
    kv::editor::FormatArgs args;
    args.colour = colour;
    kv::editor::ApplyFormat(object, FormatCommand::TextColour, args);
    if (live) {
        // The position is restored whether or not the object took the colour, and the last repaint
        // erases the background as well.
        canvas->ScrollToPosition(position);
        canvas->Invalidate(TRUE);
    }
}
