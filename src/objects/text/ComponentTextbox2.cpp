/*
 * Keeps a text box whose text, pictures and links live in one rich-text control, and carries it
 * between that control, a window on the canvas and the course file. The window shows the object's
 * own control and frame, so edits need no copying back. Loading follows one of two record layouts,
 * chosen by a flag that has to be set before SerializeComponent runs. After a classic record the
 * text arrives separately through SetRtf, and RenumberLinks must come after that, because it looks
 * up each link's text in the control. Storing exports the pictures first and takes the content
 * afterwards, so that the stored content refers to the exported copies.
 */
#include "objects/text/ComponentTextbox2.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/ProjectFolderMove.h"
#include "objects/text/TextFormatting.h"
#include "objects/text/TextboxLinkCodes.h"
#include "objects/textframe/SpeechBubbleGeometry.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "shell/CoursePage.h"
#include "shell/FolderHelpers.h"
#include "shell/PathHelpers.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CComponentTextbox2, CComponentBase)

namespace {
// The stored order of the bubble sizes: b0, b1, b4, b5, b2, b3, b6, b7.
constexpr int kStoredBubbleOrder[8] = {0, 1, 4, 5, 2, 3, 6, 7};
constexpr int kIndentStep = 360;
} // namespace

// A new box covers the whole course page until SetPosition or a loaded record gives it a
// rectangle.
CComponentTextbox2::CComponentTextbox2(CScrollViewEx* canvas)
    : CComponentBase(kv::kTextbox2), m_parentView(canvas) {
    m_rect = CRect(0, 0, kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    MakeWindow();
}

// Ownership passes to m_pWindow only after the cast has succeeded. With no window, or one of
// another class, made keeps what it holds and destroys it, and m_pWindow stays as it was, so every
// user of m_pWindow has to test it for null.
void CComponentTextbox2::MakeWindow() {
    std::unique_ptr<kv::ObjectWindow> made = kv::MakeObjectWindow(kv::kTextbox2, this);
    if (auto* window = dynamic_cast<kv::Textbox2Window*>(made.get())) {
        made.release();
        m_pWindow.reset(window); // its system window is made when first needed (EnsureWindow)
    }
}

// Gives up the system window but leaves the object usable: a fresh window object takes the old
// one's place and gets its own system window when next needed. Without a system window there is
// nothing to give up, and the present window object stays.
void CComponentTextbox2::ReleaseWindow() {
    if (!m_pWindow || m_pWindow->GetWindow() == nullptr) {
        return;
    }
    // The state has to be read before the reset, which destroys the window that holds it.
    const kv::Textbox2WindowState state = m_pWindow->KeptState();
    m_pWindow.reset();
    MakeWindow();
    if (m_pWindow) {
        m_pWindow->TakeKeptState(state);
    }
}

bool CComponentTextbox2::EnsureWindow() {
    // The window shows the object's own control and frame: nothing to put into it once made.
    kv::CreateWindowIfMissing(m_pWindow.get(), m_parentView, m_rect, false);
    return kv::SystemWindowOf(m_pWindow.get()) != nullptr;
}

CComponentTextbox2::~CComponentTextbox2() {
    m_pWindow.reset();
}

// Acts only for FALSE and only when the system window exists, so loading a course creates no
// windows here. The TRUE call made when storing does nothing.
void CComponentTextbox2::UpdateData(BOOL fromWindow) {
    // The window shows the object's own control and frame: nothing to fetch, only to show again.
    if (!fromWindow && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
        m_pWindow->InvalidateObjectWindow();
    }
}

// The rectangle is kept in every case, but an existing window follows only when repaint is set.
// Otherwise it stays where it was until a later move, such as the one in UpdateData(FALSE).
void CComponentTextbox2::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    if (repaint && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentTextbox2::Show() {
    if (EnsureWindow()) {
        m_pWindow->ShowObjectWindow(TRUE);
    }
}

// Unlike Show, this does not create a system window just to hide it.
void CComponentTextbox2::Hide() {
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowObjectWindow(FALSE);
    }
}

// Asking has a side effect: the system window is created if it is missing. Code that only wants to
// look at the window object can use GetObjectWindow.
CWnd* CComponentTextbox2::GetWnd() {
    return EnsureWindow() ? m_pWindow->GetWindow() : nullptr;
}

void CComponentTextbox2::EnableTextEditing(BOOL enable) {
    if (m_pWindow) {
        m_pWindow->EnableTextEditing(enable);
    }
}

void CComponentTextbox2::SetDefaultFont(const CString& face, int pointSize, COLORREF colour) {
    m_fontFace = face;
    m_fontSize = pointSize;
    m_fontColour = colour;
    // Format selection is switched off so that the three setters reach the default format and not
    // the text selected at the moment. The earlier setting is put back afterwards, so the caller's
    // mode survives.
    const bool selection = m_control.GetFormatSelection();
    m_control.SetFormatSelection(false);
    m_control.SetFontName(face);
    m_control.SetFontSize(pointSize);
    m_control.SetTextColor(colour);
    m_control.SetFormatSelection(selection);
}

void CComponentTextbox2::SetDefaultFontImported(const CString& face, int pointSize, COLORREF colour) {
    // Integer arithmetic, multiplied before dividing: 24 gives 168 / 10 = 16 points in the
    // control. The next line puts the unscaled 24 back into m_fontSize, which SetDefaultFont had
    // just set to 16.
    SetDefaultFont(face, pointSize * 7 / 10, colour);
    m_fontSize = pointSize;
}

void CComponentTextbox2::SetAlignment(int alignment) {
    m_control.SetAlignment(alignment);
}

void CComponentTextbox2::SetAlignmentByName(const CString& name) {
    // The index of a word is the alignment value passed on, so the order must stay left 0, right
    // 1, centre 2, justify 3. An unknown word leaves the alignment alone.
    static const char16_t* const names[] = {u"alignleft", u"alignright", u"aligncenter", u"justify"};
    for (int i = 0; i < 4; ++i) {
        if (name.CompareNoCase(names[i]) == 0) {
            SetAlignment(i);
            return;
        }
    }
}

void CComponentTextbox2::IncreaseIndent() {
    m_control.SetLeftIndent(m_control.GetLeftIndent() + kIndentStep);
}

void CComponentTextbox2::DecreaseIndent() {
    // An indent smaller than one step goes to 0: 200 - 360 would be -160.
    m_control.SetLeftIndent(std::max(0, m_control.GetLeftIndent() - kIndentStep));
}

CString CComponentTextbox2::GetContent() const {
    return kv::NativeContentOf(m_control);
}

void CComponentTextbox2::SetContent(const CString& content) {
    m_control.SetContent(content, false);
    // Without this, undo could take the user back to before the content was loaded.
    m_control.EmptyUndoBuffer();
}

CString CComponentTextbox2::GetRtf() {
    return kv::RtfOf(m_control);
}

BOOL CComponentTextbox2::IsTextEmpty() {
    // Anchors count as content, so a box without visible text is still not empty while its story
    // has any.
    return kv::HasNoVisibleText(m_control) && m_control.GetStory().Anchors().empty();
}

// The flag is set in any case; a shape outside 0 to 8 leaves the earlier shape in place.
void CComponentTextbox2::SetSpeechBubble(BOOL on, int shape) {
    m_speechBubble = on;
    if (shape >= 0 && shape <= kBubbleShapes) {
        m_bubbleShape = shape;
    }
}

// Takes eight values in plain index order, b0 to b7, not in the order of the record.
void CComponentTextbox2::SetBubbleSizes(const int sizes[8]) {
    std::copy(sizes, sizes + 8, m_bubbleSizes);
}

// The helper works on a copy of the bubble flag, shape, frame and corners. All four are taken back
// afterwards, the shape through the range check of SetSpeechBubble.
void CComponentTextbox2::ApplyBorder(BOOL bubble, int shape, const CRect& rect) {
    kv::textframe::BubbleSettings s;
    s.bubble = m_speechBubble;
    s.shape = m_bubbleShape;
    s.frame = m_frame;
    s.corners = m_corners;
    kv::textframe::ApplyBubbleBorder(s, bubble, shape, rect);
    m_frame = s.frame;
    m_corners = s.corners;
    SetSpeechBubble(s.bubble, s.shape);
}

// Finds the record's text in the control and lays a field over it. On -1 the control and the
// record are left as they were; on success TextPosition holds the place where the text was really
// found, which may differ from the stored one.
int CComponentTextbox2::LoadLink(CURLLink& link, BOOL renumbered) {
    const CString& text = link.Text;
    const int length = text.GetLength();
    if (length == 0) {
        return -1;
    }
    // Where the text stands: at the stored position, else the next occurrence after it, else the
    // first one (records of older courses count positions in a text that had no markers).
    int at = -1;
    const int p = link.TextPosition;
    if (p >= 0 && m_control.GetTextRange(p, p + length) == text) {
        at = p;
    } else {
        // A negative position searches from the start. The second search is needed only when this
        // one began further on, since text standing before p would otherwise be missed.
        at = static_cast<int>(m_control.Find(text, std::max(0, p), 24));
        if (at < 0 && p > 0) {
            at = static_cast<int>(m_control.Find(text, 0, 24));
        }
    }
    if (at < 0) {
        return -1;
    }
    // The link is built in a local story and reaches the control only through SetStory at the end,
    // so leaving the loop early changes nothing.
    kv::rtf::Story story = m_control.GetStory();
    int id = 1;
    for (const kv::rtf::Field& f : story.Fields()) {
        // Ranges are half open. For text at 10 with length 5, a field from 15 to 20 only touches
        // it and is allowed, while one from 14 to 20 overlaps and rejects the link.
        if (f.start < at + length && at < f.end) {
            return -1; // the text already belongs to a link
        }
        // Ends up one above the highest id in use, or 1 when there are no fields, so the new id is
        // unique even if ids have gaps.
        id = std::max(id, f.id + 1);
    }
    kv::rtf::Field field;
    field.id = id;
    field.start = at;
    field.end = at + length;
    const CString code = kv::MakeLinkCode(link);
    // A record without a link code still gets its field, but no code data and no link colour or
    // underline.
    if (!code.IsEmpty()) {
        field.kind = 2;
        field.data[0] = code;
        field.data[1] = code;
        story.ChangeCharFormat(at, at + length, [](kv::rtf::CharFormat& f) {
            f.autoColor = false;
            f.color = kv::kLinkCodeColour;
            f.underline = true;
        });
    }
    story.Fields().push_back(field);
    m_control.SetStory(story);
    link.TextPosition = at;
    // Both values mean success. RenumberLinks tells them apart because only a link with markers in
    // the classic text shifts the positions after it.
    return renumbered ? -2 : 0;
}

// Classic text holds each link between a 6-character start and end marker, which do not come
// into the control. Walking the records by position, every record's position is moved back by
// the markers before it: 6 for the first record, 12 more for each record made before.
void CComponentTextbox2::RenumberLinks(BOOL dropLinksWithoutAddress) {
    if (m_links.empty()) {
        return;
    }
    // The shift below grows from record to record, so it is right only when the records are walked
    // in text order. Records at equal positions keep their order.
    std::stable_sort(m_links.begin(), m_links.end(),
                     [](const auto& a, const auto& b) { return a->TextPosition < b->TextPosition; });
    int kept = 0;
    int shift = 6;
    kv::LinkList remaining;
    for (auto& link : m_links) {
        const BOOL renumbered = link->Number == -1;
        if (renumbered) {
            link->Number = kept;
        }
        if (link->TextPosition >= 0) {
            // Example: in "See here and there" with both places linked, "here" is stored at 10 and
            // "there" at 31. The shifts 6 and 18 give 4 and 13, their places in the text without
            // markers.
            link->TextPosition = std::max(0, link->TextPosition - shift);
        }
        if (dropLinksWithoutAddress && link->Address.IsEmpty()) {
            continue;
        }
        const int result = LoadLink(*link, renumbered);
        if (result == 0) {
            shift += 12;
            ++kept;
            remaining.push_back(std::move(link));
        } else if (result == -2) {
            ++kept;
            remaining.push_back(std::move(link));
        } else {
            // The record is dropped, but the positions of later records still move back by another
            // 12.
            shift += 12;
        }
    }
    m_links = std::move(remaining);
    m_nextLinkNumber = kept + 1;
    m_control.EmptyUndoBuffer();
}

// Must run before the content is taken for storing, because it changes the file names inside the
// text. Without a media folder or a page there is no place or name for the copies, and the text
// stays unchanged.
void CComponentTextbox2::ExportImages(const CString& mediaRoot) {
    if (mediaRoot.IsEmpty() || m_pPage == nullptr) {
        return;
    }
    m_control.SetExportOption(18, 2);
    const CString folder = kv::PathJoin(mediaRoot, u"images");
    // The folder is made at the first picture that needs copying, so a box without such pictures
    // creates none.
    bool folderMade = false;
    // The box's number among the screen's boxes of its kind keeps two boxes' pictures apart.
    const std::vector<CComponentBase*> boxes = m_pPage->ComponentsOfType(GetType());
    const auto found = std::find(boxes.begin(), boxes.end(), this);
    // Numbers start at 1; 0 means the page does not list this box.
    const int boxNumber = found == boxes.end() ? 0 : static_cast<int>(found - boxes.begin()) + 1;
    const CString stem = CString::Formatted(u"%s_%d", m_pPage->GetOutlineKey(), boxNumber);
    for (int id = m_control.NextObject(kv::rtf::RichTextControl::kPictureKind, 0); id != 0;
         id = m_control.NextObject(kv::rtf::RichTextControl::kPictureKind, id)) {
        // The object calls below take no id: they act on the current object, so it has to be
        // selected first.
        m_control.SetCurrentObjectId(id);
        m_control.SetObjectPlacement(3, 2);
        const CString name = m_control.GetObjectFileName();
        if (name.IsEmpty()) {
            continue;
        }
        CString extension;
        kv::GetFileExtension(name, extension);
        // With outline key "k", box 2, picture id 5 and extension png, the file becomes
        // "k_2_5.png" in the images folder.
        CString target = kv::PathJoin(folder, CString::Formatted(u"%s_%d", stem, id));
        if (!extension.IsEmpty()) {
            target += u"." + extension;
        }
        // The picture already refers to its exported copy, as after an earlier store to the same
        // place, and must not be copied onto itself. Case is ignored, as Windows file names do.
        if (name.CompareNoCase(target) == 0) {
            continue;
        }
        if (!folderMade && !kv::CreateFolderPath(folder)) {
            return;
        }
        folderMade = true;
        // A picture that cannot be copied keeps referring to its own file.
        if (::CopyFile(name, target, FALSE)) {
            // The FALSE given to CopyFile lets it replace an existing file of that name, so
            // storing again refreshes the copy.
            m_control.SetObjectFileName(target);
        }
    }
    m_control.SetCurrentObjectId(0);
}

CComponentBase* CComponentTextbox2::Clone(BOOL samePosition) {
    auto* copy = new CComponentTextbox2(m_parentView);
    copy->m_frame = m_frame;
    copy->m_speechBubble = m_speechBubble;
    copy->m_bubbleShape = m_bubbleShape;
    copy->m_effects = m_effects;
    copy->m_corners = m_corners;
    PlaceCopy(copy, samePosition);
    copy->SetDefaultFont(m_fontFace, m_fontSize, m_fontColour);
    // Rich content is copied in memory; the system clipboard is left alone.
    copy->SetContent(GetContent());
    return copy;
}

// Reads the fields in the order of the classic record, without the text. Each read has to happen
// even if its value is not used, or everything after it in the archive would be misread.
void CComponentTextbox2::SerializeClassicRecord(CArchive& ar) {
    const int v = m_nVersionRead;
    ar >> m_rtfFile;
    kv::LoadLinks(ar, m_links, v, v);
    if (v >= 10000032) {
        unsigned int rightToLeft = 0; // this kind has no reading direction of its own
        ar >> rightToLeft;
    }
    kv::SerializeFrame(ar, m_frame, v);
    kv::SerializeEffects(ar, m_effects, v, 0);
    kv::SerializeCorners(ar, m_corners, v);
}

void CComponentTextbox2::SerializeComponent(CArchive& ar) {
    const int v = m_nVersionRead;
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_rtfFile;
        ExportImages(GetMediaRoot(ar));
        ar << GetContent();
        kv::StoreLinks(ar, m_links);
        // Fills the place of the number that loading reads and discards from version 10000032 on.
        ar << 0u;
    } else {
        LoadRect(ar, kv::MovesDownInOldFiles(kv::kTextbox2));
        SetPosition(m_rect, TRUE);
        if (m_readsClassicRecord) {
            // A classic record keeps its own layout; its text follows it and the loader hands it on.
            m_readsClassicRecord = FALSE;
            SerializeClassicRecord(ar);
            UpdateData(FALSE);
            return;
        }
        ar >> m_rtfFile;
        // Records before this version carry no content here, so the control keeps what it has.
        if (v >= 10000057) {
            CString content;
            ar >> content;
            SetContent(content);
        }
        kv::LoadLinks(ar, m_links, v, v);
        if (v >= 10000032) {
            unsigned int unused = 0;
            ar >> unused;
        }
    }
    kv::SerializeFrame(ar, m_frame, v);
    if (ar.IsStoring()) {
        // The bubble values sit between frame and effects. The loading branch below has to mirror
        // their order and number exactly.
        ar << static_cast<unsigned int>(m_speechBubble) << static_cast<unsigned int>(m_bubbleShape);
        for (int i : kStoredBubbleOrder) {
            ar << static_cast<unsigned int>(m_bubbleSizes[i]);
        }
    } else if (v >= 10000072) {
        unsigned int on = 0;
        unsigned int shape = 0;
        ar >> on >> shape;
        m_speechBubble = on != 0;
        // The value is read unsigned, so a stored negative number appears as a very large one and
        // also falls back to shape 0.
        m_bubbleShape = shape <= kBubbleShapes ? static_cast<int>(shape) : 0;
        for (int i : kStoredBubbleOrder) {
            unsigned int size = 0;
            ar >> size;
            m_bubbleSizes[i] = static_cast<int>(size);
        }
    }
    kv::SerializeEffects(ar, m_effects, v, 3);
    kv::SerializeCorners(ar, m_corners, v);
    if (ar.IsLoading()) {
        UpdateData(FALSE);
    }
}

