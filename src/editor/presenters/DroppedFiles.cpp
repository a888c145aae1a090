/*
 * Turns a list of dropped files into objects on one screen, taking them in list order.
 * InsertDroppedFiles works out a kind and a point for each file, then sends pictures to the
 * course's image builder and the rest to MakeDroppedMedia. A media object is positioned first and
 * offered to the screen second, and it belongs to this code until the screen accepts it. A file
 * that yields no object, or whose object is refused, does not stop the files after it.
 */
#include "editor/presenters/DroppedFiles.h"

#include "document/MetaMPage.h"
#include "document/builders/DefaultObjects.h"
#include "editor/PictureRules.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentVideo.h"

#include <algorithm>

namespace kv::editor {
namespace {
// The later of the two separators counts, so mixed paths work: in C:\pics/a.png they stand at 2
// and 7, and Mid(8) gives a.png. With neither present both searches give -1 and the name comes
// back whole.
CString PictureFileName(const CString& path) {
    const int slash = std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\'));
    return slash < 0 ? path : path.Mid(slash + 1);
}

// The media object of a dropped file of the kind, with the kind's defaults; null for a picture
// or an unknown kind.
CComponentBase* MakeDroppedMedia(CScrollViewEx* canvas, const CString& file, DroppedKind kind, bool& select) {
    switch (kind) {
    case DroppedKind::Pdf: {
        auto* video = new CComponentVideo(canvas);
        video->UpdatePreview(file, FALSE);
        video->SetToolbar(TRUE);
        video->SetScrollbar(TRUE);
        video->SetNavPanes(TRUE);
        select = true;
        return video;
    }
    case DroppedKind::Video:
    case DroppedKind::Flash: {
        auto* video = new CComponentVideo(canvas);
        video->UpdatePreview(file, FALSE);
        video->SetAutostart(TRUE);
        video->SetController(TRUE);
        video->SetLoop(TRUE);
        video->SetWindowMode(CString(u"window"));
        select = true;
        return video;
    }
    case DroppedKind::FlashVideo: {
        auto* video = new CComponentFlashVideo(canvas);
        video->UpdatePreview(file, FALSE);
        video->SetAutostart(FALSE);
        video->SetVolume(60);
        video->SetSoundEffects(TRUE);
        video->SetFlashVersion(9);
        video->SetAllowFullScreen(TRUE);
        video->SetMiddleButton(TRUE);
        video->SetAutoHide(TRUE);
        video->SetUseDefaultColours(TRUE);
        video->SetBarColours(RGB(0, 102, 255), RGB(145, 187, 251), RGB(0, 102, 255));
        video->SetBgColour(RGB(239, 239, 239));
        return video;
    }
    // Leaves select as the caller set it, as the flash video case does, so neither object is
    // handed on for selection.
    case DroppedKind::Audio: {
        auto* audio = new CComponentAudio(canvas);
        audio->SetSoundFile(file);
        audio->SetPlayButton(1);
        audio->SetController(FALSE);
        return audio;
    }
    case DroppedKind::Picture:
    case DroppedKind::None:
        break;
    }
    return nullptr;
}
} // namespace

void InsertDroppedFiles(CKestrovaDoc& course, CMetaMPage& screen, CScrollViewEx* canvas,
                        const std::vector<CString>& files, CPoint point,
                        const std::function<void(CComponentBase*)>& select) {
    for (size_t i = 0; i < files.size(); ++i) {
        const CString& file = files[i];
        const DroppedKind kind = DroppedFileKind(file);
        // The index counts passed-over files too: if the second of three files is skipped, the
        // third is still placed with index 2.
        const CPoint at = DroppedFilePoint(point, static_cast<int>(i), kind);
        if (kind == DroppedKind::Picture) {
            const CString name = PictureFileName(file);
            // The bare file name serves as both the alt text and the title text.
            kv::InsertImageComponent(course, file, name, 1, name, FALSE, 0, &at);
            continue;
        }
        bool selects = false;
        CComponentBase* placed = MakeDroppedMedia(canvas, file, kind, selects);
        if (placed == nullptr) {
            continue;
        }
        placed->SetPosition(DroppedMediaRect(at, kind), TRUE);
        if (!screen.AddComponent(placed)) {
            delete placed; // refused by the screen (a second sound of one file and role)
            continue;
        }
        screen.ShowComponents();
        // The callback may be empty, and calling an empty std::function throws, so it is tested as
        // well.
        if (selects && select) {
            select(placed);
        }
    }
}
} // namespace kv::editor
