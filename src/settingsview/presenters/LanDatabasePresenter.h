// The LAN-based database tab: the two table names and the connection, through a data source
// name with user and password or through an OLE DB provider, data source and further parameters.
#pragma once

#include "settingsview/presenters/FormPresenter.h"

namespace kv::settings {
class LanDatabasePresenter : public FormPresenter {
public:
    enum Control {
        kTableLabel,
        kTable1,
        kTable2Label,
        kTable2,
        kUseDSN,
        kUseOleDb,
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
        kSundryLabel,
        kSundry,
        kEncoded,
        kControlCount
    };

    explicit LanDatabasePresenter(CKestrovaDoc& doc);

    void LoadFromDocument() override;
    // Table 1 "Table1", a data source name with user "Admin" and everything else empty, not
    // encoded; the second table name keeps its value. Then loads.
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // The connection boxes and table 1 store on typing and on leaving; table 2 on leaving.
    void ChangeText(int control, const CString& text) override;
    bool LeaveText(int control, const CString& text) override;

private:
    void UpdateConnectionControls();
};
} // namespace kv::settings
