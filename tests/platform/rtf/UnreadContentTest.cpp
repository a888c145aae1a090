// Content loaded from its stored string is read when something first uses it, and a text nothing
// changed is stored again byte for byte as it came.
#include "RtfTestSupport.h"

#include "platform/rtf/RichTextControl.h"
#include "platform/rtf/RtfWriter.h"
#include "support/TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kv::rtf;

namespace {

constexpr int kNative = RichTextControl::kFormatNative;

CString Native(const RichTextControl& c) {
    return c.GetContent(kNative, false);
}

// What the stored string would be if the story were written now.
CString Written(const RichTextControl& c) {
    return CString(std::string(RichTextControl::kNativePrefix) + WriteRtf(c.GetStory()));
}

std::string Bytes(const CString& s) {
    std::string out;
    for (char16_t c : s.str()) {
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

// The course font as a box gets it before its text is loaded.
void CourseFont(RichTextControl& c) {
    c.SetFormatSelection(false);
    c.SetFontName(u"Verdana");
    c.SetFontSize(14);
    c.SetTextColor(RGB(0, 0, 90));
    c.SetFormatSelection(true);
}

void Type(RichTextControl& c, const CString& text) {
    c.SetSelStart(-1);
    c.SetSelectedText(text);
}

std::string MakePng(const kvtest::TempDir& dir) {
    const std::string path = dir / "picture.png";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 20);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.9, 0.3, 0.1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

struct Sample {
    const char* name;
    std::function<void(RichTextControl&, const std::string& png)> build;
};

// Texts as authors make them, one feature of the writer each.
std::vector<Sample> Samples() {
    return {
        {"empty", [](RichTextControl&, const std::string&) {}},
        {"paragraphs", [](RichTextControl& c, const std::string&) { Type(c, u"one\ntwo\n\nthree\n"); }},
        {"character formats",
         [](RichTextControl& c, const std::string&) {
             Type(c, u"plain bold italic under struck face sized coloured marked");
             const struct {
                 const char16_t* word;
                 std::function<void(RichTextControl&)> apply;
             } formats[] = {
                 {u"bold", [](RichTextControl& x) { x.SetBold(1); }},
                 {u"italic", [](RichTextControl& x) { x.SetItalic(1); }},
                 {u"under", [](RichTextControl& x) { x.SetUnderline(1); }},
                 {u"struck", [](RichTextControl& x) { x.SetStrikeout(1); }},
                 {u"face", [](RichTextControl& x) { x.SetFontName(u"Georgia"); }},
                 {u"sized", [](RichTextControl& x) { x.SetFontSize(22); }},
                 {u"coloured", [](RichTextControl& x) { x.SetTextColor(RGB(200, 10, 10)); }},
                 {u"marked", [](RichTextControl& x) { x.SetTextBackColor(RGB(10, 200, 10)); }},
             };
             for (const auto& f : formats) {
                 c.SetSelStart(c.GetWholeText().Find(CString(f.word)));
                 c.SetSelLength(CString(f.word).GetLength());
                 f.apply(c);
             }
         }},
        {"paragraph formats",
         [](RichTextControl& c, const std::string&) {
             Type(c, u"centred\nindented\nspaced");
             c.SetSelStart(0);
             c.SetAlignment(2);
             c.SetSelStart(9);
             c.SetLeftIndent(720);
             c.SetSelStart(c.GetTextLength());
             c.SetParagraphSpacing(240);
             c.SetAlignment(3);
         }},
        {"lists",
         [](RichTextControl& c, const std::string&) {
             Type(c, u"dot\ndot\nnumber\nnumber");
             c.SetSelStart(0);
             c.SetSelLength(7);
             c.SetListType(RichTextControl::kListBullets);
             c.SetSelStart(8);
             c.SetSelLength(-1);
             c.SetListType(RichTextControl::kListNumbers);
             c.SetNumberingAttribute(1, 6);
             c.SetNumberingAttribute(0, 3);
         }},
        {"table",
         [](RichTextControl& c, const std::string&) {
             Type(c, u"Before\n");
             ASSERT_TRUE(c.InsertTable(2, 3, -1, 10));
             for (int r = 1; r <= 2; ++r) {
                 for (int col = 1; col <= 3; ++col) {
                     c.SetCellText(10, r, col, CString::Formatted(u"r%dc%d", r, col));
                     c.SetCellAttribute(10, r, col, 4, static_cast<int>(RGB(r * 50, col * 40, 90)));
                     c.SetCellAttribute(10, r, col, 6, col);
                 }
             }
             Type(c, u"After");
         }},
        {"links",
         [](RichTextControl& c, const std::string&) {
             Type(c, u"See ");
             const int web = c.InsertField(u"the site");
             c.SetFieldKind(web, 2);
             c.SetFieldData(web, 1, u"^Uhttp://example.com/?a=1&b=\"2\"^Ttitle");
             c.SetFieldData(web, 2, c.GetFieldData(web, 1));
             Type(c, u" or ");
             const int screen = c.InsertField(u"screen 3");
             c.SetFieldKind(screen, 2);
             c.SetFieldData(screen, 1, u"^X3;300;200;1;popup");
         }},
        {"picture",
         [](RichTextControl& c, const std::string& png) {
             Type(c, u"A picture: ");
             ASSERT_GT(c.InsertPicture(CString(png), -1, 1, 0, 0, 50, 50, 3, 40, 40, 40, 40), 0);
             Type(c, u" and text after it");
         }},
        {"characters beyond ASCII",
         [](RichTextControl& c, const std::string&) {
             Type(c, u"caf\u00e9 \u2013 \u65e5\u672c \U0001F600 tab\there");
         }},
    };
}

// Every sample stored by the control reads back, through the deferred path, into the story the
// old path builds, and writing that story again gives the stored bytes: touching a loaded box
// never changes what the course file holds.
TEST(UnreadContent, WhatTheWriterWroteReadsBackToTheSameBytes) {
    kvtest::TempDir dir;
    const std::string png = MakePng(dir);
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        RichTextControl made;
        CourseFont(made);
        sample.build(made, png);
        const CString stored = Native(made);

        RichTextControl old;
        CourseFont(old);
        ASSERT_TRUE(old.Load(Bytes(stored), kNative, false));
        RichTextControl loaded;
        CourseFont(loaded);
        ASSERT_TRUE(loaded.SetContent(stored, false));
        EXPECT_TRUE(loaded.IsReadPending());
        EXPECT_EQ(Native(loaded), stored);
        EXPECT_TRUE(loaded.IsReadPending()) << "saving read the text";

        EXPECT_EQ(loaded.GetStory(), old.GetStory())
            << rtftest::Difference(loaded.GetStory(), old.GetStory());
        EXPECT_FALSE(loaded.IsReadPending());
        EXPECT_EQ(Written(loaded), stored);
        EXPECT_EQ(Native(loaded), stored);
        EXPECT_EQ(Native(old), stored);
    }
}

// Loading gives a text the box's default format again. A stored empty text made in another
// default was rewritten in the box's default at every save; now it stays as stored until edited.
TEST(UnreadContent, AnEmptyTextInAnotherDefaultStaysAsStored) {
    RichTextControl made;
    made.SetTextBackColor(RGB(255, 255, 0));
    const CString stored = Native(made);
    RichTextControl old;
    ASSERT_TRUE(old.Load(Bytes(stored), kNative, false));
    RichTextControl loaded;
    ASSERT_TRUE(loaded.SetContent(stored, false));
    EXPECT_EQ(loaded.GetStory(), old.GetStory());
    EXPECT_EQ(loaded.GetTextBackColor(), old.GetTextBackColor());
    EXPECT_NE(Native(old), stored);
    EXPECT_EQ(Native(loaded), stored);
}

// Changes of every kind drop the kept bytes: the box then stores its new text, the same text
// the old path stores after the same change.
TEST(UnreadContent, AChangedTextIsWrittenAnew) {
    // Stored by hand, so that the writer would write it differently.
    const CString stored(u"KVTX/1\r\n{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b Bold}  words\\par\r\n"
                         u"{\\field{\\*\\fldinst HYPERLINK \"http://example.com\"}{\\fldrslt link}}\\par}");
    const struct {
        const char* name;
        std::function<void(RichTextControl&)> change;
    } changes[] = {
        {"typing", [](RichTextControl& c) { Type(c, u"!"); }},
        {"formatting a selection",
         [](RichTextControl& c) {
             c.SetSelStart(0);
             c.SetSelLength(4);
             c.SetItalic(1);
         }},
        {"aligning", [](RichTextControl& c) { c.SetAlignment(2); }},
        {"a new course font",
         [](RichTextControl& c) {
             c.SetFormatSelection(false);
             c.SetFontName(u"Georgia");
         }},
        {"a link's address",
         [](RichTextControl& c) { c.SetFieldData(c.GetStory().Fields().at(0).id, 1, u"^Ux"); }},
        {"a table", [](RichTextControl& c) { c.InsertTable(1, 2, 0, 10); }},
        {"clearing", [](RichTextControl& c) { c.ClearAll(); }},
        {"typing, then undoing it",
         [](RichTextControl& c) {
             c.SetSelStart(-1);
             c.ReplaceSel(u"x", TRUE);
             c.Undo();
         }},
        {"a whole new story", [](RichTextControl& c) { c.SetStory(Story()); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        RichTextControl old;
        ASSERT_TRUE(old.Load(Bytes(stored), kNative, false));
        change.change(old);
        RichTextControl loaded;
        ASSERT_TRUE(loaded.SetContent(stored, false));
        change.change(loaded);
        EXPECT_FALSE(loaded.KeepsRtf());
        EXPECT_EQ(loaded.GetStory(), old.GetStory())
            << rtftest::Difference(loaded.GetStory(), old.GetStory());
        EXPECT_EQ(Native(loaded), Written(loaded));
        EXPECT_EQ(Native(loaded), Native(old));
        EXPECT_NE(Native(loaded), stored);
    }

    // Reading alone keeps the bytes, both forms of them.
    RichTextControl read;
    ASSERT_TRUE(read.SetContent(stored, false));
    EXPECT_EQ(read.GetWholeText().Left(16), CString(u"Bold  words\rlink"));
    read.SetFormatSelection(true);
    read.SetSelStart(1);
    read.SetSelLength(3);
    EXPECT_EQ(read.GetBold(), 1);
    EXPECT_EQ(Native(read), stored);
    EXPECT_EQ(read.GetRTF(), stored.Mid(8));
    EXPECT_EQ(read.Save(RichTextControl::kFormatRtf, false), Bytes(stored.Mid(8)));
}

// What a save wrote is kept for the next save until the text changes; an empty text is written
// each time (its stored form may come from another default format).
TEST(UnreadContent, ATextWrittenOnceIsNotWrittenAgainUntilItChanges) {
    RichTextControl box;
    box.SetFormatSelection(true);
    Type(box, u"some words");
    EXPECT_FALSE(box.KeepsRtf());
    const CString first = Native(box);
    EXPECT_TRUE(box.KeepsRtf());
    EXPECT_EQ(Native(box), first);
    EXPECT_EQ(box.GetRTF(), first.Mid(8));
    box.SetSelStart(0);
    box.SetSelLength(4);
    box.SetBold(1);
    EXPECT_FALSE(box.KeepsRtf());
    EXPECT_NE(Native(box), first);
    EXPECT_EQ(Native(box), Written(box));

    RichTextControl empty;
    Native(empty);
    EXPECT_FALSE(empty.KeepsRtf());

    RichEditModel cell;
    cell.SetWindowText(u"cell");
    const CString rtf = cell.GetRTF();
    EXPECT_TRUE(cell.KeepsRtf());
    cell.SetSel(-1, -1);
    cell.ReplaceSel(u" text");
    EXPECT_FALSE(cell.KeepsRtf());
    EXPECT_NE(cell.GetRTF(), rtf);
    EXPECT_EQ(cell.GetRTF(), CString::FromUtf8(WriteRtf(cell.GetStory())));
}

// Each way the program looks at a text (publishing, drawing, find and replace, spelling, tables,
// links, pictures) sees what the old path read, on a box nothing has read yet.
TEST(UnreadContent, EveryReaderSeesTheReadText) {
    kvtest::TempDir dir;
    const std::string png = MakePng(dir);
    RichTextControl made;
    for (const Sample& sample : Samples()) {
        if (std::string(sample.name) != "empty") {
            sample.build(made, png);
            Type(made, u"\n");
        }
    }
    const CString stored = Native(made);
    auto draw = [](const RichTextControl& c) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 300, 400);
        cairo_t* cr = cairo_create(s);
        c.Render(cr, 0, 0, 1.0 / kTwipsPerPixel);
        cairo_surface_flush(s);
        std::string pixels(reinterpret_cast<const char*>(cairo_image_surface_get_data(s)),
                           static_cast<size_t>(cairo_image_surface_get_stride(s)) * 400);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        return pixels;
    };
    const struct {
        const char* name;
        std::function<std::string(RichTextControl&)> look;
    } readers[] = {
        {"whole text", [](RichTextControl& c) { return c.GetWholeText().ToUtf8(); }},
        {"length", [](RichTextControl& c) { return std::to_string(c.GetTextLength()); }},
        {"find", [](RichTextControl& c) { return std::to_string(c.Find(u"NUMBER", -1, 4)); }},
        {"plain text", [](RichTextControl& c) { return c.Save(RichTextControl::kFormatText, false); }},
        {"html", [](RichTextControl& c) { return c.Save(RichTextControl::kFormatHtml, false); }},
        {"selection rtf",
         [](RichTextControl& c) {
             c.SetSel(3, 40);
             return c.GetSelectionRTF().ToUtf8();
         }},
        {"lines", [](RichTextControl& c) { return std::to_string(c.LineCount()); }},
        {"drawing", draw},
        {"cell text", [](RichTextControl& c) { return c.GetCellText(10, 2, 3).ToUtf8(); }},
        {"links", [](RichTextControl& c) { return std::to_string(c.GetStory().Fields().size()); }},
        {"pictures",
         [](RichTextControl& c) {
             c.SetCurrentObjectId(c.NextObject(RichTextControl::kPictureKind, 0));
             return c.GetObjectFileName().ToUtf8();
         }},
        {"caret format",
         [](RichTextControl& c) {
             c.SetSelStart(c.GetWholeText().Find(u"bold"));
             return std::to_string(c.GetBold()) + c.GetFontName().ToUtf8();
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        RichTextControl old;
        ASSERT_TRUE(old.Load(Bytes(stored), kNative, false));
        RichTextControl loaded;
        ASSERT_TRUE(loaded.SetContent(stored, false));
        ASSERT_TRUE(loaded.IsReadPending());
        const std::string seen = reader.look(loaded);
        EXPECT_EQ(seen, reader.look(old));
        EXPECT_FALSE(seen.empty());
        EXPECT_FALSE(loaded.IsReadPending());
    }
}

// Saving a box looks for its pictures; text without a picture group is not read for that.
TEST(UnreadContent, OnlyTextThatCanHoldAPictureIsReadToLookForOne) {
    kvtest::TempDir dir;
    RichTextControl plain;
    Type(plain, u"No picture, though the word \\pict is written out: \\pict");
    RichTextControl pictured;
    Type(pictured, u"One: ");
    const int id = pictured.InsertPicture(CString(MakePng(dir)), -1, 1, 0, 0, 100, 100, 3, 0, 0, 0, 0);
    ASSERT_GT(id, 0);

    RichTextControl withoutPicture;
    withoutPicture.SetContent(Native(plain), false);
    RichTextControl words;
    words.SetContent(CString(u"KVTX/1\r\n{\\rtf1 no picture here}"), false);
    EXPECT_EQ(words.NextObject(RichTextControl::kPictureKind, 0), 0);
    EXPECT_TRUE(words.IsReadPending());
    // An escaped backslash before the word may look like a picture group: then the text is read.
    EXPECT_EQ(withoutPicture.NextObject(RichTextControl::kPictureKind, 0), 0);
    RichTextControl withPicture;
    withPicture.SetContent(Native(pictured), false);
    EXPECT_EQ(withPicture.NextObject(RichTextControl::kPictureKind, 0), id);
    EXPECT_FALSE(withPicture.IsReadPending());
}

// The word is found wherever it stands, across the edges of the pieces the text is screened in
// and at the text's very end; a word that only starts like it, or lacks its backslash, is not.
TEST(UnreadContent, ThePictureWordIsFoundAnywhereInTheText) {
    const struct {
        const char* word;
        bool found;
    } words[] = {{"\\pict", true}, {"\\pic", false}, {"pict", false}, {"\\ pict", false}};
    for (const auto& w : words) {
        for (const char* end : {"}", ""}) {
            for (size_t before = 0; before < 80; ++before) {
                const std::string text = "{\\rtf1 " + std::string(before, 't') + w.word + end;
                RichTextControl c;
                c.SetContent(CString(std::string(RichTextControl::kNativePrefix) + text), false);
                ASSERT_TRUE(c.IsReadPending()) << text;
                EXPECT_EQ(c.NextObject(RichTextControl::kPictureKind, 0), 0) << text;
                EXPECT_EQ(c.IsReadPending(), !w.found) << text;
            }
        }
    }
}

// Only what the writer could have written waits: other content is read at once, as before.
TEST(UnreadContent, OtherContentIsReadAtOnce) {
    const struct {
        const char* name;
        CString content;
        bool waits;
    } contents[] = {
        {"our form", u"KVTX/1\r\n{\\rtf1 text}", true},
        {"our form beyond ASCII", u"KVTX/1\r\n{\\rtf1 caf\u00e9}", false},
        {"plain RTF", u"{\\rtf1 text}", false},
        {"another control's form", u"XYZ/2 whatever", false},
        {"our prefix before no RTF", u"KVTX/1\r\nplain words", false},
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content.name);
        RichTextControl loaded;
        ASSERT_TRUE(loaded.SetContent(content.content, false));
        EXPECT_EQ(loaded.IsReadPending(), content.waits);
        EXPECT_EQ(loaded.KeepsRtf(), content.waits);
    }
    RichTextControl foreign;
    foreign.SetContent(u"XYZ/2 whatever", false);
    EXPECT_TRUE(foreign.IsForeignContent());
    EXPECT_EQ(Native(foreign), CString(u"XYZ/2 whatever"));
}

// The plain model (table cells, classic boxes) waits too, and a copy reads on its own.
TEST(UnreadContent, TheModelReadsRtfWhenFirstUsedAndCopiesReadOnTheirOwn) {
    const CString stored(u"{\\rtf1\\ansi {\\i cell}  text\\par}");
    RichEditModel cell;
    cell.SetRTF(stored);
    EXPECT_TRUE(cell.IsReadPending());
    EXPECT_EQ(cell.GetRTF(), stored);
    RichEditModel copy = cell;
    const CString text = copy.GetText();
    EXPECT_EQ(text.Left(10), CString(u"cell  text"));
    EXPECT_FALSE(copy.IsReadPending());
    EXPECT_TRUE(cell.IsReadPending());
    EXPECT_EQ(cell.GetTextLength(), text.GetLength());
    EXPECT_EQ(cell.GetRTF(), stored);
    cell.SetSel(0, 4);
    cell.ReplaceSel(u"table");
    EXPECT_EQ(cell.GetText().Left(11), CString(u"table  text"));
    EXPECT_EQ(cell.GetRTF(), CString::FromUtf8(WriteRtf(cell.GetStory())));
    EXPECT_EQ(copy.GetRTF(), stored);

    RichEditModel wide;
    wide.SetRTF(u"{\\rtf1 caf\u00e9}");
    EXPECT_FALSE(wide.IsReadPending());
    EXPECT_EQ(wide.GetText(), CString(u"caf\u00e9"));
    RichEditModel plain;
    plain.SetRTF(u"not rtf");
    EXPECT_FALSE(plain.IsReadPending());
    EXPECT_EQ(plain.GetText(), CString(u"not rtf"));
}

} // namespace
