// The run of a direct deck import: the deck opened, the master's pictures built once, then per
// slide a screen with clones of the master pictures, the layout's pictures and the slide's own
// shapes in z-order, moved so that the slide is centred on the page, and one screen per notes text.
#include "import/PPT2KVDirect.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/ScreenLayouts.h"
#include "import/ImportUpkeep.h"
#include "objects/ComponentBase.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/MessageBox.h"
#include "platform/office/DeckApplication.h"
#include "shell/CoursePage.h"
#include "shell/FileNames.h"
#include "shell/FolderHelpers.h"
#include "shell/PathHelpers.h"
#include "shell/ProgramInfo.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <exception>

namespace {
constexpr const char16_t* kDeckFailed = u"The document %s could not be imported:\n\n%s";
constexpr const char16_t* kShapesLeftOut =
    u"Shapes of the document %s that could not be drawn were left out (%d):\n\n%s";
// The most left-out shapes the closing message names one by one.
constexpr std::size_t kLeftOutNamed = 20;
constexpr const char16_t* kNoSlideScreen = u"no screen could be made for slide %d";
constexpr const char16_t* kDeckProgress = u"Slide %d of %d imported (LibreOffice: %.1f s)";

// Shared by the whole process: once set to FALSE it holds for each later deck until it is set
// back.
BOOL g_deckDirectAvailable = TRUE;

// The deck's name as part of the names of the files made from it: without the characters file
// names leave out, and with '_' for each byte of a name that is not UTF-8 (an unpaired surrogate).
CString DeckFileNamePart(CString name) {
    kv::StripSpecialChars(name);
    std::u16string text = name.str();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        // A high surrogate is paired only when a low one follows at once. The length is checked
        // first because the last character has no successor.
        const bool paired = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (paired) {
            // Steps over the low half, which the next round would otherwise take for an unpaired
            // one and replace.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            text[i] = u'_';
        }
    }
    return CString(text);
}

// Also the filter for master and layout shapes: their text, lines and tables fail this test and
// never reach a slide's screen, while the slide's own shapes go through the switch in
// ImportPresentation.
bool DeckBecomesPicture(int type) {
    return type == kv::office::kDeckPicture || type == kv::office::kDeckAutoShape ||
           type == kv::office::kDeckChart || type == kv::office::kDeckGroup;
}
} // namespace

CPPT2KVDirect::CPPT2KVDirect(CKestrovaDoc* doc) : m_pDoc(doc) {}

CPPT2KVDirect::~CPPT2KVDirect() = default;

BOOL CPPT2KVDirect::IsDirectImportAvailable() {
    return g_deckDirectAvailable;
}

void CPPT2KVDirect::SetDirectImportAvailable(BOOL available) {
    g_deckDirectAvailable = available;
}

void CPPT2KVDirect::SlideOffset(int pageWidth, int pageHeight, float slideWidth, float slideHeight,
                                float scale, int& dx, int& dy) {
    // A page 1000 wide and a slide 720 wide give 140 at scale 1. At scale 1.5 the slide takes 1080
    // and the result is -40, so it overhangs both edges equally.
    dx = static_cast<int>((pageWidth - slideWidth * scale) * 0.5);
    dy = static_cast<int>((pageHeight - slideHeight * scale) * 0.5);
}

CString CPPT2KVDirect::GetPictureFolder(const CString& path) {
    CString name;
    kv::GetFileNameFromPath(path, name, TRUE);
    // The first full stop counts, not the last: "Q3.final.pptx" becomes "Q3" and the folder
    // "Q3_images".
    if (const int dot = name.Find(u'.'); dot >= 0) {
        name = name.Left(dot);
    }
    name += m_pDoc->ImportPowerpointAsImages ? u"_slides" : u"_images";
    // Only the name made from the deck is cleaned; the folder is always one of its own below the
    // program's temporary folder, which itself is never emptied.
    name = DeckFileNamePart(name);
    // Nothing was left of the deck's own name but the suffix; "deck" in front still gives the
    // folder a proper name.
    if (name == u"_images" || name == u"_slides") {
        name = u"deck" + name;
    }
    const CString folder = kv::GetUserDataFolder() + u"/Dunmarle/Kestrova" +
                           kv::MajorVersionOf(kv::GetProgramVersion()) + u"/tmp/" + name;
    // Emptied only when the folder is there; the path is returned either way.
    if (kv::CreateFolderPath(folder)) {
        kv::DeleteFolderContents(folder, FALSE, FALSE);
    }
    return folder;
}

