/*
 * Works the point out anew from the current scales on each call.
 */
#include "objects/InsertPoint.h"

#include "shell/Scaling.h"

namespace kv {
CPoint DefaultInsertPoint() {
    return CPoint(ScaleX36(), ScaleY60Plus32());
}
} // namespace kv
