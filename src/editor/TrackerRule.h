// Which selection tracker a selected page object gets: none, a move-only tracker or one with resize
// handles, with or without a kept aspect ratio.
#pragma once

#include "platform/base/core/Types.h"

class CComponentBase;

namespace kv::editor {
// Tracker style bits: dotted line + hatched border (+ resize handles outside).
constexpr UINT kMoveTrackerStyle = 6;
constexpr UINT kResizeTrackerStyle = 22;

struct TrackerChoice {
    bool hasTracker = false;
    UINT style = 0;
    bool movable = true;
    bool resizable = true;
    bool keepAspect = false; // only the corner handles, keeping ratio
    float ratio = 1.0f;
};

// Movable, resizable and the kept ratio by kind, without the question and activity exclusion
// (what a selection through the select-object message builds first).
TrackerChoice MoveResizeRule(CComponentBase& object);

// The whole rule: question and activity kinds get no tracker; else MoveResizeRule.
TrackerChoice ChooseTracker(CComponentBase& object);

// The ratio a move or resize drag holds: an image or video kind always holds its width/height,
// other kinds only while Shift is held; -1 for none.
float DragAspectRatio(const CComponentBase& object, bool shift);
} // namespace kv::editor
