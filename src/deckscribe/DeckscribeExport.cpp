/*
 * Runs one export from start to finish, and holds the deck opening and the command tail helpers
 * that other programs here share. Export loads the substitutions, opens the deck, creates the
 * output file empty, lets BuildSlideXml build the document while a callback writes the pictures,
 * and writes the XML last. Once the deck application exists, each way out of Export quits it.
 */
#include "deckscribe/DeckscribeExport.h"

#include "deckscribe/SlideExport.h"
#include "platform/base/files/File.h"
#include "platform/base/files/Path.h"
#include "platform/office/DeckApplication.h"
#include "platform/office/SourceFile.h"

#include <filesystem>
#include <fstream>

namespace kv::deckscribe {
namespace {
bool DeckscribeWriteBytes(const CString& path, const std::string& bytes) {
    std::ofstream out(std::filesystem::path(kv::NativePath(path)), std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is closed before its state is read, so a failure that shows only when the last
    // buffered bytes are flushed still gives FALSE.
    return static_cast<bool>(out);
}
} // namespace

std::unique_ptr<kv::office::DeckPresentation> OpenDeckForExport(kv::office::DeckApplication& application,
                                                                const CString& deckPath, CString& error) {
    CString why;
    if (!kv::office::CheckSourceFile(deckPath, u"presentation", why)) {
        error = CString::Formatted(u"The deck %s cannot be opened: %s", deckPath, why);
        return nullptr;
    }
    std::unique_ptr<kv::office::DeckPresentation> deck = application.Open(deckPath, why);
    if (!deck) {
        error = CString::Formatted(u"The deck %s cannot be opened: %s", deckPath, why);
    }
    return deck;
}

bool DeckscribeExport::Export(const CString& deckPath, const CString& outDir, CString& error) {
    // A failed load leaves m_table as the last good export had it.
    if (!LoadSubstitutions(m_programFolder + u"substitutions.txt", m_table, error)) {
        return false;
    }
    if (deckPath.IsEmpty()) {
        return true;
    }
    const CString outPath = outDir + u"/" + kSlideXmlFileName;
    kv::office::DeckApplication application;
    std::unique_ptr<kv::office::DeckPresentation> deck = OpenDeckForExport(application, deckPath, error);
    if (!deck) {
        application.Quit();
        return false;
    }
    const CString couldNotCreate =
        CString::Formatted(u"Couldn't create the file: %s\nPlease try again.", outPath);
    // Creating the file empty first finds an unwritable folder before any picture is exported.
    if (!DeckscribeWriteBytes(outPath, std::string())) {
        error = couldNotCreate;
        deck->Close();
        application.Quit();
        return false;
    }
    kv::office::TransferBuffer buffer;
    // The buffer is shared by all pictures, so it is cleared first: a copy that fails must not
    // leave the previous picture's bytes to be written under this path.
    const auto exportPicture = [&](int slide, const kv::office::DeckShape& shape, const CString& path) {
        buffer.Clear();
        CString pictureError;
        if (!deck->CopyShape(slide, shape, 1.0f, buffer, pictureError) || buffer.picture.empty()) {
            return false;
        }
        return DeckscribeWriteBytes(path, buffer.picture);
    };
    // The callback copies shapes out of the open deck, so Close has to wait until the document is
    // built.
    const std::string doc = BuildSlideXml(deck->Deck(), deckPath, outDir, m_table, exportPicture);
    const bool written = DeckscribeWriteBytes(outPath, doc + "\r\n");
    deck->Close();
    application.Quit();
    if (!written) {
        error = couldNotCreate;
        return false;
    }
    return true;
}

// The separator is five characters with its blanks. For "a.ppt _%_ /out" it is found at 5, so the
// deck is Left(5) and the folder starts at 10.
CommandTail SplitCommandTail(const CString& tail) {
    CommandTail out;
    const int at = tail.Find(u" _%_ ");
    if (tail.IsEmpty() || at < 0) {
        return out;
    }
    out.batch = true;
    out.deckPath = tail.Left(at);
    out.outDir = tail.Mid(at + 5);
    return out;
}

CString CommandTailOf(int argc, char** argv) {
    CString tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            tail += u' ';
        }
        // The deck's and the folder's names are the system's bytes, UTF-8 or not.
        tail += kv::PathFromNative(argv[i]);
    }
    return tail;
}
} // namespace kv::deckscribe
