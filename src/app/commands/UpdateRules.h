// The rules that enable, check and retitle the main frame's menu items and toolbar buttons. Each
// rule is a pure function of the command id and a state snapshot.
#pragma once

#include "app/commands/UpdateState.h"

#include <optional>
#include <string>

namespace kv::commands {

// What a rule sets; an empty field leaves that part of the item as it is.
struct UpdateResult {
    std::optional<bool> enable;
    std::optional<bool> check;
    std::optional<std::string> text;
    std::optional<bool> visible;
};

inline constexpr int kFirstRule = 1;
inline constexpr int kLastRule = 54;

// Whether a rule with this number exists (there is no rule 37).
bool RuleExists(int rule);
// Applies rule `rule` to the item `id`; an unknown rule leaves the item as it is.
UpdateResult ApplyRule(int rule, unsigned id, const UpdateState& state);

// Terms the rules share.
bool IsDeviceCourse(const std::string& deviceName);
bool IsContentScreen(const UpdateState& state);
bool IsComposableScreen(const UpdateState& state);
bool SelectionIsA(const UpdateState& state, const char* runtimeClass);
bool SelectionIsCutKind(const UpdateState& state);

inline constexpr const char* kCompositionViewText = "Question/Activity composition view";
inline constexpr const char* kEditingViewText = "Question/Activity editing view";

} // namespace kv::commands
