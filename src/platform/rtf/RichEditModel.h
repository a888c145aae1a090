// The rich edit control without a window: content, selection, character and paragraph formats,
// search, visual lines and scrolling, RTF and text streaming, undo. The edit control of the user
// interface and every caller that has no window (publishing, importing, tests) use this.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/rtf/Layout.h"
#include "platform/rtf/Measurer.h"
#include "platform/rtf/RichEditTypes.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/Story.h"

#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace kv::rtf {

constexpr int kTwipsPerPixel = 15; // 96 dots per inch

// Notifications a window (or a test) receives while the event mask allows them.
class RichEditListener {
public:
    virtual ~RichEditListener() = default;
    virtual void OnSelectionChange(const CHARRANGE&) {}
    virtual void OnChange() {}
};

// One step of the undo history: [start, start + insertedLength) replaced what `removed` holds,
// or the paragraph formats in `paragraphs` changed.
struct UndoStep {
    int group = 0;
    int start = 0;
    int insertedLength = 0;
    Story removed;
    std::vector<std::pair<int, ParaFormat>> paragraphs;
    bool formatsOnly = false;
    CHARRANGE selection;
};

// CHARFORMAT2 and PARAFORMAT2 to and from the model's formats.
void ToCharFormat2(const CharFormat& f, CHARFORMAT2& cf);
void ApplyCharFormat2(const CHARFORMAT2& cf, CharFormat& f);
void ToParaFormat2(const ParaFormat& f, PARAFORMAT2& pf);
void ApplyParaFormat2(const PARAFORMAT2& pf, ParaFormat& f);

// A layout made when first needed (most texts are never laid out); a copy copies it.
class LayoutSlot {
public:
    LayoutSlot() = default;
    LayoutSlot(const LayoutSlot& o)
        : m_layout(o.m_layout ? std::make_unique<Layout>(*o.m_layout) : nullptr) {}
    LayoutSlot(LayoutSlot&&) noexcept = default;
    LayoutSlot& operator=(const LayoutSlot& o) {
        if (this != &o) {
            m_layout = o.m_layout ? std::make_unique<Layout>(*o.m_layout) : nullptr;
        }
        return *this;
    }
    LayoutSlot& operator=(LayoutSlot&&) noexcept = default;
    Layout& Get() {
        if (!m_layout) {
            m_layout = std::make_unique<Layout>();
        }
        return *m_layout;
    }

private:
    std::unique_ptr<Layout> m_layout;
};

class RichEditModel {
public:
    RichEditModel();
    virtual ~RichEditModel() = default;

    // View: layout width and visible height, in pixels; 0 width lays out without wrapping.
    void SetViewSize(int widthPixels, int heightPixels);
    CSize GetViewSize() const { return CSize(m_viewWidth, m_viewHeight); }
    void SetMeasurer(Measurer* m);
    void SetListener(RichEditListener* l) { m_listener = l; }

    // Content
    long GetTextLength() const { return Doc().Length(); }
    CString GetText() const { return CString(Doc().Text()); } // paragraph marks as CR
    CString GetTextRange(long first, long last) const;
    void SetWindowText(const CString& text); // plain text; clears undo
    const Story& GetStory() const { return Doc(); }
    void SetStory(const Story& s); // replaces all; clears undo
    // RTF loaded into the model is read when the story is first used. Until the story changes,
    // the loaded RTF itself is what GetRTF (and a full save of the same form) gives back; so is
    // the RTF last written of a text with characters.
    bool IsReadPending() const { return m_unread != nullptr; }
    // The RTF still to be read holds the word "\\pict", so it may hold a picture.
    bool UnreadMayHoldPicture() const { return m_unread != nullptr && m_unreadMayHoldPicture; }
    bool KeepsRtf() const { return m_keptRtf != nullptr; }

