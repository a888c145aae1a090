// A theme's button set: one buttons.xml of one size, as read by ButtonsXMLHandler.
#pragma once

#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

#include <memory>
#include <vector>

// Button numbers shared by the document, the editor and the publisher.
enum ThemeButtonKind {
    kButtonNext = 0,
    kButtonBack,
    kButtonQuit,
    kButtonMenu,
    kButtonGlossary,
    kButtonOutline,
    kButtonHelp,
    kButtonShrink,
    kButtonGrow,
    kButtonDone,
    kButtonPlay,
    kButtonStop,
    kButtonPrint,
    kButtonSearch,
    kButtonUnknown // any other type name
};

// The text style of the navigation (record 0) or sundry (record 1) button captions.
struct ButtonFontFromXML {
    CString m_strName;   // face
    CString m_strFamily; // written straight after the face in the published font-family
    CString m_strSize;   // decimal pixels
    CString m_strWeight;
    CString m_strStyled;
    CString m_strSmallCaps; // "yes": small capitals
    CString m_strAntialias; // "no": no smoothing where the text is drawn into a picture
    CString m_strAlignment; // "left", "right", anything else centred
    int m_nXOffset = 0;
    int m_nYOffset = 0;
    COLORREF m_crNormal = 0;
    COLORREF m_crOver = 0;
    COLORREF m_crInactive = 0;
};

// A caption style of a button; not read from the file.
struct ButtonTextStyleFromXML {
    CString m_strColour = "#000000";
    CString m_strAlignment = "centre";
    int m_nValue1 = 0;
    int m_nValue2 = 0;
};

class ButtonFromXML : public CObject {
    DECLARE_DYNAMIC(ButtonFromXML)

public:
    ButtonFromXML() = default;
    ~ButtonFromXML() override = default;
    // Stores the name as written and its kind (matched without regard to case).
    void SetType(const CString& name);
    // The kind of a type name: "next" 0 ... "search" 13, any other text 14.
    static int KindOfName(const CString& name);

    int m_nType = kButtonUnknown;
    CString m_strType = "unknown";
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nWidth = 75;
    int m_nHeight = 53;
    CString m_strLabel;
    ButtonTextStyleFromXML m_styles[3];
};

class ButtonsFromXML : public CObject {
    DECLARE_DYNAMIC(ButtonsFromXML)

public:
    static constexpr int kNavFont = 0;
    static constexpr int kSundryFont = 1;

    ButtonsFromXML() = default;
    ~ButtonsFromXML() override = default;

    // The first button of that kind, or null.
    ButtonFromXML* FindButton(int kind) const;

    // Copies of font record i's texts (0 navigation, 1 sundry; any other index gives "").
    CString GetFontFamily(int i) const;
    CString GetFontFallback(int i) const;
    CString GetFontSize(int i) const;
    CString GetFontWeight(int i) const;
    CString GetFontVariant(int i) const;
    CString GetFontAntialias(int i) const;
    CString GetTextAlign(int i) const;
    // Font record i, or null for an index other than 0 and 1.
    const ButtonFontFromXML* GetFont(int i) const;

    std::vector<std::unique_ptr<ButtonFromXML>> m_buttons; // in file order
    ButtonFontFromXML m_fonts[2];
};
