// poppler, the PDF renderer, loaded (dlopen) on first use rather than at the program's start.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/system/LazyLibrary.h"

#include <poppler.h>

namespace kv::media {
struct PopplerFunctions {
    decltype(&poppler_document_new_from_file) document_new_from_file;
    decltype(&poppler_document_get_n_pages) document_get_n_pages;
    decltype(&poppler_document_get_page) document_get_page;
    decltype(&poppler_page_get_size) page_get_size;
    decltype(&poppler_page_render) page_render;
};

// poppler, loaded on its first Get; nullptr when it cannot be (then Error says why).
LazyLibrary<PopplerFunctions>& PopplerLibrary();

// The PDF document of an existing regular file, with the functions that read it (the caller
// unrefs the document); nullptr when the file or poppler is missing or the file is no PDF.
PopplerDocument* OpenPopplerDocument(const CString& path, const PopplerFunctions*& poppler);
} // namespace kv::media
