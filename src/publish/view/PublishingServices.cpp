/*
 * Runs the three library installers one after another, document builders first, and reports no
 * result to its caller.
 */
#include "publish/view/PublishingServices.h"

#include "document/builders/DocumentBuilders.h"
#include "publish/engine/CourseProfileProvider.h"
#include "publish/questions/PageFileWriters.h"

namespace kv {
void InstallPublishingServices() {
    InstallDocumentBuilders();
    InstallPageFileWriters();
    InstallCourseProfileProvider();
}
} // namespace kv
