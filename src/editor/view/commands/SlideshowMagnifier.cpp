// The Edit view's slideshow insertion and the magnifier of a picture.
#include "editor/view/EditFrmVw.h"

#include "dialogs/media/DlgSlideshow.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/MediaRules.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentTypes.h"
#include "objects/MediaNames.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <set>

namespace {
// The link names that the course's magnifiers and pictures hold.
std::set<CString> TakenMagnifierNames(CKestrovaDoc* course, CMetaMPage* current) {
    std::set<CString> taken;
    const auto collect = [&taken](CMetaMPage* screen) {
        if (screen == nullptr) {
            return;
        }
        for (CComponentBase* c : screen->ComponentsOfType(kv::kMagnifier)) {
            if (auto* lens = dynamic_cast<CComponentMagnifier*>(c)) {
                taken.insert(lens->GetMagnifierKey());
            }
        }
        for (CComponentBase* c : screen->ComponentsOfType(kv::kImage)) {
            if (auto* picture = dynamic_cast<CComponentImage*>(c)) {
                // A picture's name counts as taken even if no lens with that name is found. Empty
                // names may get in too, but they match no candidate, since each candidate contains
                // an underscore.
                taken.insert(picture->GetMagnifierKey());
            }
        }
    };
    // The current screen is read even when there is no course. If it is also in one of the lists
    // it is read twice, which a set absorbs.
    collect(current);
    if (course != nullptr) {
        for (CScreenList* list : {&course->Screens, &course->PopupScreens, &course->GlossaryScreens}) {
            for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
                collect(list->GetNext(pos));
            }
        }
    }
    return taken;
}

// "<picture file name>_<hex>", the number counted up from the lens's address until no magnifier
// or picture of the course holds the name.
CString NewMagnifierName(const CComponentMagnifier& lens, const CString& pictureFile,
                         const std::set<CString>& taken) {
    // The address is only a starting number, and the set decides whether a name is free. With the
    // file name map.png and the address 1a2b in hex, the first try is map.png_1a2b; if that is
    // taken, the next is map.png_1a2c.
    auto value = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&lens));
    CString name;
    do {
        name.Format(u"%s_%llx", kv::FileNameOf(pictureFile), value++);
    } while (taken.count(name) != 0);
    return name;
}
} // namespace

void kv::editor::ActivityCommands::AddSlideshow() {
    CMetaMPage* screen = m_view.GetCurrentPage();
    if (screen == nullptr) {
        return;
    }
    CDlgSlideshow dialog(nullptr);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    auto* slideshow = new CComponentSlideshow(m_view.GetCanvas());
    slideshow->SetHeading(dialog.m_strHeading);
    slideshow->SetDuration(dialog.m_nDuration);
    slideshow->SetOptions(dialog.m_bAutostart != 0, dialog.m_bShowTopBar != 0, dialog.m_bShowThumbnails != 0,
                          dialog.m_bShowInfoBar != 0);
    std::vector<SlideRecord> slides;
    for (const SlideRecord& slide : dialog.m_slides) {
        // The image, title and information are copied from the dialog's slide, while the fourth
        // field starts at 0 whatever the dialog held.
        slides.push_back(SlideRecord{slide.image, slide.title, slide.information, 0});
    }
    slideshow->SetSlides(std::move(slides));
    slideshow->UpdateData(FALSE);
    // The slideshow is filled in before it is offered to the screen. If the screen refuses it, it
    // still belongs to this function and is freed here.
    if (!screen->AddComponent(slideshow)) {
        delete slideshow;
        return;
    }
    screen->SetThumbDirty(TRUE);
    screen->ShowComponents();
}

// Adds a magnifier to the selected picture, or recolours the one it has. Without a canvas, or when
// the selection is not a picture, it does nothing.
void kv::editor::ActivityCommands::OnMagnifier() {
    CMetaMPage* screen = m_view.GetCurrentPage();
    auto* picture = m_view.GetCanvas()
                        ? dynamic_cast<CComponentImage*>(m_view.GetCanvas()->GetSelectedComponent())
                        : nullptr;
    if (picture == nullptr) {
        return;
    }
    CComponentMagnifier* existing = nullptr;
    // A picture and its lens belong together when their names are equal. An empty name means that
    // the picture has no lens, so it must not be compared, or it could match a lens that has no
    // name either.
    if (picture->GetPage() != nullptr && !picture->GetMagnifierKey().IsEmpty()) {
        for (CComponentBase* c : picture->GetPage()->ComponentsOfType(kv::kMagnifier)) {
            auto* lens = dynamic_cast<CComponentMagnifier*>(c);
            if (lens != nullptr && lens->GetMagnifierKey() == picture->GetMagnifierKey()) {
                existing = lens;
                break;
            }
        }
    }
    CDlgAddMagnifier dialog(nullptr);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // An existing lens takes only the new border colour; its position and name stay, so it remains
    // paired with its picture.
    if (existing != nullptr) {
        existing->SetBorderColour(dialog.m_crBorder);
        existing->UpdateImage(dialog.m_crBorder, TRUE);
        if (screen != nullptr) {
            screen->ShowComponents();
        }
        return;
    }
    // Checked only here because recolouring can do without a current screen, while a new lens
    // needs one to be added to.
    if (screen == nullptr) {
        return;
    }
    auto* lens = new CComponentMagnifier(m_view.GetCanvas());
    lens->SetPosition(
        kv::editor::MagnifierLensRect(picture->GetRect(), kv::GetCoursePageWidth(), kv::ScaleX36()), TRUE);
    lens->SetBorderColour(dialog.m_crBorder);
    lens->UpdateImage(dialog.m_crBorder, TRUE);
    // The lens must exist by now, since its address seeds the name. It is not on the screen yet,
    // so it is not among the names collected.
    const CString name =
        NewMagnifierName(*lens, picture->GetImageFile(), TakenMagnifierNames(m_view.GetCourse(), screen));
    lens->SetImageFile(name);
    picture->SetMagnifier(TRUE);
    picture->SetMagnifierKey(name);
    // As with the slideshow, a lens that the screen refuses is freed here, and nothing is
    // selected.
    if (!screen->AddComponent(lens)) {
        delete lens;
        return;
    }
    screen->ShowComponents();
    m_view.SelectComponent(lens);
}
