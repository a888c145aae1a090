// What a command changed that the author sees: the dialogs, menus, messages and pop-ups it
// showed, the screens and objects it added, the current screen and the selection, the formatting
// of the selected text, the places of the objects, the clipboard, the spelling language, the
// target of the colour pop-up and the previews run.
#pragma once

#include "platform/base/system/MessageBox.h"

#include <string>
#include <vector>

class CEditFrmVw;
class CMenu;

namespace kvtest {
class CommandEffects {
public:
    static unsigned AnswerMenu(CMenu& menu, void* context);

    // Runs the view's previews into a count, not into a window, and answers its popup menus
    // with nothing, for the object's lifetime.
    CommandEffects(CEditFrmVw& view, kv::MessageBoxRecorder& messages);
    ~CommandEffects();
    CommandEffects(const CommandEffects&) = delete;
    CommandEffects& operator=(const CommandEffects&) = delete;

    // Notes the state before a command; its first file, folder, colour or font dialog is
    // cancelled and noted by kind and title (the filter when it has none).
    void Begin();
    // The changes since Begin, "; "-separated in a fixed order; "" when nothing changed.
    std::string End();

private:
    struct State {
        size_t dialogs = 0;
        size_t messages = 0;
        size_t screens = 0;
        const void* current = nullptr;
        size_t objects = 0;
        const void* selected = nullptr;
        int multiSelected = 0;
        std::string text;
        std::string places;
        int clipboard = 0;
        unsigned language = 0;
        int previews = 0;
        std::string popup;
        int colourTargetFill = 0;
        bool modified = false;
    };
    State Take() const;

    CEditFrmVw& m_view;
    kv::MessageBoxRecorder& m_messages;
    State m_before;
    std::vector<std::string> m_commonDialogs;
    std::vector<std::string> m_menus;
    int m_previews = 0;
};
} // namespace kvtest
