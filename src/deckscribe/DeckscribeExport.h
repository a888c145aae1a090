// One export of Deckscribe: the substitution table reloaded from beside the program, the deck
// opened read-only, slides.export.xml and the picture files written into the output folder. The
// table is kept from export to export of one run.
#pragma once

#include "deckscribe/Substitutions.h"
#include "platform/base/strings/CString.h"

#include <memory>

namespace kv::office {
class DeckApplication;
class DeckPresentation;
} // namespace kv::office

namespace kv::deckscribe {
inline constexpr const char16_t* kSlideXmlFileName = u"slides.export.xml";

class DeckscribeExport {
public:
    // programFolder ends with a separator; substitutions.txt is looked for there.
    explicit DeckscribeExport(CString programFolder) : m_programFolder(std::move(programFolder)) {}

    // FALSE with the message when the export stopped (a broken substitutions.txt, a deck that cannot
    // be opened, an output file that cannot be created or written); nothing is written then. An
    // empty deck path only reloads the table.
    bool Export(const CString& deckPath, const CString& outDir, CString& error);

    const SubstitutionTable& Table() const { return m_table; }

private:
    CString m_programFolder;
    SubstitutionTable m_table;
};

// Opens the deck read-only; null with "The deck <path> cannot be opened: <reason>" in error.
std::unique_ptr<kv::office::DeckPresentation> OpenDeckForExport(kv::office::DeckApplication& application,
                                                                const CString& deckPath, CString& error);

// The command tail split at the first " _%_ ": batch is TRUE when the tail holds it.
struct CommandTail {
    bool batch = false;
    CString deckPath;
    CString outDir;
};
CommandTail SplitCommandTail(const CString& tail);
// The command tail of the arguments after the program's own (joined by blanks).
CString CommandTailOf(int argc, char** argv);
} // namespace kv::deckscribe
