/*
 * Drives the metadata panel from three tables that pair controls with course fields: texts, flags
 * and lists. Loading, defaults and the edit handlers all walk these tables, so a field added to
 * the right table takes part in each of them. Lists keep a row number in the course rather than a
 * word, which makes the row order part of the saved meaning.
 */
#include "settingsview/presenters/MetadataPresenter.h"

#include "document/KestrovaDoc.h"
#include "shell/Vocabularies.h"

namespace kv::settings {
namespace {
struct MetadataTextBox {
    MetadataPresenter::Control control;
    CString CourseSettings::*text;
};
const MetadataTextBox kMetadataTexts[] = {
    {MetadataPresenter::kCatalog, &CourseSettings::MetadataCatalog},
    {MetadataPresenter::kEntry, &CourseSettings::MetadataEntry},
    {MetadataPresenter::kVersion, &CourseSettings::MetadataVersion},
    {MetadataPresenter::kKeywords, &CourseSettings::MetadataKeywords},
    {MetadataPresenter::kRights, &CourseSettings::MetadataRights},
    {MetadataPresenter::kOrganization, &CourseSettings::MetadataOrganization},
    {MetadataPresenter::kAddress, &CourseSettings::MetadataAddress},
    {MetadataPresenter::kTelephone, &CourseSettings::MetadataTelephone},
    {MetadataPresenter::kEmail, &CourseSettings::MetadataEmail},
    {MetadataPresenter::kTitle, &CourseSettings::MetadataOrganizationTitle},
    {MetadataPresenter::kItemTitle, &CourseSettings::MetadataItemTitle},
};

struct MetadataFlagBox {
    MetadataPresenter::Control control;
    BOOL CourseSettings::*flag;
};
const MetadataFlagBox kMetadataFlags[] = {
    {MetadataPresenter::kCost, &CourseSettings::MetadataCost},
    {MetadataPresenter::kCopyright, &CourseSettings::MetadataRightsRestricted},
};

// One list: the course field holding its row, the number of rows, and the function that gives the
// word for a row. The count bounds both the rows shown and the row numbers accepted.
struct MetadataList {
    MetadataPresenter::Control control;
    int CourseSettings::*row;
    int count;
    CString (*word)(int);
};
// Fixes the second argument to FALSE so that the function fits the one-argument pointer in
// MetadataList; TypeWord does the same.
CString PurposeWord(int i) {
    return kv::GetMetadataPurposeName(i, FALSE);
}
CString TypeWord(int i) {
    return kv::GetMetadataResourceTypeName(i, FALSE);
}
const MetadataList kMetadataLists[] = {
    {MetadataPresenter::kLanguage, &CourseSettings::MetadataLanguage, 11, &kv::GetMetadataLanguageCode},
    {MetadataPresenter::kStatus, &CourseSettings::MetadataStatus, 4, &kv::GetMetadataStatusName},
    {MetadataPresenter::kPurpose, &CourseSettings::MetadataPurpose, 9, &PurposeWord},
    {MetadataPresenter::kType, &CourseSettings::MetadataType, 15, &TypeWord},
};

// Gives null for a control that is not a list; Rows then returns no rows and Select does nothing.
const MetadataList* ListOf(int control) {
    for (const MetadataList& list : kMetadataLists) {
        if (list.control == control) {
            return &list;
        }
    }
    return nullptr;
}
} // namespace

MetadataPresenter::MetadataPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

std::vector<CString> MetadataPresenter::Rows(int list) {
    std::vector<CString> rows;
    if (const MetadataList* l = ListOf(list)) {
        for (int i = 0; i < l->count; ++i) {
            CString word = l->word(i);
            word.Replace(u"*", u" (SCORM 2004)");
            rows.push_back(word);
        }
    }
    return rows;
}

// The control must be one of the four lists, because the lookup result is used without a test.
// Select checks this before calling.
int& MetadataPresenter::Row(int list) {
    return Doc().*(ListOf(list)->row);
}

void MetadataPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    for (const MetadataTextBox& box : kMetadataTexts) {
        Edit(box.control).text = doc.*box.text;
    }
    for (const MetadataFlagBox& box : kMetadataFlags) {
        Check(box.control, doc.*box.flag != 0);
    }
    for (const MetadataList& list : kMetadataLists) {
        const int row = doc.*list.row;
        // A stored row outside the list shows as no selection, while the course keeps its value. A
        // status of 7 with 4 rows gives -1, and the 7 stays until a row is chosen.
        Edit(list.control).selection = row >= 0 && row < list.count ? row : -1;
    }
}

// Writes the fields directly, then loads so that the controls match them.
void MetadataPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    for (const MetadataTextBox& box : kMetadataTexts) {
        (doc.*box.text).Empty();
    }
    for (const MetadataFlagBox& box : kMetadataFlags) {
        doc.*box.flag = 0;
    }
    for (const MetadataList& list : kMetadataLists) {
        doc.*list.row = 0;
    }
    LoadFromDocument();
    m_setUp = true;
}

void MetadataPresenter::Click(int control, bool checked) {
    for (const MetadataFlagBox& box : kMetadataFlags) {
        if (box.control == control) {
            Check(control, checked);
            Store(Doc().*box.flag, checked ? 1 : 0);
        }
    }
}

void MetadataPresenter::TypeText(int control, const CString& text) {
    for (const MetadataTextBox& box : kMetadataTexts) {
        if (box.control == control) {
            const CString kept =
                (control == kKeywords || control == kRights) ? text.Left(kLongTextLimit) : text;
            Edit(control).text = kept;
            Store(Doc().*box.text, kept);
        }
    }
}

void MetadataPresenter::Select(int list, int row) {
    const MetadataList* l = ListOf(list);
    if (l == nullptr || row < 0 || row >= l->count) {
        return;
    }
    // Compares with the displayed selection, not the course field. After an invalid stored row has
    // loaded as -1, choosing row 0 therefore counts as a change and is stored.
    if (View(list).selection != row) {
        Edit(list).selection = row;
        Row(list) = row;
        MarkModified();
    }
}
} // namespace kv::settings
