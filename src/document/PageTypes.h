// Screen types of a course screen (CMetaMPage::GetType).
#pragma once

namespace kv {
enum PageType : int {
    pt_folder = 0,
    pt_container = 1,
    pt_document = 2,
    pt_question = 3,
    pt_asmt_folder = 4,
    pt_asmt_container = 5,
    pt_asmt_document = 6,
    pt_popups_only = 7,
    pt_remediation = 8,
    pt_glossary = 9,
    pt_activity = 10,
    pt_background = 11,
    pt_branching_question = 12,
};

// True for the screens that hold one question or activity object (3, 10, 12).
constexpr bool IsQuestionScreenType(int type) {
    return type == pt_question || type == pt_activity || type == pt_branching_question;
}

// True for the screens an author edits as a page (2, 3, 10, 12), as against folders and topics.
constexpr bool IsScreenType(int type) {
    return type == pt_document || IsQuestionScreenType(type);
}
} // namespace kv
