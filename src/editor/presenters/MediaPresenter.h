// The media insertions, one for every media kind, reached with the kind's menu command: the
// kind's dialog runs first; only an accepted dialog makes an object, put on the current screen.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CComponentBase;
class CMetaMPage;
class CScrollViewEx;

namespace kv::editor {
// The answers of each kind's dialog.
struct ImportMediaAnswer { // audio, narration, video
    CString file;
    BOOL autoStart = FALSE;
    BOOL controller = FALSE;
    BOOL loop = FALSE;
    CString windowMode;
};
struct FlashAnswer {
    CString file;
    BOOL autoStart = FALSE;
    BOOL loop = FALSE;
    CString windowMode;
    CString flashVars;
    COLORREF background = 0;
    int version = 0;
};
struct FlashVideoAnswer {
    CString videoFile;
    CString poster;
    BOOL autoStart = FALSE;
    int volume = 0;
    BOOL soundEffects = FALSE;
    int flashVersion = 0;
    BOOL allowFullScreen = FALSE;
    BOOL middleButton = FALSE;
    BOOL autoHideNav = FALSE;
    BOOL useDefaultColours = FALSE;
    COLORREF bar = 0, shadow = 0, volumeBar = 0, background = 0;
};
struct GifAnswer {
    CString file;
    CString altText;
};
struct PdfAnswer {
    CString file;
    BOOL toolbar = FALSE;
    BOOL scrollbar = FALSE;
    BOOL navPanes = FALSE;
    CString title;
};
struct FacebookAnswer {
    CString url;
    CString appId;
    int posts = 0;
    COLORREF background = 0;
};
struct SilverlightAnswer {
    CString file;
    BOOL enableAccess = FALSE;
    BOOL allowPopups = FALSE;
    CString initParams;
    CString version;
    COLORREF background = 0;
};
struct Html5Answer {
    CString file;
    int width = 0;
    int height = 0;
    bool importAll = false;
};

class MediaView {
public:
    // Each kind's dialog; false when it was cancelled. The audio, narration and video commands
    // share the import dialog (a narration's is its recorder).
    virtual bool AskImportMedia(UINT command, ImportMediaAnswer& answer) = 0;
    virtual bool AskFlash(FlashAnswer& answer) = 0;
    virtual bool AskFlashVideo(FlashVideoAnswer& answer) = 0;
    virtual bool AskGif(GifAnswer& answer) = 0;
    virtual bool AskPdf(PdfAnswer& answer) = 0;
    virtual bool AskYouTube(CString& embedCode) = 0;
    virtual bool AskFacebook(FacebookAnswer& answer) = 0;
    virtual bool AskSilverlight(SilverlightAnswer& answer) = 0;
    virtual bool AskHtml5(Html5Answer& answer) = 0;
    // The object becomes the canvas's selection.
    virtual void Select(CComponentBase* object) = 0;

protected:
    ~MediaView() = default;
};

class MediaPresenter {
public:
    // The objects are made for the canvas (null: none).
    MediaPresenter(MediaView& view, CScrollViewEx* canvas) : m_view(view), m_canvas(canvas) {}
    // The media command's dialog, then its object on the screen; an unknown command does nothing.
    void Add(UINT command, CMetaMPage& screen);

private:
    // The object for the command from its dialog, null when the dialog gives none; select tells
    // whether the canvas selects it once placed.
    CComponentBase* Make(UINT command, bool& select);
    void InsertAudio(CMetaMPage& screen, ImportMediaAnswer answer, bool narration);

    MediaView& m_view;
    CScrollViewEx* m_canvas;
};
} // namespace kv::editor
