// What the Flash question asks of its editor panel beyond any panel (kv::ComponentPanel, which
// the panel also is): a new movie path or FlashVars text into the panel's field and the panel's
// status, without a push of its other fields.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
class FlashQuestionPanel {
public:
    virtual ~FlashQuestionPanel() = default;
    virtual void TakeMovie(const CString& path) = 0;
    virtual void TakeFlashVars(const CString& vars) = 0;
    // Whether the panel's window exists yet.
    virtual bool HasWindow() const = 0;
};
} // namespace kv
