// The category pages whose controls are not built yet: each shows an empty form of its size.
#pragma once

#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsPage.h"

#define KV_PENDING_SETTINGS_PAGE(name, templateId, filtered)                                                         \
    class name : public kv::settings::CSettingsPage {                                                                \
    public:                                                                                                          \
        explicit name(CWnd* view) : CSettingsPage(templateId, view) { m_filterKeys = filtered; }                     \
    };

KV_PENDING_SETTINGS_PAGE(CChildDlgManagement, kv::settings::IDD_PAGE_MANAGEMENT, true)

#undef KV_PENDING_SETTINGS_PAGE
