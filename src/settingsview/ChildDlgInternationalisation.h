// The Internationalization category: the course's sundry texts (its international profile) in an
// editable list, their export, import and reset, and the default text direction.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "document/CourseProfile.h"
#include "settingsview/SettingsPage.h"

#include <memory>

class CChildDlgInternationalisation : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgInternationalisation(CWnd* view);
    ~CChildDlgInternationalisation() override;

    void LoadFromDocument() override;
    // Loads the profile file at path into the course and shows it.
    BOOL LoadProfile(const CString& path);
    // The file the next load reads.
    void SetProfilePath(const CString& path);
    kv::CourseProfilePage* Profile() const { return m_profile.get(); }
    CDropDownListCtrl& List() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    afx_msg void OnExport();
    afx_msg void OnImport();
    afx_msg void OnReset();
    afx_msg void OnRightToLeft();
    bool EnsureProfile();
    void FillList();
    void ShowDirection();

    CDropDownListCtrl m_list;
    std::unique_ptr<kv::CourseProfilePage> m_profile;
    CKestrovaDoc* m_course = nullptr;
    DECLARE_MESSAGE_MAP()
};
