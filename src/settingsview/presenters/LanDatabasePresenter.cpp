/*
 * Edits a course's LAN database connection, described either by a DSN with its user and password
 * or by provider, data source and sundry text. A table ties each text box to its setting and says
 * when typed text reaches the course. The radio pair decides which group of boxes is enabled, but
 * switching clears nothing, so the texts of the other group are still there on switching back.
 */
#include "settingsview/presenters/LanDatabasePresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
using Lan = LanDatabasePresenter;
struct LanTextBox {
    int control;
    CString CourseSettings::*text;
    // When false, typed text stays in the box only and reaches the course through LeaveText, as
    // for the second table name.
    bool storesOnTyping;
};
const LanTextBox kLanTexts[] = {
    {Lan::kTable1, &CourseSettings::LANDbTableName, true},
    {Lan::kTable2, &CourseSettings::LANDbTable2Name, false},
    {Lan::kDSN, &CourseSettings::LANDbDSN, true},
    {Lan::kUID, &CourseSettings::LANDbUID, true},
    {Lan::kPwd, &CourseSettings::LANDbPassword, true},
    {Lan::kProvider, &CourseSettings::LANDbProvider, true},
    {Lan::kDataSource, &CourseSettings::LANDbDataSource, true},
    {Lan::kSundry, &CourseSettings::LANDbSundry, true},
};
} // namespace

LanDatabasePresenter::LanDatabasePresenter(CKestrovaDoc& doc) : FormPresenter(doc, kControlCount) {
    // Kept for older courses' files: the box is neither shown nor reachable.
    Show(kEncoded, false);
    Enable(kEncoded, false);
}

void LanDatabasePresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    for (const LanTextBox& box : kLanTexts) {
        Edit(box.control).text = doc.*box.text;
    }
    Check(kUseDSN, doc.UseLANDbDSN == 1);
    // Any value but 1 selects OLE DB, so one radio is always on.
    Check(kUseOleDb, doc.UseLANDbDSN != 1);
    Check(kEncoded, doc.Encoded != 0);
    // Has to follow the radio marks, because the enabling is worked out from them.
    UpdateConnectionControls();
}

void LanDatabasePresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.LANDbTableName = u"Table1";
    doc.UseLANDbDSN = 1;
    doc.LANDbDSN.Empty();
    doc.LANDbUID = u"Admin";
    doc.LANDbPassword.Empty();
    doc.LANDbProvider.Empty();
    doc.LANDbDataSource.Empty();
    doc.LANDbSundry.Empty();
    doc.Encoded = 0;
    LoadFromDocument();
    m_setUp = true;
}

void LanDatabasePresenter::UpdateConnectionControls() {
    const bool dsn = View(kUseDSN).checked;
    for (int control : {kDSNLabel, kDSN, kUIDLabel, kUID, kPwdLabel, kPwd}) {
        Enable(control, dsn);
    }
    for (int control : {kProviderLabel, kProvider, kDataSourceLabel, kDataSource, kSundryLabel, kSundry}) {
        Enable(control, !dsn);
    }
}

void LanDatabasePresenter::Click(int control, bool checked) {
    // A radio reported as unchecked is ignored; the one being switched on sets both marks.
    if ((control == kUseDSN || control == kUseOleDb) && checked) {
        const bool dsn = control == kUseDSN;
        Check(kUseDSN, dsn);
        Check(kUseOleDb, !dsn);
        UpdateConnectionControls();
        Store(Doc().UseLANDbDSN, dsn ? 1 : 0);
    } else if (control == kEncoded) {
        Check(kEncoded, checked);
        Store(Doc().Encoded, checked ? 1 : 0);
    }
}

void LanDatabasePresenter::ChangeText(int control, const CString& text) {
    for (const LanTextBox& box : kLanTexts) {
        if (box.control == control) {
            // The box is updated even when nothing is stored yet, so the page's copy follows the
            // typing.
            Edit(control).text = text;
            if (box.storesOnTyping) {
                Store(Doc().*box.text, text);
            }
        }
    }
}

bool LanDatabasePresenter::LeaveText(int control, const CString& text) {
    for (const LanTextBox& box : kLanTexts) {
        if (box.control == control) {
            // For boxes that store while typing this normally repeats the stored text, which is no
            // change. No text is refused, so the answer is true for every control, including those
            // not in the table.
            StoreText(control, Doc().*box.text, text);
        }
    }
    return true;
}
} // namespace kv::settings
