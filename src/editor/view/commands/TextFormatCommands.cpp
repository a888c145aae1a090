// The Edit view's Format toolbar commands: each goes to the selected object by its kind
// (FormatTargets.h); questions format through their panels.
#include "editor/view/commands/TextFormatCommands.h"

#include "document/KestrovaDoc.h"
#include "editor/CanvasRenderer.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/FormatTargets.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/view/SelectionCommandTarget.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/window/Wnd.h"
#include "qeditors/QuestionPanel.h"
#include "questions/ComponentQuestion.h"
#include "questions/quiz/ComponentMultipleChoice.h"

namespace kv::editor {
namespace {
// Alignment and indent through the question (which passes them to its panel), the rest on the
// panel; lettered and Roman numbering never, and the multiple-choice panel numbers only through
// the Arabic choice.
bool QuestionTarget(CComponentBase& object, FormatCommand command, const FormatArgs& args) {
    // The cast is unchecked. It relies on this function being registered for CComponentQuestion's
    // runtime class and no other, as InstallQuestionFormatTarget does.
    auto& question = static_cast<CComponentQuestion&>(object);
    // The panel is needed even for alignment and indent, which go through the question: without a
    // CQuestionPanel no command is carried out and false is returned.
    auto* panel = dynamic_cast<CQuestionPanel*>(question.GetPanel());
    if (!panel) {
        return false;
    }
    switch (command) {
    case FormatCommand::FontName:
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
        // The same panel call serves both numbering commands, so the refusal has to be made here
        // by the object's class. IsKindOf also matches classes derived from the multiple-choice
        // question.
        if (object.IsKindOf(RUNTIME_CLASS(CComponentMultipleChoice))) {
            return false;
        }
        panel->Numbering();
        break;
    case FormatCommand::NumberingArabic:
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
    // The lettered and Roman numbering commands end here, as would a command newly added to
    // FormatCommand until it gets its own case.
    default:
        return false;
    }
    return true;
}

// The common path of nearly all toolbar commands: apply to the selection, repaint, then mark the
// course modified. Text colour has its own path in ApplyTextColour.
void Format(CEditFrmVw& view, FormatCommand command, const FormatArgs& args = {}) {
    CComponentBase* object = view.GetSelectedComponent();
    // The selection may be null and is handed on unchecked. The code below uses the object without
    // testing it again, so ApplyFormat must return true only for an object that exists. A false
    // result skips both the repaint and the modified flag.
    if (!ApplyFormat(object, command, args)) {
        return;
    }
    // Objects without an edit window are drawn by the canvas; an edit window draws the change at
    // once, not at the next click.
    if (CWnd* edit = object->GetWnd(); edit != nullptr && IsWindow(edit->m_hWnd)) {
        // FALSE leaves the background unerased, which avoids flicker. GetWindow then steps through
        // the direct children one sibling at a time; windows nested deeper are not visited.
        edit->Invalidate(FALSE);
        for (CWnd* part = edit->GetWindow(GW_CHILD); part != nullptr; part = part->GetWindow(GW_HWNDNEXT)) {
            part->Invalidate(FALSE); // the text control that draws the formatted text
        }
    } else {
        view.RepaintCanvas();
    }
    // Reached only after the format was applied, so a command that the selected object refuses
    // does not make the course look changed.
    if (CKestrovaDoc* course = view.GetCourse()) {
        course->SetModifiedFlag(TRUE);
    }
}
} // namespace

// QuestionTarget is local to this source file, so this registration is the only way for format
// commands to reach it. It has to run before a question is to be formatted.
void InstallQuestionFormatTarget() {
    SetFormatTarget(RUNTIME_CLASS(CComponentQuestion), &QuestionTarget);
}
} // namespace kv::editor

using kv::editor::FormatCommand;

void kv::editor::TextFormatCommands::SetFontName(const CString& face) {
    // Only the field that belongs to the command is filled in; the others keep their defaults.
    // QuestionTarget likewise reads face for FontName, points for FontSize and colour for
    // TextColour, and nothing for the rest.
    kv::editor::FormatArgs args;
    args.face = face;
    kv::editor::Format(m_view, FormatCommand::FontName, args);
}

void kv::editor::TextFormatCommands::SetFontSize(int points) {
    kv::editor::FormatArgs args;
    args.points = points;
    kv::editor::Format(m_view, FormatCommand::FontSize, args);
}

