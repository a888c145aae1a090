// What the canvas's paste of page objects does with each kind in the internal clipboard, and which
// screens take a pasted question.
#pragma once

namespace kv::editor {
enum class PasteRule {
    NotPasted,     // buttons, links, magnifiers, true/false questions and the other kinds
    Clone,         // placed by the kind's offset rule alone, several keep their layout
    CloneOwnPlace, // activities: always by the kind's offset rule
    TextFile,      // text boxes: a new "tb%d.rtf"
    CellFiles,     // tables: a new cell-file base "t%d"
    Question,      // only onto an empty screen, which becomes a question screen
};

PasteRule PasteRuleOf(int typeCode);

// Whether the clone keeps the copied rectangle (several items) or takes its kind's offset.
bool PastesInPlace(PasteRule rule, int clipboardCount);

// A question goes onto an empty content, question or branching-question screen only.
bool TakesPastedQuestion(int screenType, int objectCount);
// The screen type a screen takes with a pasted question of that kind.
int ScreenTypeForPastedQuestion(int typeCode);

inline constexpr const char16_t* kQuestionNeedsEmptyScreen = u"Question can only be pasted onto empty page.";
} // namespace kv::editor
