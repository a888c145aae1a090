// Course-file versions that the readers of stored objects compare with.
#pragma once

namespace kv {
// The version every course file and library item is written with.
constexpr int kCourseFileVersion = 10000086;
// A first value of this or less means the file has no version; it then counts as this one.
constexpr int kUnversionedFile = 1000000;
// Files older than this move most page objects 60 pixels down when read.
constexpr int kLayoutChangeVersion = 10000062;
} // namespace kv
