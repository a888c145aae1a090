// The update rules over state snapshots: one table row per case, each rule covered, with the
// cases that are easy to get wrong (device courses, Cut/Copy outside the Edit step, alignment
// needing two objects, unchanged states).
#include "app/commands/UpdateRules.h"
#include "document/PageTypes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kv::commands;

namespace {

// What a rule should do to the enabled state. Same means that the result's optional is empty: the
// rule leaves the state as it was, which is different from turning it off.
enum class Want { On, Off, Same };

// Builds the list of class names for a selected component, the class itself first and then its
// bases up to CComponentBase. Rules can so be tested against a base: CComponentTopicLabel carries
// CComponentTextbox, and the U13 and U46 rows expect it to behave as a text box.
std::vector<std::string> Kind(const char* cls) {
    // The argument is turned into a string because == between two char pointers would compare
    // addresses, not text.
    if (std::string(cls) == "CComponentRectangle" || std::string(cls) == "CComponentEllipse") {
        return {cls, "CComponentShape", "CComponentWindowed", "CComponentBase"};
    }
    if (std::string(cls) == "CComponentTopicLabel") {
        return {cls, "CComponentTextbox", "CComponentBase"};
    }
    // A name without a branch above gets no bases between itself and CComponentBase.
    // CComponentTextbox2 is such a name, so it does not count as a CComponentTextbox, and the U22
    // row for it expects Off. A class with another base in between needs its own branch.
    return {cls, "CComponentBase"};
}

// The usual starting point of a row: the Edit step with a screen of the given type open, nothing
// selected and the other fields at their defaults. hasScreen and screenType are set together,
// since a type is of use to a rule only when there is a screen.
UpdateState EditOn(int type) {
    UpdateState s;
    s.step = Step::Edit;
    s.hasScreen = true;
    s.screenType = type;
    return s;
}
// Adds a single selected component to a state. Like the other helpers it takes the state by value
// and returns the changed copy, so calls nest and no row can affect another.
UpdateState With(UpdateState s, const char* cls, int typeCode = 0) {
    s.selectedClasses = Kind(cls);
    // The type code is separate from the class names and can decide a rule by itself: for U28 a
    // CComponentImage with code 7 is On, and the same class with code 30 is Off.
    s.selectedTypeCode = typeCode;
    return s;
}
// Replaces the step that EditOn or NoScreen has set, so it goes outside them. It leaves the screen
// and selection alone, which lets a row show whether the step by itself matters: U5 ignores it and
// U21 does not.
UpdateState InStep(UpdateState s, Step step) {
    s.step = step;
    return s;
}
// A state with only the step set, so hasScreen keeps its default. Without an argument the step is
// Edit, so an Off from such a row comes from something other than the step.
UpdateState NoScreen(Step step = Step::Edit) {
    UpdateState s;
    s.step = step;
    return s;
}
// Sets only the course's device name. U10 turns a command off for a device and otherwise leaves it
// unchanged, so its two rows differ in nothing but this field.
UpdateState Device(UpdateState s, const char* name) {
    s.deviceName = name;
    return s;
}
// Sets the count of a multiple selection, which is held apart from the single selected component
// that With adds. U51 accepts either With alone or a count of 1 and refuses a count of 2, while
// U50 refuses both of the first two and accepts 2.
UpdateState Multi(UpdateState s, int count) {
    s.multiSelectionCount = count;
    return s;
}
// Sets fields that have no helper of their own. A table row is one expression, so the assignment
// is passed as a function that edits the local copy, which is then returned.
UpdateState Apply(UpdateState s, const std::function<void(UpdateState&)>& f) {
    f(s);
    return s;
}

// One row of the table: the rule is applied to the id and state, and only the enabled part of its
// result is compared. Check marks, texts and visibility have their own tests below.
struct Case {
    // Printed when the row fails, as the loop gives no other hint of which row it was. It starts
    // with U and the rule number.
    const char* name;
    int rule;
    // One rule can serve several commands and answer each differently. With the popups folder
    // present, U24 turns 33008 off but leaves 33050 on; in the Settings step, U4 turns 32911 off
    // and 32913 on.
    unsigned id;
    UpdateState state;
    Want enable;
};

using namespace kv;

// Rows are grouped by rule, with one for each side of a condition where the rule has several.
// Having no screen is not the same answer everywhere: U5 expects Off, U9 On, and U33 Same in the
// Edit step. Where two conditions compete, a row shows which wins, as in U46, where a text box
// alone is Off but On with a multiple selection of 2. A new rule needs at least one row here, or
// EveryRuleHasACase fails.
const Case kCases[] = {
    {"U1 always", 1, 57603, NoScreen(Step::Settings), Want::On},
    {"U2 never", 2, 32982, EditOn(pt_document), Want::Off},
    {"U3 edit step", 3, 57636, NoScreen(Step::Edit), Want::On},
    {"U3 other step", 3, 57636, InStep(EditOn(pt_document), Step::Publish), Want::Off},
    {"U4 settings item in settings", 4, 32911, NoScreen(Step::Settings), Want::Off},
    {"U4 edit item in settings", 4, 32913, NoScreen(Step::Settings), Want::On},
    {"U4 publish item in publish", 4, 32914, NoScreen(Step::Publish), Want::Off},
    {"U4 import item in edit", 4, 32912, NoScreen(Step::Edit), Want::On},
    {"U5 content screen", 5, 32784, EditOn(pt_document), Want::On},
    {"U5 container screen", 5, 32784, EditOn(pt_container), Want::Off},
    {"U5 glossary screen", 5, 32784, EditOn(pt_glossary), Want::Off},
    {"U5 no screen", 5, 32784, NoScreen(), Want::Off},
    {"U5 ignores the step", 5, 32784, InStep(EditOn(pt_question), Step::Settings), Want::On},
    {"U6 activity", 6, 32783, EditOn(pt_activity), Want::Off},
    {"U6 question", 6, 32783, EditOn(pt_question), Want::On},
    {"U7 background", 7, 32789, EditOn(pt_background), Want::Off},
    {"U7 document", 7, 32789, EditOn(pt_document), Want::On},
    {"U8 document in edit", 8, 32915, EditOn(pt_document), Want::On},
    {"U8 document in import", 8, 32915, InStep(EditOn(pt_document), Step::Import), Want::Off},
    {"U9 no screen", 9, 1195, NoScreen(), Want::On},
    {"U9 folder", 9, 1195, EditOn(pt_folder), Want::Off},
    {"U9 remediation", 9, 1195, EditOn(pt_remediation), Want::Off},
    {"U9 container", 9, 1195, EditOn(pt_container), Want::On},
    {"U10 device", 10, 32782, Device(EditOn(pt_document), "iPhone 5"), Want::Off},
    {"U10 desktop unchanged", 10, 32782, EditOn(pt_document), Want::Same},
    {"U11 image", 11, 32787, With(EditOn(pt_document), "CComponentImage", 7), Want::On},
    {"U11 flipcard image", 11, 32787,
     Apply(With(EditOn(pt_document), "CComponentImage", 7), [](UpdateState& s) { s.pictureFlipcard = true; }),
     Want::Off},
    {"U11 table", 11, 32787, With(EditOn(pt_document), "CComponentTable"), Want::On},
    {"U11 line", 11, 32787, With(EditOn(pt_document), "CComponentLine"), Want::Off},
    {"U11 textbox on popups screen", 11, 32787, With(EditOn(pt_popups_only), "CComponentTextbox"), Want::Off},
    {"U12 likert", 12, 32829, With(EditOn(pt_document), "CComponentLikert"), Want::On},
    {"U12 nothing on document", 12, 32829, EditOn(pt_document), Want::Off},
    {"U12 nothing on question", 12, 32829, EditOn(pt_question), Want::On},
    {"U12 image on branching question", 12, 32829, With(EditOn(pt_branching_question), "CComponentImage", 7),
     Want::On},
    {"U12 no screen", 12, 32829, With(NoScreen(), "CComponentTextbox"), Want::Off},
    {"U13 likert on document", 13, 33034, With(EditOn(pt_document), "CComponentLikert"), Want::Off},
    {"U13 html editor", 13, 33034, With(EditOn(pt_document), "CComponentHTMLEditor"), Want::On},
    {"U13 topic label is a textbox", 13, 33034, With(EditOn(pt_document), "CComponentTopicLabel"), Want::On},
    {"U14 content", 14, 32830, EditOn(pt_document), Want::On},
    {"U14 remediation", 14, 32830, EditOn(pt_remediation), Want::Off},
    {"U15 rectangle", 15, 32837, With(EditOn(pt_document), "CComponentRectangle"), Want::On},
    {"U15 line", 15, 32837, With(EditOn(pt_document), "CComponentLine"), Want::Off},
    {"U16 line", 16, 32838, With(EditOn(pt_document), "CComponentLine"), Want::On},
    {"U16 ellipse", 16, 32838, With(EditOn(pt_document), "CComponentEllipse"), Want::On},
    {"U16 image", 16, 32838, With(EditOn(pt_document), "CComponentImage", 7), Want::Off},
    {"U17 enable unchanged", 17, 32840, NoScreen(Step::Settings), Want::Same},
    {"U18 enable unchanged", 18, 32889, NoScreen(Step::Settings), Want::Same},
    {"U19 can insert", 19, 32896, Apply(NoScreen(), [](UpdateState& s) { s.canInsertScreen = true; }),
     Want::On},
    {"U19 cannot insert", 19, 32896, NoScreen(), Want::Off},
    {"U19 not edit step", 19, 32896,
     Apply(NoScreen(Step::Settings), [](UpdateState& s) { s.canInsertScreen = true; }), Want::Off},
    {"U20 import still allowed", 20, 32897, NoScreen(), Want::Off},
    {"U20 course built", 20, 32897, Apply(NoScreen(), [](UpdateState& s) { s.importAllowed = false; }),
     Want::On},
    {"U21 content in edit", 21, 32903, EditOn(pt_document), Want::On},
    {"U21 content in publish", 21, 32903, InStep(EditOn(pt_document), Step::Publish), Want::Off},
    {"U22 textbox", 22, 32905, With(EditOn(pt_document), "CComponentTextbox"), Want::On},
    {"U22 textbox2", 22, 32905, With(EditOn(pt_document), "CComponentTextbox2"), Want::Off},
    {"U23 enable unchanged", 23, 32958, NoScreen(), Want::Same},
    {"U24 no assessment", 24, 32927, NoScreen(), Want::On},
    {"U24 has assessment", 24, 32927, Apply(NoScreen(), [](UpdateState& s) { s.hasAssessmentFolder = true; }),
     Want::Off},
    {"U24 popups present", 24, 33008, Apply(NoScreen(), [](UpdateState& s) { s.hasPopupsOnlyFolder = true; }),
     Want::Off},
    {"U24 glossary absent", 24, 33050,
     Apply(NoScreen(), [](UpdateState& s) { s.hasPopupsOnlyFolder = true; }), Want::On},
    {"U25 remediation", 25, 33017, InStep(EditOn(pt_remediation), Step::Settings), Want::On},
    {"U25 document", 25, 33017, EditOn(pt_document), Want::Off},
    {"U26 screen in edit", 26, 33061, EditOn(pt_container), Want::On},
    {"U26 no screen", 26, 33061, NoScreen(), Want::Off},
    {"U27 nothing selected", 27, 33079, EditOn(pt_document), Want::On},
    {"U27 magnifier picture", 27, 33079,
     Apply(With(EditOn(pt_document), "CComponentImage", 7),
           [](UpdateState& s) { s.pictureMagnifier = true; }),
     Want::Off},
    {"U27 outside edit", 27, 33079, InStep(EditOn(pt_document), Step::Import), Want::Off},
    {"U28 plain picture", 28, 33150, With(EditOn(pt_document), "CComponentImage", 7), Want::On},
    {"U28 ken burns in use", 28, 33150,
     Apply(With(EditOn(pt_document), "CComponentImage", 7),
           [](UpdateState& s) { s.pictureKenBurnsInUse = true; }),
     Want::Off},
    {"U28 magnifier set", 28, 33150,
     Apply(With(EditOn(pt_document), "CComponentImage", 7),
           [](UpdateState& s) { s.pictureMagnifier = true; }),
     Want::Off},
    {"U28 image class other type code", 28, 33150, With(EditOn(pt_document), "CComponentImage", 30),
     Want::Off},
    {"U29 flipcard set", 29, 33371,
     Apply(With(EditOn(pt_document), "CComponentImage", 7), [](UpdateState& s) { s.pictureFlipcard = true; }),
     Want::Off},
    {"U29 magnifier set", 29, 33371,
     Apply(With(EditOn(pt_document), "CComponentImage", 7),
           [](UpdateState& s) { s.pictureMagnifier = true; }),
     Want::On},
    {"U30 edit", 30, 33084, NoScreen(), Want::On},
    {"U30 settings", 30, 33084, NoScreen(Step::Settings), Want::Off},
    {"U31 registered", 31, 33141, Apply(NoScreen(), [](UpdateState& s) { s.recorderRegistered = true; }),
     Want::On},
    {"U31 not registered", 31, 33141, NoScreen(), Want::Off},
    {"U32 menu based", 32, 33283, Apply(NoScreen(), [](UpdateState& s) { s.multipleTopicCourse = 1; }),
     Want::On},
    {"U32 linear", 32, 33283, Apply(NoScreen(), [](UpdateState& s) { s.multipleTopicCourse = 2; }),
     Want::Off},
    {"U33 tablet in any case", 33, 32994, Device(EditOn(pt_document), "iPad/tablet - landscape"), Want::Off},
    {"U33 upper-case phone", 33, 33112, Device(EditOn(pt_document), "IPHONE"), Want::Off},
    {"U33 desktop edit without screen", 33, 33112, NoScreen(), Want::Same},
    {"U33 other step", 33, 33112, NoScreen(Step::Settings), Want::Off},
    {"U33 'ipa' is not a device", 33, 33112, Device(NoScreen(), "ipa"), Want::Same},
    {"U34 no screen", 34, 33019, NoScreen(), Want::Off},
    {"U34 container", 34, 33019, EditOn(pt_container), Want::Off},
    {"U34 glossary", 34, 33019, EditOn(pt_glossary), Want::Same},
    {"U35 glossary", 35, 32951, EditOn(pt_glossary), Want::Off},
    {"U35 document", 35, 32951, EditOn(pt_document), Want::Same},
    {"U35 device", 35, 32951, Device(EditOn(pt_document), "ipad"), Want::Off},
    {"U36 screens", 36, 57607, Apply(NoScreen(), [](UpdateState& s) { s.anyScreenListNotEmpty = true; }),
     Want::On},
    {"U36 empty course", 36, 57607, NoScreen(), Want::Off},
    {"U38 table", 38, 33351, With(EditOn(pt_document), "CComponentTable"), Want::On},
    {"U38 textbox2 caret in table", 38, 33351,
     Apply(With(EditOn(pt_document), "CComponentTextbox2"),
           [](UpdateState& s) { s.textbox2CaretInTable = true; }),
     Want::On},
    {"U38 textbox2 caret outside", 38, 33351, With(EditOn(pt_document), "CComponentTextbox2"), Want::Off},
    {"U39 textbox2", 39, 33349, With(EditOn(pt_document), "CComponentTextbox2"), Want::On},
    {"U39 table", 39, 33349, With(EditOn(pt_document), "CComponentTable"), Want::Off},
    {"U40 image", 40, 33352, With(EditOn(pt_document), "CComponentImage", 7), Want::On},
    {"U40 table", 40, 33352, With(EditOn(pt_document), "CComponentTable"), Want::Off},
    {"U40 flip card", 40, 33352,
     Apply(With(EditOn(pt_document), "CComponentImage", 7), [](UpdateState& s) { s.pictureFlipcard = true; }),
     Want::Off},
    {"U40 magnifier", 40, 33352,
     Apply(With(EditOn(pt_document), "CComponentImage", 7),
           [](UpdateState& s) { s.pictureMagnifier = true; }),
     Want::Off},
    {"U41 text box", 41, 33353, With(EditOn(pt_container), "CComponentTextbox"), Want::On},
    {"U41 video", 41, 33353, With(EditOn(pt_document), "CComponentVideo"), Want::On},
    {"U41 line has no properties", 41, 33353, With(EditOn(pt_container), "CComponentLine"), Want::Off},
    {"U41 table has no properties", 41, 33353, With(EditOn(pt_document), "CComponentTable"), Want::Off},
    {"U41 nothing", 41, 33353, EditOn(pt_document), Want::Off},
    {"U42 document", 42, 33375, EditOn(pt_document), Want::On},
    {"U42 folder", 42, 33375, EditOn(pt_folder), Want::Off},
    {"U42 question", 42, 33375, EditOn(pt_question), Want::Off},
    {"U42 no screen", 42, 33375, NoScreen(), Want::Off},
    {"U43 document", 43, 33379, NoScreen(), Want::On},
    {"U44 main screens", 44, 33381, Apply(NoScreen(), [](UpdateState& s) { s.mainScreensNotEmpty = true; }),
     Want::On},
    {"U44 none", 44, 33381, NoScreen(), Want::Off},
    {"U45 textbox can undo", 45, 57643,
     Apply(With(EditOn(pt_document), "CComponentTextbox"), [](UpdateState& s) { s.textboxCanUndo = true; }),
     Want::On},
    {"U45 textbox cannot undo", 45, 57643, With(EditOn(pt_document), "CComponentTextbox"), Want::Off},
    {"U45 textbox2 steps", 45, 57643,
     Apply(With(EditOn(pt_document), "CComponentTextbox2"), [](UpdateState& s) { s.textbox2UndoSteps = 2; }),
     Want::On},
    {"U45 table has nothing to undo", 45, 57643, With(EditOn(pt_document), "CComponentTable"), Want::Off},
    {"U45 nothing", 45, 57643, EditOn(pt_document), Want::Off},
    {"U45 no screen", 45, 57643, NoScreen(), Want::Off},
    {"U46 image in settings step", 46, 57634,
     InStep(With(EditOn(pt_document), "CComponentImage", 7), Step::Settings), Want::On},
    {"U46 facebook comments", 46, 57635, With(EditOn(pt_document), "CComponentFacebookComments"), Want::On},
    {"U46 textbox alone", 46, 57634, With(EditOn(pt_document), "CComponentTextbox"), Want::Off},
    {"U46 textbox with multi", 46, 57634, Multi(With(EditOn(pt_document), "CComponentTextbox"), 2), Want::On},
    {"U46 topic label alone", 46, 57634, With(EditOn(pt_document), "CComponentTopicLabel"), Want::Off},
    {"U46 not a cut kind", 46, 57634, With(EditOn(pt_document), "CComponentSlideshow"), Want::Off},
    {"U46 nothing with multi", 46, 57635, Multi(EditOn(pt_document), 1), Want::On},
    {"U46 no screen", 46, 57634, Multi(With(NoScreen(), "CComponentImage", 7), 2), Want::Off},
    {"U47 clipboard item", 47, 57637,
     Apply(EditOn(pt_document), [](UpdateState& s) { s.internalClipboardCount = 1; }), Want::On},
    {"U47 empty", 47, 57637, EditOn(pt_document), Want::Off},
    {"U47 no screen", 47, 57637, Apply(NoScreen(), [](UpdateState& s) { s.internalClipboardCount = 1; }),
     Want::Off},
    {"U48 picture", 48, 33237, Apply(NoScreen(), [](UpdateState& s) { s.systemClipboardHasPicture = true; }),
     Want::On},
    {"U48 none", 48, 33237, NoScreen(), Want::Off},
    {"U49 enable unchanged", 49, 33071, NoScreen(), Want::Same},
    {"U50 two", 50, 33251, Multi(EditOn(pt_document), 2), Want::On},
    {"U50 one", 50, 33251, Multi(EditOn(pt_document), 1), Want::Off},
    {"U50 one selected", 50, 33251, With(EditOn(pt_document), "CComponentImage", 7), Want::Off},
    {"U51 one selected", 51, 33258, With(EditOn(pt_document), "CComponentImage", 7), Want::On},
    {"U51 multi of one", 51, 33258, Multi(EditOn(pt_document), 1), Want::On},
    {"U51 multi of two", 51, 33258, Multi(EditOn(pt_document), 2), Want::Off},
    {"U51 outside edit", 51, 33258, InStep(Multi(EditOn(pt_document), 1), Step::Publish), Want::Off},
    {"U52 question", 52, 33290, EditOn(pt_question), Want::On},
    {"U52 document", 52, 33290, EditOn(pt_document), Want::Off},
    {"U53 always off", 53, 33291, EditOn(pt_question), Want::Off},
    {"U54 activity", 54, 33293, EditOn(pt_activity), Want::On},
    {"U54 branching in settings", 54, 33293, InStep(EditOn(pt_branching_question), Step::Settings),
     Want::Off},
};

} // namespace

