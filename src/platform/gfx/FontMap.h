// Face names of the Windows fonts the program asks for, mapped to the fonts installed here:
// the metric-compatible Liberation fonts for Arial, Times New Roman and Courier New.
#pragma once

#include <string>
#include <string_view>

namespace kv::gfx {
// The fontconfig family for a face name (UTF-8); unknown names pass through, so that fontconfig
// substitutes; an empty name gives the default sans-serif face.
std::string MapFaceName(std::string_view face);
} // namespace kv::gfx
