/*
 * Applies a formatting command to a page object through a function chosen by the object's runtime
 * class. ApplyFormat looks the function up in a table that SetFormatTarget can change, and the
 * function returns whether it took the command. The text kinds share helpers for characters,
 * numbering and paragraphs, tried one after the other until one accepts. The HTML text box sends
 * the command to its window and, for bullets, can rewrite its markup instead.
 */
#include "editor/view/FormatTargets.h"

#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/HtmlTextWindow.h"
#include "richtext/core/RichEditCommands.h"

#include <optional>
#include <utility>
#include <vector>

namespace kv::editor {
namespace {
namespace rt = kv::richtext;

// The character formats, lists and colour every text kind applies to its text alike.
bool FormatText(rtf::RichEditModel& text, FormatCommand command, const FormatArgs& args) {
    // Returning false means the text was not touched, which lets the caller try the next helper.
    switch (command) {
    case FormatCommand::FontName:
        rt::SetSelFontName(text, args.face);
        return true;
    case FormatCommand::FontSize:
        rt::SetSelFontSize(text, args.points);
        return true;
    case FormatCommand::Bold:
        rt::ToggleEffect(text, CFE_BOLD);
        return true;
    case FormatCommand::Italic:
        rt::ToggleEffect(text, CFE_ITALIC);
        return true;
    case FormatCommand::Underline:
        rt::ToggleEffect(text, CFE_UNDERLINE);
        return true;
    case FormatCommand::Strikeout:
        rt::ToggleEffect(text, CFE_STRIKEOUT);
        return true;
    case FormatCommand::Bullets:
        rt::ToggleBullets(text);
        return true;
    // Plain numbering and Arabic numbering are the same command here, so either one toggles what
    // the other set.
    case FormatCommand::Numbering:
    case FormatCommand::NumberingArabic:
        rt::ToggleNumbering(text, PFN_ARABIC);
        return true;
    case FormatCommand::TextColour:
        rt::SetSelColor(text, args.colour);
        return true;
    default:
        return false;
    }
}

// The lettered and Roman numberings, which only the two text box kinds take.
bool FormatNumbering(rtf::RichEditModel& text, FormatCommand command) {
    switch (command) {
    case FormatCommand::NumberingUpperLetter:
        rt::ToggleNumbering(text, PFN_UCLETTER);
        return true;
    case FormatCommand::NumberingLowerLetter:
        rt::ToggleNumbering(text, PFN_LCLETTER);
        return true;
    case FormatCommand::NumberingUpperRoman:
        rt::ToggleNumbering(text, PFN_UCROMAN);
        return true;
    case FormatCommand::NumberingLowerRoman:
        rt::ToggleNumbering(text, PFN_LCROMAN);
        return true;
    default:
        return false;
    }
}

// Alignment and indent of the selected paragraphs.
bool FormatParagraphs(rtf::RichEditModel& text, FormatCommand command) {
    switch (command) {
    case FormatCommand::AlignLeft:
        rt::SetAlignment(text, PFA_LEFT);
        return true;
    case FormatCommand::AlignCenter:
        rt::SetAlignment(text, PFA_CENTER);
        return true;
    case FormatCommand::AlignRight:
        rt::SetAlignment(text, PFA_RIGHT);
        return true;
    case FormatCommand::Justify:
        rt::SetAlignment(text, PFA_JUSTIFY);
        return true;
    case FormatCommand::IncreaseIndent:
        // The two indent commands pass the same step with opposite signs.
        rt::ChangeIndent(text, 360);
        return true;
    case FormatCommand::DecreaseIndent:
        rt::ChangeIndent(text, -360);
        return true;
    default:
        return false;
    }
}

// The cast relies on the table having matched the class. The helpers run left to right and stop at
// the first that accepts: AlignRight is refused by the first two and handled by FormatParagraphs.
bool TextboxTarget(CComponentBase& object, FormatCommand command, const FormatArgs& args) {
    rtf::RichEditModel& text = static_cast<CComponentTextbox&>(object).GetEdit();
    return FormatText(text, command, args) || FormatNumbering(text, command) ||
           FormatParagraphs(text, command);
}

// Alignment and indent go through the box's own methods, not through FormatParagraphs; whatever
// remains is applied to its control.
bool Textbox2Target(CComponentBase& object, FormatCommand command, const FormatArgs& args) {
    auto& box = static_cast<CComponentTextbox2&>(object);
    switch (command) {
    case FormatCommand::AlignLeft:
        box.AlignLeft();
        return true;
    case FormatCommand::AlignCenter:
        box.AlignCenter();
        return true;
    case FormatCommand::AlignRight:
        box.AlignRight();
        return true;
    case FormatCommand::Justify:
        box.Justify();
        return true;
    case FormatCommand::IncreaseIndent:
        box.IncreaseIndent();
        return true;
    case FormatCommand::DecreaseIndent:
        box.DecreaseIndent();
        return true;
    default:
        return FormatText(box.GetControl(), command, args) || FormatNumbering(box.GetControl(), command);
    }
}

bool TableTarget(CComponentBase& object, FormatCommand command, const FormatArgs& args) {
    CTableCell* cell = static_cast<CComponentTable&>(object).GetCurrentCell();
    // Formats the current cell. Without one the command is refused, as are the lettered and Roman
    // numberings, because FormatNumbering is not tried.
    return cell && (FormatText(cell->Edit(), command, args) || FormatParagraphs(cell->Edit(), command));
}

// The formatting of the HTML text box's window; the markup view takes bullets only.
bool HtmlTarget(CComponentBase& object, FormatCommand command, const FormatArgs& args) {
    auto& box = static_cast<CComponentHTMLEditor&>(object);
    using H = kv::HtmlEditCommand;
    // Stays empty for commands with no counterpart in the HTML window, such as FontSize or the
    // lettered numberings. These skip the window and end as refused.
    std::optional<H> edit;
    CString value;
    switch (command) {
    case FormatCommand::Bold:
        edit = H::Bold;
        break;
    case FormatCommand::Italic:
        edit = H::Italic;
        break;
    case FormatCommand::Underline:
        edit = H::Underline;
        break;
    case FormatCommand::Strikeout:
        edit = H::Strikeout;
        break;
    case FormatCommand::Bullets:
        edit = H::BulletList;
        break;
    case FormatCommand::Numbering:
    case FormatCommand::NumberingArabic:
        edit = H::NumberedList;
        break;
    case FormatCommand::AlignLeft:
        edit = H::AlignLeft;
        break;
    case FormatCommand::AlignCenter:
        edit = H::AlignCenter;
        break;
    case FormatCommand::AlignRight:
        edit = H::AlignRight;
        break;
    case FormatCommand::Justify:
        edit = H::Justify;
        break;
    case FormatCommand::IncreaseIndent:
        edit = H::Indent;
        break;
    case FormatCommand::DecreaseIndent:
        edit = H::Outdent;
        break;
    case FormatCommand::FontName:
        edit = H::FontName;
        value = args.face;
        break;
    case FormatCommand::TextColour:
        edit = H::TextColour;
        // Two hex digits for each part in the order red, green, blue: 255, 128, 0 becomes #ff8000.
        value = CString::Formatted(u"#%02x%02x%02x", GetRValue(args.colour), GetGValue(args.colour),
                                   GetBValue(args.colour));
        break;
    default:
        break;
    }
    // The command is dereferenced after the test that it is set. A missing window and a window
    // that declines lead to the same fallback.
    if (kv::HtmlTextWindow* window = box.GetHtmlWindow();
        edit && window && window->ApplyEditCommand(*edit, value)) {
        return true;
    }
    // Past this point the markup itself is edited, which is done for bullets alone.
    if (command != FormatCommand::Bullets) {
        return false;
    }
    box.SetHtml(ToggleHtmlBulletList(box.GetHtml()));
    return true;
}

// Searched from the front with IsKindOf, so the first match wins. A derived class appended after
// its base class would not be reached, because the base entry already matches it.
std::vector<std::pair<const CRuntimeClass*, FormatTarget>>& Targets() {
    static std::vector<std::pair<const CRuntimeClass*, FormatTarget>> targets{
        {RUNTIME_CLASS(CComponentTextbox), &TextboxTarget},
        {RUNTIME_CLASS(CComponentTextbox2), &Textbox2Target},
        {RUNTIME_CLASS(CComponentTable), &TableTarget},
        {RUNTIME_CLASS(CComponentHTMLEditor), &HtmlTarget},
    };
    return targets;
}

bool StartsWithNoCase(const CString& text, int at, const char16_t* word) {
    const CString w(word);
    // Near the end of the text the piece taken is shorter than the word and so compares unequal.
    return text.Mid(at, w.GetLength()).CompareNoCase(w) == 0;
}
} // namespace

// Compares the class itself, not its bases, so a derived kind gets an entry of its own. The old
// function is returned for the caller to restore later; a new kind returns null.
FormatTarget SetFormatTarget(const CRuntimeClass* kind, FormatTarget target) {
    for (auto& entry : Targets()) {
        if (entry.first == kind) {
            return std::exchange(entry.second, target);
        }
    }
    Targets().emplace_back(kind, target);
    return nullptr;
}

// Can return null for a listed kind as well, if null was set as its function; the search does not
// go on to later entries.
FormatTarget FindFormatTarget(const CComponentBase& object) {
    for (const auto& [kind, target] : Targets()) {
        if (object.IsKindOf(kind)) {
            return target;
        }
    }
    return nullptr;
}

bool ApplyFormat(CComponentBase* object, FormatCommand command, const FormatArgs& args) {
    if (!object) {
        return false;
    }
    FormatTarget target = FindFormatTarget(*object);
    // True means that a function was found and accepted the command. A missing object, an unlisted
    // kind and a refused command all give false.
    return target && target(*object, command, args);
}

namespace {
// Lines (split at line breaks) to the items of one list with the tag, and one such list back to lines.
CString ToggleHtmlList(const CString& html, const CString& tag) {
    const CString open = u"<" + tag + u">";
    const CString close = u"</" + tag + u">";
    CString text = html;
    text.Trim();
    // For ul the opening tag has 4 characters and the closing tag 5, so a text shorter than 9
    // cannot hold both.
    const int ends = open.GetLength() + close.GetLength();
    // The length is tested before the closing tag is looked for, which keeps the start position of
    // that comparison from going negative.
    if (StartsWithNoCase(text, 0, open.GetString()) && text.GetLength() >= ends &&
        StartsWithNoCase(text, text.GetLength() - close.GetLength(), close.GetString())) {
        CString items = text.Mid(open.GetLength(), text.GetLength() - ends);
        // Item boundaries become line breaks first. If the single item tags were removed before
        // this, the boundaries would be gone and the lines would run together.
        items.Replace(u"</li><li>", u"<br>");
        items.Replace(u"<li>", u"");
        items.Replace(u"</li>", u"");
        return items;
    }
    // The first item is opened before the loop and the last closed after it. The lines a and b,
    // parted by a break, become a list of two items, and toggling again restores them. Empty text
    // gives a list with one empty item.
    CString list = open + u"<li>";
    // The header has no increment because the step varies: the length of a break, which is 4, 5 or
    // 6 characters, or 1 for anything else.
    for (int i = 0; i < text.GetLength();) {
        int skip = 0;
        for (const char16_t* br : {u"<br>", u"<br/>", u"<br />"}) {
            if (StartsWithNoCase(text, i, br)) {
                skip = CString(br).GetLength();
                break;
            }
        }
        if (skip > 0) {
            // A break closes the current item and opens the next, so two breaks in a row produce
            // an empty item.
            list += u"</li><li>";
            i += skip;
        } else {
            list += text.Mid(i, 1);
            ++i;
        }
    }
    list += u"</li>" + close;
    return list;
}
} // namespace

CString ToggleHtmlBulletList(const CString& html) {
    return ToggleHtmlList(html, u"ul");
}

CString ToggleHtmlNumberedList(const CString& html) {
    return ToggleHtmlList(html, u"ol");
}
} // namespace kv::editor
