// A slide deck as the importer reads it, with the values of PowerPoint's object model: sizes and
// positions in points, shape types, alignment, bullet types and numbered-bullet styles, colours as
// COLORREF (0x00BBGGRR). Everything inherited in the file (placeholder positions from the layout
// and the master, run formats through the list styles, the master's text styles, theme fonts and
// colours) is already resolved: each value is what the shape shows.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <string>
#include <vector>

namespace kv::office {
// Shape types (PowerPoint's MsoShapeType).
enum DeckShapeType {
    kDeckAutoShape = 1,
    kDeckChart = 3,
    kDeckGroup = 6,
    kDeckLine = 9,
    kDeckPicture = 13,
    kDeckPlaceholder = 14,
    kDeckTextBox = 17,
    kDeckTable = 19,
    kDeckOther = -2,
};
// Paragraph alignment (PpParagraphAlignment).
enum DeckAlignment {
    kDeckAlignLeft = 1,
    kDeckAlignCentre = 2,
    kDeckAlignRight = 3,
    kDeckAlignJustify = 4,
    kDeckAlignDistribute = 5,
    kDeckAlignThaiDistribute = 6,
    kDeckAlignJustifyLow = 7
};
// Bullet types (PpBulletType).
enum DeckBulletType {
    kDeckBulletNone = 0,
    kDeckBulletUnnumbered = 1,
    kDeckBulletNumbered = 2,
    kDeckBulletPicture = 3
};
// The true of the object model's integer properties.
constexpr int kDeckTrue = -1;

struct DeckRun {
    CString text;
    CString face;
    float size = 18; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF colour = 0;
};

struct DeckBullet {
    int type = kDeckBulletNone;
    int style = 3; // numbered-bullet style (PpNumberedBulletStyle), for type 2
    bool visible = false;
};

// A line ends at a line break (wrapped lines are not told apart); its last run carries no break.
struct DeckLineOfText {
    std::vector<DeckRun> runs;
};

struct DeckParagraph {
    std::vector<DeckLineOfText> lines;
    int alignment = kDeckAlignLeft;
    int indentLevel = 1; // 1 to 9
    DeckBullet bullet;
    DeckRun endFormat;    // the format of an empty paragraph's mark
    CString Text() const; // line breaks as char 11
};

struct DeckText {
    // Margins in points: left, right, top, bottom.
    float marginLeft = 7.2f;
    float marginRight = 7.2f;
    float marginTop = 3.6f;
    float marginBottom = 3.6f;
    std::vector<DeckParagraph> paragraphs;
    // The text as the object model gives it: paragraphs separated by char 13.
    CString Text() const;
};

struct DeckFill {
    bool visible = false;
    COLORREF colour = RGB(255, 255, 255);
};

struct DeckOutline {
    bool visible = false;
    float weight = 0.75f; // points
    COLORREF colour = 0;
};

struct DeckCell {
    bool hasText = true;
    DeckText text;
    // Borders in PowerPoint's order of items: 1 top, 2 left, 3 bottom, 4 right (index 0 unused).
    DeckOutline borders[5];
    DeckFill fill;
};

struct DeckTable {
    std::vector<std::vector<DeckCell>> rows;
    int ColumnCount() const;
};

struct DeckShape {
    int type = kDeckOther;
    CString name;
    CString placeholderType; // "title", "body", "sldNum", ... ; empty for other shapes
    int placeholderIndex = -1;
    float left = 0, top = 0, width = 0, height = 0; // points
    bool flipH = false;
    bool flipV = false;
    bool hasTextFrame = false;
    DeckText text;
    DeckFill fill;
    DeckOutline line;
    bool hasTable = false;
    DeckTable table;
    // A picture shape's own bytes (its media file) and their extension ("png", "emf", ...).
    std::string pictureBytes;
    CString pictureExtension;
};

struct DeckSlide {
    int number = 0;  // 1-based
    int master = -1; // the index of its master in the deck's masters, -1 for none
    std::vector<DeckShape> layoutShapes;
    std::vector<DeckShape> shapes;
    std::vector<DeckShape> notesShapes;
    // Whether the master's shapes show on the slide (neither the slide nor its layout hides its
    // master's shapes) and whether the layout's shapes do (the slide does not hide them).
    bool displayMasterShapes = true;
    bool displayLayoutShapes = true;
};

struct DeckDocument {
    CString path;       // the file read (after a conversion: the converted package)
    CString sourcePath; // the author's file
    float width = 720;  // slide size in points
    float height = 540;
    std::vector<std::vector<DeckShape>> masters; // the shapes of each slide master in use
    std::vector<DeckSlide> slides;
};

// The text of a text frame as rich text (the "copy" of a text range).
CString DeckTextAsRtf(const DeckText& text);
} // namespace kv::office
