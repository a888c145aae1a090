/*
 * Holds one process-wide pointer to the registered implementation, which is not owned here, and
 * uses it to leave composition mode ahead of a file command.
 */
#include "shell/EditViewServices.h"

namespace kv {
namespace {
EditViewServices*& Registered() {
    static EditViewServices* services = nullptr;
    return services;
}
} // namespace

EditViewServices* GetEditViewServices() {
    return Registered();
}

EditViewServices* SetEditViewServices(EditViewServices* services) {
    EditViewServices* previous = Registered();
    Registered() = services;
    return previous;
}

void ExitCompositionBeforeFileCommand() {
    EditViewServices* view = GetEditViewServices();
    int type = 0;
    int mode = 0;
    // Type and mode count only after a true answer, so the zeros above never decide anything.
    if (!view || !view->GetCurrentScreen(type, mode)) {
        return;
    }
    if ((type == 3 || type == 10 || type == 12) && mode != 0) {
        view->ExitCompositionView();
    }
}
} // namespace kv
