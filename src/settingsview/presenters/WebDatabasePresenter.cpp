/*
 * Moves values between the course document and the form's controls for an ASP or PHP web database.
 * Loading ticks the technology, shows its control set and fills it; clicks, boxes losing the focus
 * and list choices then write back to the document. The document's UseASP field is the shared
 * switch: it is read afresh on each call, and a value belonging to one technology is dropped while
 * the other is chosen. Tables tie text boxes to fields and controls to their set, and several
 * methods rely on both.
 */
#include "settingsview/presenters/WebDatabasePresenter.h"

#include "document/KestrovaDoc.h"
#include "settingsview/presenters/ListSearch.h"
#include "settingsview/presenters/PublishViewRelabel.h"

namespace kv::settings {
namespace {
using Web = WebDatabasePresenter;

// A row's index is also its list selection, and two constants below name rows by index, so
// inserting or moving rows above them means changing them too. Order also settles abbreviations:
// "Oracle 8" equals no row and takes "Oracle 8.0.5" at index 20, the first that begins with it,
// not "Oracle 8/9" at 21.
const std::vector<DbTypeRow> kDbTypeRows = {
    {u"ADO - Generic", u"ado"},
    {u"DB2", u"db2"},
    {u"Firebird", u"firebird"},
    {u"FrontBase", u"fbsql"},
    {u"Microsoft Access - ADO", u"ado_access"},
    {u"Microsoft Access - ODBC", u"access"},
    {u"Microsoft SQL Server - ADO", u"ado_mssql"},
    {u"Microsoft SQL Server - ODBC", u"odbc_mssql"},
    {u"Microsoft SQL Server 7 and later", u"mssql"},
    {u"Microsoft SQL Server - Portable", u"mssqlpo"},
    {u"Microsoft Visual FoxPro", u"vfp"},
    {u"Informix 7.2 and earlier", u"informix72"},
    {u"Informix 7.3 and later", u"informix"},
    {u"Interbase 6 and earlier", u"ibase"},
    {u"MySQL", u"mysql"},
    {u"MySQL - Transaction support", u"mysqlt"},
    {u"ODBC - Generic", u"odbc"},
    {u"ODBTP - Generic", u"odbtp"},
    {u"ODBTP - Unicode", u"odbtp_unicode"},
    {u"Oracle 7", u"oracle"},
    {u"Oracle 8.0.5", u"oci805"},
    {u"Oracle 8/9", u"oci8"},
    {u"Oracle 8/9 - Portable", u"oci8po"},
    {u"Oracle - ODBC", u"odbc_oracle"},
    {u"PostgreSQL - Generic", u"postgre"},
    {u"PostgreSQL 6.4", u"postgre64"},
    {u"PostgreSQL 7", u"postgre7"},
    {u"PostgreSQL 8", u"postgre8"},
    {u"Sybase SQL Anywhere", u"sqlanywhere"},
    {u"Sybase", u"sybase"},
};
// Courses of older versions store the Oracle 8/9 row as it was spelt then.
constexpr int kOracle89Row = 21;
const char16_t* const kOracle89OldText = u"Oracel 8/9";
constexpr int kSqlServerAdoRow = 6;
const char16_t* const kSqlServerAdoOldDriver = u"ado_mysql";

// Binds a text box to its field by pointer to member, so one loop can fill the boxes and one
// lookup can store them.
struct WebTextBox {
    int control;
    CString CourseSettings::*text;
    int technology; // 1 ASP, 0 PHP, -1 either
};
// Table 1, Table 2 and the DB type are not listed, because LeaveText handles them by name: Table 1
// is one box over two fields, Table 2 is two boxes over one field, and the DB type also sets a
// driver.
const WebTextBox kWebTexts[] = {
    {Web::kDSN, &CourseSettings::WebASPDbDSN, 1},
    {Web::kUID, &CourseSettings::WebASPDbUID, 1},
    {Web::kPwd, &CourseSettings::WebASPDbPassword, 1},
    {Web::kProvider, &CourseSettings::WebASPDbProvider, 1},
    {Web::kDataSource, &CourseSettings::WebASPDbDataSource, 1},
    {Web::kSundry, &CourseSettings::WebASPDbSundry, 1},
    {Web::kTracking, &CourseSettings::TrackingURL, 1},
    {Web::kTable3, &CourseSettings::WebDbTable3Name, 1},
    {Web::kTable4, &CourseSettings::WebDbTable4Name, 1},
    {Web::kServer, &CourseSettings::WebPHPServer, 0},
    {Web::kDatabase, &CourseSettings::WebPHPDatabase, 0},
    {Web::kUserID, &CourseSettings::WebPHPUserID, 0},
    {Web::kPassword, &CourseSettings::WebPHPPassword, 0},
    {Web::kConnectionString, &CourseSettings::WebPHPConnectionString, 0},
};

// Controls in neither this set nor the PHP one, such as Table 1 and the connection buttons, serve
// both technologies, so switching does not hide them.
const int kWebAspSet[] = {
    Web::kDSNLabel,        Web::kDSN,
    Web::kUIDLabel,        Web::kUID,
    Web::kPwdLabel,        Web::kPwd,
    Web::kProviderLabel,   Web::kProvider,
    Web::kDataSourceLabel, Web::kDataSource,
    Web::kRelativePath,    Web::kSundryLabel,
    Web::kSundry,          Web::kTable2LabelASP,
    Web::kTable2ASP,       Web::kTable3Label,
    Web::kTable3,          Web::kTable4Label,
    Web::kTable4,          Web::kPayPal,
    Web::kEmailSettings,   Web::kDebugFiles,
    Web::kTrackingLabel,   Web::kTracking,
    Web::kTrackingHelp,
};
const int kWebPhpSet[] = {
    Web::kDbTypeLabel, Web::kDbType,           Web::kServerLabel,    Web::kServer,        Web::kDatabaseLabel,
    Web::kDatabase,    Web::kUserIDLabel,      Web::kUserID,         Web::kPasswordLabel, Web::kPassword,
    Web::kPersistent,  Web::kConnectionString, Web::kTable2LabelPHP, Web::kTable2PHP,
};

// On success found points into the static table and stays valid; on failure the caller's pointer
// is left unchanged.
bool WebIsTextBox(int control, const WebTextBox*& found) {
    for (const WebTextBox& box : kWebTexts) {
        if (box.control == control) {
            found = &box;
            return true;
        }
    }
    return false;
}
} // namespace

const std::vector<DbTypeRow>& DbTypeRows() {
    return kDbTypeRows;
}

// Current spellings are searched first. Only if none fits is the old Oracle spelling tried, as a
// list of one where a match can only be index 0, which is then mapped to row 21.
int FindDbTypeRow(const CString& type) {
    std::vector<CString> rows;
    for (const DbTypeRow& row : kDbTypeRows) {
        rows.emplace_back(row.text);
    }
    const int row = FindListText(rows, type);
    if (row >= 0) {
        return row;
    }
    return FindListText({CString(kOracle89OldText)}, type) == 0 ? kOracle89Row : -1;
}

WebDatabasePresenter::WebDatabasePresenter(CKestrovaDoc& doc) : FormPresenter(doc, kControlCount) {}

// Any value other than 1 counts as PHP.
bool WebDatabasePresenter::UsesASP() {
    return Doc().UseASP == 1;
}

// ShowServerTechnology fills only the chosen technology's boxes and leaves Table 2 out, so these
// table names are filled here whichever is chosen.
void WebDatabasePresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    if (doc.WebPHPDbType == kDbTypeRows[kSqlServerAdoRow].text &&
        doc.WebPHPDbType4Publish == kSqlServerAdoOldDriver) {
        doc.WebPHPDbType4Publish = kDbTypeRows[kSqlServerAdoRow].driver;
    }
    Check(kASP, doc.UseASP == 1);
    Check(kPHP, doc.UseASP != 1);
    ShowServerTechnology();
    Edit(kTable2ASP).text = doc.WebDbTable2Name;
    Edit(kTable2PHP).text = doc.WebDbTable2Name;
    Edit(kTable3).text = doc.WebDbTable3Name;
    Edit(kTable4).text = doc.WebDbTable4Name;
}

