// The General page's learning-object metadata panel: thirteen texts, two flags and four lists
// that store their row (language, status, purpose, resource type).
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <vector>

namespace kv::settings {
class MetadataPresenter : public PagePresenter {
public:
    enum Control {
        kLanguage,
        kStatus,
        kCatalog,
        kEntry,
        kVersion,
        kPurpose,
        kKeywords,
        kType,
        kCost,
        kCopyright,
        kRights,
        kOrganization,
        kAddress,
        kTelephone,
        kEmail,
        kTitle,
        kItemTitle,
        kControlCount
    };
    // The keywords and rights boxes take at most this many characters.
    static constexpr int kLongTextLimit = 1000;

    explicit MetadataPresenter(CKestrovaDoc& doc);

    // The rows of a list as the panel shows them ("*" shown as " (SCORM 2004)").
    static std::vector<CString> Rows(int list);

    void LoadFromDocument() override;
    // Empty texts, the flags and the four rows 0; then loads.
    void SetDefaults() override;
    // A flag stores and marks the course modified only when it changes.
    void Click(int control, bool checked) override;
    // A text changed or lost the focus: a different text is stored and marks the course modified.
    void TypeText(int control, const CString& text);
    // A list row chosen (-1: none, which stores nothing); a row other than the last one loaded or
    // stored is stored and marks the course modified.
    void Select(int list, int row);

private:
    int& Row(int list);
};
} // namespace kv::settings
