// The stored format values the text boxes share: the frame their edit window draws, the four
// animation records and the rounded corners.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

class CArchive;

namespace kv {
class FieldDump;

// Borders, margins, colours and background of a text box's frame.
struct TextboxFrame {
    int border[4] = {}; // left, right, top, bottom (pixels)
    int margin[4] = {}; // left, right, top, bottom (pixels)
    COLORREF borderColour = RGB(0, 0, 0);
    COLORREF backColour = RGB(255, 255, 255);
    CString borderStyle = u"none"; // "none", "solid", "dotted" or "dashed"
    BOOL backgroundOn = FALSE;
    int transparency = 0; // percent
    bool operator==(const TextboxFrame&) const = default;
};

// Ten values, the border style, background on (from 10000058) and transparency (10000060).
void SerializeFrame(CArchive& ar, TextboxFrame& frame, int version);
void DumpFrame(FieldDump& out, const TextboxFrame& frame);

// One animation of a text box: 0 none, 6 fade in, 7 fade out; other kinds are kept as given.
struct TextEffect {
    unsigned int kind = 0;
    unsigned int acceleration = 0;
    float seconds = 6.0f;
    float delay = 1.0f;
    bool operator==(const TextEffect&) const = default;
};

struct TextEffects {
    TextEffect records[4];
    BOOL playInSequence = TRUE;
    BOOL clickStarts = FALSE;
    bool operator==(const TextEffects&) const = default;
};

// The four records with their two flags (from 10000078). Files of 10000074 to 10000077 hold one
// effect: seconds, delay, click starts, kind, then `unusedBeforeAcceleration` u32 and the
// acceleration; it becomes the first record and the effects play in sequence.
void SerializeEffects(CArchive& ar, TextEffects& effects, int version, int unusedBeforeAcceleration);
void DumpEffects(FieldDump& out, const TextEffects& effects);

// The rounded-corner flag and radii: all, top-left, top-right, bottom-left, bottom-right.
struct TextCorners {
    BOOL rounded = FALSE;
    int radii[5] = {};
    bool operator==(const TextCorners&) const = default;
};

// One byte and five u32, from 10000075.
void SerializeCorners(CArchive& ar, TextCorners& corners, int version);
void DumpCorners(FieldDump& out, const TextCorners& corners);
} // namespace kv