// Fields are assigned directly and the controls follow from LoadFromDocument, so that call must
// come after the last assignment. The result is ASP connecting by data source name: the DSN, UID
// and password boxes are enabled and the provider boxes disabled.
void WebDatabasePresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.UseASP = 1;
    doc.WebASPDbTableName = u"Table1";
    doc.UseWebDbASPDSN = 1;
    doc.WebASPDbDSN.Empty();
    doc.WebASPDbUID = u"Admin";
    doc.WebASPDbPassword.Empty();
    doc.WebASPDbProvider.Empty();
    doc.WebASPDbDataSource.Empty();
    doc.UseWebASPDbRelativePath = 0;
    doc.WebASPDbSundry.Empty();
    doc.WebPHPDbTableName = u"Table1";
    doc.UseWebPHPStandardParameters = 1;
    doc.WebPHPDbType.Empty();
    doc.WebPHPDbType4Publish.Empty();
    doc.WebPHPServer.Empty();
    doc.WebPHPDatabase.Empty();
    doc.UseWebPHPPersistence = 0;
    doc.WebPHPUserID.Empty();
    doc.WebPHPPassword.Empty();
    doc.WebPHPConnectionString.Empty();
    doc.WebDbTable2Name = u"Table2";
    LoadFromDocument();
    m_setUp = true;
}

