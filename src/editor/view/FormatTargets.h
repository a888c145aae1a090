// Where the Format toolbar's commands go: a table from kinds of page objects (by run-time class,
// derived classes included) to the function that applies a command to an object of that kind.
// Text boxes and table cells are formatted through their text, the HTML text box takes bullets
// only, questions through their panels. An edit window may put its own function in its kind's place.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CComponentBase;
struct CRuntimeClass;

namespace kv::editor {
enum class FormatCommand {
    FontName,
    FontSize,
    Bold,
    Italic,
    Underline,
    Strikeout,
    Bullets,
    Numbering,
    NumberingArabic,
    NumberingUpperLetter,
    NumberingLowerLetter,
    NumberingUpperRoman,
    NumberingLowerRoman,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Justify,
    IncreaseIndent,
    DecreaseIndent,
    TextColour,
};

struct FormatArgs {
    CString face;
    int points = 0;
    COLORREF colour = 0;
};

// Applies the command to the object; false when the object's kind ignores it.
using FormatTarget = bool (*)(CComponentBase& object, FormatCommand command, const FormatArgs& args);

// Puts a target in the place of a kind (a new kind goes last); returns the one it replaces.
FormatTarget SetFormatTarget(const CRuntimeClass* kind, FormatTarget target);
// The target of the first kind the object is of, or null.
FormatTarget FindFormatTarget(const CComponentBase& object);
// False for no object or a kind that ignores the command.
bool ApplyFormat(CComponentBase* object, FormatCommand command, const FormatArgs& args = {});

// The bullet list of an HTML text: its lines (split at line breaks) become the items of one list,
// and a text that is one list becomes its items as lines again.
CString ToggleHtmlBulletList(const CString& html);
// The same with a numbered list.
CString ToggleHtmlNumberedList(const CString& html);
} // namespace kv::editor
