// The Edit view's insertions of activities (crossword, word search, tic-tac-toe, jigsaw, slider,
// hangman, memory, HTML5), slideshows and magnifiers.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class ActivityCommands {
public:
    explicit ActivityCommands(CEditFrmVw& view) : m_view(view) {}

    void AddCrossword();
    void AddWordsearch();
    void AddTicTacKnow();
    void AddJigsaw();
    void AddSlider();
    void AddHangman();
    void AddMemory();
    void AddSlideshow();
    void OnAddHTML5Activity();
    void OnMagnifier();

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