// Runs on loading and after a switch, and takes the technology from the document, which must
// already hold the new value. The shared controls, Table 1 and the two connection buttons, get the
// captions and values of the branch taken.
void WebDatabasePresenter::ShowServerTechnology() {
    CKestrovaDoc& doc = Doc();
    const bool asp = doc.UseASP == 1;
    for (int control : kWebAspSet) {
        Show(control, asp);
    }
    for (int control : kWebPhpSet) {
        Show(control, !asp);
    }
    for (const WebTextBox& box : kWebTexts) {
        if (box.technology == (asp ? 1 : 0)) {
            Edit(box.control).text = doc.*box.text;
        }
    }
    if (asp) {
        Edit(kConnection1).text = u"Data source name";
        Edit(kConnection2).text = u"Connection string - OLE DB Providers";
        Edit(kTable1).text = doc.WebASPDbTableName;
        Check(kRelativePath, doc.UseWebASPDbRelativePath != 0);
        Check(kPayPal, doc.PayPalIntegration != 0);
        Check(kDebugFiles, doc.PayPalAddDebugFiles != 0);
        // Both depend on the integration being on; a disabled debug box still shows its stored
        // tick.
        Enable(kEmailSettings, doc.PayPalIntegration != 0);
        Enable(kDebugFiles, doc.PayPalIntegration != 0);
        Check(kConnection1, doc.UseWebDbASPDSN == 1);
    } else {
        Edit(kConnection1).text = u"Standard parameters";
        Edit(kConnection2).text = u"Connection string (Windows web servers only)";
        Edit(kTable1).text = doc.WebPHPDbTableName;
        // The stored text may be an abbreviation, in another case or in the old spelling. The box
        // shows the row's full text, while the document keeps its own form until the box is left.
        const int row = FindDbTypeRow(doc.WebPHPDbType);
        if (row >= 0) {
            Edit(kDbType).selection = row;
            Edit(kDbType).text = kDbTypeRows[static_cast<size_t>(row)].text;
        } else if (View(kDbType).selection < 0) {
            Edit(kDbType).text = doc.WebPHPDbType;
        }
        Check(kPersistent, doc.UseWebPHPPersistence != 0);
        Check(kConnection1, doc.UseWebPHPStandardParameters == 1);
    }
    // The two buttons are one choice, so the second is derived from the first.
    // UpdateConnectionControls reads the first button, not the document, so it has to run after
    // the ticks are set.
    Check(kConnection2, !View(kConnection1).checked);
    UpdateConnectionControls();
}

