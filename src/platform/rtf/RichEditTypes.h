// The rich edit control's value types and constants (character and paragraph formats, ranges,
// search records, streaming), as the program's rich text code uses them.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/gfx/GdiTypes.h"

#include <cstdint>

using DWORD_PTR = std::uintptr_t;
using LPBYTE = BYTE*;

// This capacity sizes rgxTabs, so a cTabCount above 32 would index past that array.
constexpr int MAX_TAB_STOPS = 32;

// CHARFORMAT2 masks and effects
constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_PROTECTED = 0x00000010;
constexpr DWORD CFM_LINK = 0x00000020;
constexpr DWORD CFM_HIDDEN = 0x00000100;
// Subscript and superscript share one two-bit mask (0x00010000 | 0x00020000), so the mask only
// says that the position is given; the CFE bits tell which one it is.
constexpr DWORD CFM_SUBSCRIPT = 0x00030000;
constexpr DWORD CFM_SUPERSCRIPT = 0x00030000;
constexpr DWORD CFM_BACKCOLOR = 0x04000000;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_OFFSET = 0x10000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFM_EFFECTS =
    CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK;
// Works out to 0xF800003F, without hidden, sub/superscript and background colour; CFM_ALL2 adds
// those and comes to 0xFC03013F.
constexpr DWORD CFM_ALL = CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
constexpr DWORD CFM_ALL2 = CFM_ALL | CFM_HIDDEN | CFM_SUPERSCRIPT | CFM_BACKCOLOR;

// Each effect from here to CFE_HIDDEN has the same bit as its mask, so one constant can test both
// fields. A bit set in dwMask but clear in dwEffects means the effect is off, not unknown.
constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_UNDERLINE = 0x00000004;
constexpr DWORD CFE_STRIKEOUT = 0x00000008;
constexpr DWORD CFE_PROTECTED = 0x00000010;
constexpr DWORD CFE_LINK = 0x00000020;
constexpr DWORD CFE_HIDDEN = 0x00000100;
constexpr DWORD CFE_SUBSCRIPT = 0x00010000;
constexpr DWORD CFE_SUPERSCRIPT = 0x00020000;
constexpr DWORD CFE_AUTOBACKCOLOR = 0x04000000;
// Has the bit of CFM_COLOR: with both set, the text takes the automatic colour and crTextColor
// does not count.
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

// Which text EM_SETCHARFORMAT changes
constexpr UINT SCF_DEFAULT = 0x0000;
constexpr UINT SCF_SELECTION = 0x0001;
constexpr UINT SCF_WORD = 0x0002;
constexpr UINT SCF_ALL = 0x0004;

// A fresh value has an empty dwMask and so describes nothing; a field counts only once its mask
// bit is set.
struct CHARFORMAT2 {
    UINT cbSize = sizeof(CHARFORMAT2);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    // A twip is 1/20 point: 12 point text is 240, or 16 pixels at 15 twips a pixel.
    LONG yHeight = 0; // twips
    LONG yOffset = 0; // twips, positive raises
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    // The terminating null takes one of the LF_FACESIZE units.
    TCHAR szFaceName[LF_FACESIZE] = {};
    WORD wWeight = 0;
    short sSpacing = 0;
    COLORREF crBackColor = 0;
    DWORD lcid = 0;
    DWORD dwCookie = 0;
    short sStyle = 0;
    WORD wKerning = 0;
    BYTE bUnderlineType = 0;
    BYTE bAnimation = 0;
    BYTE bRevAuthor = 0;
    BYTE bUnderlineColor = 0;
};
using CHARFORMAT = CHARFORMAT2;

// PARAFORMAT2 masks
constexpr DWORD PFM_STARTINDENT = 0x00000001;
constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
constexpr DWORD PFM_OFFSET = 0x00000004;
constexpr DWORD PFM_ALIGNMENT = 0x00000008;
constexpr DWORD PFM_TABSTOPS = 0x00000010;
constexpr DWORD PFM_NUMBERING = 0x00000020;
constexpr DWORD PFM_SPACEBEFORE = 0x00000040;
constexpr DWORD PFM_SPACEAFTER = 0x00000080;
constexpr DWORD PFM_LINESPACING = 0x00000100;
constexpr DWORD PFM_NUMBERINGSTYLE = 0x00002000;
constexpr DWORD PFM_NUMBERINGTAB = 0x00004000;
constexpr DWORD PFM_NUMBERINGSTART = 0x00008000;
constexpr DWORD PFM_RTLPARA = 0x00010000;
constexpr DWORD PFM_OFFSETINDENT = 0x80000000;
constexpr DWORD PFM_ALL = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS |
                          PFM_NUMBERING | PFM_OFFSETINDENT | PFM_RTLPARA;
