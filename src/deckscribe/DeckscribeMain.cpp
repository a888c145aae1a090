// Deckscribe: deckscribe "<deck> _%_ <output folder>" exports the deck and ends (errors on standard
// error, exit code 1). Started without the separator it asks for the deck and the folder on the
// terminal, exports, prints "done", and asks again until an empty answer.
#include "deckscribe/DeckscribeExport.h"
#include "platform/base/UserFolders.h"

#include <cstdio>
#include <iostream>
#include <string>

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
} // namespace

int main(int argc, char** argv) {
    kv::deckscribe::DeckscribeExport exporter(kv::GetProgramFolder());
    const kv::deckscribe::CommandTail tail = kv::deckscribe::SplitCommandTail(kv::deckscribe::CommandTailOf(argc, argv));
    CString error;
    if (tail.batch) {
        if (!exporter.Export(tail.deckPath, tail.outDir, error)) {
            std::fprintf(stderr, "deckscribe: %s\n", error.ToUtf8().c_str());
            return 1;
        }
        return 0;
    }
    int status = 0;
    for (;;) {
        CString deck;
        CString folder;
        if (!DeckscribeAsk("PPT Input File", deck) || !DeckscribeAsk("Output Dir", folder)) {
            break;
        }
        if (!exporter.Export(deck, folder, error)) {
            std::fprintf(stderr, "deckscribe: %s\n", error.ToUtf8().c_str());
            status = 1;
            continue;
        }
        std::cout << "done" << std::endl;
    }
    return status;
}
