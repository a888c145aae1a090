/*
 * Translates between the program's numbers and its words by means of constant tables and two
 * switches, keeping no state. In the tables the position of a row is the number, so reordering one
 * changes what stored numbers mean. Lookups by number check the range first, lookups by text scan
 * for an exact match, and both fall back to a fixed result instead of reporting an error.
 */
#include "shell/Vocabularies.h"

#include <array>
#include <iterator>

namespace kv {
namespace {
// One row per screen type: the identifier is what parsing compares, and the image is stored
// separately because it does not always equal the row's position.
struct ScreenType {
    const char16_t* identifier;
    const char16_t* displayWord;
    int image;
};

// Image numbers drift from the positions after row 8: pt_glossary is type 9 with image 10, because
// GetPageTypeImageIndex gives 9 to the main menu. The array size comes from kScreenTypeCount, so a
// new type needs both a row and a higher count; a missing row would hold null pointers.
constexpr std::array<ScreenType, kScreenTypeCount> kScreenTypes{{
    {u"pt_folder", u"folder", 0},
    {u"pt_container", u"container", 1},
    {u"pt_document", u"screen", 2},
    {u"pt_question", u"question", 3},
    {u"pt_asmt_folder", u"assessment folder", 4},
    {u"pt_asmt_container", u"container", 5},
    {u"pt_asmt_document", u"assessment screen", 6},
    {u"pt_popups_only", u"popups folder", 7},
    {u"pt_remediation", u"remediation folder", 8},
    {u"pt_glossary", u"glossary folder", 10},
    {u"pt_activity", u"activity", 11},
    {u"pt_background", u"background", 14},
    {u"pt_branching_question", u"branching_question", 15},
}};

constexpr const char16_t* kAuxiliaryTypes[] = {u"apt_normal", u"apt_multi_topic_menu", u"apt_topic"};

// GetNavButtonIndex returns positions in this list as plain numbers, so the two must change
// together.
constexpr const char16_t* kNavButtons[kNavButtonCount] = {
    u"next",   u"back", u"quit", u"menu", u"glossary", u"outline", u"help",
    u"shrink", u"grow", u"done", u"play", u"stop",     u"print",   u"search"};

constexpr const char16_t* kLanguages[] = {u"de", u"en", u"en-AU", u"en-CA", u"en-UK", u"en-US",
                                          u"es", u"fr", u"fr-CA", u"it",    u"nl"};
// The first word is the fallback for an index out of range.
constexpr const char16_t* kStatuses[] = {u"Draft", u"Final", u"Revised", u"Unavailable"};
// GetMetadataPurposeName refers to "Competency*" by its index 1, so that word must stay second.
constexpr const char16_t* kPurposes[] = {u"Accessibility Restrictions",
                                         u"Competency*",
                                         u"Discipline",
                                         u"Educational Level",
                                         u"Educational Objective",
                                         u"Idea",
                                         u"Prerequisite",
                                         u"Security Level",
                                         u"Skill Level"};
// GetMetadataResourceTypeName refers to "Lecture*" by its index 14, so new words cannot go before
// it without changing that test.
constexpr const char16_t* kResourceTypes[] = {u"Exercise",
                                              u"Simulation",
                                              u"Questionnaire",
                                              u"Diagram",
                                              u"Figure",
                                              u"Graph",
                                              u"Index",
                                              u"Slide",
                                              u"Table",
                                              u"Narrative Text",
                                              u"Exam",
                                              u"Experiment",
                                              u"Problem Statement",
                                              u"Self Assessment",
                                              u"Lecture*"};

// The length is deduced from the array, so a table that gains a word needs no separate constant
// changed here.
template <size_t N> bool InRange(int index, const char16_t* const (&)[N]) {
    return index >= 0 && static_cast<size_t>(index) < N;
}

bool IsScreenType(int type) {
    return type >= 0 && type < kScreenTypeCount;
}
} // namespace

CString GetPageTypeName(int screenType) {
    return IsScreenType(screenType) ? CString(kScreenTypes[static_cast<size_t>(screenType)].identifier)
                                    : CString(u"unknown");
}

// Does not fully reverse GetPageTypeName: the "unknown" given for type 20 is parsed as 2.
int ParsePageTypeName(const CString& identifier) {
    for (int type = 0; type < kScreenTypeCount; ++type) {
        if (identifier == kScreenTypes[static_cast<size_t>(type)].identifier) {
            return type;
        }
    }
    return 2;
}

// The words are not unique: pt_container and pt_asmt_container both give "container", so a display
// word cannot be turned back into a type.
CString GetPageTypeDisplayName(const CString& identifier) {
    for (const ScreenType& type : kScreenTypes) {
        if (identifier == type.identifier) {
            return CString(type.displayWord);
        }
    }
    return CString(u"unkown");
}

int GetPageTypeImageIndex(int screenType, int mainMenu) {
    // Tested before the type, so it wins even for a type outside the table. Only the value 1
    // counts; any other value uses the type's own image.
    if (mainMenu == 1) {
        return 9;
    }
    return IsScreenType(screenType) ? kScreenTypes[static_cast<size_t>(screenType)].image : 2;
}

CString GetAuxiliaryPageTypeName(int auxiliaryType) {
    return InRange(auxiliaryType, kAuxiliaryTypes) ? CString(kAuxiliaryTypes[auxiliaryType])
                                                   : CString(u"unknown");
}

int ParseAuxiliaryPageTypeName(const CString& identifier) {
    for (int type = 0; type < static_cast<int>(std::size(kAuxiliaryTypes)); ++type) {
        if (identifier == kAuxiliaryTypes[type]) {
            return type;
        }
    }
    // The fallback equals the number of "apt_normal", so the caller cannot tell an unrecognised
    // text from that type.
    return 0;
}

CString GetAssessmentPageTypeName(int auxiliaryType) {
    return GetAuxiliaryPageTypeName(auxiliaryType);
}

int ParseAssessmentPageTypeName(const CString& identifier) {
    return ParseAuxiliaryPageTypeName(identifier);
}

CString GetNavButtonName(int buttonIndex) {
    return InRange(buttonIndex, kNavButtons) ? CString(kNavButtons[buttonIndex]) : CString();
}

// Action codes and button positions differ: codes 3, 4, 5 and 6 give 6, 3, 4 and 5, which are
// "help", "menu", "glossary" and "outline". The default of 14 is one past the last button, so
// GetNavButtonName answers it with an empty string.
int GetNavButtonIndex(int actionCode) {
    switch (actionCode) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 6;
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 5;
    case 7:
        return 7;
    case 8:
        return 8;
    case 24:
        return 9;
    // Two actions share the "search" button.
    case 30:
    case 32:
        return 13;
    default:
        return 14;
    }
}

