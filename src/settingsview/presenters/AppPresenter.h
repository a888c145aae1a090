// The App tab: the app's name, description, contact address and notes, where it is produced for,
// whether it is sent for processing, and its four pictures.
#pragma once

#include "settingsview/presenters/FormPresenter.h"

namespace kv::settings {
class AppPresenter : public FormPresenter {
public:
    enum Control {
        kName,
        kDescription,
        kContactEmail,
        kNoProcessing,
        kNotes,
        kAndroid,
        kIOS,
        kDirectDownload,
        kGooglePlay,
        kIcon,
        kSplashScreen,
        kScreenshot1,
        kScreenshot2,
        kControlCount
    };

    explicit AppPresenter(CKestrovaDoc& doc);

    void LoadFromDocument() override;
    // The tab's defaults, and no tracking URL; then loads.
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // Every box stores its text when it loses the focus, a picture path typed by hand included.
    bool LeaveText(int control, const CString& text) override;
    // A picture chosen with "...".
    void ChoosePicture(int control, const CString& path) { LeaveText(control, path); }
};
} // namespace kv::settings
