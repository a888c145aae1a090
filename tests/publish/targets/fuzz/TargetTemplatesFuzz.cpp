// The target steps' readers of outside text on arbitrary input: the installed templates through
// the PHP, ASP, payment and metadata fillers (read as ANSI text), and a manifest read back by the
// auto-open clean-up (read as UTF-8). The bytes before the first NUL are the course's texts.
#include "document/KestrovaDoc.h"
#include "platform/base/strings/CodePage.h"
#include "publish/targets/LmsMetadata.h"
#include "publish/targets/LmsPackage.h"
#include "publish/targets/ServerConfig.h"
#include "publish/targets/TargetFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    const std::string values = nul == std::string::npos ? std::string() : bytes.substr(0, nul);
    const std::string rest = nul == std::string::npos ? bytes : bytes.substr(nul + 1);
    CKestrovaDoc doc;
    const CString value = CString::FromUtf8(values);
    doc.CourseName = value;
    doc.CourseCode = value;
    doc.MetadataKeywords = value;
    doc.WebPHPPassword = value;
    doc.WebASPDbDataSource = value;
    doc.PayPalDefaultEmail = value;
    doc.PayPalIntegration = TRUE;
    doc.UseWebPHPStandardParameters = values.size() % 2 == 0;

    const CString templateText = kv::targets::WithLfOnly(kv::AnsiToString(rest));
    const kv::targets::ServerTexts texts{value, value};
    kv::targets::FillPhpConfig(templateText, kv::targets::PhpConfigValues(doc, texts));
    kv::targets::FillPlaceholders(templateText, kv::targets::AspConfigValues(doc, texts));
    kv::targets::FillPlaceholders(templateText, kv::targets::PayPalConfigValues(doc));
    kv::targets::FillMetadata(templateText,
                              kv::targets::MetadataValues(doc, values.size() % 3 == 0, u"2026-01-01"));
    if (kv::targets::KeywordPieces(value).size() > 10) {
        std::abort();
    }

    const CString cleaned = kv::targets::CleanedAutoOpenManifest(CString::FromUtf8(rest));
    // No empty line and no trailing blank is left.
    if (cleaned.Find(u"\n\n") >= 0 || cleaned.Find(u" \n") >= 0 || cleaned.Find(u"\t\n") >= 0 ||
        (!cleaned.IsEmpty() && cleaned[0] == u'\n')) {
        std::abort();
    }
    return 0;
}
