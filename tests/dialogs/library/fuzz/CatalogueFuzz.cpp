// Loads arbitrary bytes as a graphics-library catalogue and runs searches and the fallbacks on it.
#include "dialogs/library/GraphicsLibrary.h"

#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Random.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// Writes the input bytes to a temporary file named after the process id and loads that as a
// catalogue, ending early when the file can't be opened or the load fails. A loaded library is
// then searched with a phrase and with empty text under several option mixes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kv::MessageBoxRecorder boxes; // failures are reported, never shown
    boxes.Clear();
    static const std::string path = "/tmp/kv-catalogue-fuzz-" + std::to_string(getpid()) + ".xml";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    kv::GraphicsLibrary lib;
    CStringList exclusions, used, selected;
    exclusions.AddTail(CString(u"the"));
    selected.AddTail(CString(u"Nature"));
    if (!lib.Load(CString::FromUtf8(path), exclusions, &used)) {
        return 0;
    }
    lib.SetCategoryLists(&selected, &selected);
    // Bit 0 of mode switches random choice and bit 1 category priority, so the four passes cover
    // both settings together and apart. Vectors are off in mode 0 alone.
    for (int mode = 0; mode < 4; ++mode) {
        lib.SetRandomChoice(mode & 1);
        lib.SetPrioritiseCategories(mode & 2);
        lib.SetUseColourPhotos(TRUE);
        lib.SetUseVectors(mode != 0);
        CString file, match;
        lib.FindImage(u"The green tree by the river's edge", file, match);
        lib.FindImage(u"", file, match);
    }
    return 0;
}