// Runs the whole table. Expectations are used rather than assertions, so one failing row does not
// hide those after it.
TEST(UpdateRules, EnableStateOfEachCase) {
    for (const Case& c : kCases) {
        // The state is const in the row, so the rule's answer can come back only through the
        // returned UpdateResult.
        UpdateResult r = ApplyRule(c.rule, c.id, c.state);
        switch (c.enable) {
        case Want::On:
            // Compared as an optional, so an empty result fails here as well as a false one.
            EXPECT_EQ(r.enable, std::optional<bool>(true)) << c.name;
            break;
        case Want::Off:
            // An empty optional is not equal to one holding false. A rule that merely leaves the
            // command alone does not pass for one that turns it off.
            EXPECT_EQ(r.enable, std::optional<bool>(false)) << c.name;
            break;
        case Want::Same:
            // The value must be absent. Either true or false would overwrite the state the command
            // already has.
            EXPECT_FALSE(r.enable.has_value()) << c.name;
            break;
        }
    }
}

// Guards the table against gaps: each number from kFirstRule to kLastRule must either have a row
// or be the one number without a rule.
TEST(UpdateRules, EveryRuleHasACase) {
    for (int rule = kFirstRule; rule <= kLastRule; ++rule) {
        if (!RuleExists(rule)) {
            // 37 is the only gap allowed in the range. If another rule is removed, this fails with
            // its number instead of skipping it silently.
            EXPECT_EQ(rule, 37);
            continue;
        }
        bool found = false;
        for (const Case& c : kCases) {
            // Keeps an earlier match, so one row anywhere in the table is enough for the rule.
            found = found || c.rule == rule;
        }
        EXPECT_TRUE(found) << "U" << rule;
    }
    // Applying the number without a rule is allowed and leaves the enabled state unchanged.
    EXPECT_FALSE(ApplyRule(37, 1, UpdateState{}).enable.has_value());
}

