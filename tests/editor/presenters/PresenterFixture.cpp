/*
 * Walks the course's screen list from its head and copies each name as UTF-8 for comparison with
 * plain strings.
 */
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"

namespace kvtest {
std::vector<std::string> MainScreenNames(const CKestrovaDoc& doc) {
    std::vector<std::string> out;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        out.push_back(doc.Screens.GetNext(pos)->GetName().ToUtf8());
    }
    return out;
}
} // namespace kvtest
