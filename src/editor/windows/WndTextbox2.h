// CWndTextbox2: the edit window of the text box on the rich-text control (type 38), which also
// serves for speech bubbles. Its host (MyTXWrapper) shows the object's own control, so the text,
// links, tables and pictures stay in the object. Around the text the window paints the object's
// frame with rounded corners and, for a bubble, the tail on one of eight sides; it hands the
// tail's values to the object. Menu 213 carries its commands (WndTextbox2Commands.cpp).
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/text/Textbox2Window.h"
#include "objects/textframe/SpeechBubbleGeometry.h"
#include "richtext/TXWrapper.h"

#include <memory>

class CComponentTextbox2;
class CToolTipCtrl;
class CURLLink;

namespace kv::editor {
constexpr UINT ID_TB_CHANGE_BUBBLE = 33341;
constexpr UINT ID_TB_TABLE_INSERT = 33191;
constexpr UINT ID_TB_TABLE_PROPERTIES = 33194;
constexpr UINT ID_TB_TABLE_DELETE = 33193;
constexpr UINT ID_TB_TABLE_SPLIT_BEFORE = 33197;
constexpr UINT ID_TB_TABLE_SPLIT_AFTER = 33198;
constexpr UINT ID_TB_TABLE_DELETE_ROWS = 33234;
constexpr UINT ID_TB_TABLE_ROW_BEFORE = 33200;
constexpr UINT ID_TB_TABLE_ROW_AFTER = 33201;
constexpr UINT ID_TB_TABLE_DELETE_COLUMN = 33204;
constexpr UINT ID_TB_TABLE_COLUMN_BEFORE = 33205;
constexpr UINT ID_TB_TABLE_COLUMN_AFTER = 33206;
constexpr UINT ID_TB_GRAPHIC_FROM_FILE = 33207;
constexpr UINT ID_TB_GRAPHIC_FROM_LIBRARY = 33219;
constexpr UINT ID_TB_NUMBER_ARABIC = 33185;
constexpr UINT ID_TB_NUMBER_UPPER_LETTER = 33183;
constexpr UINT ID_TB_NUMBER_LOWER_LETTER = 33184;
constexpr UINT ID_TB_NUMBER_UPPER_ROMAN = 33181;
constexpr UINT ID_TB_NUMBER_LOWER_ROMAN = 33182;
} // namespace kv::editor

class CWndTextbox2 : public CObjectEditWindow<kv::Textbox2Window> {
public:
    static constexpr int kRulerTextOffset = 17;
    // The message box text when pasted rich text holds a picture.
    static constexpr const char16_t* kPictureNotPasted =
        u"The copied text holds a picture, which cannot be pasted into a text box. Insert the picture with "
        u"\"Insert graphic\" instead.";

    explicit CWndTextbox2(CComponentBase* object);
    ~CWndTextbox2() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void ExchangeData() override {}
    void DrawPreview(CDC* dc, const CRect& rect) override;
    // The host and its text window, together.
    void EnableTextEditing(BOOL enable) override;
    kv::Textbox2WindowState KeptState() const override {
        return {m_rulerShown, m_numberingFormat, m_nextTableId};
    }
    void TakeKeptState(const kv::Textbox2WindowState& state) override {
        m_rulerShown = state.rulerShown;
        m_numberingFormat = state.numberingFormat;
        m_nextTableId = state.nextTableId;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    MyTXWrapper& Host() { return m_host; }
    bool IsRulerShown() const { return m_rulerShown; }
    const CString& GetTooltipText() const { return m_tooltipText; }
    // 3 arabic, 4 lower letter, 5 upper letter, 6 upper roman, 7 lower roman.
    int GetNumberingFormat() const { return m_numberingFormat; }
    void SetNumberingFormat(int format) { m_numberingFormat = format; }
    int GetNextTableId() const { return m_nextTableId; }

    // Content and the importer's entry points.
    void SetText(const CString& text);
    void AppendText(const CString& text, const CString& face, int points);
    void InsertTextAtEnd(const CString& text, int unused);
    void GetContent(CString& out, int format, bool selectionOnly);
    void SetContent(const CString& content, bool selectionOnly);
    void SelectAll();
    void SetBulletLevel(int level);
    void SetParagraphFormat(int level);
    int AddTable(int rows, int columns);
    void SetCellText(int table, int row, int column, const CString& text);
    void SetCellAttribute(int table, int row, int column, int value, int attribute);
    void SetCellBackColor(int table, int row, int column, COLORREF colour);
    void ApplyBackColor();
    void ApplyFade();
    // The bubble flag, the shape (8 none) and the box rectangle the tail is sized from.
    void ApplyBorder(BOOL bubble, int shape, const CRect& rect);
    void OnTextChanged();
    BOOL IsInTable();

    // Commands.
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void OnStrikeout();
    void OnBulleted();
    void OnNumbers();
    void OnRestartNumbering();
    void OnContinueNumbering();
    void OnAlign(int alignment);
    void OnIndent(int twips);
    void OnShowRuler();
    void OnCutText();
    void OnCopyText();
    void OnPasteText();
    void OnFormatTextbox();
    void OnKenBurnsEffect();
    void OnInsertLink() override;
    void OnEditLink() override;
    void OnDeleteLink() override;
    // The eleven link values: turns the selection into a link without a dialog.
    void InsertLink(const CString& text, BOOL screenOption, int screenId, const CString& address,
                    BOOL newWindow, BOOL scriptOption, BOOL largest, int height, int width,
                    const CString& script, const CString& title);
    // 0 or -2 when the stored link was made again, -1 when its text is not there.
    int LoadLinks(const CURLLink& record, int mode);
    void OnInsertNewTable();
    void OnTableCommand(UINT id);
    void OnInsertGraphicFromFile();
    void OnInsertGraphicFromLibrary();
    // Places a picture file at the caret, scaled to the size class's default size.
    BOOL InsertPictureFile(const CString& path, int sizeClass);
    void OnChangeBubbleShape();
    // The control's font dialog on the selection.
    void OnFont();

    // The main window's Format and Edit commands and the Edit view's table menu.
    bool FormatTextbox() override {
        OnFormatTextbox();
        return true;
    }
    bool FormatFont() override {
        OnFont();
        return true;
    }
    bool FormatKenBurns() override {
        OnKenBurnsEffect();
        return true;
    }
    bool FormatTable() override;
    bool InsertTableAtCaret() override {
        OnInsertNewTable();
        return true;
    }
    bool DeleteTableAtCaret() override;
    bool PasteText() override {
        OnPasteText();
        return true;
    }
    bool UndoText() override;

protected:
    void PrepareMenu(CMenu& popup) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg LRESULT OnSelectFromHost(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CComponentTextbox2* Box() const;
    void LayOut(int cx, int cy);
    // Gives the text a scroll bar when it is taller than the box. A hidden box (one of a screen
    // not shown) waits until it is shown: its text need not be read and laid out before.
    void FitScrollBars(bool onlyWhenNeeded);
    // Writes the link code into the current field and gives it the link's look.
    void WriteLink(const CURLLink& values);
    void AfterTextChange();

    MyTXWrapper m_host;
    std::unique_ptr<CToolTipCtrl> m_tooltip;
    CString m_tooltipText;
    bool m_created = false;
    bool m_fitPending = false;
    bool m_rulerShown = false;
    int m_nextTableId = 10;
    int m_numberingFormat = 3;
};
