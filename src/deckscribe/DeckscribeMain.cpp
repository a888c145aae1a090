// Deckscribe: deckscribe "<deck> _%_ <output folder>" exports the deck and ends (errors on standard
// error, exit code 1). Started without the separator it shows its form (the deck, the folder, Run)
// and ends when the form is closed; without a display it asks for the deck and the folder on the
// terminal instead, exports, prints "done", and asks again until an empty answer.
#include "deckscribe/DeckscribeExport.h"
#include "deckscribe/DeckscribeForm.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/ui/dialogs/MessageBoxDialog.h"
#include "platform/ui/framework/Toolkit.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace {
bool DeckscribeAsk(const char* label, CString& answer) {
    std::cout << label << ": " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    answer = CString::FromUtf8(line);
    return !line.empty();
}

int DeckscribeOnTheTerminal(kv::deckscribe::DeckscribeExport& exporter) {
    int status = 0;
    for (;;) {
        CString deck;
        CString folder;
        if (!DeckscribeAsk("PPT Input File", deck) || !DeckscribeAsk("Output Dir", folder)) {
            break;
        }
        CString error;
        if (!exporter.Export(deck, folder, error)) {
            std::fprintf(stderr, "deckscribe: %s\n", kv::NativePath(error).c_str());
            status = 1;
            continue;
        }
        std::cout << "done" << std::endl;
    }
    return status;
}
} // namespace

int main(int argc, char** argv) {
    kv::deckscribe::DeckscribeExport exporter(kv::GetProgramFolder());
    const kv::deckscribe::CommandTail tail =
        kv::deckscribe::SplitCommandTail(kv::deckscribe::CommandTailOf(argc, argv));
    if (tail.batch) {
        CString error;
        if (!exporter.Export(tail.deckPath, tail.outDir, error)) {
            std::fprintf(stderr, "deckscribe: %s\n", kv::NativePath(error).c_str());
            return 1;
        }
        return 0;
    }
    if (!kv::ui::StartFramework()) {
        return DeckscribeOnTheTerminal(exporter);
    }
    kv::ui::InstallMessageBoxDialog();
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    CDeckscribeForm form(exporter, CString(), ec ? CString() : CString::FromUtf8(temp.string()));
    form.DoModal();
    return 0;
}
