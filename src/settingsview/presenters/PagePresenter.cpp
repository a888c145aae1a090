#include "settingsview/presenters/PagePresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
PagePresenter::PagePresenter(CKestrovaDoc& doc, int controlCount)
    : m_doc(doc), m_views(static_cast<size_t>(controlCount)) {}

void PagePresenter::MarkModified() { m_doc.SetModifiedFlag(TRUE); }
} // namespace kv::settings
