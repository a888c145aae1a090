// Pictures of imported screens: those taken from the source document, placed on the screen whose
// text stood beside them, else a library picture chosen by the screen's words.
#include "import/SourceDocImporter.h"

#include "dialogs/library/GraphicsLibrary.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/ScreenLayouts.h"
#include "import/ImportUpkeep.h"
#include "objects/ComponentBase.h"
#include "objects/EditorServices.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "platform/office/TransferBuffer.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

#include <algorithm>

namespace {
// Limits how often FindLibraryPicture asks again when the library names a file that cannot be
// found.
constexpr int kLibraryTries = 20;
constexpr const char16_t* kPictureScreen = u"Picture";
} // namespace

// Writes the picture in the transfer buffer to the temporary folder and keeps its position in the
// source text, by which TakeSourcePicture later finds the screen it belongs to. A picture that
// cannot be decoded or saved is listed as unplaced. The buffer is emptied in each case.
void CSourceDocImporter::PasteSourcePicture(int position) {
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    if (!buffer.picture.empty()) {
        CxImage image;
        // Copied before the file name below moves the number on, so the message for a failed save
        // names the same number as the file.
        const int number = m_nSourcePictureNumber;
        bool kept = false;
        if (image.Decode(reinterpret_cast<const BYTE*>(buffer.picture.data()), buffer.picture.size())) {
            // A picture with transparent parts stays PNG, which keeps them; others become JPEG.
            const bool transparent = image.IsTransparent();
            const CString file = CString::Formatted(transparent ? u"%s_src_%d.png" : u"%s_src_%d.jpg",
                                                    m_strDocumentName, m_nSourcePictureNumber++);
            if (image.Save(m_strTempFolder + file, transparent ? CXIMAGE_FORMAT_PNG : CXIMAGE_FORMAT_JPG)) {
                m_sourcePictures.emplace_back(position, file);
                kept = true;
            }
        }
        if (!kept) {
            m_unplacedPictures.push_back(CString::Formatted(
                u"%s: picture %d (its picture data could not be read)", m_strDocumentName, number));
        }
    }
    buffer.Clear();
}

// Takes the first picture in the list whose position lies in the current text range, both ends
// included: a range of 100 to 200 takes 200 but not 201. The entry is erased, so a picture is
// placed only once; path is left alone when nothing fits.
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

// Searches with a copy, so name keeps its value when no file is found.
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
        // An answer other than 1 ends the search at once; only a match whose file is not found
        // leads to another try.
        if (m_pLibrary->FindImage(keywords, file, match) != 1) {
            return FALSE;
        }
        if (ResolveLibraryFile(file)) {
            path = file;
            // "Random" says nothing about what the picture shows, so it is not used as alternative
            // text.
            altText = match == u"Random" ? CString() : match;
            return TRUE;
        }
    }
    return FALSE;
}

// Fits the picture to the slot and keeps the slot's centre. A slot that is not an image component
// is left untouched.
void CSourceDocImporter::PlacePicture(CComponentBase* slot, const CString& path, const CString& altText) {
    auto* image = dynamic_cast<CComponentImage*>(slot);
    if (image == nullptr) {
        return;
    }
    CxImage picture;
    const CSize pixels = picture.Load(path) ? CSize(static_cast<int>(picture.GetWidth()),
                                                    static_cast<int>(picture.GetHeight()))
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
    // Right and bottom are counted from left and top, so an odd size loses no pixel. For a slot
    // from 100 to 300 and a fitted width of 151, the centre is 200, left is 125 and right is 276.
    const RECT rect{cx - fitted.cx / 2, cy - fitted.cy / 2, cx - fitted.cx / 2 + fitted.cx,
                    cy - fitted.cy / 2 + fitted.cy};
    image->SetPosition(rect, TRUE);
    CountKenBurnsPicture(slot);
}

// Each slot is offered a source picture first, then a library picture. If pictures are wanted and
// neither is found, the slot is taken off the screen; if none are wanted, the empty slot stays.
void CSourceDocImporter::FillPictureSlots() {
    const bool picturesWanted = m_pDoc->IncludeSourceDocGraphics == 1 || m_pDoc->AutoGenerateGraphics;
    for (int k = 0; k < 2; ++k) {
        CComponentBase* slot = m_pPictures[k];
        if (slot == nullptr) {
            continue;
        }
        CString path;
        // A filled slot is let go of, so that a second call cannot put another picture over it.
        if (m_pDoc->IncludeSourceDocGraphics == 1 && TakeSourcePicture(path)) {
            PlacePicture(slot, path, CString());
            m_pPictures[k] = nullptr;
            continue;
        }
        if (m_pDoc->AutoGenerateGraphics) {
            // The search words come from the text box with the same index as the slot, or from the
            // rich text box when there is none.
            CComponentBase* box = m_pTextboxes[k] != nullptr ? m_pTextboxes[k] : m_pRichTextboxes[k];
            CString keywords = TextboxText(box);
            if (k == 1) {
                keywords.Trim();
            }
            CString alt;
            if (FindLibraryPicture(keywords, path, alt)) {
                PlacePicture(slot, path, alt);
                m_pPictures[k] = nullptr;
                continue;
            }
        }
        if (picturesWanted && m_pCurrentScreen != nullptr) {
            m_pCurrentScreen->RemoveComponent(slot, FALSE, TRUE);
            m_pCurrentScreen->SetThumbDirty(TRUE);
            // The component has left the screen, so the pointer must not be used again.
            m_pPictures[k] = nullptr;
        }
    }
}

// Gives each picture still waiting before the given position a screen of its own. With before at
// 50, a picture at 49 is taken and one at 50 stays for later text. FALSE means a screen could not
// be made; a picture refused by its screen is only listed.
BOOL CSourceDocImporter::PlaceWaitingPictures(int before) {
    std::vector<CPos2Img> waiting;
    for (auto it = m_sourcePictures.begin(); it != m_sourcePictures.end();) {
        if (it->position < before) {
            waiting.push_back(*it);
            it = m_sourcePictures.erase(it);
        } else {
            ++it;
        }
    }
    // Stable, so pictures at the same position keep the order in which they were found.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const CPos2Img& a, const CPos2Img& b) { return a.position < b.position; });
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        CMetaMPage* screen = kv::AddScreenBlank(*m_pDoc, kPictureScreen, m_strScreenOutline, nullptr, 0);
        if (screen == nullptr) {
            // These pictures have already left m_sourcePictures, so this one and the rest are
            // listed here or they would be lost without a word.
            for (std::size_t j = i; j < waiting.size(); ++j) {
                m_unplacedPictures.push_back(waiting[j].file + u" (no screen could be made for it)");
            }
            return FALSE;
        }
        // Moves the outline on past the new screen, so that the next one, here or in a later call,
        // follows it.
        CString next;
        NextOutlineNumber(m_strScreenOutline, next);
        m_strScreenOutline = next;
        kv::import::ShowAddedScreen(screen);
        auto* picture = new CComponentImage(kv::GetCanvasView());
        // Must come before PlacePicture, which reads this rectangle as the slot to fit into.
        picture->SetPosition(ContentArea(), FALSE);
        // A picture the screen did not accept still belongs to this method, which deletes it; the
        // screen itself stays.
        if (!screen->AddComponent(picture)) {
            delete picture;
            m_unplacedPictures.push_back(waiting[i].file + u" (it could not be put on its screen)");
        } else {
            PlacePicture(picture, m_strTempFolder + waiting[i].file, CString());
        }
        kv::import::RefreshThumbnail(screen);
        kv::import::LeaveScreen(screen);
    }
    return TRUE;
}
