/*
 * Tells what one command did to the Edit view by comparing two snapshots taken around it. Begin
 * clears the records, takes the first snapshot and queues a handler for a common dialog; the
 * caller then runs the command, and End takes the second snapshot and turns the differences into
 * one line of text. Effects that leave no trace in the view, such as menus, common dialogs and
 * previews, are gathered by hooks that write into this object.
 */
#include "CommandEffects.h"

#include "dialogs/controls/ColourPopup.h"
#include "dialogs/controls/LineStylePopup.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"

#include <sstream>

namespace kvtest {
namespace {
// Gives null for an object that is neither kind of text box and also for no object, as a
// dynamic_cast of null is null.
const kv::rtf::RichEditModel* TextOf(CComponentBase* object) {
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(object)) {
        return &box2->GetControl();
    }
    if (auto* box = dynamic_cast<CComponentTextbox*>(object)) {
        return &box->GetEdit();
    }
    return nullptr;
}

// The character and paragraph formats of the selected text.
std::string FormatOf(const kv::rtf::RichEditModel* text) {
    // Without text the format is an empty string, so two selections that hold no text compare as
    // equal.
    if (text == nullptr) {
        return std::string();
    }
    CHARFORMAT2 cf;
    text->GetSelectionCharFormat(cf);
    PARAFORMAT2 pf;
    text->GetParaFormat(pf);
    std::ostringstream out;
    out << cf.dwEffects << ' ' << cf.yHeight << ' ' << CString(cf.szFaceName).ToUtf8() << ' '
        << cf.crTextColor << ' ' << pf.wNumbering << ' ' << pf.wNumberingStyle << ' ' << pf.wAlignment << ' '
        << pf.dxStartIndent;
    return out.str();
}

const char* KindName(kv::ui::CommonDialogRequest::Kind kind) {
    switch (kind) {
    case kv::ui::CommonDialogRequest::FileOpen:
        return "file dialog";
    case kv::ui::CommonDialogRequest::FileSave:
        return "save dialog";
    case kv::ui::CommonDialogRequest::Color:
        return "colour dialog";
    case kv::ui::CommonDialogRequest::Folder:
        return "folder dialog";
    case kv::ui::CommonDialogRequest::Font:
        return "font dialog";
    }
    // Reached only by a value outside the cases above.
    return "dialog";
}
} // namespace

// Previews are counted instead of run. Both hooks keep a pointer to this object, so the destructor
// has to take them out again.
CommandEffects::CommandEffects(CEditFrmVw& view, kv::MessageBoxRecorder& messages)
    : m_view(view), m_messages(messages) {
    m_view.OverridePreviewRun([this](CPublish&, CMetaMPage*) { ++m_previews; });
    kv::ui::SetPopupMenuDriver(&CommandEffects::AnswerMenu, this);
}

// Static because the driver takes a plain function; the context is the object passed at
// registration. A menu is known by the text of its first item, and the answer is 0 for every menu.
unsigned CommandEffects::AnswerMenu(CMenu& menu, void* context) {
    CString first;
    menu.GetMenuString(0, first, MF_BYPOSITION);
    static_cast<CommandEffects*>(context)->m_menus.push_back("menu \"" + first.ToUtf8() + "\"");
    return 0;
}

CommandEffects::~CommandEffects() {
    m_view.OverridePreviewRun(nullptr);
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    kv::ui::ClearDialogHandlers();
}

CommandEffects::State CommandEffects::Take() const {
    State s;
    // The sizes of these two lists serve End as the index of the first entry that is new.
    s.dialogs = kv::ui::ShownDialogCaptions().size();
    s.messages = m_messages.Requests().size();
    CKestrovaDoc* course = m_view.GetCourse();
    s.screens = course ? static_cast<size_t>(course->Screens.GetCount()) : 0;
    s.modified = course && course->IsModified();
    CMetaMPage* screen = m_view.GetCurrentPage();
    s.current = screen;
    if (screen != nullptr) {
        s.objects = static_cast<size_t>(screen->Components.GetCount());
        std::ostringstream places;
        // One group of four numbers for each object in list order, such as "100,120,500,320 ". A
        // change of order among objects with different rectangles therefore shows up as well.
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            const CRect r = screen->Components.GetNext(pos)->GetRect();
            places << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ' ';
        }
        s.places = places.str();
    }
    s.selected = m_view.GetSelectedComponent();
    s.multiSelected = m_view.GetMultiSelectionCount();
    s.text = FormatOf(TextOf(m_view.GetSelectedComponent()));
    s.clipboard = m_view.Clipboard().GetClipboardCount();
    s.language = m_view.Tools().GetSpellingLanguage();
    s.previews = m_previews;
    // An open pop-up is recognised by its holding the mouse capture.
    CWnd* capture = CWnd::GetCapture();
    if (dynamic_cast<CColourPopup*>(capture) != nullptr) {
        s.popup = "colour pop-up";
    } else if (dynamic_cast<CLineStylePopup*>(capture) != nullptr) {
        s.popup = "line-style pop-up";
    }
    s.colourTargetFill = m_view.Drawing().ColourTargetFill() ? 1 : 0;
    return s;
}

