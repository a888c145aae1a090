// What the course document asks of the Settings view (the Themes page, the course's profile),
// registered with the document's views while a Settings view exists.
#pragma once

class CSettingsFrmVw;

namespace kv::settings {
void InstallSettingsViewLinks(CSettingsFrmVw* view);
void RemoveSettingsViewLinks(CSettingsFrmVw* view);
} // namespace kv::settings
