// The base of the template token writers: one small class per token, each writing the text that
// replaces one directive line of an installed template.
#pragma once

#include "platform/base/strings/CString.h"

#include <map>
#include <memory>
#include <vector>

class CKestrovaDoc;

namespace kv {
class TextOutput;
}

class GenerateTriggerBase {
public:
    explicit GenerateTriggerBase(CKestrovaDoc* document) : m_pDoc(document) {}
    virtual ~GenerateTriggerBase() = default;
    // Writes zero or more complete lines; nothing when out is null.
    void Generate(kv::TextOutput* out, CString prefix, int mode, CString defaultValue);

protected:
    virtual void Write(kv::TextOutput& out, const CString& prefix, int mode, const CString& defaultValue) = 0;
    CKestrovaDoc* m_pDoc; // not owned

private:
    GenerateTriggerBase(const GenerateTriggerBase&) = delete;
    GenerateTriggerBase& operator=(const GenerateTriggerBase&) = delete;
};

namespace kv {
// The 110 token writers under their lower-case token names.
std::map<CString, std::unique_ptr<GenerateTriggerBase>> MakeTokenWriters(CKestrovaDoc* document);
// The token names in registration order.
const std::vector<const char*>& TokenNames();
} // namespace kv
