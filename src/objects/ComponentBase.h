// CComponentBase: the base of every object a screen holds (page objects, questions, activities).
#pragma once

#include "objects/FileVersions.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

class CArchive;
class CDC;
class CWnd;
class CScrollViewEx;

namespace kv {
class ComponentScreen;
class FieldDump;
class ProjectFolderMove;
} // namespace kv

class CComponentBase : public CObject {
    DECLARE_DYNAMIC(CComponentBase)

public:
    explicit CComponentBase(int typeCode);
    ~CComponentBase() override;

    CComponentBase(const CComponentBase&) = delete;
    CComponentBase& operator=(const CComponentBase&) = delete;

    // Virtual operations in slot order after the framework object's.
    virtual void SetPosition(const RECT& rect, BOOL repaint);
    virtual void UpdateData(BOOL fromWindow) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual CWnd* GetWnd() = 0;
    virtual void Draw(CDC* dc);
    virtual CComponentBase* Clone(BOOL samePosition) = 0;
    virtual void ReservedHook();
    virtual void ShowProperties();
    virtual void SerializeComponent(CArchive& ar);

    // Writes the kind's stored fields, in stored order, after the frame (tools/kvcourse).
    virtual void DumpFields(kv::FieldDump& out);

    // Hands each media path that storing the course copies into its project folder, and then
    // takes, to the move of that folder (a kind that holds none has nothing to hand).
    virtual void MoveProjectFolder(kv::ProjectFolderMove& move);

    // Gives up the object's system window while its screen is not shown; the object keeps all
    // its window showed and makes it again when shown. Kinds whose windows are cheap keep them.
    virtual void ReleaseWindow();

    // Writes this object alone into a new file (an existing one is truncated); FALSE, with nothing
    // written, when the file cannot be created.
    BOOL SaveToFile(const CString& path);

    int GetType() const { return m_nType; }
    int GetVersionRead() const { return m_nVersionRead; }
    void SetVersionRead(int version) { m_nVersionRead = version; }
    kv::ComponentScreen* GetPage() const { return m_pPage; }
    void SetPage(kv::ComponentScreen* page) { m_pPage = page; }
    const CRect& GetRect() const { return m_rect; }
    BOOL GetMediaBesideArchive() const { return m_bMediaBesideArchive; }
    void SetMediaBesideArchive(BOOL on) { m_bMediaBesideArchive = on; }
    BOOL GetKeepPaths() const { return m_bKeepPaths; }
    void SetKeepPaths(BOOL on) { m_bKeepPaths = on; }

    // The folder media of this object live in while it is stored or loaded: the archive file's
    // folder while the media-beside-archive flag is set, otherwise the project folder (the course
    // file's path without its extension).
    CString GetMediaRoot(CArchive& ar) const;

protected:
    // The kinds that reuse another kind's class set their own code after the parent's constructor.
    void SetTypeCode(int typeCode) { m_nType = typeCode; }

    // Record frame: the type code and the rectangle.
    void StoreFrame(CArchive& ar) const;
    // Reads the rectangle (the loader has read the type code); with the 60-pixel rule the rectangle
    // of a file older than 10000062 moves 60 pixels down.
    void LoadRect(CArchive& ar, bool sixtyPixelRule);
    // Clone placement: the same rectangle, or the default insert point with the size kept.
    void PlaceCopy(CComponentBase* copy, BOOL samePosition) const;

    BOOL m_bMediaBesideArchive = FALSE;
    BOOL m_bKeepPaths = FALSE;
    int m_nType;
    int m_nVersionRead = kv::kCourseFileVersion;
    kv::ComponentScreen* m_pPage = nullptr;
    CRect m_rect;
};
