/*
 * Turns a deck in memory into the slide XML text. BuildSlideXml walks slides and shapes; a text
 * shape is flattened by SlideCharacters into single characters with their formats, which
 * SlideTextFragments groups again into fragments of equal format. The Shape functions each boil
 * the whole shape's paragraphs down to one value, and these values are repeated in every fragment
 * of the shape. Nothing is written to disk here: picture files are left to the caller's callback.
 */
#include "deckscribe/SlideExport.h"

#include "deckscribe/SlideXmlText.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kv::deckscribe {
namespace {
using kv::office::DeckParagraph;
using kv::office::DeckRun;
using kv::office::DeckShape;

constexpr const char* kSlideXmlEol = "\r\n";

// A character's format as the run attributes compare it.
struct SlideCharFormat {
    // The defaulted comparison covers every field below, so a difference in any one of them starts
    // a new fragment.
    CString face;
    int size = 0;
    COLORREF colour = 0;
    bool italic = false;
    bool bold = false;
    bool underline = false;
    bool normal = true;
    bool operator==(const SlideCharFormat&) const = default;
};

struct SlideChar {
    char16_t ch;
    SlideCharFormat format;
};

SlideCharFormat SlideFormatOf(const DeckRun& run) {
    SlideCharFormat f;
    f.face = run.face;
    // The point size as a 16-bit whole number, halves to even.
    const double size = std::nearbyint(static_cast<double>(run.size));
    // The value is bounded before the cast, since converting a double that does not fit an int is
    // undefined. A size of 10.5 gives 10, 11.5 gives 12, and one that is not finite gives 0.
    f.size = static_cast<int>(std::fmax(-32768.0, std::fmin(32767.0, std::isfinite(size) ? size : 0.0)));
    f.colour = run.colour;
    f.italic = run.italic;
    f.bold = run.bold;
    f.underline = run.underline;
    // Derived from the three flags above: it is TRUE only when all of them are off.
    f.normal = !f.italic && !f.bold && !f.underline;
    return f;
}

// The format of the mark that ends the paragraph or line: its last run's, else the empty mark's.
const DeckRun& SlideLastRun(const DeckParagraph& p, size_t lineIndex) {
    // Testing before the decrement visits lineIndex down to 0 without the unsigned counter
    // wrapping inside the loop. Lines without runs are passed over, so the mark after an empty
    // line takes the format of the text above it.
    for (size_t l = lineIndex + 1; l-- > 0;) {
        if (!p.lines[l].runs.empty()) {
            return p.lines[l].runs.back();
        }
    }
    return p.endFormat;
}

// The shape's characters as the object model counts them: paragraphs end in 13 (the last one
// not), line breaks inside one are 11.
std::vector<SlideChar> SlideCharacters(const kv::office::DeckText& text) {
    // Two paragraphs "ab" and "c" give four characters: a, b, 13, c. A single paragraph without
    // text gives none, and the shape then gets no fragment.
    std::vector<SlideChar> out;
    for (size_t p = 0; p < text.paragraphs.size(); ++p) {
        const DeckParagraph& para = text.paragraphs[p];
        for (size_t l = 0; l < para.lines.size(); ++l) {
            for (const DeckRun& run : para.lines[l].runs) {
                const SlideCharFormat f = SlideFormatOf(run);
                for (char16_t c : run.text.str()) {
                    out.push_back({c, f});
                }
            }
            if (l + 1 < para.lines.size()) {
                // The break takes the format of the text before it, so it does not start a
                // fragment of its own.
                out.push_back({u'\x0b', SlideFormatOf(SlideLastRun(para, l))});
            }
        }
        if (p + 1 < text.paragraphs.size()) {
            out.push_back(
                {u'\r', SlideFormatOf(SlideLastRun(para, para.lines.empty() ? 0 : para.lines.size() - 1))});
        }
    }
    return out;
}

const char* SlideFlag(bool value) {
    return value ? "True" : "False";
}

void SlideFragment(std::string& doc, const SlideCharFormat& f, const std::string& shapeValues,
                   const CString& text, const SubstitutionTable& table) {
    doc += "<fragment>";
    doc += kSlideXmlEol;
    doc += "<font-name>" + EscapeXmlText(f.face) + "</font-name>";
    doc += "<font-size>" + std::to_string(f.size) + "</font-size>";
    // The colour is written as one decimal number. A COLORREF has red in its low byte, so pure red
    // is 255 and pure blue 16711680.
    doc += "<font-color>" + std::to_string(static_cast<std::int64_t>(f.colour)) + "</font-color>";
    doc += std::string("<font-is-italic>") + SlideFlag(f.italic) + "</font-is-italic>";
    doc += std::string("<font-is-bold>") + SlideFlag(f.bold) + "</font-is-bold>";
    doc += std::string("<font-is-underline>") + SlideFlag(f.underline) + "</font-is-underline>";
    doc += std::string("<font-is-normal>") + SlideFlag(f.normal) + "</font-is-normal>";
    doc += shapeValues;
    doc += kSlideXmlEol;
    // Only the text goes through the substitution table; the font name above is just escaped.
    doc += "<text>" + EscapeCData(table, text) + "</text>";
    doc += kSlideXmlEol;
    doc += "</fragment>";
    doc += kSlideXmlEol;
}

// A run ends at a change of format; the last character always ends the run in progress, in that
// run's format.
void SlideTextFragments(std::string& doc, const DeckShape& shape, const SubstitutionTable& table) {
    if (!shape.hasTextFrame) {
        return;
    }
    const std::vector<SlideChar> chars = SlideCharacters(shape.text);
    if (chars.empty()) {
        return;
    }
    // Worked out once, as these values describe the whole shape and not the single run.
    const std::string shapeValues = "<alignment>" + ShapeAlignment(shape) + "</alignment><paragraph-format>" +
                                    ShapeParagraphFormat(shape) + "</paragraph-format><line-count>" +
                                    std::to_string(ShapeLineCount(shape)) + "</line-count><format>" +
                                    ShapePlaceholderFormat(shape) + "</format>";
    SlideCharFormat run = chars[0].format;
    CString runText;
    const size_t n = chars.size();
    for (size_t i = 0; i < n; ++i) {
        const SlideChar& c = chars[i];
        const bool last = i + 1 == n;
        // Plain "ab" followed by bold "cd" gives two fragments: at c the plain run is written and
        // a new one starts with c, and at d the bold run is completed and written. With only a
        // bold "c" after "ab", c is the last character and joins the plain run, giving one
        // fragment "abc".
        if (!(c.format == run) || last) {
            if (last) {
                runText += c.ch;
            }
            SlideFragment(doc, run, shapeValues, runText, table);
            run = c.format;
            // The character that caused the change already belongs to the new run, so the text
            // restarts with it and not empty.
            runText = CString(c.ch);
        } else {
            runText += c.ch;
        }
    }
}

// Any shape with a text frame, pictures aside, is reported as an auto shape so that its text is
// exported whatever its own type. A picture stays a picture even when it has a text frame.
int SlideShapeKind(const DeckShape& shape) {
    if (shape.type != kv::office::kDeckPicture && shape.hasTextFrame) {
        return kv::office::kDeckAutoShape;
    }
    return shape.type;
}
} // namespace

