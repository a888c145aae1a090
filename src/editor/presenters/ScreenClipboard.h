// The one copied screen of the Edit view (Copy screen, Paste screen).
#pragma once

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
class ScreenClipboard {
public:
    // The screen becomes the copied one; a folder-like screen (assessment folder, container or
    // document, popups-only or glossary folder) or none leaves nothing copied.
    void Copy(CMetaMPage* screen);
    CMetaMPage* Copied() const { return m_copied; }
    // The copied screen while it is still a screen of the course's lists, else null.
    CMetaMPage* CopiedInCourse(const CKestrovaDoc* course) const;
    // The screen is being deleted: no longer copied.
    void Forget(const CMetaMPage* screen);
    void Clear() { m_copied = nullptr; }

private:
    CMetaMPage* m_copied = nullptr;
};
} // namespace kv::editor
