// The run steps that write the pages and keys scripts: a file error ends the step with its text.
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/tables/KeysScript.h"
#include "publish/tables/PagesScript.h"

namespace {
// Writes content/scripts/<prefix><suffix> (UTF-8 with a byte-order mark) at once.
template <class Write> BOOL WriteCourseTable(CPublish& engine, const char16_t* suffix, Write write) {
    kv::StringOutput text;
    write(text);
    try {
        kv::WriteUtf8File(engine.GetTargetFolder() + u"/content/scripts/" + engine.GetCoursePrefix() + suffix,
                          text.Text(), true);
    } catch (const kv::PublishFileError& e) {
        engine.StepError = e.Text();
        return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL CPublish::BuildPagesJS() {
    if (m_pDoc == nullptr) {
        return FALSE;
    }
    return WriteCourseTable(*this, u"_pages.js", [&](kv::TextOutput& out) {
        kv::tables::WritePagesScript(*m_pDoc, m_pTree, out);
    });
}

BOOL CPublish::CreateKeysJS() {
    if (m_pDoc == nullptr) {
        return FALSE;
    }
    return WriteCourseTable(*this, u"_keys.js",
                            [&](kv::TextOutput& out) { kv::tables::WriteKeysScript(*m_pDoc, out); });
}