// The file name keeps its extension: "/decks/a.ppt" with folder "/out" and number 0 gives
// "/out/a.ppt_picture0.png". A deck path without a slash is used whole.
CString PicturePath(const CString& outDir, const CString& deckPath, int n) {
    const int slash = deckPath.ReverseFind(u'/');
    const CString name = slash >= 0 ? deckPath.Mid(slash + 1) : deckPath;
    return CString::Formatted(u"%s/%s_picture%d.png", outDir, name, n);
}

// Reduces the paragraphs to one alignment. Mixed paragraphs have no name of their own: one centred
// and one right-aligned give -2, which falls to the default, "AlignLeft".
std::string ShapeAlignment(const DeckShape& shape) {
    int alignment = 0;
    for (size_t i = 0; i < shape.text.paragraphs.size(); ++i) {
        const int a = shape.text.paragraphs[i].alignment;
        if (i == 0) {
            alignment = a;
        } else if (a != alignment) {
            alignment = -2; // mixed
        }
    }
    switch (alignment) {
    case kv::office::kDeckAlignCentre:
        return "AlignCenter";
    case kv::office::kDeckAlignRight:
        return "AlignRight";
    default:
        return "AlignLeft";
    }
}

std::string ShapeParagraphFormat(const DeckShape& shape) {
    int type = kv::office::kDeckBulletNone;
    for (size_t i = 0; i < shape.text.paragraphs.size(); ++i) {
        const kv::office::DeckBullet& b = shape.text.paragraphs[i].bullet;
        // A hidden bullet counts as none whatever its type, so a shape with one bulleted and one
        // unbulleted paragraph comes out as "bulletmixed".
        const int t = b.visible ? b.type : kv::office::kDeckBulletNone;
        if (i == 0) {
            type = t;
        } else if (t != type) {
            type = -2; // mixed
        }
    }
    switch (type) {
    case kv::office::kDeckBulletUnnumbered:
        return "bulletunnumbered";
    case kv::office::kDeckBulletNumbered:
        return "bulletnumbered";
    case kv::office::kDeckBulletPicture:
        return "bulletpicture";
    case -2:
        return "bulletmixed";
    default:
        return "none";
    }
}