void kv::editor::TextFormatCommands::OnBold() {
    kv::editor::Format(m_view, FormatCommand::Bold);
}
void kv::editor::TextFormatCommands::OnItalic() {
    kv::editor::Format(m_view, FormatCommand::Italic);
}
void kv::editor::TextFormatCommands::OnUnderline() {
    kv::editor::Format(m_view, FormatCommand::Underline);
}
void kv::editor::TextFormatCommands::OnStrikeout() {
    kv::editor::Format(m_view, FormatCommand::Strikeout);
}
void kv::editor::TextFormatCommands::OnBulleting() {
    kv::editor::Format(m_view, FormatCommand::Bullets);
}
void kv::editor::TextFormatCommands::OnNumbering() {
    // Not the same as the Arabic command below: a multiple-choice question refuses Numbering but
    // accepts NumberingArabic, so the two must not be merged.
    kv::editor::Format(m_view, FormatCommand::Numbering);
}
void kv::editor::TextFormatCommands::OnNumberingArabic() {
    kv::editor::Format(m_view, FormatCommand::NumberingArabic);
}
void kv::editor::TextFormatCommands::OnNumberingUpperLetter() {
    // This and the next three styles are refused by every question through the default case of
    // QuestionTarget, so with a question selected they change nothing.
    kv::editor::Format(m_view, FormatCommand::NumberingUpperLetter);
}
void kv::editor::TextFormatCommands::OnNumberingLowerLetter() {
    kv::editor::Format(m_view, FormatCommand::NumberingLowerLetter);
}
void kv::editor::TextFormatCommands::OnNumberingUpperRoman() {
    kv::editor::Format(m_view, FormatCommand::NumberingUpperRoman);
}
void kv::editor::TextFormatCommands::OnNumberingLowerRoman() {
    kv::editor::Format(m_view, FormatCommand::NumberingLowerRoman);
}
void kv::editor::TextFormatCommands::OnAlignLeft() {
    kv::editor::Format(m_view, FormatCommand::AlignLeft);
}
void kv::editor::TextFormatCommands::OnCentre() {
    kv::editor::Format(m_view, FormatCommand::AlignCenter);
}
void kv::editor::TextFormatCommands::OnAlignRight() {
    kv::editor::Format(m_view, FormatCommand::AlignRight);
}
void kv::editor::TextFormatCommands::OnJustify() {
    kv::editor::Format(m_view, FormatCommand::Justify);
}
void kv::editor::TextFormatCommands::OnIncreaseIndent() {
    kv::editor::Format(m_view, FormatCommand::IncreaseIndent);
}
void kv::editor::TextFormatCommands::OnDecreaseIndent() {
    kv::editor::Format(m_view, FormatCommand::DecreaseIndent);
}

// Applies the colour with the canvas scrolled to its origin and then puts the view back. For
// example, a canvas scrolled to (0, 300) goes to (0, 0), the colour is applied, and it returns to
// (0, 300). Format is not used, so its repaint of the edit window and its children does not happen
// here.
void kv::editor::TextFormatCommands::ApplyTextColour(COLORREF colour) {
    CComponentBase* object = m_view.GetSelectedComponent();
    if (!object) {
        return;
    }
    CScrollViewEx* canvas = m_view.GetCanvas();
    // Without a canvas window there is nothing to scroll or repaint, but the colour is still
    // applied. The position is then a placeholder that is never used.
    const bool live = canvas && canvas->m_hWnd;
    // Must be read before the scroll to the origin below, or the user's place on the page would be
    // lost.
    const CPoint position = live ? canvas->GetScrollPosition() : CPoint(0, 0);
    if (live) {
        canvas->Invalidate(FALSE);
        canvas->ScrollToPosition(CPoint(0, 0));
    }
    kv::editor::FormatArgs args;
    args.colour = colour;
    // The result is not looked at: the scroll position has to be restored whether or not the
    // object took the colour.
    kv::editor::ApplyFormat(object, FormatCommand::TextColour, args);
    if (live) {
        canvas->ScrollToPosition(position);
        // TRUE this time, so the background is erased along with the repaint, unlike the first
        // invalidation.
        canvas->Invalidate(TRUE);
    }
}

bool kv::editor::TextFormatCommands::SelectionTakesNumbering() const {
    const CComponentBase* selected = m_view.GetSelectedComponent();
    // False with no selection; true also for classes derived from CComponentTextbox2.
    return selected != nullptr && selected->IsKindOf(RUNTIME_CLASS(CComponentTextbox2));
}
