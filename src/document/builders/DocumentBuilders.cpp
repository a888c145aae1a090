/*
 * Connects the builders to the course loader and to composed pictures by handing over function
 * pointers, so neither has to call the builders by name.
 */
#include "document/builders/DocumentBuilders.h"

#include "document/KestrovaDoc.h"
#include "document/ScreenFurniture.h"
#include "objects/CourseContext.h"
#include "objects/pictures/ComponentComposeImage.h"

namespace kv {
namespace {
// A part read back from a file takes its picture from the course being loaded.
void ComposeLoadedPart(CComponentComposeImage& part) {
    // With no course context, or one that is not this document, the part stays as it was read.
    if (auto* doc = dynamic_cast<CKestrovaDoc*>(kv::GetCourseContext())) {
        RefreshQuestionPanelPart(*doc, part);
    }
}
} // namespace

void InstallTopicButtonConversion() {
    // Starting from the installed set keeps its other makers; InstallDocumentBuilders starts from
    // a fresh one.
    ScreenFurnitureMakers makers = GetScreenFurnitureMakers();
    makers.TopicButton = &ConvertTopicButton;
    SetScreenFurnitureMakers(makers);
}

void InstallDocumentBuilders() {
    ScreenFurnitureMakers makers;
    makers.QuestionPanels = &AddQuestionPanelPlaceholders;
    makers.ActivityHeading = &AddActivityComposeImage;
    makers.TopicButton = &ConvertTopicButton;
    SetScreenFurnitureMakers(makers);
    SetComposePartRenderer(&ComposeLoadedPart);
}
} // namespace kv
