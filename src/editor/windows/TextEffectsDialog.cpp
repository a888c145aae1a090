/*
 * Copies a text box's four effect records and two play flags into the Ken Burns dialog and copies
 * them back only after OK, so cancelling leaves the caller's structure untouched.
 */
#include "editor/windows/TextEffectsDialog.h"

#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"
#include "objects/textframe/TextboxFormat.h"

namespace kv {
bool EditTextEffects(TextEffects& effects) {
    CDlgKenBurnsEffect dlg;
    // Entry i of the dialog stands for record i in both loops, so the order must stay the same in
    // each.
    for (size_t i = 0; i < 4; ++i) {
        dlg.m_effects[i].Effect = static_cast<int>(effects.records[i].kind);
        dlg.m_effects[i].Acceleration = static_cast<int>(effects.records[i].acceleration);
        dlg.m_effects[i].Duration = effects.records[i].seconds;
        dlg.m_effects[i].Delay = effects.records[i].delay;
    }
    dlg.m_bPlayInSequence = effects.playInSequence;
    dlg.m_bClickStarts = effects.clickStarts;
    dlg.m_bNoPicture = TRUE;
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        effects.records[i].kind = static_cast<unsigned int>(dlg.m_effects[i].Effect);
        effects.records[i].acceleration = static_cast<unsigned int>(dlg.m_effects[i].Acceleration);
        effects.records[i].seconds = dlg.m_effects[i].Duration;
        effects.records[i].delay = dlg.m_effects[i].Delay;
    }
    effects.playInSequence = dlg.m_bPlayInSequence;
    effects.clickStarts = dlg.m_bClickStarts;
    // True means OK was pressed, even if no value differs.
    return true;
}
} // namespace kv
