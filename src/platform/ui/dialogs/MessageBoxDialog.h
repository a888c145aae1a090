// The message-box service of the window system: a dialog with the text, an icon and the buttons
// of the box's type. Installed by the framework's main; tests may install it to see the box.
#pragma once

#include "platform/base/system/MessageBox.h"

namespace kv::ui {
// The id of the static that shows the text, as on the platform.
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr int kMessageBoxIconId = 0x0014;

class MessageBoxDialogService : public MessageBoxService {
public:
    int Show(const MessageBoxRequest& request) override;
};

// Makes the dialog the service for message boxes (once per process).
void InstallMessageBoxDialog();
// The caption a box gets: the given one, else the application's title.
CString MessageBoxCaption(const MessageBoxRequest& request);
} // namespace kv::ui
