// The course document's builders in one include, and their installation: InstallDocumentBuilders
// lets the course loader add panel placeholders and activity headings to screens of older files
// and turn old topic buttons into menu objects,
// and lets composed pictures read back from a file compose their picture again. The program, the
// tools and tests call it once before they load courses.
#pragma once

#include "document/builders/ActivityScreens.h"
#include "document/builders/DefaultObjects.h"
#include "document/builders/DuplicateScreen.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/PanelPlaceholders.h"
#include "document/builders/PublishPictures.h"
#include "document/builders/QuestionScreens.h"
#include "document/builders/ResultScreens.h"
#include "document/builders/ScreenLayoutService.h"
#include "document/builders/ScreenLayouts.h"
#include "document/builders/TableScreen.h"
#include "document/builders/TopicButtonConversion.h"

namespace kv {
void InstallDocumentBuilders();
// Only the topic buttons' conversion, for tools that show a course as its file holds it.
void InstallTopicButtonConversion();
} // namespace kv
