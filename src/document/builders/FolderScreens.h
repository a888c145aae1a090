// Screens that hold no content of their own or one record: topic containers, the popups-only and
// glossary folders, activity screens, assessment folders and containers, remediation screens
// and the main-menu folder with its heading picture.
#pragma once

#include "platform/base/collections/List.h"
#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// A topic container (type 1), into a list by the screen after which it goes.
CMetaMPage* CreateScreen(CKestrovaDoc& doc, const CString& name, const CString& bannerName,
                         const CString& sourceDocument, int assessable, const CString& outlineKey,
                         CMetaMPage* after);
CMetaMPage* CreatePopupsOnlyFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                   CMetaMPage* after);
CMetaMPage* CreateGlossaryFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after);
// An empty activity screen; the caller adds the activity and then its heading.
CMetaMPage* CreateActivityScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after);
CMetaMPage* CreateAssessmentFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                   CMetaMPage* after);
CMetaMPage* CreateAssessmentContainer(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                      CMetaMPage* after);
// A remediation screen (type 8) holding its review record.
CMetaMPage* AddRemediationScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after, const CList<int, int>& questionScreens, int nextScreen,
                                 int previousScreen, int passMark);
// The main-menu folder of a menu-based course with the theme's heading picture placed for the
// number of topics (at least 1).
CMetaMPage* CreateMainMenuFolder(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                                 CMetaMPage* after, int topicCount);
// The designed top of the first menu item for n topics (n limited to 24 for the list menu, 15
// for the icon menu).
int MainMenuFirstItemTop(bool listMenu, int topicCount);
} // namespace kv
