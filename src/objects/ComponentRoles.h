// Roles that some page-object kinds play for the screen, the loader and the publisher. A kind
// implements the role's interface besides deriving from CComponentBase; callers ask for a role
// with dynamic_cast, so the screen and the course loader need no kind's class.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CComponentBase;
class CRichEditCtrlEx;

namespace kv {
class ComponentScreen;

// Audio objects (type 9): a screen holds two objects with the same file only as a play/stop pair.
class AudioRole {
public:
    virtual const CString& GetAudioFile() const = 0;
    // Non-zero for a play button, 0 for a stop button.
    virtual int IsPlayButton() const = 0;
    // The play/stop partner on the owning screen, or nullptr.
    virtual CComponentBase* FindPartnerButton() const = 0;

protected:
    ~AudioRole() = default;
};

// Parts that carry a part number: composed pictures (43) and background parts (39).
class NumberedPartRole {
public:
    virtual int GetPartNumber() const = 0;

protected:
    ~NumberedPartRole() = default;
};

// Kinds whose text follows their record as RTF: text boxes (6, 38) and topic labels (41).
class RichTextRole {
public:
    // The whole text as RTF, as the screen writer stores it after the record.
    virtual CString GetRtf() = 0;
    // Replaces the whole text by RTF read from the course file or from an Rtfs file.
    virtual void SetRtf(const CString& rtf) = 0;
    // The name of the file in the project's Rtfs folder that older courses keep the text in.
    virtual CString GetRtfFile() const = 0;
    // TRUE while the text box holds no text (empty boxes are dropped when a screen is left).
    virtual BOOL IsTextEmpty() = 0;
    virtual void RenumberLinks(BOOL dropLinksWithoutAddress) = 0;

protected:
    ~RichTextRole() = default;
};

// Kinds that take the course's default font before they read their record (6, 16, 38; 15 the
// face and size only).
class DefaultFontRole {
public:
    virtual void SetDefaultFont(const CString& face, int pointSize, COLORREF colour) = 0;

protected:
    ~DefaultFontRole() = default;
};

// Text boxes on the rich-text control (38), which also read the stored records of classic text
// boxes (6) when the course does not prefer those.
class TextboxRecordRole {
public:
    // The next SerializeComponent reads a record of code 6 in the classic text box's layout.
    virtual void SetReadsClassicRecord(BOOL classic) = 0;

protected:
    ~TextboxRecordRole() = default;
};

// Link objects (15): the loader resolves a folder screen's links by the stored target name.
class ScreenLinkRole {
public:
    virtual CString GetTargetName() const = 0;
    virtual void SetTargetScreen(ComponentScreen* screen) = 0;
    virtual ComponentScreen* GetTargetScreen() const = 0;

protected:
    ~ScreenLinkRole() = default;
};

// Lines (11): the record holds two end points in place of a rectangle.
class LineRole {
public:
    // Moves both end points and repaints.
    virtual void OffsetLine(int dx, int dy) = 0;

protected:
    ~LineRole() = default;
};

// The questions whose words or answers composed pictures stand for in composition mode: the
// complete-the-paragraph question (its words) and the dropdown question (its answers).
class ComposeWordsRole {
public:
    virtual int CountComposeWords() = 0;

protected:
    ~ComposeWordsRole() = default;
};

// Picture objects (CComponentImage and its subclasses).
class ImageRole {
public:
    virtual const CString& GetImageFile() const = 0;
    virtual void SetImageFile(const CString& path) = 0;

protected:
    ~ImageRole() = default;
};

// Main-menu topic pictures (40): told before they read whether main-menu pictures are shown.
class TopicImageRole {
public:
    virtual void SetShowMenuImage(BOOL show) = 0;

protected:
    ~TopicImageRole() = default;
};
// Kinds with text editing windows on the canvas: text boxes, tables, HTML text, PDF documents, and
// questions whose panel holds rich edits.
class TextControlRole {
public:
    virtual void EnableTextEditing(BOOL enable) = 0;
    // Puts every selection of the object's text controls at the start.
    virtual void ClearTextSelection() = 0;
    // The control a layout builder fills (a text box's rich edit); nullptr when there is none.
    virtual CRichEditCtrlEx* GetSlotControl() = 0;
    // Appends the controls the spell checker reads, in the object's fixed order.
    virtual void AppendSpellCheckControls(std::vector<CRichEditCtrlEx*>& out) = 0;

protected:
    ~TextControlRole() = default;
};

// Question and activity kinds: complete (valid) or incomplete.
class ValidityRole {
public:
    virtual BOOL IsValid() const = 0;

protected:
    ~ValidityRole() = default;
};

// Question kinds that can be the root of a branching tree.
class BranchingMarkRole {
public:
    virtual BOOL GetBranchingMark() const = 0;
    virtual void SetBranchingMark(BOOL mark) = 0;

protected:
    ~BranchingMarkRole() = default;
};
} // namespace kv
