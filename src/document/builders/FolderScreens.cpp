/*
 * Makes screens through builders::NewScreen and puts each into one of the document's lists. The
 * two flags passed to AddScreen choose the list: the first for popups, the second for the
 * glossary, and neither for the main list. Screens with content, a remediation record or a menu
 * heading, are filled before they are added, so the document never holds them half built.
 */
#include "document/builders/FolderScreens.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/Path.h"
#include "questions/ComponentRemediation.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"
#include "shell/ThemePaths.h"

#include <algorithm>

namespace kv {
namespace {
// The screen has no banner name and no source document, and its assessable value is 0.
CMetaMPage* EmptyScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey, int type) {
    return builders::NewScreen(doc, name, CString(), CString(), 0, outlineKey, type);
}

CMetaMPage* IntoMain(CKestrovaDoc& doc, CMetaMPage* screen, CMetaMPage* after) {
    doc.AddScreen(screen, after, FALSE, FALSE);
    return screen;
}
} // namespace

CMetaMPage* CreateScreen(CKestrovaDoc& doc, const CString& name, const CString& bannerName,
                         const CString& sourceDocument, int assessable, const CString& outlineKey,
                         CMetaMPage* after) {
    CMetaMPage* screen =
        builders::NewScreen(doc, name, bannerName, sourceDocument, assessable, outlineKey, kv::pt_container);
    // The list follows from the screen given as after, where the folder builders below fix it by
    // their flags.
    builders::InsertAfter(doc, screen, after);
    return screen;
}

CMetaMPage* CreatePopupsOnlyFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                   CMetaMPage* after) {
    CMetaMPage* screen = EmptyScreen(doc, name, outlineKey, kv::pt_popups_only);
    doc.AddScreen(screen, after, TRUE, FALSE);
    return screen;
}

CMetaMPage* CreateGlossaryFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after) {
    CMetaMPage* screen = EmptyScreen(doc, name, outlineKey, kv::pt_glossary);
    doc.AddScreen(screen, after, FALSE, TRUE);
    return screen;
}

CMetaMPage* CreateActivityScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after) {
    return IntoMain(doc, EmptyScreen(doc, name, outlineKey, kv::pt_activity), after);
}

CMetaMPage* CreateAssessmentFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                   CMetaMPage* after) {
    return IntoMain(doc, EmptyScreen(doc, name, outlineKey, kv::pt_asmt_folder), after);
}

CMetaMPage* CreateAssessmentContainer(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                      CMetaMPage* after) {
    return IntoMain(doc, EmptyScreen(doc, name, outlineKey, kv::pt_asmt_container), after);
}

CMetaMPage* AddRemediationScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after, const CList<int, int>& questionScreens, int nextScreen,
                                 int previousScreen, int passMark) {
    CMetaMPage* screen = EmptyScreen(doc, name, outlineKey, kv::pt_remediation);
    // The record takes its question list, neighbours and pass mark before it goes on the screen.
    auto* record = new CComponentRemediation;
    record->SetQuestionScreens(questionScreens);
    record->m_nNextScreen = nextScreen;
    record->m_nPrevScreen = previousScreen;
    record->m_nPassMark = passMark;
    builders::AddToScreen(screen, record);
    return IntoMain(doc, screen, after);
}

int MainMenuFirstItemTop(bool listMenu, int topicCount) {
    if (listMenu) {
        // A count of 0 is treated as 1 and 30 as 24, which also keeps the table index n - 1 within
        // range.
        const int n = std::clamp(topicCount, 1, 24);
        static const int kSingles[] = {240, 190, 140, 112, 93, 80};
        if (n <= 6) {
            return kSingles[n - 1];
        }
        // Longer lists reuse the tops of short ones: 8 topics give 112 as 4 do, 12 give 80 as 6
        // do, and 15 give 93 as 5 do. That fits two items to a row up to 12 topics and three
        // beyond.
        return n <= 8 ? 112 : n <= 10 ? 93 : n <= 12 ? 80 : n <= 15 ? 93 : n <= 18 ? 80 : n <= 21 ? 70 : 62;
    }
    const int n = std::clamp(topicCount, 1, 15);
    // For the icon menu 1 topic gives 174, 3 give 130, 8 give 85 and 9 or more give 34.
    return n == 1 ? 174 : n <= 3 ? 130 : n <= 8 ? 85 : 34;
}

CMetaMPage* CreateMainMenuFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after, int topicCount) {
    CMetaMPage* screen = EmptyScreen(doc, name, outlineKey, kv::pt_folder);
    screen->MainMenu = 1;
    auto* heading = new CComponentImage(builders::Canvas());
    const CString themeFile = kv::InstalledThemeFile(doc.Theme, u"kv_text.png");
    // When the theme has no such picture the path stays empty and the heading keeps the default
    // size below.
    const CString file = themeFile.IsEmpty() ? CString() : kv::ResolveExistingPath(themeFile);
    heading->SetImageFile(file);
    const float s = kv::GetAppState().m_fPageScale;
    const int y1 = MainMenuFirstItemTop(doc.MainMenuOnlyList != FALSE, topicCount);
    // The heading's middle is meant to lie halfway down to the first item: 13 is half the default
    // height of 26. At scale 1 with one list topic, 240 gives 120 - 13 = 107 below ScaleY60(). A
    // taller picture keeps this top and grows downwards.
    const int top = kv::ScaleY60() + static_cast<int>(static_cast<int>(y1 * s * 0.5) - s * 13);
    int w = static_cast<int>(s * 174);
    int h = static_cast<int>(s * 26);
    const CSize size = kv::GetImageFileSize(file);
    // The picture's own size, scaled, replaces the default only when both sides are known.
    if (size.cx > 0 && size.cy > 0) {
        w = static_cast<int>(size.cx * s);
        h = static_cast<int>(size.cy * s);
    }
    const int left = kv::GetCoursePageWidth() / 2 - w / 2;
    heading->SetPosition(CRect(left, top, left + w, top + h), TRUE);
    builders::AddToScreen(screen, heading);
    return IntoMain(doc, screen, after);
}
} // namespace kv