// The caller must push the new screen onto m_screens before asking for the next, because both the
// place and the outline number are taken from that list.
CMetaMPage* CPPT2KVDirect::CreateSlideScreen(int slideNumber, BOOL notes) {
    // The first screen follows the anchor and each later one follows the screen before it, which
    // keeps slide order and puts notes right behind their slide.
    CMetaMPage* after = m_screens.empty() ? m_pAnchor : m_screens.back();
    const CString name = CString::Formatted(notes ? u"Slide %d Notes" : u"Slide %d", slideNumber);
    // Counts screens, not slides: if slide 1 has one notes text, slide 2 is the third screen and
    // gets "2_3" under an anchor with key "2", or "3" without an anchor.
    const int count = static_cast<int>(m_screens.size()) + 1;
    const CString outline = m_pAnchor != nullptr ? CString::Formatted(u"%s_%d", m_pAnchor->OutlineKey, count)
                                                 : CString::Formatted(u"%d", count);
    return kv::AddScreenBlank(*m_pDoc, name, outline, after, 0);
}

void CPPT2KVDirect::ShowNewScreen(CMetaMPage* screen) {
    // The previous screen is left only now, when the next is complete, and before that one becomes
    // current. The run's last screen is therefore not left here.
    if (m_pShownScreen != nullptr) {
        kv::import::LeaveScreen(m_pShownScreen);
    }
    if (kv::import::ImportEditView* view = kv::import::GetImportEditView()) {
        view->AddScreenToPanes(screen);
        view->MakeCurrentScreen(screen);
        view->RedrawCanvas();
        view->RefreshThumbnail(screen);
    }
    m_pShownScreen = screen;
}

void CPPT2KVDirect::ShowProgress(int slideNumber, int slideCount, double officeSeconds) {
    if (kv::import::ImportEditView* view = kv::import::GetImportEditView()) {
        view->ShowProgress(CString::Formatted(kDeckProgress, slideNumber, slideCount, officeSeconds));
    }
}

void CPPT2KVDirect::AddToCurrent(CComponentBase* object) {
    // The builders return null for a shape that gives no object, so their results can be passed in
    // unchecked.
    if (object != nullptr) {
        kv::builders::AddToScreen(m_pCurrentScreen, object);
    }
}

