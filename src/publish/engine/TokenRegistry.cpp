/*
 * Connects token names with their writers: MakeTokenWriters builds the table in which template
 * processing looks up a directive, and Generate is the common entry that prepares the arguments
 * before a writer's own Write runs.
 */
#include "publish/engine/TokenWriters.h"

#include "publish/engine/PublishFile.h"

void GenerateTriggerBase::Generate(kv::TextOutput* out, CString prefix, int mode, CString defaultValue) {
    if (out == nullptr) {
        return;
    }
    // The prefix was passed by value, so lower-casing it does not reach the caller, and every
    // writer can count on a lower-case prefix.
    prefix.MakeLower();
    Write(*out, prefix, mode, defaultValue);
}

namespace kv {
std::map<CString, std::unique_ptr<GenerateTriggerBase>> MakeTokenWriters(CKestrovaDoc* document) {
    std::map<CString, std::unique_ptr<GenerateTriggerBase>> writers;
// For title this expands to writers["title"] = std::make_unique<Generate_title>(document). The
// table owns the writers, while the document is only passed on as a pointer.
#define KV_REGISTER(token) writers[CString(#token)] = std::make_unique<Generate_##token>(document);
    KV_TOKEN_NAMES(KV_REGISTER)
#undef KV_REGISTER
    return writers;
}

const std::vector<const char*>& TokenNames() {
#define KV_NAME(token) #token,
    // Built once from the same list as the writers, so names and table cannot drift apart. The
    // order is that of the list, not alphabetical.
    static const std::vector<const char*> names = {KV_TOKEN_NAMES(KV_NAME)};
#undef KV_NAME
    return names;
}
} // namespace kv
