/*
 * Ties the type codes of page objects to the window classes that edit them on the canvas.
 * RegisterEditWindows gives kv::RegisterObjectWindow one pair per kind: the type code and the
 * address of a factory stamped out from the MakeWindow template. No window is built during
 * registration; that happens when a stored factory is called with the component that will own the
 * view.
 */
#include "editor/windows/EditWindowKinds.h"

#include "editor/windows/CaptionWindows.h"
#include "editor/windows/MediaWindows.h"
#include "editor/windows/PartPictureWindows.h"
#include "editor/windows/PdfWindow.h"
#include "editor/windows/PictureWindows.h"
#include "editor/windows/ShapeWindows.h"
#include "editor/windows/TopicTileWindows.h"
#include "editor/windows/WndHTMLEditor.h"
#include "editor/windows/WndTable.h"
#include "editor/windows/WndTextbox.h"
#include "editor/windows/WndTextbox2.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"

#include <memory>

namespace kv::editor {
namespace {
// Each instantiation has the same plain function signature, so its address can be registered
// beside a type code. The component goes in as a raw pointer and the window comes back in a
// unique_ptr, so the caller owns the window. A class used here must be constructible from a
// CComponentBase* and convert to kv::ObjectWindow.
template <class Window> std::unique_ptr<kv::ObjectWindow> MakeWindow(CComponentBase* owner) {
    return std::make_unique<Window>(owner);
}
} // namespace

void RegisterEditWindows() {
    kv::RegisterObjectWindow(kv::kRectangle, &MakeWindow<CWndRectangle>);
    kv::RegisterObjectWindow(kv::kEllipse, &MakeWindow<CWndEllipse>);
    kv::RegisterObjectWindow(kv::kButton, &MakeWindow<CWndButton>);
    kv::RegisterObjectWindow(kv::kLink, &MakeWindow<CWndLink>);
    kv::RegisterObjectWindow(kv::kTextbox, &MakeWindow<CWndTextbox>);
    kv::RegisterObjectWindow(kv::kTopicLabel, &MakeWindow<CWndTextbox>);
    kv::RegisterObjectWindow(kv::kTextbox2, &MakeWindow<CWndTextbox2>);
    kv::RegisterObjectWindow(kv::kVideo, &MakeWindow<CWndVideo>);
    // Shares CWndVideo with kVideo; that class asks the object for its type when it picks the edit
    // dialog and the fallback picture.
    kv::RegisterObjectWindow(kv::kFlashVideo, &MakeWindow<CWndVideo>);
    kv::RegisterObjectWindow(kv::kAudio, &MakeWindow<CWndAudio>);
    kv::RegisterObjectWindow(kv::kYouTube, &MakeWindow<CWndYouTube>);
    kv::RegisterObjectWindow(kv::kFacebookComments, &MakeWindow<CWndFacebookComments>);
    kv::RegisterObjectWindow(kv::kSilverlight, &MakeWindow<CWndSilverlight>);
    kv::RegisterObjectWindow(kv::kHTML5, &MakeWindow<CWndHTML5>);
    kv::RegisterObjectWindow(kv::kSlideshow, &MakeWindow<CWndSlideshow>);
    kv::RegisterObjectWindow(kv::kMedia, &MakeWindow<CWndMedia>);
    kv::RegisterObjectWindow(kv::kPDF, &MakeWindow<CWndPDF>);
    kv::RegisterObjectWindow(kv::kTable, &MakeWindow<CWndTable>);
    kv::RegisterObjectWindow(kv::kImage, &MakeWindow<CWndImage>);
    kv::RegisterObjectWindow(kv::kBackgroundImage, &MakeWindow<CWndBackgroundImage>);
    kv::RegisterObjectWindow(kv::kComposeImage, &MakeWindow<CWndComposeImage>);
    kv::RegisterObjectWindow(kv::kMagnifier, &MakeWindow<WndMagnifier>);
    kv::RegisterObjectWindow(kv::kLargeTopic, &MakeWindow<CWndLargeTopic>);
    kv::RegisterObjectWindow(kv::kSmallTopic, &MakeWindow<CWndSmallTopic>);
    kv::RegisterObjectWindow(kv::kTopicImage, &MakeWindow<CWndTopicImage>);
    kv::RegisterObjectWindow(kv::kTopicTCImage, &MakeWindow<CWndTopicTCImage>);
    kv::RegisterObjectWindow(kv::kHTMLEditor, &MakeWindow<CWndHTMLEditor>);
}
} // namespace kv::editor
