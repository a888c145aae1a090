// The painters that draw question panels from their objects for thumbnails, prints and screen
// pictures (kv::RegisterPanelPainter), one per question kind and the Flash question.
#pragma once

namespace kv::qeditors {
void RegisterQuestionPainters();
void UnregisterQuestionPainters();
} // namespace kv::qeditors