void CComponentTextbox2::DumpFields(kv::FieldDump& out) {
    out.Field("rtf file", m_rtfFile);
    // Foreign content is only kept, so the dump names it instead of showing text.
    if (m_control.IsForeignContent()) {
        out.Field("text", u"(kept content of another text control)");
    } else {
        out.Field("text", kv::VisibleText(m_control));
    }
    kv::DumpLinks(out, m_links);
    kv::DumpFrame(out, m_frame);
    out.Flag("speech bubble", m_speechBubble != 0);
    out.Field("bubble shape", m_bubbleShape);
    static const char* const names[8] = {"bubble size b0", "bubble size b1", "bubble size b2",
                                         "bubble size b3", "bubble size b4", "bubble size b5",
                                         "bubble size b6", "bubble size b7"};
    for (int i : kStoredBubbleOrder) {
        // The same index picks label and value, so each size keeps its right name although b4 and
        // b5 come before b2 and b3.
        out.Field(names[i], m_bubbleSizes[i]);
    }
    kv::DumpEffects(out, m_effects);
    kv::DumpCorners(out, m_corners);
}

void CComponentTextbox2::ShowProperties() {
    if (EnsureWindow()) {
        m_pWindow->ShowWindowProperties();
    }
}

// Refuses the move at the first picture that refers to a file; pictures without a file name do not
// stand in its way.
void CComponentTextbox2::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // The pictures of the text are exported by a store, not moved.
    for (int id = m_control.NextObject(kv::rtf::RichTextControl::kPictureKind, 0); id != 0;
         id = m_control.NextObject(kv::rtf::RichTextControl::kPictureKind, id)) {
        m_control.SetCurrentObjectId(id);
        const bool named = !m_control.GetObjectFileName().IsEmpty();
        // The selection is cleared before the test, so the early return leaves no picture selected
        // in the control.
        m_control.SetCurrentObjectId(0);
        if (named) {
            move.Refuse();
            return;
        }
    }
}
