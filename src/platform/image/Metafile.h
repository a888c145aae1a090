// Inner parts of the metafile readers: header checks made before any library sees a file, and the
// child process each metafile is rendered in.
#pragma once

#include "platform/image/Raster.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv::image::metafile {

// Checks a WMF (with or without its placeable header): the header's sizes and object count must be
// possible for a file of this length, and every record must lie inside the file and within the
// header's largest record. False with a message otherwise.
bool CheckWmf(const std::uint8_t* data, size_t size, std::string& error);

// Checks an EMF: header and record sizes against the file's length.
bool CheckEmf(const std::uint8_t* data, size_t size, std::string& error);

// The picture size of an EMF from its header frame (0.01 mm) at 96 pixels an inch; false when the
// frame is empty or reversed.
bool EmfFrameSize(const std::uint8_t* data, size_t size, int& width, int& height);

// A renderer run in the child: fills BGRA pixels and their size, or answers false.
using RenderFn = bool (*)(const std::uint8_t* data, size_t size, std::vector<std::uint8_t>& bgra, int& width,
                          int& height);

// Limits of the child process.
struct ChildLimits {
    unsigned long long addressSpace = 512ull
                                      << 20; // bytes beyond the parent's; none under the address sanitizer
    int cpuSeconds = 5;
    int wallMilliseconds = 10000; // the parent kills the child past this
};

// Exit code of a child that ran out of its memory budget.
constexpr int kChildOutOfMemory = 3;
// Ends the render child with that exit code, its buffered output written to the log first.
[[noreturn]] void EndChild(int code);
// The error of a render that ran out of the child's time or memory.
inline constexpr const char* kMetafileTooComplex = "metafile too large or complex to draw";

// Renders in a child process under the limits; the pixels come back through a pipe.
bool RenderInChild(RenderFn render, const std::uint8_t* data, size_t size, const ChildLimits& limits,
                   Raster& out, std::string& error);

} // namespace kv::image::metafile