// Checks the check part of the results, which the table ignores. One state is used throughout,
// with a mix of true and false flags, so a rule that read the wrong flag or gave one fixed answer
// would be noticed in most places.
TEST(UpdateRules, CheckMarksFollowTheirFlags) {
    UpdateState s = NoScreen();
    s.showSorter = false;
    s.formatBarVisible = false;
    s.alignBarVisible = true;
    // The language is stored as the id of its command. Rule 23 can therefore compare it with the
    // id it is asked about: 32959 is checked below and 32958 is not.
    s.spellLanguage = 32959;
    s.keepClassicTextboxes = true;
    s.showGrid = true;
    s.showBackground = false;
    s.lineTool = true;
    // check is an optional, so a comparison with false also demands that a value is present. A
    // rule that gave no check at all would fail this line.
    EXPECT_EQ(ApplyRule(17, 32840, s).check, false);
    // Rule 18 is asked about three ids in the same state and gives different answers, so the id
    // selects the flag that counts.
    EXPECT_EQ(ApplyRule(18, 32888, s).check, true);
    EXPECT_EQ(ApplyRule(18, 32889, s).check, false);
    EXPECT_EQ(ApplyRule(18, 33261, s).check, true);
    EXPECT_EQ(ApplyRule(23, 32958, s).check, false);
    EXPECT_EQ(ApplyRule(23, 32959, s).check, true);
    // Rule 49 also works by id: showBackground is false and showGrid true, and the two ids give
    // one false and one true.
    EXPECT_EQ(ApplyRule(49, 33071, s).check, false);
    EXPECT_EQ(ApplyRule(49, 33186, s).check, true);
    // Within the Edit step rule 30 gives a definite answer for both ids, checked for one and
    // unchecked for the other.
    EXPECT_EQ(ApplyRule(30, 33084, s).check, true);
    EXPECT_EQ(ApplyRule(30, 33082, s).check, false);
    // Outside the Edit step the rule gives no check at all, so the mark stays as it was. The
    // table's U30 row covers the enabled state, which does turn off there.
    EXPECT_FALSE(ApplyRule(30, 33084, InStep(s, Step::Settings)).check.has_value());
    // The state began without a screen. Rule 14 is about the open screen, so a type is set before
    // its two ids are compared.
    s.hasScreen = true;
    s.screenType = kv::pt_document;
    EXPECT_EQ(ApplyRule(14, 32820, s).check, true);
    EXPECT_EQ(ApplyRule(14, 32830, s).check, false);
}