void CommandEffects::Begin() {
    kv::ui::ClearDialogHandlers();
    m_commonDialogs.clear();
    m_menus.clear();
    if (CKestrovaDoc* course = m_view.GetCourse()) {
        // Cleared before the snapshot, so that End can report the flag as it stands without
        // comparing.
        course->SetModifiedFlag(FALSE);
    }
    m_before = Take();
    kv::ui::QueueCommonDialogHandler([this](kv::ui::CommonDialogRequest& request) {
        // A dialog without a title is recorded under its file filter instead.
        const CString& name = request.title.IsEmpty() ? request.filter : request.title;
        m_commonDialogs.push_back(std::string(KindName(request.kind)) + " \"" + name.ToUtf8() + "\"");
        return false;
    });
}

std::string CommandEffects::End() {
    kv::ui::ClearDialogHandlers();
    const State after = Take();
    // The pop-up is already in the snapshot, so Escape can now dismiss it before the next command.
    if (!after.popup.empty()) {
        kv::ui::SimulateKey(CWnd::GetCapture(), VK_ESCAPE);
    }
    std::vector<std::string> seen = m_commonDialogs;
    seen.insert(seen.end(), m_menus.begin(), m_menus.end());
    const auto& captions = kv::ui::ShownDialogCaptions();
    for (size_t i = m_before.dialogs; i < captions.size(); ++i) {
        seen.push_back("dialog \"" + captions[i].ToUtf8() + "\"");
    }
    const auto& requests = m_messages.Requests();
    for (size_t i = m_before.messages; i < requests.size(); ++i) {
        const std::string text = requests[i].text.ToUtf8();
        // Keeps the first line only. Without a line break, find gives npos and substr returns the
        // whole text.
        seen.push_back("message \"" + text.substr(0, text.find('\n')) + "\"");
    }
    if (after.screens != m_before.screens) {
        // The counts are unsigned, so going from 3 to 2 wraps round; the cast to a signed type
        // turns that into -1.
        seen.push_back("screens " + std::to_string(static_cast<long>(after.screens - m_before.screens)));
    }
    // Once another screen is current, object counts and places belong to different screens, so
    // neither is compared.
    if (after.current != m_before.current) {
        const CMetaMPage* shown = m_view.GetCurrentPage();
        seen.push_back(shown ? "current screen \"" + shown->Name.ToUtf8() + "\"" : "no current screen");
    } else if (after.objects != m_before.objects) {
        seen.push_back("objects " + std::to_string(static_cast<long>(after.objects - m_before.objects)));
    } else if (after.places != m_before.places) {
        seen.push_back("objects moved");
    }
    // Likewise, a text format is compared only while the selection is the same.
    if (after.selected != m_before.selected || after.multiSelected != m_before.multiSelected) {
        seen.push_back("selection");
    } else if (after.text != m_before.text) {
        seen.push_back("text format");
    }
    if (after.clipboard != m_before.clipboard) {
        seen.push_back("clipboard");
    }
    if (after.language != m_before.language) {
        seen.push_back("language " + std::to_string(after.language));
    }
    // Reports a pop-up that opened, not one that closed.
    if (after.popup != m_before.popup && !after.popup.empty()) {
        seen.push_back(after.popup);
    }
    if (after.colourTargetFill != m_before.colourTargetFill) {
        seen.push_back(after.colourTargetFill ? "colours fill" : "colours line");
    }
    if (after.previews != m_before.previews) {
        seen.push_back("preview");
    }
    if (after.modified) {
        seen.push_back("modified");
    }
    std::string joined;
    for (const std::string& s : seen) {
        // Gives, for example, "objects 1; selection; modified", or an empty string when nothing
        // was seen.
        joined += (joined.empty() ? "" : "; ") + s;
    }
    return joined;
}
} // namespace kvtest