CMetaMPage* CPPT2KVDirect::ImportPresentation(const CString& path, CMetaMPage* anchor) {
    using namespace kv::office;
    m_screens.clear();
    m_pAnchor = anchor;
    m_pCurrentScreen = nullptr;
    m_pShownScreen = nullptr;
    m_bFailed = FALSE;
    // Declared before the deck and the master pictures, so that it is destroyed after them.
    DeckApplication application;
    std::unique_ptr<DeckPresentation> deck;
    // Each master's pictures, built at the first slide on it that shows them.
    std::vector<std::vector<std::unique_ptr<CComponentBase>>> masterObjects;
    std::vector<bool> masterBuilt;
    try {
        CString error;
        deck = application.Open(path, error);
        if (!deck) {
            m_bFailed = TRUE;
            AfxMessageBox(CString::Formatted(kDeckFailed, path, error));
            return nullptr;
        }
        // Must be set before any picture is built, since the picture builders draw through it.
        m_pDeck = deck.get();
        const DeckDocument& d = deck->Deck();
        // The slide size in whole points, as the run measures it.
        m_fDeckWidth = static_cast<float>(static_cast<int>(d.width));
        m_fDeckHeight = static_cast<float>(static_cast<int>(d.height));
        kv::GetFileNameFromPath(path, m_strDeckName, FALSE);
        m_strDeckName = DeckFileNamePart(m_strDeckName);
        m_strPictureFolder = GetPictureFolder(path);
        const BOOL asImages = m_pDoc->ImportPowerpointAsImages;
        m_leftOut.clear();
        masterObjects.resize(d.masters.size());
        masterBuilt.assign(d.masters.size(), false);
        const float s = kv::GetMaxScale();
        int dx = 0;
        int dy = 0;
        // Worked out once, as all slides of a deck share one size.
        SlideOffset(kv::GetCoursePageWidth(), kv::GetCoursePageHeight(), m_fDeckWidth, m_fDeckHeight, s, dx,
                    dy);
        for (const DeckSlide& slide : d.slides) {
            // Set before the builders run, as it tells them which slide they work for. A master's
            // pictures are built under the number of the first slide that shows them.
            m_nShapeSlide = slide.number;
            m_pCurrentScreen = CreateSlideScreen(slide.number, FALSE);
            // Without a screen there is nothing to add shapes to, so the run stops; the screens
            // made so far stay in the course.
            if (m_pCurrentScreen == nullptr) {
                m_bFailed = TRUE;
                AfxMessageBox(
                    CString::Formatted(kDeckFailed, path, CString::Formatted(kNoSlideScreen, slide.number)));
                break;
            }
            if (asImages) {
                AddToCurrent(AddSlideImage(slide));
            } else {
                // A slide or layout that hides its master's shapes ("hide background graphics")
                // gets none of them.
                if (slide.displayMasterShapes && slide.master >= 0 &&
                    slide.master < static_cast<int>(d.masters.size())) {
                    const auto m = static_cast<std::size_t>(slide.master);
                    if (!masterBuilt[m]) {
                        // Marked before building, so a master whose shapes cannot be drawn is not
                        // tried again, and its shapes not reported again, at each further slide.
                        masterBuilt[m] = true;
                        for (const DeckShape& shape : d.masters[m]) {
                            if (!DeckBecomesPicture(shape.type)) {
                                continue;
                            }
                            if (CComponentBase* picture = AddPictureShape(shape)) {
                                masterObjects[m].emplace_back(picture);
                            }
                        }
                    }
                    // Master pictures are added first, then the layout's, then the slide's own
                    // shapes; this order keeps the background behind the content.
                    for (const auto& master : masterObjects[m]) {
                        // The originals stay with masterObjects and are freed when the run ends.
                        // Each slide needs its own clones because the offset below moves whatever
                        // is on the screen; a shared object would shift again with every slide.
                        AddToCurrent(master->Clone(TRUE));
                    }
                }
                if (slide.displayLayoutShapes) {
                    // Unlike the master's, these are built anew for each slide, so they can go
                    // onto the screen without cloning.
                    for (const DeckShape& shape : slide.layoutShapes) {
                        if (DeckBecomesPicture(shape.type)) {
                            AddToCurrent(AddPictureShape(shape));
                        }
                    }
                }
                for (const DeckShape& shape : slide.shapes) {
                    switch (shape.type) {
                    case kDeckPlaceholder:
                    case kDeckTextBox:
                        AddToCurrent(AddTextShape(shape));
                        break;
                    case kDeckPicture:
                    case kDeckAutoShape:
                    case kDeckChart:
                    case kDeckGroup:
                        AddToCurrent(AddPictureShape(shape));
                        break;
                    case kDeckLine:
                        AddToCurrent(AddLineShape(shape));
                        break;
                    case kDeckTable:
                        AddToCurrent(AddTableShape(shape));
                        break;
                    // Other kinds make no object and are not listed as left out.
                    default:
                        break;
                    }
                }
                // Moves master clones, layout pictures and slide shapes together once all are on
                // the screen, so their positions to each other hold. A slide brought in as one
                // picture does not get this move.
                m_pCurrentScreen->OffsetAllComponents(dx, dy);
            }
            // Recorded before the notes are handled, so that their screens are placed and numbered
            // after this one.
            m_screens.push_back(m_pCurrentScreen);
            ShowNewScreen(m_pCurrentScreen);
            // The total is the number of slides; notes screens do not count towards it.
            ShowProgress(slide.number, static_cast<int>(d.slides.size()), deck->ConverterSeconds());
            for (const DeckShape& shape : slide.notesShapes) {
                // The text is built before its screen, so a notes shape that yields nothing leaves
                // no blank screen behind.
                CComponentBase* notes = AddNotesText(slide.number, shape);
                if (notes == nullptr) {
                    continue;
                }
                m_pCurrentScreen = CreateSlideScreen(slide.number, TRUE);
                if (m_pCurrentScreen == nullptr) {
                    // Not on a screen yet, so no screen owns it and it has to be freed here.
                    delete notes;
                    m_bFailed = TRUE;
                    AfxMessageBox(CString::Formatted(kDeckFailed, path,
                                                     CString::Formatted(kNoSlideScreen, slide.number)));
                    break;
                }
                AddToCurrent(notes);
                m_screens.push_back(m_pCurrentScreen);
                ShowNewScreen(m_pCurrentScreen);
            }
        }
    } catch (const std::exception& e) {
        // Screens already recorded are kept, and the clean-up below still runs.
        m_bFailed = TRUE;
        AfxMessageBox(CString::Formatted(kDeckFailed, path, CString::FromUtf8(e.what())));
    }
    // Cleared before the deck is closed, so no builder can draw through a closed deck.
    m_pDeck = nullptr;
    // After a failure the author has already had a message, so the left-out shapes are not shown;
    // they remain available through LeftOutShapes.
    if (!m_bFailed && !m_leftOut.empty()) {
        // A deck that LibreOffice cannot draw at all may leave out thousands: the first are named.
        CString list;
        // With 25 shapes left out, 20 are named and the line "and 5 more" follows, while the
        // heading gives the full 25.
        const std::size_t named = std::min<std::size_t>(m_leftOut.size(), kLeftOutNamed);
        for (std::size_t i = 0; i < named; ++i) {
            list += m_leftOut[i] + u"\n";
        }
        if (named < m_leftOut.size()) {
            list += CString::Formatted(u"and %d more\n", static_cast<int>(m_leftOut.size() - named));
        }
        AfxMessageBox(CString::Formatted(kShapesLeftOut, path, static_cast<int>(m_leftOut.size()), list));
    }
    if (deck) {
        // Read before closing, while the deck can still be asked.
        m_dConverterSeconds = deck->ConverterSeconds();
        deck->Close();
    }
    application.Quit();
    // After a failure part-way this is still the last recorded screen, so a caller needs Failed()
    // to tell the two outcomes apart.
    return m_screens.empty() ? nullptr : m_screens.back();
}
