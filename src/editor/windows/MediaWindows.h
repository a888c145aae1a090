// The edit windows of the media objects: placeholders framed in the 3-D face colour with the
// kind's picture and, for some, the file's name below it, and an Edit command that reopens the
// object's dialog. The audio window shows the sound icon or the play/stop button of its pair.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "platform/gfx/CGdiObject.h"

namespace kv::editor {
// Placeholder pictures (bitmap resources).
constexpr UINT kMediaPicture = 218;
constexpr UINT kAudioPlayPicture = 294;
constexpr UINT kAudioStopPicture = 295;
constexpr UINT kAudioIconPicture = 316;
constexpr UINT kGifPicture = 317;
constexpr UINT kPdfPicture = 318;
constexpr UINT kFlashPicture = 319;
constexpr UINT kYouTubePicture = 346;
constexpr UINT kFlashVideoPicture = 350;
constexpr UINT kSilverlightPicture = 464;
constexpr UINT kSlideshowPicture = 577;
constexpr UINT kCommentsPicture = 583;
constexpr UINT kHTML5Picture = 585;

constexpr UINT ID_MEDIA_EDIT = 32814;
constexpr UINT ID_AUDIO_EDIT = 32811;

// The name line of a file: the part after its last separator without the strip characters.
CString MediaNameLine(const CString& path);
} // namespace kv::editor

// What the framed placeholders share.
class CMediaPlaceholderWindow : public CObjectEditWindow<kv::ObjectWindow> {
public:
    void DrawPreview(CDC* dc, const CRect& rect) override;

protected:
    CMediaPlaceholderWindow(CComponentBase* object, UINT menu, const kv::editor::WindowCommandIds& ids);

    // The picture drawn centred in the framed area (loaded once from PictureId by default).
    virtual CBitmap& Picture(const CRect& framed);
    virtual UINT PictureId() const = 0;
    virtual CRect FramedArea(const CRect& client) const { return client; }
    // The name line in the strip below the frame ("" for none).
    virtual CString NameLine() const { return CString(); }
    // An Arial 7-point name line on a transparent background; else the context's font on white,
    // or with TransparentNameLine on the window's face.
    virtual bool SmallNameLine() const { return false; }
    virtual bool TransparentNameLine() const { return false; }
    virtual void Edit() = 0;
    // Copies the picture with white as its transparent colour.
    virtual bool TransparentPicture() const { return false; }

    void OnEditCommand() { Edit(); }
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void Paint(CDC& dc, const CRect& client, bool withName);
    CBitmap m_picture;
};

class CWndYouTube : public CMediaPlaceholderWindow {
public:
    explicit CWndYouTube(CComponentBase* object);

protected:
    UINT PictureId() const override { return kv::editor::kYouTubePicture; }
    void Edit() override;
};

class CWndFacebookComments : public CMediaPlaceholderWindow {
public:
    explicit CWndFacebookComments(CComponentBase* object);

protected:
    UINT PictureId() const override { return kv::editor::kCommentsPicture; }
    void Edit() override;
};

class CWndSlideshow : public CMediaPlaceholderWindow {
public:
    explicit CWndSlideshow(CComponentBase* object);

protected:
    UINT PictureId() const override { return kv::editor::kSlideshowPicture; }
    CString NameLine() const override { return u"Slideshow"; }
    bool SmallNameLine() const override { return true; }
    void Edit() override;
};

class CWndSilverlight : public CMediaPlaceholderWindow {
public:
    explicit CWndSilverlight(CComponentBase* object);

protected:
    UINT PictureId() const override { return kv::editor::kSilverlightPicture; }
    CString NameLine() const override;
    bool SmallNameLine() const override { return true; }
    void Edit() override;
};

class CWndHTML5 : public CMediaPlaceholderWindow {
public:
    explicit CWndHTML5(CComponentBase* object);

protected:
    UINT PictureId() const override { return kv::editor::kHTML5Picture; }
    CRect FramedArea(const CRect& client) const override;
    CString NameLine() const override;
    bool TransparentPicture() const override { return true; }
    void Edit() override;
};

// Video, Flash, Flash video, animated GIF and PDF placeholders: the desktop's thumbnail of the
// file, or the picture of its kind, kept until the window is resized or the file changes.
class CWndVideo : public CMediaPlaceholderWindow {
public:
    explicit CWndVideo(CComponentBase* object);
    // The picture of the kind when the desktop has no thumbnail.
    static UINT FallbackPicture(const CString& file, int typeCode);

protected:
    CBitmap& Picture(const CRect& framed) override;
    UINT PictureId() const override;
    CRect FramedArea(const CRect& client) const override;
    CString NameLine() const override;
    void Edit() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CString FileName() const;
    CString m_cachedFile;
    CBitmap m_preview;
};

// The older media object's window: picture 218 and the file's name, Edit through "Edit media".
class CWndMedia : public CMediaPlaceholderWindow {
public:
    explicit CWndMedia(CComponentBase* object);

protected:
    UINT PictureId() const override { return kv::editor::kMediaPicture; }
    CRect FramedArea(const CRect& client) const override;
    CString NameLine() const override;
    bool TransparentNameLine() const override { return true; }
    void Edit() override;
};

class CWndAudio : public CObjectEditWindow<kv::ObjectWindow> {
public:
    explicit CWndAudio(CComponentBase* object);
    void DrawPreview(CDC* dc, const CRect& rect) override;
    // The picture the audio shows now: the icon, or its pair's play or stop button.
    UINT PictureId() const;
    void OnEdit();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void DrawPicture(CDC& dc, const CRect& rect);
};