// Only enabling changes here: the disabled boxes keep their text and the document its values, so
// going back to the other connection loses nothing. The PHP DB type list is in neither group and
// is unaffected by the choice.
void WebDatabasePresenter::UpdateConnectionControls() {
    const bool first = View(kConnection1).checked;
    if (UsesASP()) {
        for (int control : {kDSNLabel, kDSN, kUIDLabel, kUID, kPwdLabel, kPwd}) {
            Enable(control, first);
        }
        for (int control : {kProviderLabel, kProvider, kDataSourceLabel, kDataSource, kRelativePath,
                            kSundryLabel, kSundry}) {
            Enable(control, !first);
        }
    } else {
        for (int control : {kServerLabel, kServer, kUserIDLabel, kUserID, kDatabaseLabel, kDatabase,
                            kPasswordLabel, kPassword, kPersistent}) {
            Enable(control, first);
        }
        Enable(kConnectionString, !first);
    }
}

// The technology is read before anything is stored, so the ASP/PHP case can tell a real change
// from a click on the button already chosen.
void WebDatabasePresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    const bool asp = UsesASP();
    switch (control) {
    case kASP:
    case kPHP: {
        if (!checked) {
            return;
        }
        const bool chooseAsp = control == kASP;
        Check(kASP, chooseAsp);
        Check(kPHP, !chooseAsp);
        if (chooseAsp == asp) {
            return;
        }
        // Stored first because ShowServerTechnology reads it from the document; in the other order
        // the old set would be shown again.
        Store(doc.UseASP, chooseAsp ? 1 : 0);
        ShowServerTechnology();
        RelabelPublishView();
        return;
    }
    case kConnection1:
    case kConnection2:
        if (checked) {
            Check(kConnection1, control == kConnection1);
            Check(kConnection2, control == kConnection2);
            UpdateConnectionControls();
            // Each technology has its own flag, so its connection choice survives a switch to the
            // other. Choosing the second button under PHP stores 0 in UseWebPHPStandardParameters
            // and leaves UseWebDbASPDSN alone.
            Store(asp ? doc.UseWebDbASPDSN : doc.UseWebPHPStandardParameters,
                  control == kConnection1 ? 1 : 0);
        }
        return;
    case kPersistent:
        if (!asp) {
            Check(control, checked);
            Store(doc.UseWebPHPPersistence, checked ? 1 : 0);
        }
        return;
    case kRelativePath:
        if (asp) {
            Check(control, checked);
            Store(doc.UseWebASPDbRelativePath, checked ? 1 : 0);
        }
        return;
    case kPayPal:
        if (asp) {
            Check(control, checked);
            Store(doc.PayPalIntegration, checked ? 1 : 0);
            // Repeats the enabling done on loading. Switching the integration off does not clear
            // PayPalAddDebugFiles, so its tick is still there when the integration is switched on
            // again.
            Enable(kEmailSettings, checked);
            Enable(kDebugFiles, checked);
        }
        return;
    case kDebugFiles:
        if (asp) {
            Check(control, checked);
            Store(doc.PayPalAddDebugFiles, checked ? 1 : 0);
        }
        return;
    default:
        return;
    }
}

void WebDatabasePresenter::ChangeText(int control, const CString& text) {
    // Typing alone stores nothing: the value is taken when the box loses the focus.
    Edit(control).text = text;
}

// Returns true in every case, also for an unknown control or one whose technology is not chosen,
// where nothing is stored.
bool WebDatabasePresenter::LeaveText(int control, const CString& text) {
    CKestrovaDoc& doc = Doc();
    const bool asp = UsesASP();
    if (control == kTable1) {
        StoreText(control, asp ? doc.WebASPDbTableName : doc.WebPHPDbTableName, text);
    } else if (control == kTable2ASP || control == kTable2PHP) {
        // Either box stores into the one shared field, and both must show the new name now,
        // because ShowServerTechnology does not refill them on a switch.
        StoreText(kTable2ASP, doc.WebDbTable2Name, text);
        Edit(kTable2PHP).text = text;
    } else if (control == kDbType) {
        if (!asp) {
            TypeDbType(text);
        }
    } else if (const WebTextBox* box = nullptr; WebIsTextBox(control, box)) {
        if (box->technology == (asp ? 1 : 0)) {
            StoreText(control, doc.*box->text, text);
        }
    }
    return true;
}

