// Writers of page-object kinds that live outside this folder (the question and activity kinds),
// registered by type code: the contents fragment and the script entries of one object.
#pragma once

#include "publish/pages/PageContext.h"

#include <functional>

class CComponentBase;

namespace kv {
struct PageObjectWriter {
    std::function<void(TextOutput& out, CComponentBase& object, PageState& page)> contents;
    std::function<void(CComponentBase& object, PageState& page)> scripts;
};

// Sets (or, with an empty writer, removes) the writer of a type code.
void SetPageObjectWriter(int typeCode, PageObjectWriter writer);
const PageObjectWriter* FindPageObjectWriter(int typeCode);
} // namespace kv
