/*
 * Works out how a command's item should look (enabled, checked, visible, its text) from a snapshot
 * of the editor's state. ApplyRule takes a rule number, looks up its function in a table indexed
 * by that number and calls it with the command id and the snapshot. The rules only read the
 * snapshot and keep nothing between calls, so they can run in any order. A rule assigns just the
 * result fields it decides; the others stay at their defaults. Several rules serve more than one
 * command and use the id to tell them apart.
 */
#include "app/commands/UpdateRules.h"

#include "document/PageTypes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <iterator>

namespace kv::commands {
namespace {

using Rule = UpdateResult (*)(unsigned id, const UpdateState& s);

// Sets only the enable field, so a rule built on it says nothing about check mark, visibility or
// text unless it adds them.
UpdateResult Enabled(bool on) {
    UpdateResult r;
    r.enable = on;
    return r;
}
// The default result, for ids a rule does not know and for rules that can only switch an item off.
UpdateResult Unchanged() {
    return {};
}
// Leaves the enable field at its default: rules built on this decide the check mark alone.
UpdateResult Checked(bool on) {
    UpdateResult r;
    r.check = on;
    return r;
}

bool Edit(const UpdateState& s) {
    return s.step == Step::Edit;
}
// False without a screen, whatever screenType holds. Its negation is therefore true without a
// screen, so callers that need one must test hasScreen themselves.
bool TypeIn(const UpdateState& s, std::initializer_list<int> types) {
    return s.hasScreen && std::find(types.begin(), types.end(), s.screenType) != types.end();
}
bool Is(const UpdateState& s, const char* cls) {
    return SelectionIsA(s, cls);
}
bool Selected(const UpdateState& s) {
    return !s.selectedClasses.empty();
}
bool TextKind(const UpdateState& s) {
    return Is(s, "CComponentTextbox") || Is(s, "CComponentTextbox2") || Is(s, "CComponentTable") ||
           Is(s, "CComponentHTMLEditor");
}
// The type code counts only while something is selected. The picture flags are likewise read
// together with this test in the rules below.
bool Picture(const UpdateState& s) {
    return Selected(s) && s.selectedTypeCode == 7;
}
bool Device(const UpdateState& s) {
    return IsDeviceCourse(s.deviceName);
}

UpdateResult U1(unsigned, const UpdateState&) {
    return Enabled(true);
}
UpdateResult U2(unsigned, const UpdateState&) {
    return Enabled(false);
}
UpdateResult U3(unsigned, const UpdateState& s) {
    return Enabled(Edit(s));
}
// Each command is off while its own step is the current one. In Step::Edit, 32913 is disabled and
// 32911, 32912 and 32914 are enabled.
UpdateResult U4(unsigned id, const UpdateState& s) {
    switch (id) {
    case 32911:
        return Enabled(s.step != Step::Settings);
    case 32912:
        return Enabled(s.step != Step::Import);
    case 32913:
        return Enabled(s.step != Step::Edit);
    case 32914:
        return Enabled(s.step != Step::Publish);
    default:
        return Unchanged();
    }
}
UpdateResult U5(unsigned, const UpdateState& s) {
    return Enabled(IsContentScreen(s));
}
UpdateResult U6(unsigned, const UpdateState& s) {
    return Enabled(IsContentScreen(s) && s.screenType != pt_activity);
}
// Kept as a plain bool so that U8 can combine it with the Edit step.
bool Rule7(const UpdateState& s) {
    return IsContentScreen(s) && s.screenType != pt_background;
}
UpdateResult U7(unsigned, const UpdateState& s) {
    return Enabled(Rule7(s));
}
UpdateResult U8(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && Rule7(s));
}
// Stays enabled when there is no screen, because the negated type test is then true; U42 has a
// similar list but asks for a screen first.
UpdateResult U9(unsigned, const UpdateState& s) {
    return Enabled(!TypeIn(s, {pt_folder, pt_asmt_folder, pt_asmt_container, pt_asmt_document, pt_popups_only,
                               pt_remediation, pt_glossary}));
}
// Can disable but never enable: for other courses the result stays at its default. U33, U34 and
// U35 work the same way.
UpdateResult U10(unsigned, const UpdateState& s) {
    return Device(s) ? Enabled(false) : Unchanged();
}
// A picture counts only while it is not a flip card; the text kinds and the table count without a
// further condition.
UpdateResult U11(unsigned, const UpdateState& s) {
    bool kind = Is(s, "CComponentTextbox") || Is(s, "CComponentTextbox2") || Is(s, "CComponentHTMLEditor") ||
                Is(s, "CComponentTable") || (Is(s, "CComponentImage") && !s.pictureFlipcard);
    return Enabled(IsContentScreen(s) && kind);
}
// A fitting selection enables the command on any type of screen; otherwise the screen itself must
// be a question or branching question. With a Likert component selected on another type of screen,
// U12 enables its command and U13 disables it.
UpdateResult TextFormat(const UpdateState& s, bool likert) {
    if (!s.hasScreen) {
        return Enabled(false);
    }
    if (TextKind(s) || (likert && Is(s, "CComponentLikert"))) {
        return Enabled(true);
    }
    return Enabled(s.screenType == pt_question || s.screenType == pt_branching_question);
}
UpdateResult U12(unsigned, const UpdateState& s) {
    return TextFormat(s, true);
}
UpdateResult U13(unsigned, const UpdateState& s) {
    return TextFormat(s, false);
}
// The check mark follows the tool flag even where the command is disabled. Other ids that use this
// rule get only the enable state.
UpdateResult U14(unsigned id, const UpdateState& s) {
    UpdateResult r = Enabled(IsContentScreen(s));
    if (id == 32830) {
        r.check = s.rectangleTool;
    } else if (id == 32820) {
        r.check = s.lineTool;
    } else if (id == 32833) {
        r.check = s.circleTool;
    }
    return r;
}
UpdateResult U15(unsigned, const UpdateState& s) {
    return Enabled(IsContentScreen(s) && (Is(s, "CComponentEllipse") || Is(s, "CComponentRectangle")));
}
UpdateResult U16(unsigned, const UpdateState& s) {
    return Enabled(IsContentScreen(s) &&
                   (Is(s, "CComponentEllipse") || Is(s, "CComponentLine") || Is(s, "CComponentRectangle")));
}
UpdateResult U17(unsigned, const UpdateState& s) {
    return Checked(s.showSorter);
}
UpdateResult U18(unsigned id, const UpdateState& s) {
    switch (id) {
    case 32888:
        return Checked(s.standardBarVisible);
    case 32889:
        return Checked(s.formatBarVisible);
    case 32890:
        return Checked(s.editBarVisible);
    case 33261:
        return Checked(s.alignBarVisible);
    default:
        return Unchanged();
    }
}
UpdateResult U19(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && s.canInsertScreen);
}
UpdateResult U20(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && !s.importAllowed);
}
UpdateResult U21(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && IsContentScreen(s));
}
UpdateResult U22(unsigned, const UpdateState& s) {
    bool kind = Is(s, "CComponentTextbox") || Is(s, "CComponentHTMLEditor") || Is(s, "CComponentImage");
    return Enabled(Edit(s) && IsContentScreen(s) && kind);
}
// The command id doubles as the language value, so the item whose id equals spellLanguage is
// checked and the others are unchecked. The cast avoids comparing signed with unsigned.
UpdateResult U23(unsigned id, const UpdateState& s) {
    return Checked(static_cast<unsigned>(s.spellLanguage) == id);
}
// Each command is enabled only until the course has the folder that its case tests, so a second
// one cannot be started from here.
UpdateResult U24(unsigned id, const UpdateState& s) {
    switch (id) {
    case 32927:
        return Enabled(!s.hasAssessmentFolder);
    case 33008:
        return Enabled(!s.hasPopupsOnlyFolder);
    case 33050:
        return Enabled(!s.hasGlossaryFolder);
    default:
        return Unchanged();
    }
}
UpdateResult U25(unsigned, const UpdateState& s) {
    return Enabled(TypeIn(s, {pt_remediation}));
}
UpdateResult U26(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && s.hasScreen);
}
// On a content screen in the Edit step, only a picture that is a flip card or magnifier turns this
// off; with another kind selected, or nothing, it stays on.
UpdateResult U27(unsigned, const UpdateState& s) {
    if (!Edit(s) || !IsContentScreen(s)) {
        return Enabled(false);
    }
    return Enabled(!(Picture(s) && (s.pictureFlipcard || s.pictureMagnifier)));
}
// This rule and U29 mirror each other: each tests the other's effect and not its own. For a flip
// card picture without the other effects, U28 stays enabled while U29 is disabled; for a magnifier
// it is the reverse.
UpdateResult U28(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && IsContentScreen(s) && Picture(s) && !s.pictureKenBurnsInUse &&
                   !s.pictureMagnifier);
}
UpdateResult U29(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && IsContentScreen(s) && Picture(s) && !s.pictureKenBurnsInUse &&
                   !s.pictureFlipcard);
}
// Outside the Edit step the check mark is left at its default, whereas U14 reports its marks in
// any state.
UpdateResult U30(unsigned id, const UpdateState& s) {
    UpdateResult r = Enabled(Edit(s));
    if (Edit(s)) {
        if (id == 33082) {
            r.check = s.showBackground;
        } else if (id == 33084) {
            r.check = s.showGrid;
        }
    }
    return r;
}
UpdateResult U31(unsigned, const UpdateState& s) {
    return Enabled(s.recorderRegistered);
}
UpdateResult U32(unsigned, const UpdateState& s) {
    return Enabled(s.multipleTopicCourse == 1);
}
UpdateResult U33(unsigned, const UpdateState& s) {
    return (!Edit(s) || Device(s)) ? Enabled(false) : Unchanged();
}
UpdateResult U34(unsigned, const UpdateState& s) {
    bool off = !Edit(s) || !s.hasScreen || TypeIn(s, {pt_container, pt_remediation}) || Device(s);
    return off ? Enabled(false) : Unchanged();
}
UpdateResult U35(unsigned, const UpdateState& s) {
    return (!Edit(s) || !IsContentScreen(s) || Device(s)) ? Enabled(false) : Unchanged();
}
UpdateResult U36(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && s.anyScreenListNotEmpty);
}
// A table component is enough by itself; the second text box counts only while its caret is inside
// a table.
UpdateResult U38(unsigned, const UpdateState& s) {
    return Enabled(s.hasScreen &&
                   (Is(s, "CComponentTable") || (Is(s, "CComponentTextbox2") && s.textbox2CaretInTable)));
}
UpdateResult U39(unsigned, const UpdateState& s) {
    return Enabled(s.hasScreen && (Is(s, "CComponentTextbox") || Is(s, "CComponentTextbox2")));
}
UpdateResult U40(unsigned, const UpdateState& s) {
    // A flip card or magnifier takes no Ken Burns effect (as in the graphic menu, U27).
    if (Picture(s) && (s.pictureFlipcard || s.pictureMagnifier)) {
        return Enabled(false);
    }
    return Enabled(s.hasScreen &&
                   (Is(s, "CComponentTextbox") || Is(s, "CComponentImage") || Is(s, "CComponentTextbox2")));
}
// Only these kinds have a properties dialog; the others' properties operation is empty.
bool HasProperties(const UpdateState& s) {
    static const char* const kKinds[] = {
        "CComponentTextbox",
        "CComponentTextbox2",
        "CComponentImage",
        "CComponentVideo",
        "CComponentAudio",
        "CComponentHTML5",
        "CComponentSlideshow",
        "CComponentSilverlight",
        "CComponentMedia",
        "CComponentYouTube",
        "CComponentFacebookComments",
    };
    return std::any_of(std::begin(kKinds), std::end(kKinds), [&](const char* kind) { return Is(s, kind); });
}
UpdateResult U41(unsigned, const UpdateState& s) {
    return Enabled(s.hasScreen && HasProperties(s));
}
UpdateResult U42(unsigned, const UpdateState& s) {
    // Without a screen there are no search words to edit.
    return Enabled(Edit(s) && s.hasScreen &&
                   !TypeIn(s, {pt_question, pt_branching_question, pt_container, pt_glossary, pt_popups_only,
                               pt_folder}));
}
UpdateResult U43(unsigned, const UpdateState& s) {
    return Enabled(s.hasDocument);
}
UpdateResult U44(unsigned, const UpdateState& s) {
    return Enabled(s.mainScreensNotEmpty);
}
// The two text boxes report undo differently, one by a flag and the other by a number of steps, so
// the kind is settled before either value is read.
UpdateResult U45(unsigned, const UpdateState& s) {
    if (!s.hasScreen || !Selected(s)) {
        return Enabled(false);
    }
    if (Is(s, "CComponentTextbox")) {
        return Enabled(s.textboxCanUndo);
    }
    if (Is(s, "CComponentTextbox2")) {
        return Enabled(s.textbox2UndoSteps > 0);
    }
    // No other kind has anything to undo.
    return Enabled(false);
}
// CComponentTextbox is in the cut list but is left out here, so selecting it alone with a
// multi-selection count of 0 gives disabled, while CComponentTextbox2 gives enabled. A count above
// 0 enables the command for any kind.
UpdateResult U46(unsigned, const UpdateState& s) {
    if (!s.hasScreen) {
        return Enabled(false);
    }
    if (SelectionIsCutKind(s) && !Is(s, "CComponentTextbox")) {
        return Enabled(true);
    }
    return Enabled(s.multiSelectionCount > 0);
}
UpdateResult U47(unsigned, const UpdateState& s) {
    return Enabled(s.hasScreen && s.internalClipboardCount > 0);
}
UpdateResult U48(unsigned, const UpdateState& s) {
    return Enabled(s.systemClipboardHasPicture);
}
UpdateResult U49(unsigned id, const UpdateState& s) {
    switch (id) {
    case 33071:
        return Checked(s.previewUsingHtm);
    case 33087:
        return Checked(s.publishImagesAtStandardResolution);
    case 33186:
        return Checked(s.keepClassicTextboxes);
    default:
        return Unchanged();
    }
}
UpdateResult U50(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && s.hasScreen && s.multiSelectionCount > 1);
}
UpdateResult U51(unsigned, const UpdateState& s) {
    // Accepts a selected component or a multi-selection of exactly one. Two components in the
    // multi-selection with no selected class give disabled; U50 covers that case.
    return Enabled(Edit(s) && s.hasScreen && (Selected(s) || s.multiSelectionCount == 1));
}
// The text names the view to switch to, not the current one. The condition groups as (on &&
// compositionMode), so a disabled item shows the composition text whatever the mode.
UpdateResult U52(unsigned, const UpdateState& s) {
    bool on = Edit(s) && IsComposableScreen(s);
    UpdateResult r = Enabled(on);
    r.text = on && s.compositionMode ? kEditingViewText : kCompositionViewText;
    return r;
}
// Never enabled; only its visibility changes. It is set both ways, so the item is hidden again
// once the step or the screen no longer fits.
UpdateResult U53(unsigned, const UpdateState& s) {
    UpdateResult r = Enabled(false);
    r.visible = Edit(s) && IsComposableScreen(s);
    return r;
}
UpdateResult U54(unsigned, const UpdateState& s) {
    return Enabled(Edit(s) && IsComposableScreen(s));
}

