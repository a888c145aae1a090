// The Edit view's activities, made by the question flow, and the HTML5 activity, a media kind.
#include "editor/view/commands/ActivityCommands.h"

#include "dialogs/media/MediaDialogIds.h"
#include "editor/view/QuestionOverView.h"
#include "objects/ComponentTypes.h"

// Seven of the commands hand the view, a component type constant and a title to the shared
// AddActivity, so they differ only in those two values. The HTML5 activity goes through the view's
// media insertion instead.
void kv::editor::ActivityCommands::AddCrossword() {
    AddActivity(m_view, kv::kCrossword, u"Crossword puzzle");
}

void kv::editor::ActivityCommands::AddWordsearch() {
    AddActivity(m_view, kv::kWordsearch, u"Wordsearch game");
}

void kv::editor::ActivityCommands::AddTicTacKnow() {
    AddActivity(m_view, kv::kTicTacKnow, u"TicTacKnow game");
}

void kv::editor::ActivityCommands::AddJigsaw() {
    AddActivity(m_view, kv::kJigsaw, u"Jigsaw puzzle");
}

void kv::editor::ActivityCommands::AddSlider() {
    AddActivity(m_view, kv::kSlider, u"Slider puzzle");
}

void kv::editor::ActivityCommands::AddHangman() {
    AddActivity(m_view, kv::kHangman, u"Hangman game");
}

void kv::editor::ActivityCommands::AddMemory() {
    AddActivity(m_view, kv::kMemory, u"Memory game");
}

void kv::editor::ActivityCommands::OnAddHTML5Activity() {
    // The command id tells AddMedia which media kind to insert, so no component type or title is
    // passed.
    m_view.Inserts().AddMedia(kv::media_dialogs::kHTML5Command);
}