// Adds spacing and numbering details to PFM_ALL, giving 0x8001E1FF.
constexpr DWORD PFM_ALL2 = PFM_ALL | PFM_SPACEBEFORE | PFM_SPACEAFTER | PFM_LINESPACING | PFM_NUMBERINGSTYLE |
                           PFM_NUMBERINGTAB | PFM_NUMBERINGSTART;

// wEffects has 16 bits, so this is PFM_RTLPARA shifted right by 16; unlike most character effects,
// mask and effect differ.
constexpr WORD PFE_RTLPARA = 0x0001;

constexpr WORD PFN_BULLET = 1;
constexpr WORD PFN_ARABIC = 2;
constexpr WORD PFN_LCLETTER = 3;
constexpr WORD PFN_UCLETTER = 4;
constexpr WORD PFN_LCROMAN = 5;
constexpr WORD PFN_UCROMAN = 6;

// The styles up to PFNS_NONUMBER are values, not flags: PFNS_PLAIN (0x0300) contains the bits of
// both PFNS_PARENS and PFNS_PERIOD, so compare for equality.
constexpr WORD PFNS_PAREN = 0x0000;
constexpr WORD PFNS_PARENS = 0x0100;
constexpr WORD PFNS_PERIOD = 0x0200;
constexpr WORD PFNS_PLAIN = 0x0300;
constexpr WORD PFNS_NONUMBER = 0x0400;
constexpr WORD PFNS_NEWNUMBER = 0x8000;

// Alignments start at 1, so the default wAlignment of 0 names none of them.
constexpr WORD PFA_LEFT = 1;
constexpr WORD PFA_RIGHT = 2;
constexpr WORD PFA_CENTER = 3;
constexpr WORD PFA_JUSTIFY = 4;

struct PARAFORMAT2 {
    UINT cbSize = sizeof(PARAFORMAT2);
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wEffects = 0;
    LONG dxStartIndent = 0; // first line, twips
    LONG dxRightIndent = 0;
    // A start of 720 with an offset of -360 indents the first line by 720 and later ones by 360.
    LONG dxOffset = 0; // later lines relative to the first
    WORD wAlignment = 0;
    short cTabCount = 0;
    // Only the first cTabCount entries hold tab stops.
    LONG rgxTabs[MAX_TAB_STOPS] = {};
    LONG dySpaceBefore = 0;
    LONG dySpaceAfter = 0;
    LONG dyLineSpacing = 0;
    short sStyle = 0;
    BYTE bLineSpacingRule = 0;
    BYTE bOutlineLevel = 0;
    WORD wShadingWeight = 0;
    WORD wShadingStyle = 0;
    WORD wNumberingStart = 0;
    WORD wNumberingStyle = 0;
    WORD wNumberingTab = 0;
    WORD wBorderSpace = 0;
    WORD wBorderWidth = 0;
    WORD wBorders = 0;
};
using PARAFORMAT = PARAFORMAT2;

// Event mask bits
constexpr DWORD ENM_NONE = 0x00000000;
#ifndef KV_EVENT_MASK_BITS // also in platform/ui/window/Messages.h
#define KV_EVENT_MASK_BITS
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_SELCHANGE = 0x00080000;
#endif
constexpr DWORD ENM_UPDATE = 0x00000002;
constexpr DWORD ENM_SCROLL = 0x00000004;
constexpr DWORD ENM_KEYEVENTS = 0x00010000;
constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
constexpr DWORD ENM_REQUESTRESIZE = 0x00040000;
constexpr DWORD ENM_LINK = 0x04000000;

// Half open: 2 to 5 covers characters 2, 3 and 4, and equal ends are a caret.
struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
};

// Without this bit the search runs backward, so flags of 0 mean backward, ignoring case.
constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;

// chrg and lpstrText go in, and chrgText receives the match; the text is borrowed and must outlive
// the call.
struct FINDTEXTEX {
    CHARRANGE chrg;
    LPCTSTR lpstrText = nullptr;
    CHARRANGE chrgText;
};

// Streaming formats
constexpr UINT SF_TEXT = 0x0001;
constexpr UINT SF_RTF = 0x0002;
// Equals SF_TEXT | SF_RTF, so testing the SF_TEXT bit alone also matches this format.
constexpr UINT SF_RTFNOOBJS = 0x0003;
constexpr UINT SF_UNICODE = 0x0010;
constexpr UINT SFF_PLAINRTF = 0x4000;
// Combined with a format: SF_RTF | SFF_SELECTION is 0x8002.
constexpr UINT SFF_SELECTION = 0x8000;

// Reads (stream in) or receives (stream out) up to cb bytes; *pcb gets the count; non-zero stops.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);
// dwCookie is handed to the callback unchanged, which lets a plain function find its buffer or
// file.
struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};