CString GetMetadataLanguageCode(int index) {
    return CString(InRange(index, kLanguages) ? kLanguages[index] : u"en");
}

CString GetMetadataStatusName(int index) {
    return CString(kStatuses[InRange(index, kStatuses) ? index : 0]);
}

CString GetMetadataPurposeName(int index, BOOL scorm12) {
    // With scorm12 set, index 1 gives "Accessibility Restrictions"; without it, "Competency*".
    if (!InRange(index, kPurposes) || (index == 1 && scorm12)) {
        index = 0;
    }
    return CString(kPurposes[index]);
}

CString GetMetadataResourceTypeName(int index, BOOL scorm12) {
    // With scorm12 set, index 14 gives "Exercise"; without it, "Lecture*".
    if (!InRange(index, kResourceTypes) || (index == 14 && scorm12)) {
        index = 0;
    }
    return CString(kResourceTypes[index]);
}

CString GetSpellLexiconFiles(UINT languageCommand) {
    switch (languageCommand) {
    case ID_SPELLING_CANADIAN:
        return CString(u"ssceca.tlx,ssceca2.clx");
    case ID_SPELLING_UK:
        return CString(u"sscebr.tlx,sscebr2.clx");
    // ID_SPELLING_AMERICAN has no case of its own and is answered here.
    default:
        return CString(u"ssceam.tlx,ssceam2.clx");
    }
}
} // namespace kv
