// The program's fixed word lists and the translations between their numbers and their words:
// screen types, auxiliary page types of content-library items, navigation buttons, the
// learning-object metadata vocabularies and the spelling lexicons. Identifiers and words reach
// stored catalogues and published files, so their spelling is fixed.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Screen types 0 to 12: "pt_folder", "pt_container", "pt_document", "pt_question",
// "pt_asmt_folder", "pt_asmt_container", "pt_asmt_document", "pt_popups_only",
// "pt_remediation", "pt_glossary", "pt_activity", "pt_background", "pt_branching_question".
constexpr int kScreenTypeCount = 13;

// The identifier of a screen type; "unknown" outside 0 to 12.
CString GetPageTypeName(int screenType);
// The type whose identifier equals the text exactly; 2 (pt_document) when none does.
int ParsePageTypeName(const CString& identifier);
// The display word of the type whose identifier equals the text exactly; "unkown" otherwise.
CString GetPageTypeDisplayName(const CString& identifier);
// The course-tree image of a screen: 9 when mainMenu is 1, else the type's image, 2 for a type
// outside the table.
int GetPageTypeImageIndex(int screenType, int mainMenu);

// Auxiliary page types: 0 "apt_normal", 1 "apt_multi_topic_menu", 2 "apt_topic"; "unknown"
// for any other value.
CString GetAuxiliaryPageTypeName(int auxiliaryType);
// 0, 1 or 2 for the identifier the text equals exactly; 0 when none.
int ParseAuxiliaryPageTypeName(const CString& identifier);
// The same two, under the names the content-library code uses.
CString GetAssessmentPageTypeName(int auxiliaryType);
int ParseAssessmentPageTypeName(const CString& identifier);

// Navigation buttons 0 to 13: "next", "back", "quit", "menu", "glossary", "outline", "help",
// "shrink", "grow", "done", "play", "stop", "print", "search"; "" for any other index.
constexpr int kNavButtonCount = 14;
CString GetNavButtonName(int buttonIndex);
// The button that shows a background picture's navigation action; 14 (no button) for an
// action without one.
int GetNavButtonIndex(int actionCode);

// Metadata words, exactly as published (an asterisk marks a word only SCORM 2004 knows).
// The language code; "en" outside 0 to 10.
CString GetMetadataLanguageCode(int index);
// The status word; "Draft" outside 0 to 3.
CString GetMetadataStatusName(int index);
// The purpose word; index 0's word outside 0 to 8 and for index 1 when scorm12 is set.
CString GetMetadataPurposeName(int index, BOOL scorm12);
// The learning resource type word; index 0's word outside 0 to 14 and for index 14 when scorm12
// is set.
CString GetMetadataResourceTypeName(int index, BOOL scorm12);

// Spelling language commands of the Tools, Spelling, Language, English menu.
constexpr UINT ID_SPELLING_AMERICAN = 32958;
constexpr UINT ID_SPELLING_CANADIAN = 32959;
constexpr UINT ID_SPELLING_UK = 32960;
// The comma-separated lexicon files of a language command; the American ones for any other id.
CString GetSpellLexiconFiles(UINT languageCommand);
} // namespace kv
