// The main-menu screen follows the course tree: one entry (topic picture, completion marker and
// label) per topic. The quick update adds entries for new topics and removes those of deleted
// ones; the full rebuild lays every entry out again.
#pragma once

#include "platform/base/core/Types.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
class CourseTree;
}

namespace kv::editor {
class UpkeepHost;

// The first top-level screen of the tree that passes the main-menu test, or null.
CMetaMPage* FindMainMenuScreen(const CourseTree& tree);
// With full: the rebuild dialog unless silent (Cancel changes nothing), then the full rebuild;
// otherwise the quick update. The current screen's objects are shown again afterwards.
void RebuildMainMenu(UpkeepHost& host, BOOL full, BOOL silent);
// Nothing for a screen that is not a folder.
void UpdateTopics(UpkeepHost& host, CMetaMPage* menu);
// The full rebuild takes only the topic pictures, markers and labels off the menu screen; the
// author's other objects stay.
void RebuildMenuScreen(UpkeepHost& host, CMetaMPage* menu);
// Whether a screen lies in the course's last (assessment) topic while that option is on.
BOOL IsInLastAssessmentTopic(const CKestrovaDoc& doc, const CourseTree& tree, CMetaMPage* screen);
} // namespace kv::editor