std::string ShapePlaceholderFormat(const DeckShape& shape) {
    const CString& t = shape.placeholderType;
    if (t == u"title" || t == u"ctrTitle") {
        return "Title";
    }
    if (t == u"body") {
        return "Body";
    }
    if (t == u"subTitle") {
        return "Subtitle";
    }
    return "Other";
}

int ShapeLineCount(const DeckShape& shape) {
    int lines = 0;
    for (const DeckParagraph& p : shape.text.paragraphs) {
        // A paragraph without lines still takes up one line. A paragraph of two lines and one
        // without any make 3.
        lines += p.lines.empty() ? 1 : static_cast<int>(p.lines.size());
    }
    return lines;
}

std::string BuildSlideXml(const kv::office::DeckDocument& deck, const CString& deckPath,
                          const CString& outDir, const SubstitutionTable& table,
                          const PictureExport& exportPicture) {
    std::string doc = "<?xml version=\"1.0\"?>";
    doc += kSlideXmlEol;
    doc += "<doc>";
    doc += kSlideXmlEol;
    // Counts through the whole deck, not per slide; a restart at each slide would give two
    // pictures the same path.
    int pictures = 0;
    for (const kv::office::DeckSlide& slide : deck.slides) {
        doc += "<page>";
        doc += kSlideXmlEol;
        for (const DeckShape& shape : slide.shapes) {
            doc += "\t<object>";
            doc += kSlideXmlEol;
            doc += "<rect><left>" + FormatPoints(shape.left) + "</left><top>" + FormatPoints(shape.top) +
                   "</top><width>" + FormatPoints(shape.width) + "</width><height>" +
                   FormatPoints(shape.height) + "</height></rect>";
            doc += kSlideXmlEol;
            const int kind = SlideShapeKind(shape);
            if (kind == kv::office::kDeckAutoShape || kind == kv::office::kDeckPlaceholder ||
                kind == kv::office::kDeckTextBox) {
                doc += "<type>Text</type>";
                doc += kSlideXmlEol;
                SlideTextFragments(doc, shape, table);
            } else if (kind == kv::office::kDeckPicture) {
                const CString path = PicturePath(outDir, deckPath, pictures);
                // The callback may be empty, and its result is not used: the number moves on and
                // the fragment is written either way, so numbers follow the picture's place in the
                // deck and not the exports that succeeded.
                if (exportPicture) {
                    exportPicture(slide.number, shape, path);
                }
                ++pictures;
                doc += "<type>Picture</type>";
                doc += kSlideXmlEol;
                doc += "<fragment>";
                doc += kSlideXmlEol;
                // The path is escaped but not put through the substitution table, which would make
                // it differ from the name the callback was given.
                doc += "<text>" + EscapeXmlText(path) + "</text>";
                doc += kSlideXmlEol;
                doc += "</fragment>";
                doc += kSlideXmlEol;
            } else {
                doc += kSlideXmlEol;
                // The number is the shape's own type, as SlideShapeKind changes it only for shapes
                // that end up as text.
                doc += "<warning>unhandled shape type " + std::to_string(kind) + "</warning>";
                doc += kSlideXmlEol;
            }
            doc += "\t</object>";
            doc += kSlideXmlEol;
        }
        for (const DeckShape& notes : slide.notesShapes) {
            // The notes page's slide number is no note.
            if (!notes.hasTextFrame || notes.placeholderType == u"sldNum") {
                continue;
            }
            const CString text = notes.text.Text();
            if (text.IsEmpty()) {
                continue;
            }
            // Notes are written after all the slide's objects, one element per notes shape with
            // text, and go through the same table as the slide text.
            doc += "<note>" + EscapeCData(table, text) + "</note>";
            doc += kSlideXmlEol;
        }
        doc += "</page>";
        doc += kSlideXmlEol;
    }
    doc += "</doc>";
    return doc;
}
} // namespace kv::deckscribe
