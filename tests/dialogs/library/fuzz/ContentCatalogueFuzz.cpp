// Reads arbitrary bytes as a content-library catalogue, writes the record back and reads the
// written text again: the second read must give the same items.
#include "dialogs/library/ContentLibrary.h"
#include "dialogs/library/LibraryXMLHandler.h"

#include "platform/base/system/MessageBox.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kv::MessageBoxRecorder boxes; // failures are reported, never shown
    boxes.Clear();
    static const std::string path = "/tmp/kv-content-fuzz-" + std::to_string(getpid()) + ".ksvl";
    static const std::string again = "/tmp/kv-content-fuzz-" + std::to_string(getpid()) + "-again.ksvl";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    ContentLibrary library(nullptr);
    if (!library.ReadCatalogue(CString::FromUtf8(path))) {
        return 0;
    }
    LibraryFromXML* record = library.GetLibrary();
    for (LibraryItemFromXML* item = record->GetNextItem(TRUE); item; item = record->GetNextItem(FALSE)) {
        library.GetItemFilePath(*item);
    }
    if (!record->WriteCatalogue(CString::FromUtf8(again))) {
        return 0;
    }
    LibraryXMLHandler handler;
    if (!RunSAXRead(CString::FromUtf8(again), handler)) {
        std::abort(); // what the writer wrote must read
    }
    auto reread = handler.TakeResult();
    if (!reread || reread->Items().size() != record->Items().size()) {
        std::abort();
    }
    for (size_t i = 0; i < record->Items().size(); ++i) {
        const LibraryItemFromXML& a = *record->Items()[i];
        const LibraryItemFromXML& b = *reread->Items()[i];
        if (a.GetPath() != b.GetPath() || a.GetPageType() != b.GetPageType()) {
            std::abort();
        }
    }
    return 0;
}
