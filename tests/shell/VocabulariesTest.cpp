/*
 * Pins the fixed word tables that turn numeric codes into names and back: screen types, page
 * types, navigation buttons, metadata words and spelling lexicons. The expected tables are written
 * out in index order, so inserting or reordering an entry in the shell fails here. Beyond the
 * valid entries, the tests fix the fallback for unknown input, which differs from lookup to
 * lookup.
 */
#include "shell/Vocabularies.h"

#include <gtest/gtest.h>

namespace {
TEST(Vocabularies, ScreenTypeTable) {
    struct Row {
        const char* identifier;
        const char* displayWord;
        int image;
    };
    // The row position is the type number, but the image index is separate: type 9 uses image 10
    // and type 12 uses image 15. Both container types share one display word, so that word cannot
    // be turned back into a type.
    const Row rows[kv::kScreenTypeCount] = {
        {"pt_folder", "folder", 0},
        {"pt_container", "container", 1},
        {"pt_document", "screen", 2},
        {"pt_question", "question", 3},
        {"pt_asmt_folder", "assessment folder", 4},
        {"pt_asmt_container", "container", 5},
        {"pt_asmt_document", "assessment screen", 6},
        {"pt_popups_only", "popups folder", 7},
        {"pt_remediation", "remediation folder", 8},
        {"pt_glossary", "glossary folder", 10},
        {"pt_activity", "activity", 11},
        {"pt_background", "background", 14},
        {"pt_branching_question", "branching_question", 15},
    };
    for (int type = 0; type < kv::kScreenTypeCount; ++type) {
        const Row& row = rows[type];
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(kv::GetPageTypeName(type), row.identifier);
        EXPECT_EQ(kv::ParsePageTypeName(CString(row.identifier)), type);
        EXPECT_EQ(kv::GetPageTypeDisplayName(CString(row.identifier)), row.displayWord);
        EXPECT_EQ(kv::GetPageTypeImageIndex(type, 0), row.image);
        EXPECT_EQ(kv::GetPageTypeImageIndex(type, 2), row.image);
        // A second argument of 1 replaces the type's own image with 9; 0 and 2 leave it alone.
        EXPECT_EQ(kv::GetPageTypeImageIndex(type, 1), 9);
    }
}

TEST(Vocabularies, UnknownScreenTypes) {
    // 13 is the first number past the table. Unknown numbers get image 2, the one pt_document
    // uses.
    for (int type : {13, 100, -1}) {
        EXPECT_EQ(kv::GetPageTypeName(type), "unknown");
        EXPECT_EQ(kv::GetPageTypeImageIndex(type, 0), 2);
    }
    // The second argument of 1 takes effect even for an unknown type.
    EXPECT_EQ(kv::GetPageTypeImageIndex(13, 1), 9);
    // Parsing is exact: other letter case or a trailing blank makes a name unknown, and unknown
    // names become type 2, pt_document.
    for (const char* text : {"unknown", "", "PT_FOLDER", "pt_folder ", "Pt_folder"}) {
        EXPECT_EQ(kv::ParsePageTypeName(CString(text)), 2) << text;
        EXPECT_EQ(kv::GetPageTypeDisplayName(CString(text)), "unkown") << text;
    }
}

TEST(Vocabularies, AuxiliaryPageTypes) {
    // The auxiliary and assessment functions must agree on these names. Unknown numbers give
    // "unknown", yet unknown names parse to 0, so a bad number does not survive a round trip.
    const char* names[] = {"apt_normal", "apt_multi_topic_menu", "apt_topic"};
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(kv::GetAuxiliaryPageTypeName(type), names[type]);
        EXPECT_EQ(kv::GetAssessmentPageTypeName(type), names[type]);
        EXPECT_EQ(kv::ParseAuxiliaryPageTypeName(CString(names[type])), type);
        EXPECT_EQ(kv::ParseAssessmentPageTypeName(CString(names[type])), type);
    }
    EXPECT_EQ(kv::GetAuxiliaryPageTypeName(3), "unknown");
    EXPECT_EQ(kv::GetAuxiliaryPageTypeName(-1), "unknown");
    EXPECT_EQ(kv::ParseAuxiliaryPageTypeName(CString("APT_TOPIC")), 0);
    EXPECT_EQ(kv::ParseAuxiliaryPageTypeName(CString()), 0);
}