    // Selection: (0, -1) selects everything, a start of -1 puts the caret at the end.
    void SetSel(long start, long end);
    void SetSel(const CHARRANGE& cr) { SetSel(cr.cpMin, cr.cpMax); }
    void GetSel(long& start, long& end) const;
    CHARRANGE GetSel() const { return m_sel; }
    CString GetSelText() const;
    // Replaces the selection with plain text (CR LF and LF become paragraph marks) and puts the
    // caret after it; only an undoable replacement enters the undo history.
    void ReplaceSel(const CString& text, BOOL canUndo = FALSE);
    void Clear(BOOL canUndo = TRUE) { ReplaceSel(CString(), canUndo); }
    void HideSelection(BOOL hide, BOOL permanent = FALSE);
    bool IsSelectionHidden() const { return m_hideSelection; }

    // Search: FR_DOWN forward from cpMin to cpMax (-1 the end), otherwise backward from cpMin
    // down to cpMax; FR_MATCHCASE, FR_WHOLEWORD. The start of the match, or -1.
    long FindText(DWORD flags, FINDTEXTEX* find) const;

    // Character formats: the values of the first character and the mask of what is uniform;
    // at a caret, the format that typing would use.
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const;
    BOOL SetSelectionCharFormat(const CHARFORMAT2& cf);
    BOOL SetWordCharFormat(const CHARFORMAT2& cf) { return SetSelectionCharFormat(cf); }
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const;
    BOOL SetDefaultCharFormat(const CHARFORMAT2& cf);
    BOOL SetCharFormat(UINT which, const CHARFORMAT2& cf);
    DWORD GetParaFormat(PARAFORMAT2& pf) const;
    BOOL SetParaFormat(const PARAFORMAT2& pf);
    // Model-level formatting of a range (not undoable, no selection change).
    void SetRangeCharFormat(long first, long last, const CHARFORMAT2& cf);

    DWORD GetEventMask() const { return m_eventMask; }
    DWORD SetEventMask(DWORD mask);

    // Visual lines at the view's width
    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineFromChar(long pos = -1) const;
    int LineLength(int pos = -1) const;
    CString GetLine(int line) const;
    int GetFirstVisibleLine() const;
    BOOL LineScroll(int lines, int chars = 0);
    // Pixel position of a character in the view (scrolling applied), and the reverse.
    CPoint PosFromChar(long pos) const;
    int CharFromPos(CPoint pt) const;
    const Layout& GetLayout() const;

    // Streaming: SF_RTF or SF_TEXT (with SF_UNICODE), SFF_SELECTION for the selection only.
    long StreamIn(UINT format, EDITSTREAM& es);
    long StreamOut(UINT format, EDITSTREAM& es) const;
    CString GetRTF() const;
    CString GetSelectionRTF() const;
    // Replaces the content with RTF held in a string; an empty string changes nothing. A text
    // that is not RTF is taken as plain text. Characters above 127 are Unicode characters.
    void SetRTF(const CString& rtf);
    void ReplaceSelWithRTF(const CString& rtf, BOOL canUndo = TRUE);

    // Undo
    BOOL CanUndo() const { return !m_undo.empty(); }
    BOOL CanRedo() const { return !m_redo.empty(); }
    BOOL Undo();
    BOOL Redo();
    void EmptyUndoBuffer();
    int UndoStepCount() const;
    // Edits between these calls undo as one step.
    void BeginUndoGroup();
    void EndUndoGroup();

    BOOL GetModify() const { return m_modified; }
    void SetModify(BOOL modified = TRUE) { m_modified = modified; }
    void LimitText(long) {} // there is no limit
    void SetReadOnly(BOOL ro) { m_readOnly = ro; }
    BOOL IsReadOnly() const { return m_readOnly; }

    // The format typing at the caret uses (inherited formats lose hidden and link).
    CharFormat InsertionFormat() const;
    // The format reported at a caret: the one set there, else that of the character before it
    // (of the first character at position 0).
    CharFormat CaretFormat() const;