// The position in the table is the rule number, so entries must not shift. Slots 0 and 37 are null
// because no rule has those numbers, and the null holds the place that keeps U38 at 38. A new rule
// needs its function at its own index and kLastRule raised to match.
constexpr std::array<Rule, kLastRule + 1> kRules = {
    nullptr, U1,  U2,  U3,  U4,  U5,  U6,  U7,  U8,  U9,  U10, U11, U12, U13, U14, U15, U16, U17, U18,
    U19,     U20, U21, U22, U23, U24, U25, U26, U27, U28, U29, U30, U31, U32, U33, U34, U35, U36, nullptr,
    U38,     U39, U40, U41, U42, U43, U44, U45, U46, U47, U48, U49, U50, U51, U52, U53, U54,
};

// Only the text is lowered, so the prefix must be given in lower case. A text shorter than the
// prefix does not match: "iPad" matches "ipad", "iPa" does not. The cast to unsigned char is
// needed because tolower is undefined for negative char values.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// The range is tested before the table is read, so a number outside it never becomes an index.
// Numbers inside it can still have no rule, as 37 shows.
bool RuleExists(int rule) {
    return rule >= kFirstRule && rule <= kLastRule && kRules[static_cast<size_t>(rule)] != nullptr;
}

// A number without a rule gives the default result instead of an error, so callers need not test
// it first.
UpdateResult ApplyRule(int rule, unsigned id, const UpdateState& state) {
    return RuleExists(rule) ? kRules[static_cast<size_t>(rule)](id, state) : UpdateResult{};
}