TEST(Vocabularies, NavigationButtons) {
    const char* names[kv::kNavButtonCount] = {"next",    "back", "quit",   "menu",  "glossary",
                                              "outline", "help", "shrink", "grow",  "done",
                                              "play",    "stop", "print",  "search"};
    for (int i = 0; i < kv::kNavButtonCount; ++i) {
        EXPECT_EQ(kv::GetNavButtonName(i), names[i]);
    }
    // 14 is the count of buttons and doubles as the "no button" index, so its name is empty.
    EXPECT_EQ(kv::GetNavButtonName(14), "");
    EXPECT_EQ(kv::GetNavButtonName(-1), "");

    // Action numbers follow another order than the buttons: action 3 maps to 6, "help". Actions 30
    // and 32 share button 13, "search".
    const std::pair<int, int> mapped[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6},  {4, 3},   {5, 4},
                                          {6, 5}, {7, 7}, {8, 8}, {24, 9}, {30, 13}, {32, 13}};
    for (auto [action, button] : mapped) {
        EXPECT_EQ(kv::GetNavButtonIndex(action), button) << action;
    }
    for (int action = -1; action <= 40; ++action) {
        // Selects the actions absent from the table above. An action that gains a button has to be
        // taken out of this condition as well as added there.
        if ((action >= 9 && action <= 23) || (action >= 25 && action <= 29) || action == 31 || action > 32 ||
            action < 0) {
            EXPECT_EQ(kv::GetNavButtonIndex(action), 14) << action;
        }
    }
}

TEST(Vocabularies, MetadataWordsWithTheScorm12Substitution) {
    const char* languages[] = {"de", "en", "en-AU", "en-CA", "en-UK", "en-US",
                               "es", "fr", "fr-CA", "it",    "nl"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(kv::GetMetadataLanguageCode(i), languages[i]);
    }
    // The fallback is "en", which is entry 1, not the first entry; the statuses below fall back to
    // entry 0.
    EXPECT_EQ(kv::GetMetadataLanguageCode(11), "en");
    EXPECT_EQ(kv::GetMetadataLanguageCode(-3), "en");

    const char* statuses[] = {"Draft", "Final", "Revised", "Unavailable"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kv::GetMetadataStatusName(i), statuses[i]);
    }
    EXPECT_EQ(kv::GetMetadataStatusName(4), "Draft");

    struct Case {
        int index;
        BOOL scorm12;
        const char* word;
    };
    // With the flag set, entry 1 is replaced by the word of entry 0, while entry 2 is untouched.
    // Indexes outside the table also give entry 0.
    const Case purposes[] = {
        {0, FALSE, "Accessibility Restrictions"},
        {1, FALSE, "Competency*"},
        {1, TRUE, "Accessibility Restrictions"},
        {2, TRUE, "Discipline"},
        {8, FALSE, "Skill Level"},
        {9, FALSE, "Accessibility Restrictions"},
        {-1, FALSE, "Accessibility Restrictions"},
    };
    for (const Case& c : purposes) {
        EXPECT_EQ(kv::GetMetadataPurposeName(c.index, c.scorm12), c.word) << c.index << " " << c.scorm12;
    }
    // Here entry 14 is the one replaced by entry 0, "Exercise". In both lists the replaced word is
    // the one ending in an asterisk.
    const Case resourceTypes[] = {
        {0, FALSE, "Exercise"},           {9, TRUE, "Narrative Text"}, {13, TRUE, "Self Assessment"},
        {14, FALSE, "Lecture*"},          {14, TRUE, "Exercise"},      {15, FALSE, "Exercise"},
        {12, FALSE, "Problem Statement"},
    };
    for (const Case& c : resourceTypes) {
        EXPECT_EQ(kv::GetMetadataResourceTypeName(c.index, c.scorm12), c.word) << c.index << " " << c.scorm12;
    }
}

TEST(Vocabularies, SpellingLexicons) {
    EXPECT_EQ(kv::GetSpellLexiconFiles(32958), "ssceam.tlx,ssceam2.clx");
    EXPECT_EQ(kv::GetSpellLexiconFiles(32959), "ssceca.tlx,ssceca2.clx");
    EXPECT_EQ(kv::GetSpellLexiconFiles(32960), "sscebr.tlx,sscebr2.clx");
    // An unknown id gets the same pair of files as 32958.
    EXPECT_EQ(kv::GetSpellLexiconFiles(0), "ssceam.tlx,ssceam2.clx");
}
} // namespace
