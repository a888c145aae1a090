/*
 * Computes thumbnail sizes and captions from plain numbers and ids, and gathers the screens to
 * show by running the document's three lists through one filter. The order main, popups, glossary
 * is fixed by the order of the AppendList calls.
 */
#include "editor/tree/ThumbRules.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/tree/TreeQueries.h"

namespace kv::editor {
namespace {
void AppendList(const CScreenList& list, std::vector<CMetaMPage*>& out) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = list.GetNext(pos);
        if (!IsFolderLikeType(s->GetType())) {
            out.push_back(s);
        }
    }
}
} // namespace

CSize SmallThumbSize(int pageWidth, int pageHeight) {
    if (pageWidth <= 0) {
        return CSize(100, 0);
    }
    // The product is taken in 64 bits so a large height cannot overflow; 800 by 600 gives a height
    // of 75.
    return CSize(100, static_cast<int>(static_cast<long long>(pageHeight) * 100 / pageWidth));
}

CSize LargeThumbSize(int pageWidth, int pageHeight) {
    return pageWidth > pageHeight ? CSize(190, 140) : CSize(140, 190);
}

CSize LargeRenderSize(int pageWidth, int pageHeight) {
    return pageWidth > pageHeight ? CSize(190, 170) : CSize(170, 190);
}

// The number comes from the position, not from the id: position 5 with an id starting with "P"
// gives "P6".
CString ThumbCaption(int position, const CString& outlineId) {
    const CString first = outlineId.Left(1);
    CString caption;
    if (first == u"P") {
        caption.Format(u"P%d", position + 1);
    } else if (first == u"G") {
        caption.Format(u"G%d", position + 1);
    } else {
        caption.Format(u"%d", position + 1);
    }
    return caption;
}

std::vector<CMetaMPage*> ThumbnailScreens(const CKestrovaDoc& doc) {
    std::vector<CMetaMPage*> out;
    AppendList(doc.Screens, out);
    AppendList(doc.PopupScreens, out);
    AppendList(doc.GlossaryScreens, out);
    return out;
}

std::vector<CMetaMPage*> RelistScreens(const CKestrovaDoc& doc) {
    std::vector<CMetaMPage*> main;
    AppendList(doc.Screens, main);
    // The document is const, but its screens are changed here. This must run before the popups and
    // glossary are appended, or their ids would lose the letter too.
    for (CMetaMPage* s : main) {
        const CString first = s->GetOutlineKey().Left(1);
        if (first == u"P" || first == u"G") {
            s->SetOutlineKey(s->GetOutlineKey().Mid(1));
        }
    }
    AppendList(doc.PopupScreens, main);
    AppendList(doc.GlossaryScreens, main);
    return main;
}

int CountAllScreens(const CKestrovaDoc& doc) {
    return doc.Screens.GetCount() + doc.PopupScreens.GetCount() + doc.GlossaryScreens.GetCount();
}
} // namespace kv::editor
