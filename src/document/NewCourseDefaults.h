// The author's defaults for new courses: where ksv.ini and setting.bin live, saving the current
// course's settings as the defaults, and switching them off.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;

namespace kv {
// The per-user folder's ksv.ini and setting.bin.
CString GetDefaultsIniPath();
CString GetSettingsBinPath();

// "Set the current settings as default": with a course, writes its settings into ksv.ini, then
// setting.bin (with its sounds), then UseCustomised=TRUE. Without a course nothing is written.
// A write that fails shows a message and stops there, so the switch is set only when both files
// hold the new defaults. FALSE when nothing or not everything was written.
BOOL SaveCurrentSettingsAsDefaults(CKestrovaDoc* doc);
// "Reset settings": UseCustomised=FALSE; the other keys and setting.bin stay on disk.
void ResetDefaultSettings();
// The author's saved defaults (ksv.ini and setting.bin) over the course's settings while ksv.ini
// switches them on; nothing otherwise.
void ApplySavedCourseDefaults(CKestrovaDoc& doc);
} // namespace kv
