// Layout products become coordinates by truncation toward zero.
#pragma once

namespace kv::editor {
inline int Truncate(float v) {
    return static_cast<int>(v);
}
} // namespace kv::editor