// A row out of range, such as -1 for no selection, is ignored. Text and driver are stored as a
// pair: row 14 gives "MySQL" and "mysql".
void WebDatabasePresenter::ChooseDbType(int row) {
    if (UsesASP() || row < 0 || row >= static_cast<int>(kDbTypeRows.size())) {
        return;
    }
    const DbTypeRow& chosen = kDbTypeRows[static_cast<size_t>(row)];
    Edit(kDbType).selection = row;
    Edit(kDbType).text = chosen.text;
    Store(Doc().WebPHPDbType, CString(chosen.text));
    Store(Doc().WebPHPDbType4Publish, CString(chosen.driver));
}

void WebDatabasePresenter::TypeDbType(const CString& text) {
    CKestrovaDoc& doc = Doc();
    const int selected = View(kDbType).selection;
    // Leaving the box with the selected row's text unchanged must not touch the stored driver, so
    // this test comes before the search, which would store the row's driver.
    if (selected >= 0 && text == kDbTypeRows[static_cast<size_t>(selected)].text) {
        Store(doc.WebPHPDbType, text);
        return;
    }
    if (text.IsEmpty()) {
        // An emptied box chooses no type (not the first row, which every text begins with).
        Edit(kDbType).selection = -1;
        Edit(kDbType).text.Empty();
        Store(doc.WebPHPDbType, text);
        Store(doc.WebPHPDbType4Publish, text);
        return;
    }
    const int row = FindDbTypeRow(text);
    if (row >= 0) {
        Edit(kDbType).selection = row;
        // The box shows the full row but the document keeps the typed form: "oracle 8" displays
        // "Oracle 8.0.5" and is stored as typed, with driver oci805. A later load finds the same
        // row from it.
        Edit(kDbType).text = kDbTypeRows[static_cast<size_t>(row)].text;
        Store(doc.WebPHPDbType, text);
        Store(doc.WebPHPDbType4Publish, CString(kDbTypeRows[static_cast<size_t>(row)].driver));
        return;
    }
    // A type no row begins with is kept as typed; the driver stays the one chosen before.
    Edit(kDbType).selection = -1;
    Edit(kDbType).text = text;
    Store(doc.WebPHPDbType, text);
}

bool WebDatabasePresenter::CanEditEmailSettings() {
    CKestrovaDoc& doc = Doc();
    return doc.UseASP == 1 && doc.PayPalIntegration != 0;
}

// Returns a copy, so edits reach the document only through StoreEmailSettings. A member added to
// the struct needs a line in both methods.
PayPalEmailSettings WebDatabasePresenter::EmailSettings() {
    const CKestrovaDoc& doc = Doc();
    PayPalEmailSettings s;
    s.server = doc.PayPalServerName;
    s.port = doc.PayPalPort;
    s.mechanism = doc.PayPalEmailMechanism;
    s.useSSL = doc.PayPalUseSSL;
    s.outgoingAuthentication = doc.PayPalServerOutgoingAuthentication;
    s.user = doc.PayPalUsername;
    s.password = doc.PayPalPassword;
    s.authenticationType = doc.PayPalAuthenticationType;
    s.address = doc.PayPalEmailAddress;
    s.replyTo = doc.PayPalReplytoAddress;
    s.subject = doc.PayPalSubject;
    s.defaultEmail = doc.PayPalDefaultEmail;
    s.url = doc.PayPalURL;
    return s;
}

// The condition is tested again here, so settings handed over while PHP is chosen or the
// integration is off are dropped whole.
void WebDatabasePresenter::StoreEmailSettings(const PayPalEmailSettings& s) {
    if (!CanEditEmailSettings()) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    Store(doc.PayPalServerName, s.server);
    Store(doc.PayPalPort, s.port);
    Store(doc.PayPalEmailMechanism, s.mechanism);
    Store(doc.PayPalUseSSL, s.useSSL);
    Store(doc.PayPalServerOutgoingAuthentication, s.outgoingAuthentication);
    Store(doc.PayPalUsername, s.user);
    Store(doc.PayPalPassword, s.password);
    Store(doc.PayPalAuthenticationType, s.authenticationType);
    Store(doc.PayPalEmailAddress, s.address);
    Store(doc.PayPalReplytoAddress, s.replyTo);
    Store(doc.PayPalSubject, s.subject);
    Store(doc.PayPalDefaultEmail, s.defaultEmail);
    Store(doc.PayPalURL, s.url);
}
} // namespace kv::settings
