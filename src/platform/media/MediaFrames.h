// Pictures of media files: the first frame of a video (GStreamer) and the first page of a PDF
// document (poppler). Files are opened by their own path; nothing is run in a shell.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/image/CxImage.h"

namespace kv::media {
// True for the extensions (lower case, no dot) whose files are probed as video.
bool IsVideoFileExtension(const CString& extension);

struct VideoProbe {
    int width = 0;
    int height = 0;
    // Nanoseconds; -1 when unknown.
    long long duration = -1;
};
// The size and duration of the file's first video stream without decoding it; false when the
// file has no video stream GStreamer can read within the time limit.
bool ProbeVideo(const CString& path, VideoProbe& probe, unsigned timeoutMilliseconds = 10000);

// The first frame of the file's video as a 24-bit picture of the video's size; false (frame left
// empty) when the file cannot be decoded within the time limit.
bool ReadFirstVideoFrame(const CString& path, CxImage& frame, unsigned timeoutMilliseconds = 10000);

// The first page of a PDF document rendered on white to fit maxWidth x maxHeight with its
// proportions kept; false (page left empty) for a file that is not a readable PDF.
bool RenderFirstPdfPage(const CString& path, int maxWidth, int maxHeight, CxImage& page);
} // namespace kv::media
