// The editor panel of a question or activity object, as the object sees it. The panels are
// windows of the question editors; they register a maker per type code. Without a registered
// maker (tests, headless tools) an object has no panel and works on its members alone.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <memory>

class CComponentBase;
class CDC;
class CScrollViewEx;
class CWnd;

namespace kv {
enum class ParagraphCommand {
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    IncreaseIndent,
    DecreaseIndent
};

// What a panel hands to the panel made after it when its window goes.
class PanelMemo {
public:
    virtual ~PanelMemo() = default;
};

class ComponentPanel {
public:
    virtual ~ComponentPanel() = default;
    // Creates the panel's window, hidden, from its dialog resource as a child of the canvas.
    virtual BOOL CreatePanel(CScrollViewEx* parent, UINT dialogResource) = 0;
    virtual CWnd* GetPanelWindow() = 0;
    // Whether the panel's window has been made (panels made before their window is).
    virtual bool HasPanelWindow() const { return true; }
    // Moves the window to the rectangle with repainting and invalidates it whole (erasing).
    virtual void MovePanel(const RECT& rect) = 0;
    // Shows the window on top of the canvas's children, or hides it.
    virtual void ShowPanel(BOOL show) = 0;
    // Makes face and size the default character format of the panel's question rich edits.
    virtual void SetQuestionFont(const CString& face, int pointSize) = 0;
    // The thumbnail and print placeholder, and the full rendering of the question.
    virtual void DrawPlaceholder(CDC* dc, const RECT& rect) = 0;
    virtual void RenderPreview(CDC* dc, const RECT& rect) = 0;
    virtual void FormatParagraph(ParagraphCommand command) = 0;
    // The owner's data exchange while the panel lives: TRUE takes the panel's texts and values
    // into the owner, FALSE puts the owner's into the panel and refreshes its controls.
    virtual void ExchangeData(BOOL /*toOwner*/) {}
    // Whether the window can go, its values taken into the owner, and be made again from the owner
    // and TakeMemo's memo: no field holds a text the exchange would refuse. A panel that cannot
    // tell says no.
    virtual bool CanGiveUpWindow() const { return false; }
    // After the exchange into the owner: what the panel shows that the owner does not keep (a row
    // its kind does not take yet); nullptr when nothing.
    virtual std::unique_ptr<PanelMemo> TakeMemo() { return nullptr; }
    // The memo of the panel given up before this one, shown while the owner's values are those it
    // was taken with.
    virtual void KeepMemo(std::unique_ptr<PanelMemo> /*memo*/) {}
};

using PanelMaker = std::unique_ptr<ComponentPanel> (*)(CComponentBase* owner);

// Registers the panel maker of a type code; returns the maker it replaces.
PanelMaker RegisterComponentPanel(int typeCode, PanelMaker maker);
// Whether a panel maker is registered for the type code.
bool HasComponentPanel(int typeCode);
// A new panel for the object's kind, or nullptr when none is registered.
std::unique_ptr<ComponentPanel> MakeComponentPanel(int typeCode, CComponentBase* owner);

// Draws the object's panel as its window would show it, the object's texts and ticks in their
// controls, without making the window: for thumbnails, prints and screen pictures. The panel's
// client area starts at the rectangle's top left and is clipped to it; marks adds the thumbnails'
// red cross over an object that is not valid.
using PanelPainter = void (*)(CDC& dc, const RECT& rect, const CComponentBase& object, bool marks);
// Registers the painter of a type code; returns the one it replaces.
PanelPainter RegisterPanelPainter(int typeCode, PanelPainter painter);
// Paints through the kind's painter; false when none is registered (or without a context).
bool PaintPanelLikeness(CDC* dc, const RECT& rect, const CComponentBase& object, bool marks);

// What a question or activity without a panel shows: a placeholder naming its kind, from the
// object's top left to the page's bottom right, where its panel would stand.
void PaintQuestionPlaceholder(CDC* dc, const CComponentBase& object);
// Where a question's or activity's drawing (its likeness or its placeholder) paints every pixel:
// from its top left to the page's bottom right. False for other objects.
bool OpaquePanelArea(const CComponentBase& object, RECT& out);
} // namespace kv
