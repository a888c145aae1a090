// Pictures of imported screens: those taken from the source document, placed on the screen whose
// text stood beside them, else a library picture chosen by the screen's words.
#include "import/SourceDocImporter.h"

#include "dialogs/library/GraphicsLibrary.h"
#include "document/KestrovaDoc.h"
#include "objects/ComponentBase.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "platform/office/TransferBuffer.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

namespace {
constexpr int kLibraryTries = 20;
}

void CSourceDocImporter::PasteSourcePicture(int position) {
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    if (!buffer.picture.empty()) {
        CxImage image;
        if (image.Decode(reinterpret_cast<const BYTE*>(buffer.picture.data()), buffer.picture.size())) {
            const CString file = CString::Formatted(u"%s_src_%d.jpg", m_strDocumentName, m_nSourcePictureNumber++);
            if (image.Save(m_strTempFolder + file, CXIMAGE_FORMAT_JPG)) {
                m_sourcePictures.emplace_back(position, file);
            }
        }
    }
    buffer.Clear();
}

BOOL CSourceDocImporter::TakeSourcePicture(CString& path) {
    for (auto it = m_sourcePictures.begin(); it != m_sourcePictures.end(); ++it) {
        if (it->position >= m_nRangeStart && it->position <= m_nRangeEnd) {
            path = m_strTempFolder + it->file;
            m_sourcePictures.erase(it);
            if (m_bTextOnlySourcePictures) {
                m_bSourcePictureOnScreen = TRUE;
            }
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CSourceDocImporter::ResolveLibraryFile(CString& name) {
    CString found = name;
    if (!kv::FindLibraryImage(found)) {
        return FALSE;
    }
    name = found;
    return TRUE;
}

BOOL CSourceDocImporter::FindLibraryPicture(const CString& keywords, CString& path, CString& altText) {
    if (m_pLibrary == nullptr) {
        return FALSE;
    }
    for (int attempt = 0; attempt < kLibraryTries; ++attempt) {
        CString file, match;
        if (m_pLibrary->FindImage(keywords, file, match) != 1) {
            return FALSE;
        }
        if (ResolveLibraryFile(file)) {
            path = file;
            altText = match == u"Random" ? CString() : match;
            return TRUE;
        }
    }
    return FALSE;
}

void CSourceDocImporter::PlacePicture(CComponentBase* slot, const CString& path, const CString& altText) {
    auto* image = dynamic_cast<CComponentImage*>(slot);
    if (image == nullptr) {
        return;
    }
    CxImage picture;
    const CSize pixels = picture.Load(path) ? CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()))
                                            : CSize(0, 0);
    const CRect old = slot->GetRect();
    CSize fitted(0, 0);
    float scale = 1.0f;
    kv::ScaleSizeToFit(CSize(old.Width(), old.Height()), pixels, fitted, scale, FALSE);
    image->SetBorder(m_pDoc->AddBorderToImages);
    image->SetBorderStyle(m_pDoc->ImageBorderType);
    image->SetImageFile(path);
    image->SetAltText(altText);
    const int cx = old.left + old.Width() / 2;
    const int cy = old.top + old.Height() / 2;
    const RECT rect{cx - fitted.cx / 2, cy - fitted.cy / 2, cx - fitted.cx / 2 + fitted.cx, cy - fitted.cy / 2 + fitted.cy};
    image->SetPosition(rect, TRUE);
    CountKenBurnsPicture(slot);
}

void CSourceDocImporter::FillPictureSlots() {
    for (int k = 0; k < 2; ++k) {
        CComponentBase* slot = m_pPictures[k];
        if (slot == nullptr) {
            continue;
        }
        CString path;
        if (m_pDoc->IncludeSourceDocGraphics == 1 && TakeSourcePicture(path)) {
            PlacePicture(slot, path, CString());
            continue;
        }
        if (m_pDoc->AutoGenerateGraphics) {
            CComponentBase* box = m_pTextboxes[k] != nullptr ? m_pTextboxes[k] : m_pRichTextboxes[k];
            CString keywords = TextboxText(box);
            if (k == 1) {
                keywords.Trim();
            }
            CString alt;
            if (FindLibraryPicture(keywords, path, alt)) {
                PlacePicture(slot, path, alt);
            }
        }
    }
}
