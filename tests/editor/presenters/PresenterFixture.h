// The Edit view's side of the presenters, recorded: screens inserted, messages given.
#pragma once

#include "document/builders/BuilderFixture.h"
#include "editor/presenters/ScreenInsertion.h"

#include <string>
#include <utility>
#include <vector>

namespace kvtest {
// Outline ids "n1", "n2", ... until `idsLeft` runs out; each inserted screen becomes the current one.
template <class Interface> class RecordedInsertion : public Interface {
public:
    CMetaMPage* CurrentScreen() const override { return current; }
    bool NewScreenId(CString& id) override {
        if (idsLeft == 0) {
            return false;
        }
        --idsLeft;
        id.Format("n%d", ++idsGiven);
        return true;
    }
    void ShowInsertedScreen(CMetaMPage* screen, int selectType) override {
        inserted.emplace_back(screen, selectType);
        current = screen;
    }

    CMetaMPage* current = nullptr;
    int idsLeft = 1000;
    int idsGiven = 0;
    std::vector<std::pair<CMetaMPage*, int>> inserted;
};

// The names of the course's main screens in order.
std::vector<std::string> MainScreenNames(const CKestrovaDoc& doc);
} // namespace kvtest