// Rule 52 sets an item's text and rule 53 shows or hides an indicator. Both depend on the question
// screen, the step and compositionMode together, so each is changed in turn.
TEST(UpdateRules, CompositionItemTextAndIndicatorFollowTheScreen) {
    UpdateState q = EditOn(kv::pt_question);
    EXPECT_EQ(ApplyRule(52, 33290, q).text, std::optional<std::string>(kCompositionViewText));
    // Only this flag changes between the two texts: off gives kCompositionViewText, on gives
    // kEditingViewText.
    q.compositionMode = true;
    EXPECT_EQ(ApplyRule(52, 33290, q).text, std::optional<std::string>(kEditingViewText));
    // Visible although the table expects U53 to be off: the two parts of a result are independent,
    // so the item can be shown but not chosen.
    EXPECT_EQ(ApplyRule(53, 33291, q).visible, true);
    // compositionMode is still true in this copy. Leaving the Edit step alone must bring back the
    // first text and hide the indicator.
    UpdateState outside = InStep(q, Step::Settings);
    EXPECT_EQ(ApplyRule(52, 33290, outside).text, std::optional<std::string>(kCompositionViewText));
    EXPECT_EQ(ApplyRule(53, 33291, outside).visible, false);
    EXPECT_EQ(ApplyRule(53, 33291, EditOn(kv::pt_document)).visible, false);
}

// The names show a match at the start of the text, without regard to case and with anything
// allowed after it.
TEST(UpdateRules, DeviceCourseNames) {
    EXPECT_TRUE(IsDeviceCourse("iPad/tablet - landscape"));
    EXPECT_TRUE(IsDeviceCourse("IPHONE portrait"));
    EXPECT_TRUE(IsDeviceCourse("ipad"));
    EXPECT_FALSE(IsDeviceCourse("Regular"));
    // One letter short of the phone's name, so a partial word is not enough.
    EXPECT_FALSE(IsDeviceCourse("iphon"));
    EXPECT_FALSE(IsDeviceCourse(""));
    // The word has to begin the name; finding it further on does not count.
    EXPECT_FALSE(IsDeviceCourse("my ipad"));
}
