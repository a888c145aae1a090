/*
 * Turns a slide deck into one string of nested marker sections and writes that string to a file in
 * the output folder. ExportTaggedText opens the deck and passes BuildTaggedText a callback, so
 * picture files are written while the text is still being put together. The callback copies from
 * the open presentation, so the deck must stay open until BuildTaggedText returns; only then are
 * the deck and its application closed and the text file written.
 */
#include "deckscribe/TaggedTextExport.h"

#include "deckscribe/SlideXmlText.h"

#include "deckscribe/DeckscribeExport.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"
#include "platform/office/DeckApplication.h"

#include <filesystem>
#include <fstream>

namespace kv::deckscribe {
namespace {
// The value goes in unchanged, so the result of one call can be the value of the next and the
// sections nest. TYPE with Text gives "@START-TYPE@Text@END-TYPE@".
std::string TaggedValue(const char* name, const std::string& value) {
    return std::string("@START-") + name + "@" + value + "@END-" + name + "@";
}

// Takes the first run in reading order, passing over lines without runs. The pointer points into
// the given text and is valid only as long as that text; it is null when no line has a run.
const kv::office::DeckRun* TaggedFirstRun(const kv::office::DeckText& text) {
    for (const auto& p : text.paragraphs) {
        for (const auto& l : p.lines) {
            if (!l.runs.empty()) {
                return &l.runs.front();
            }
        }
    }
    return nullptr;
}
} // namespace

std::string BuildTaggedText(const kv::office::DeckDocument& deck, const CString& deckPath,
                            const CString& outDir, const PictureExport& exportPicture) {
    using namespace kv::office;
    std::string doc;
    // Counts over the whole deck and is not reset for each slide, which keeps the picture file
    // names distinct.
    int pictures = 0;
    doc += TaggedValue("PAGE-COUNT", std::to_string(deck.slides.size()));
    for (size_t i = 0; i < deck.slides.size(); ++i) {
        const DeckSlide& slide = deck.slides[i];
        std::string page;
        int objects = 0;
        for (const DeckShape& shape : slide.shapes) {
            std::string object;
            const std::string rect = FormatPoints(shape.left) + "\t" + FormatPoints(shape.top) + "\t" +
                                     FormatPoints(shape.width) + "\t" + FormatPoints(shape.height);
            if (shape.type == kDeckPicture) {
                const CString path = PicturePath(outDir, deckPath, pictures++);
                if (exportPicture) {
                    exportPicture(slide.number, shape, path);
                }
                object = TaggedValue("TYPE", "Picture") + TaggedValue("RECT", rect) +
                         TaggedValue("TEXT", kv::StringToAnsi(path));
            } else if (shape.hasTextFrame && !shape.text.Text().IsEmpty()) {
                CString text = shape.text.Text();
                // PowerPoint marks a line break inside a paragraph with a vertical tab; here it
                // becomes a carriage return.
                text.Replace(u'\x0b', u'\r');
                object = TaggedValue("TYPE", "Text") + TaggedValue("RECT", rect) +
                         TaggedValue("TEXT", kv::StringToAnsi(text));
                if (const DeckRun* run = TaggedFirstRun(shape.text)) {
                    object += TaggedValue("FONT-NAME", kv::StringToAnsi(run->face));
                    // Adding a half before the cut rounds to whole points: 10.5 becomes 11, 10.4
                    // becomes 10.
                    object += TaggedValue("FONT-SIZE", std::to_string(static_cast<int>(run->size + 0.5f)));
                    object += TaggedValue("FONT-COLOR", std::to_string(run->colour));
                }
                object += TaggedValue("ALIGNMENT", ShapeAlignment(shape));
            } else {
                continue;
            }
            // Skipped shapes do not reach this line, so object numbers run from 0 without gaps and
            // the final count equals the OBJECT-COUNT written ahead of them.
            page += TaggedValue(("OBJECT-" + std::to_string(objects++)).c_str(), object);
        }
        // Pages are numbered from 0 by position, while the picture callback gets the slide's own
        // number.
        doc += TaggedValue(("PAGE-" + std::to_string(i)).c_str(),
                           TaggedValue("OBJECT-COUNT", std::to_string(objects)) + page);
    }
    return TaggedValue("DOC", doc) + "\r\n";
}

bool ExportTaggedText(const CString& deckPath, const CString& outDir, CString& error) {
    kv::office::DeckApplication application;
    std::unique_ptr<kv::office::DeckPresentation> deck = OpenDeckForExport(application, deckPath, error);
    if (!deck) {
        return false;
    }
    kv::office::TransferBuffer buffer;
    const auto exportPicture = [&](int slide, const kv::office::DeckShape& shape, const CString& path) {
        // The buffer is shared by all pictures, so it is emptied first; otherwise the test for an
        // empty picture could see the one before.
        buffer.Clear();
        CString pictureError;
        if (!deck->CopyShape(slide, shape, 1.0f, buffer, pictureError) || buffer.picture.empty()) {
            return false;
        }
        std::ofstream out(std::filesystem::path(kv::NativePath(path)), std::ios::binary | std::ios::trunc);
        out.write(buffer.picture.data(), static_cast<std::streamsize>(buffer.picture.size()));
        return static_cast<bool>(out);
    };
    const std::string text = BuildTaggedText(deck->Deck(), deckPath, outDir, exportPicture);
    deck->Close();
    application.Quit();
    const CString outPath = outDir + u"/" + kTaggedTextFileName;
    std::ofstream out(std::filesystem::path(kv::NativePath(outPath)), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing first flushes the remaining bytes, so the test below also catches a write that fails
    // only at the end.
    out.close();
    if (!out) {
        error = CString::Formatted(u"Couldn't create the file: %s", outPath);
        return false;
    }
    return true;
}
} // namespace kv::deckscribe