// Only the start of the name counts, in any case: "iPad Air" and "IPHONE" are device courses, an
// empty name is not.
bool IsDeviceCourse(const std::string& deviceName) {
    return StartsWithNoCase(deviceName, "ipad") || StartsWithNoCase(deviceName, "iphone");
}

// The separate hasScreen test is essential, since the negated type test alone would be true
// without a screen. Background and activity screens still count as content; rules that exclude
// them say so themselves.
bool IsContentScreen(const UpdateState& s) {
    return s.hasScreen && !TypeIn(s, {pt_container, pt_popups_only, pt_glossary, pt_remediation});
}

bool IsComposableScreen(const UpdateState& s) {
    return s.hasScreen && kv::IsQuestionScreenType(s.screenType);
}

// With an empty class list this is false for every name, so rules that require a certain kind turn
// off when nothing is selected.
bool SelectionIsA(const UpdateState& s, const char* runtimeClass) {
    return std::find(s.selectedClasses.begin(), s.selectedClasses.end(), runtimeClass) !=
           s.selectedClasses.end();
}

// Lists kinds by name, so a new component kind is not included until it is added here. A kind left
// out, such as CComponentSlideshow, gets U46 enabled only through the multi-selection count.
bool SelectionIsCutKind(const UpdateState& s) {
    static const char* const kCutKinds[] = {
        "CComponentTextbox",
        "CComponentTextbox2",
        "CComponentHTMLEditor",
        "CComponentImage",
        "CComponentVideo",
        "CComponentAudio",
        "CComponentCompleteParagraph",
        "CComponentDropdown",
        "CComponentCrossword",
        "CComponentEllipse",
        "CComponentFillBlanks",
        "CComponentFlashQuestion",
        "CComponentFreeFormText",
        "CComponentHangman",
        "CComponentJigsaw",
        "CComponentLikert",
        "CComponentLine",
        "CComponentMatchPairs",
        "CComponentMedia",
        "CComponentMemory",
        "CComponentMultipleChoice",
        "CComponentMCBranching",
        "CComponentPartIdentification",
        "CComponentRectangle",
        "CComponentSilverlight",
        "CComponentSlider",
        "CComponentTable",
        "CComponentTicTacKnow",
        "CComponentTrueFalse",
        "CComponentWordsearch",
        "CComponentYouTube",
        "CComponentFacebookComments",
    };
    for (const char* kind : kCutKinds) {
        if (SelectionIsA(s, kind)) {
            return true;
        }
    }
    return false;
}

} // namespace kv::commands