    // Drawing (cairo device units). Draw paints the visible part of the view at (x, y), with
    // the selection unless it is hidden. FormatRange lays the text out at the page's width,
    // draws (when render is set) the lines from cpMin that fit the page and answers the first
    // character that did not fit.
    void Draw(cairo_t* cr, double x, double y) const;
    long FormatRange(cairo_t* cr, const CRect& pageTwips, double devicePerTwip, long cpMin, long cpMax,
                     bool render) const;
    Measurer& GetMeasurer() const { return *m_measurer; }

protected:
    // How RTF is read into this model.
    virtual RtfReadOptions ReadOptions() const { return RtfReadOptions{}; }
    // Loaded content that is read on first use.
    enum UnreadForm { kUnreadRtf = 0, kUnreadNative = 1 };
    struct UnreadText {
        int form = kUnreadRtf;
        std::shared_ptr<const std::string> rtf; // 7-bit RTF (without the native prefix)
        CharFormat readDefault;                 // the format the reader starts from
    };
    // The story, with pending content read first. The mutable form also forgets the loaded RTF.
    const Story& Doc() const {
        if (m_unread)
            ReadPendingContent();
        return m_storyData;
    }
    Story& MutableDoc() {
        if (m_unread)
            ReadPendingContent();
        m_keptRtf.reset();
        return m_storyData;
    }
    // 7-bit, as the writer writes.
    const std::string* KeptRtf() const { return m_keptRtf.get(); }
    // Remembers the RTF just written of the whole story, which a later write would repeat.
    // An empty story is not remembered: its stored form may be written from another default.
    void KeepWrittenRtf(std::string rtf) const;
    // Replaces the content, as SetStory does, by RTF that is read when first needed; the default
    // format stays. Until then (and while the story stays unchanged) the RTF is kept.
    void SetUnreadContent(UnreadText text);
    // Reads pending content into a story; the model's own default format is the one in place.
    virtual Story ReadUnread(const UnreadText& text) const;
    // Replaces [a, b) by a fragment, recording undo when asked; notifies.
    void Edit(int a, int b, const Story& fragment, bool undoable);
    void ChangeFormats(int a, int b, const std::function<void(CharFormat&)>& change, bool undoable);
    void ChangeParagraphs(int firstPara, int lastPara, const std::function<void(ParaFormat&)>& change,
                          bool undoable);
    void SetSelection(int a, int b, bool keepInsertionFormat = false);
    void SetInsertionFormat(const CharFormat& f) {
        m_insertFormat = f;
        m_haveInsertFormat = true;
    }
    // Changes the default format and the text that is still in the old default.
    void ChangeDefaultFormat(const std::function<void(CharFormat&)>& change);
    Story PlainFragment(const CString& text, const CharFormat& f) const;
    void Changed();
    void Invalidate() { m_layoutValid = false; }

private:
    void ReadPendingContent() const;
    // SetStory without the change notice.
    void InstallStory(const Story& s);
    void PushUndo(UndoStep step);
    int MaxFirstVisible() const;

    CHARRANGE m_sel;
    bool m_haveInsertFormat = false;
    CharFormat m_insertFormat;
    bool m_hideSelection = false;
    DWORD m_eventMask = 0;
    RichEditListener* m_listener = nullptr;
    Measurer* m_measurer = nullptr;
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    int m_firstVisible = 0;
    mutable LayoutSlot m_layout;
    mutable bool m_layoutValid = false;
    std::vector<UndoStep> m_undo, m_redo;
    int m_group = 0;
    int m_groupDepth = 0;
    int m_nextGroup = 1;
    BOOL m_modified = FALSE;
    BOOL m_readOnly = FALSE;
    // Read on first use from Doc(), hence mutable.
    mutable Story m_storyData;
    mutable std::shared_ptr<const UnreadText> m_unread;
    mutable std::shared_ptr<const std::string> m_keptRtf;
    bool m_unreadMayHoldPicture = false;
};

// Every unit is 7-bit ASCII, as the RTF writer writes.
bool IsSevenBit(std::u16string_view text);
// 7-bit text as bytes, and bytes as units, one unit a byte (how 7-bit text and our native form
// go back to UTF-16).
std::string NarrowSevenBit(std::u16string_view text);
std::u16string WidenBytes(std::string_view bytes);

// Plain text of a range: paragraph marks as CR LF, or as CR when crOnly.
CString PlainText(const Story& s, int a, int b, bool crOnly);

} // namespace kv::rtf
