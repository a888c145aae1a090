/*
 * Gives each control a hidden flag, all shown at first, and keeps a box's text and its setting
 * equal.
 */
#include "settingsview/presenters/FormPresenter.h"

namespace kv::settings {
FormPresenter::FormPresenter(CKestrovaDoc& doc, int controlCount)
    : PagePresenter(doc, controlCount), m_hidden(static_cast<size_t>(controlCount), false) {}

void FormPresenter::StoreText(int control, CString& setting, const CString& text) {
    Edit(control).text = text;
    Store(setting, text);
}
} // namespace kv::settings
