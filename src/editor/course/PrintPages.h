// Which screen each printed page shows, and where its picture and caption go on the page: the
// choice of the print dialog (all of the chosen kinds, a range of printable screens, or the
// current screen), the render size of a screen and the picture's place in the printable area.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <vector>

class CMetaMPage;

namespace kv::editor {

struct PrintChoice {
    bool courseScreens = false;
    bool glossaryScreens = false;
    bool popupScreens = false;
    bool range = false;
    bool currentOnly = false;
    int from = 1;
    int to = 1;
};

// The document's lists; the first screen of the popup and glossary lists is their folder.
struct PrintLists {
    std::vector<CMetaMPage*> main;
    std::vector<CMetaMPage*> glossary;
    std::vector<CMetaMPage*> popups;
};

// Content, question, branching-question, activity and assessment screens, and the main menu.
bool IsPrintableScreen(const CMetaMPage* screen);
// Question, branching-question and activity screens render at the base page, the others at the
// course page.
CSize PrintRenderSize(const CMetaMPage* screen, CSize coursePage);

class PrintPagePicker {
public:
    PrintPagePicker(PrintLists lists, const PrintChoice& choice, CMetaMPage* current);
    // The page count the job announces.
    int PageCount() const;
    // The screen of the next page, null when the job is over; more tells whether a page follows.
    CMetaMPage* Next(bool& more);

private:
    CMetaMPage* NthPrintable(const std::vector<CMetaMPage*>& list, int n, int skip) const;

    PrintLists m_lists;
    PrintChoice m_choice;
    CMetaMPage* m_current;
    int m_page = 0;
    int m_main = -1;
    int m_popup = 0;
    int m_glossary = 0;
    bool m_done = false;
};

struct PrintPlacement {
    CRect picture;  // where the rendered screen is stretched to
    CPoint caption; // where "Screen %d - %s " starts
};

// The picture of a page of printable width and height: the course page times the whole scale
// width / 1008 at (400, 250), or, when that does not fit, the largest picture that fits the area
// less its margins in both directions; question screens at the base page, centred.
PrintPlacement PlacePrintedScreen(const CMetaMPage* screen, int printableWidth, int printableHeight,
                                  CSize coursePage);

// "Screen %d - %s" with the screen's number and name.
CString PrintCaption(int number, const CString& name);

} // namespace kv::editor
