// CComponentVideo (type 8): one media file kept in the project's Movies folder, published as a
// video, a Flash movie, an animated GIF or a PDF document by its extension. CComponentFlashVideo
// (23) and CComponentPDF (26) reuse it.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/media/MediaEditWindow.h"

class CComponentVideo : public CComponentBase {
    DECLARE_DYNAMIC(CComponentVideo)

public:
    CComponentVideo();
    explicit CComponentVideo(CScrollViewEx* view);
    CComponentVideo(CScrollViewEx* view, int typeCode);

    void UpdateData(BOOL fromWindow) override;
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void ShowProperties() override;
    // The edit window on the canvas (none without one).
    kv::ObjectWindow* GetEditWindow() const { return m_editWindow.Window(); }
    // A placeholder naming the kind and its file (MediaPainting.cpp).
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    // The media file becomes path; with resize and no edit window the rectangle takes the
    // proportions of the medium (a square PDF 280 wide, a Flash movie its frame) and the size of
    // its preview plus the placeholder's border and caption.
    virtual void UpdatePreview(const CString& path, BOOL resize);
    virtual const CString& GetFileName() const { return m_strFileName; }
    virtual void SetToolbar(BOOL on) { m_bToolbar = on; }
    virtual BOOL GetToolbar() const { return m_bToolbar; }
    virtual void SetScrollbar(BOOL on) { m_bScrollbar = on; }
    virtual BOOL GetScrollbar() const { return m_bScrollbar; }
    virtual void SetNavPanes(BOOL on) { m_bNavPanes = on; }
    virtual BOOL GetNavPanes() const { return m_bNavPanes; }

    void SetFlashVars(const CString& vars) { m_strFlashVars = vars; }
    void SetBgColour(COLORREF colour) { m_bgColour = colour; }
    void SetAutostart(BOOL on) { m_bAutostart = on; }
    BOOL GetAutostart() const { return m_bAutostart; }
    void SetController(BOOL on) { m_bController = on; }
    BOOL GetController() const { return m_bController; }
    void SetLoop(BOOL on) { m_bLoop = on; }
    BOOL GetLoop() const { return m_bLoop; }
    void SetWindowMode(const CString& mode) { m_strWindowMode = mode; }
    const CString& GetWindowMode() const { return m_strWindowMode; }
    const CString& GetFlashVars() const { return m_strFlashVars; }
    COLORREF GetBgColour() const { return m_bgColour; }
    unsigned GetFlashVersion() const { return m_nFlashVersion; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetFlashVersion(unsigned version) { m_nFlashVersion = version; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    // The publish snippet; out stays as it was when the extension has no template or the
    // template cannot be read (both reported).
    void GenerateHTML(CString& out);

protected:
    // Copies the media file into the media root's Movies folder (a playlist beside a WMV copy
    // with playlist) and returns the name the record holds. Unless the keep-paths flag is set, the
    // media file names the copy afterwards; a failed copy keeps the author's file.
    CString StoreMediaFile(CArchive& ar, bool playlist);
    // The media file of a stored name: media root + "/Movies/" + name.
    CString LoadedMediaPath(CArchive& ar, const CString& name) const;
    void CopyVideoFields(CComponentVideo* copy) const;

    CString m_strFileName;
    CScrollViewEx* m_pParentView = nullptr;
    BOOL m_bAutostart = FALSE;
    BOOL m_bController = FALSE;
    BOOL m_bLoop = FALSE;
    BOOL m_bToolbar = FALSE;
    BOOL m_bScrollbar = FALSE;
    BOOL m_bNavPanes = FALSE;
    CString m_strWindowMode;
    CString m_strFlashVars;
    COLORREF m_bgColour = RGB(255, 255, 255);
    unsigned m_nFlashVersion = 8;
    CString m_strTitle;
    kv::media::MediaEditWindow m_editWindow;
};
