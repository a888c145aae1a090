// The web-based database tab: the server technology (ASP or PHP), how its scripts reach their
// database, the table names and, for ASP, the payment integration, its e-mail settings and the
// tracking URL. One control set shows at a time; each is written only while its technology is
// chosen.
#pragma once

#include "settingsview/presenters/FormPresenter.h"

#include <vector>

namespace kv::settings {
// A row of the PHP "DB type" list and the database driver that the published scripts use for it.
struct DbTypeRow {
    const char16_t* text;
    const char16_t* driver;
};
const std::vector<DbTypeRow>& DbTypeRows();
// The row a stored or typed type selects: the row equal to it (case ignored), else the first
// that begins with it; -1 for none or an empty text. The old spelling "Oracel 8/9" still selects
// its row.
int FindDbTypeRow(const CString& type);

// The e-mail settings of the payment integration, as the "Email settings..." dialog edits them.
struct PayPalEmailSettings {
    CString server;
    int port = 25;
    int mechanism = 2;
    BOOL useSSL = 0;
    BOOL outgoingAuthentication = 1;
    CString user;
    CString password;
    int authenticationType = 1;
    CString address;
    CString replyTo;
    CString subject;
    CString defaultEmail;
    CString url;
};

class WebDatabasePresenter : public FormPresenter {
public:
    enum Control {
        kASP,
        kPHP,
        kTableLabel,
        kTable1,
        kTable2LabelASP,
        kTable2ASP,
        kTable2LabelPHP,
        kTable2PHP,
        kTable3Label,
        kTable3,
        kTable4Label,
        kTable4,
        kConnection1,
        kConnection2,
        // ASP
        kDSNLabel,
        kDSN,
        kUIDLabel,
        kUID,
        kPwdLabel,
        kPwd,
        kProviderLabel,
        kProvider,
        kDataSourceLabel,
        kDataSource,
        kRelativePath,
        kSundryLabel,
        kSundry,
        kPayPal,
        kEmailSettings,
        kDebugFiles,
        kTrackingLabel,
        kTracking,
        kTrackingHelp,
        // PHP
        kDbTypeLabel,
        kDbType,
        kServerLabel,
        kServer,
        kDatabaseLabel,
        kDatabase,
        kUserIDLabel,
        kUserID,
        kPasswordLabel,
        kPassword,
        kPersistent,
        kConnectionString,
        kControlCount
    };

    explicit WebDatabasePresenter(CKestrovaDoc& doc);

    // Ticks the server technology and shows its set. A stored PHP type of the SQL Server ADO row
    // that carries the MySQL driver takes the SQL Server driver.
    void LoadFromDocument() override;
    void SetDefaults() override;
    // "ASP"/"PHP" switch the set shown and relabel the Publish view.
    void Click(int control, bool checked) override;
    // Boxes store when they lose the focus (a box of the set not chosen stores nothing).
    void ChangeText(int control, const CString& text) override;
    bool LeaveText(int control, const CString& text) override;
    // A row chosen in the "DB type" list.
    void ChooseDbType(int row);

    bool UsesASP();
    // "Email settings...": what the dialog starts with, and what its OK stores (false: nothing
    // to edit, PHP being chosen or the integration off).
    bool CanEditEmailSettings();
    PayPalEmailSettings EmailSettings();
    void StoreEmailSettings(const PayPalEmailSettings& settings);

private:
    void ShowServerTechnology();
    void UpdateConnectionControls();
    void TypeDbType(const CString& text);
};
} // namespace kv::settings
