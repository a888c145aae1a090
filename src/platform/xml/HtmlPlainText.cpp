/*
 * Parses the HTML into a libxml2 tree, then walks it depth first with Collect, which appends to
 * one UTF-16 string shared by all levels of the recursion. HtmlPlainText frees the tree and trims
 * the ends.
 */
#include "platform/xml/HtmlPlainText.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace kv {
namespace {
struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

// Never adds a second blank, nor one at the very start, so callers may ask for a blank freely:
// "a<b>c</b>" makes Collect leave "a c ".
void Blank(std::u16string& out) {
    if (!out.empty() && out.back() != u' ') {
        out.push_back(u' ');
    }
}

void Collect(const xmlNode* node, std::u16string& out, int depth) {
    for (const xmlNode* n = node; n != nullptr; n = n->next) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            const CString text = CString::FromUtf8(reinterpret_cast<const char*>(n->content));
            for (const char16_t c : text.str()) {
                if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0) {
                    Blank(out);
                } else {
                    out.push_back(c);
                }
            }
        } else if (n->type == XML_ELEMENT_NODE) {
            const char* name = reinterpret_cast<const char*>(n->name);
            Blank(out);
            // An element nested too deep is treated like a script: its contents are dropped and
            // only the blank remains, which bounds the recursion.
            if (std::strcmp(name, "script") != 0 && std::strcmp(name, "style") != 0 && depth < 256) {
                Collect(n->children, out, depth + 1);
            }
            Blank(out);
        }
    }
}
} // namespace

CString HtmlPlainText(const CString& html) {
    const std::string bytes = html.ToUtf8();
    if (bytes.empty()) {
        return {};
    }
    std::unique_ptr<xmlDoc, DocFree> doc(
        htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED));
    std::u16string out;
    if (doc) {
        Collect(doc->children, out, 0);
    }
    while (!out.empty() && out.back() == u' ') {
        out.pop_back();
    }
    // npos means no text was found; it must be tested because substr throws for it.
    const size_t start = out.find_first_not_of(u' ');
    return CString(start == std::u16string::npos ? std::u16string() : out.substr(start));
}
} // namespace kv
