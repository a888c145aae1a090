// Office Open XML: word/document.xml walked in order, with the styles' names and inherited
// paragraph settings from word/styles.xml, list kinds from word/numbering.xml and pictures through
// word/_rels/document.xml.rels.
#include "platform/office/WordReaders.h"

#include "platform/base/files/FileBytes.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

namespace kv::office {
namespace {
// Elements are matched on this URI and not on their prefix, so a file may bind any prefix to it.
constexpr const char* kDocxW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The document owns its nodes: every xmlNode pointer taken from it is valid only while its DocxXml
// lives.
struct DocxXmlFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocxXml = std::unique_ptr<xmlDoc, DocxXmlFree>;

// A part that declares a document type is refused (declared is set): no part of a Word document
// has one. The parse stops where the declaration begins, so nothing it declares (entities) is
// read, and entities are never substituted in any part (no XML_PARSE_NOENT).
void DocxRefuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    // The parser context is the callback's only argument of use here, so DocxParse hangs the
    // address of its flag on _private.
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    *static_cast<bool*>(parser->_private) = true;
    xmlStopParser(parser);
}

// Gives null for bytes that are too many, malformed or hold a document type. Only the last case
// sets declared, which lets the caller name the right reason.
DocxXml DocxParse(const std::string& bytes, bool* declared = nullptr) {
    // libxml2 takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return nullptr;
    }
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!parser || parser->sax == nullptr) {
        return nullptr;
    }
    bool seen = false;
    parser->_private = &seen;
    parser->sax->internalSubset = DocxRefuseDocumentType;
    DocxXml xml(xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), "part.xml",
                                  nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    // The tree is checked as well as the flag, so a document that carries a subset is refused even
    // if the callback did not run.
    if (seen || (xml && (xml->intSubset != nullptr || xml->extSubset != nullptr))) {
        if (declared != nullptr) {
            *declared = true;
        }
        return nullptr;
    }
    return xml;
}

// The text a w:t holds: its text and CDATA children only, never what an entity stands for.
CString DocxText(const xmlNode* t) {
    std::string text;
    for (const xmlNode* c = t->children; c != nullptr; c = c->next) {
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content != nullptr) {
            text += reinterpret_cast<const char*>(c->content);
        }
    }
    return CString::FromUtf8(text);
}

// Ignores the namespace, for elements that lie outside the Word one, such as Relationship, blip,
// imagedata and anchor. A null node simply does not match.
bool DocxIs(const xmlNode* n, const char* local) {
    return n != nullptr && n->type == XML_ELEMENT_NODE &&
           std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}

bool DocxIsW(const xmlNode* n, const char* local) {
    return DocxIs(n, local) && n->ns != nullptr &&
           std::strcmp(reinterpret_cast<const char*>(n->ns->href), kDocxW) == 0;
}

// Looks at direct children only and gives the first match. A null parent gives null, so lookups
// can be nested without checking each step, as in DocxChild(DocxChild(s, "rPrDefault"), "rPr").
const xmlNode* DocxChild(const xmlNode* n, const char* local) {
    for (const xmlNode* c = n != nullptr ? n->children : nullptr; c != nullptr; c = c->next) {
        if (DocxIsW(c, local)) {
            return c;
        }
    }
    return nullptr;
}

// An attribute by local name (any namespace).
std::string DocxAttr(const xmlNode* n, const char* local) {
    // A missing node, a missing attribute and an empty value all give an empty string, so callers
    // cannot tell them apart. The first attribute with the local name wins.
    for (const xmlAttr* a = n != nullptr ? n->properties : nullptr; a != nullptr; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), local) == 0 && a->children != nullptr &&
            a->children->content != nullptr) {
            return reinterpret_cast<const char*>(a->children->content);
        }
    }
    return {};
}

std::string DocxVal(const xmlNode* n) {
    return DocxAttr(n, "val");
}

// A toggle property (w:b, w:i): present and not "0"/"false".
bool DocxToggle(const xmlNode* props, const char* local) {
    const xmlNode* n = DocxChild(props, local);
    if (n == nullptr) {
        return false;
    }
    const std::string v = DocxVal(n);
    // An element without a value is on: a bare w:b gives an empty string, which passes all three
    // tests. The "none" is there for w:u, whose value names a kind of line.
    return v != "0" && v != "false" && v != "none";
}

double DocxNumber(const std::string& s, double fallback = 0) {
    if (s.empty()) {
        return fallback;
    }
    char* end = nullptr;
    // strtod reads the leading number and leaves the rest, so "12pt" gives 12. Text without a
    // number leaves end at the start and yields the fallback.
    const double v = std::strtod(s.c_str(), &end);
    // Bounded, so that every later conversion to int or float is defined.
    return end == s.c_str() || !std::isfinite(v) ? fallback : std::clamp(v, -1e7, 1e7);
}

// Paragraph settings as one place gives them, either the paragraph itself or one style. A false
// hasNum and the -1 values stand for "not given", which is what Resolve looks for when it fills
// gaps from the styles.
struct DocxParaProps {
    std::string numId;
    int level = 0;
    bool hasNum = false;
    int alignment = -1;
    double indentTwips = -1;
};

DocxParaProps DocxReadParaProps(const xmlNode* pPr) {
    DocxParaProps p;
    if (pPr == nullptr) {
        return p;
    }
    if (const xmlNode* num = DocxChild(pPr, "numPr")) {
        // Set even when the numId is "0". This lets a paragraph switch off the list of its style:
        // Resolve then leaves the style's numbering alone, and ListType takes "0" as no list.
        p.hasNum = true;
        p.numId = DocxVal(DocxChild(num, "numId"));
        p.level = static_cast<int>(DocxNumber(DocxVal(DocxChild(num, "ilvl")), 0));
    }
    if (const xmlNode* jc = DocxChild(pPr, "jc")) {
        const std::string v = DocxVal(jc);
        // "start" and every value not named here become left, while an absent w:jc keeps -1 and
        // lets the style decide.
        p.alignment = v == "center"                        ? kAlignCentre
                      : (v == "right" || v == "end")       ? kAlignRight
                      : (v == "both" || v == "distribute") ? kAlignJustify
                                                           : kAlignLeft;
    }
    if (const xmlNode* ind = DocxChild(pPr, "ind")) {
        std::string v = DocxAttr(ind, "left");
        // The same indent can be written as "left" or as "start"; "left" wins when both are there.
        if (v.empty()) {
            v = DocxAttr(ind, "start");
        }
        if (!v.empty()) {
            p.indentTwips = DocxNumber(v, 0);
        }
    }
    return p;
}

// The run properties a style or a run sets; unset ones leave what lies under them.
struct DocxRunProps {
    // The three toggles hold -1 for not given, 0 for off and 1 for on. Off must differ from not
    // given, since a run may turn off the bold of its style.
    int bold = -1;
    int italic = -1;
    int underline = -1;
    float pointSize = 0;
    CString face;
    bool hasColour = false;
    COLORREF colour = 0;

    // Lays these properties over a format, so the order of calls decides: the last one that gives
    // a value wins. With bold at 0 a bold run becomes plain, and with -1 it stays bold.
    void ApplyTo(WordRun& run) const {
        run.bold = bold >= 0 ? bold == 1 : run.bold;
        run.italic = italic >= 0 ? italic == 1 : run.italic;
        run.underline = underline >= 0 ? underline == 1 : run.underline;
        run.pointSize = pointSize > 0 ? pointSize : run.pointSize;
        run.face = !face.IsEmpty() ? face : run.face;
        run.colour = hasColour ? colour : run.colour;
    }
};

// A six-digit hex colour ("auto" and others: none).
bool DocxHexColour(const std::string& hex, COLORREF& colour) {
    // Length and digits are checked first, so strtoul cannot fail or overflow. The caller's colour
    // is untouched when the result is false.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    const unsigned long rgb = std::strtoul(hex.c_str(), nullptr, 16);
    // The text is in the order red, green, blue, but COLORREF keeps red lowest: "1F4E79" becomes
    // 0x00794E1F.
    colour = RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    return true;
}

DocxRunProps DocxReadRunProps(const xmlNode* rPr) {
    DocxRunProps p;
    if (rPr == nullptr) {
        return p;
    }
    auto toggle = [rPr](const char* name) {
        return DocxChild(rPr, name) ? (DocxToggle(rPr, name) ? 1 : 0) : -1;
    };
    p.bold = toggle("b");
    p.italic = toggle("i");
    p.underline = toggle("u");
    if (const xmlNode* sz = DocxChild(rPr, "sz")) {
        const double half = DocxNumber(DocxVal(sz), 0);
        // w:sz counts half points, so 24 is 12 points. A size outside the range leaves 0, which
        // ApplyTo takes as not given.
        if (half >= 2 && half <= 3276) {
            p.pointSize = static_cast<float>(half / 2);
        }
    }
    if (const std::string face = DocxAttr(DocxChild(rPr, "rFonts"), "ascii"); !face.empty()) {
        p.face = CString::FromUtf8(face);
    }
    // A missing w:color gives an empty string and "auto" is not hex, so both leave the colour
    // below in force.
    p.hasColour = DocxHexColour(DocxVal(DocxChild(rPr, "color")), p.colour);
    return p;
}

// Border widths in twips (0: none, -1: not given) of w:tblBorders or w:tcBorders, in the order of
// WordBorders.
void DocxReadBorders(const xmlNode* borders, int (&out)[kBorderCount]) {
    // Each side has two possible names, and the second is tried only when the first is absent. The
    // rows must stay in the order of the output array, as i indexes both.
    static const char* const names[kBorderCount][2] = {{"top", "top"},         {"left", "start"},
                                                       {"bottom", "bottom"},   {"right", "end"},
                                                       {"insideH", "insideH"}, {"insideV", "insideV"}};
    for (int i = 0; i < kBorderCount; ++i) {
        const xmlNode* b = DocxChild(borders, names[i][0]);
        if (b == nullptr) {
            b = DocxChild(borders, names[i][1]);
        }
        if (b == nullptr) {
            // A side that is not given keeps what the caller had in out. Table relies on this to
            // lay a table's own borders over those of its style.
            continue;
        }
        const std::string kind = DocxVal(b);
        // w:sz is in eighths of a point.
        out[i] = kind == "nil" || kind == "none"
                     ? 0
                     : std::clamp(static_cast<int>(DocxNumber(DocxAttr(b, "sz"), 4) * 20 / 8), 1, 1500);
    }
}

// Used for paragraph and character styles alike; a character style fills only basedOn and run.
// basedOn is an id to look up in the map the style itself is kept in.
struct DocxStyle {
    CString name;
    std::string basedOn;
    DocxParaProps para;
    DocxRunProps run;
};

// Fills one WordDocument from one package in a single pass. Run loads the styles, numbering and
// relations first, because paragraphs, runs and pictures look them up while the body is walked.
// Paragraphs are added to the document in reading order, and tables and pictures refer to them by
// index or character position. The zip, document and limits are held by reference and must outlive
// the builder.
class DocxBuilder {
public:
    DocxBuilder(ZipReader& zip, WordDocument& doc, const WordLimits& limits)
        : m_zip(zip), m_doc(doc), m_limits(limits) {}

    bool Run(CString& error);

private:
    bool ReadStyles(CString& error);
    void ReadNumbering();
    void ReadRelations();
    void Body(const xmlNode* parent);
    void Table(const xmlNode* tbl);
    void Paragraph(const xmlNode* p, int table, bool cellEnd);
    void Runs(const xmlNode* parent, WordParagraph& para, bool& inInstruction);
    void Run(const xmlNode* r, WordParagraph& para, bool& inInstruction);
    void Picture(const xmlNode* drawingOrPict, WordParagraph& para, bool floating);
    void Append(WordParagraph& para, const WordRun& format, const CString& text);
    DocxParaProps Resolve(const DocxParaProps& own, const std::string& styleId) const;
    // The run format of a run of the paragraph style with its own character style (either empty).
    WordRun StyleRunFormat(const std::string& paraStyleId, const std::string& charStyleId) const;
    int ListType(const DocxParaProps& props) const;

    ZipReader& m_zip;
    WordDocument& m_doc;
    const WordLimits& m_limits;
    // Keyed by style id, not by the display name. Paragraph and character styles have separate
    // maps, so a basedOn chain stays within its own kind.
    std::map<std::string, DocxStyle> m_styles;
    std::map<std::string, DocxStyle> m_charStyles;
    // The sides in the order of WordBorders, with -1 where the style gives none.
    std::map<std::string, std::array<int, kBorderCount>> m_tableStyleBorders;
    std::string m_paraStyleOfRuns; // the style of the paragraph whose runs are being read
    std::string m_defaultParaStyle;
    // A paragraph names a list instance; this map leads to its abstract definition, and the next
    // one from there to the number format of each level.
    std::map<std::string, std::string> m_numToAbstract;
    std::map<std::string, std::map<int, std::string>> m_abstractFormats;
    std::map<std::string, std::string> m_relations;
    // The document position of the next character. It must grow by the length of every text added,
    // or the start and end of all later paragraphs would be off.
    int m_position = 0;
    // Set when a limit is reached. The loops over blocks stop on it and Run turns it into an
    // error, so a document cut short is not given out as whole.
    bool m_tooLarge = false;
};

// The main part and the styles can make the read fail with a reason. Numbering and relations
// cannot: without them the text is still read, only without list kinds or picture bytes.
bool DocxBuilder::Run(CString& error) {
    std::string bytes;
    if (!m_zip.Read("word/document.xml", bytes, error)) {
        return false;
    }
    if (!ReadStyles(error)) {
        return false;
    }
    ReadNumbering();
    ReadRelations();
    bool declared = false;
    DocxXml xml = DocxParse(bytes, &declared);
    if (!xml) {
        error = declared
                    ? CString(u"the document's text declares a document type (a DTD with entities), which no "
                              u"Word document holds; it was not read")
                    : CString(u"the document's text is not well-formed XML");
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(xml.get());
    // A root that is not w:document leaves body null, so another kind of XML part ends in the same
    // error as a missing body.
    const xmlNode* body = DocxIsW(root, "document") ? DocxChild(root, "body") : nullptr;
    if (body == nullptr) {
        error = u"the document has no body";
        return false;
    }
    Body(body);
    if (m_tooLarge) {
        error = u"the document holds too many paragraphs or pictures";
        return false;
    }
    return true;
}

bool DocxBuilder::ReadStyles(CString& error) {
    // A package without styles is accepted. One whose styles part is there but cannot be unpacked
    // fails with the reader's reason.
    if (!m_zip.Has("word/styles.xml")) {
        return true;
    }
    std::string bytes;
    if (!m_zip.Read("word/styles.xml", bytes, error)) {
        return false;
    }
    DocxXml xml = DocxParse(bytes);
    if (!xml) {
        return true; // unreadable styles: every paragraph is "Normal"
    }
    const xmlNode* root = xmlDocGetRootElement(xml.get());
    for (const xmlNode* s = root != nullptr ? root->children : nullptr; s != nullptr; s = s->next) {
        if (DocxIsW(s, "docDefaults")) {
            // Despite its name this is the w:sz element inside rPr, or null when any step on the
            // way is missing.
            const xmlNode* rPr = DocxChild(DocxChild(DocxChild(s, "rPrDefault"), "rPr"), "sz");
            if (rPr != nullptr) {
                const double half = DocxNumber(DocxVal(rPr), 24);
                if (half >= 2 && half <= 3276) {
                    m_doc.defaultPointSize = static_cast<float>(half / 2);
                }
            }
            const xmlNode* fonts = DocxChild(DocxChild(DocxChild(s, "rPrDefault"), "rPr"), "rFonts");
            if (const std::string face = DocxAttr(fonts, "ascii"); !face.empty()) {
                m_doc.defaultFace = CString::FromUtf8(face);
            }
            continue;
        }
        if (!DocxIsW(s, "style")) {
            continue;
        }
        const std::string type = DocxAttr(s, "type");
        if (type == "table") {
            // Every side starts as not given, since DocxReadBorders writes only the sides it
            // finds.
            int borders[kBorderCount] = {-1, -1, -1, -1, -1, -1};
            DocxReadBorders(DocxChild(DocxChild(s, "tblPr"), "tblBorders"), borders);
            std::array<int, kBorderCount>& kept = m_tableStyleBorders[DocxAttr(s, "styleId")];
            std::copy(std::begin(borders), std::end(borders), kept.begin());
            continue;
        }
        if (type == "character") {
            DocxStyle style;
            style.basedOn = DocxVal(DocxChild(s, "basedOn"));
            style.run = DocxReadRunProps(DocxChild(s, "rPr"));
            m_charStyles[DocxAttr(s, "styleId")] = style;
            continue;
        }
        if (type != "paragraph") {
            continue;
        }
        DocxStyle style;
        const std::string id = DocxAttr(s, "styleId");
        style.name = StyleDisplayName(CString::FromUtf8(DocxVal(DocxChild(s, "name"))));
        // A style without a name is shown by its id, so that its paragraphs do not end up with an
        // empty style name.
        if (style.name.IsEmpty()) {
            style.name = CString::FromUtf8(id);
        }
        style.basedOn = DocxVal(DocxChild(s, "basedOn"));
        style.para = DocxReadParaProps(DocxChild(s, "pPr"));
        style.run = DocxReadRunProps(DocxChild(s, "rPr"));
        // The style marked as default stands in for paragraphs that name none. If several are
        // marked, the last one read wins.
        if (DocxAttr(s, "default") == "1" || DocxAttr(s, "default") == "true") {
            m_defaultParaStyle = id;
        }
        // A later style with the same id replaces the earlier one.
        m_styles[id] = style;
    }
    return true;
}

// Fills the two maps that ListType follows. If the part is absent or unreadable both stay empty,
// and every paragraph then counts as not being in a list.
void DocxBuilder::ReadNumbering() {
    std::string bytes;
    CString ignored;
    if (!m_zip.Has("word/numbering.xml") || !m_zip.Read("word/numbering.xml", bytes, ignored)) {
        return;
    }
    DocxXml xml = DocxParse(bytes);
    const xmlNode* root = xml ? xmlDocGetRootElement(xml.get()) : nullptr;
    for (const xmlNode* n = root != nullptr ? root->children : nullptr; n != nullptr; n = n->next) {
        if (DocxIsW(n, "abstractNum")) {
            auto& levels = m_abstractFormats[DocxAttr(n, "abstractNumId")];
            for (const xmlNode* l = n->children; l != nullptr; l = l->next) {
                if (DocxIsW(l, "lvl")) {
                    // A level without a w:numFmt is stored with an empty format, which ListType
                    // treats as numbered because it is neither "bullet" nor "none".
                    levels[static_cast<int>(DocxNumber(DocxAttr(l, "ilvl"), 0))] =
                        DocxVal(DocxChild(l, "numFmt"));
                }
            }
        } else if (DocxIsW(n, "num")) {
            m_numToAbstract[DocxAttr(n, "numId")] = DocxVal(DocxChild(n, "abstractNumId"));
        }
    }
}

void DocxBuilder::ReadRelations() {
    std::string bytes;
    CString ignored;
    if (!m_zip.Has("word/_rels/document.xml.rels") ||
        !m_zip.Read("word/_rels/document.xml.rels", bytes, ignored)) {
        return;
    }
    DocxXml xml = DocxParse(bytes);
    const xmlNode* root = xml ? xmlDocGetRootElement(xml.get()) : nullptr;
    for (const xmlNode* n = root != nullptr ? root->children : nullptr; n != nullptr; n = n->next) {
        // External targets lie outside the package and are left out, so a picture that points to
        // one finds no relation and gets no bytes.
        if (DocxIs(n, "Relationship") && DocxAttr(n, "TargetMode") != "External") {
            m_relations[DocxAttr(n, "Id")] = DocxAttr(n, "Target");
        }
    }
}

WordRun DocxBuilder::StyleRunFormat(const std::string& paraStyleId, const std::string& charStyleId) const {
    // Each chain from its base up, the paragraph style's under the character style's.
    auto chain = [](const std::map<std::string, DocxStyle>& styles, std::string id) {
        std::vector<const DocxRunProps*> props;
        // The limit of 16 steps ends a chain that loops, such as two styles based on each other.
        // An unknown id ends it as well, and what was found so far still counts.
        for (int depth = 0; depth < 16 && !id.empty(); ++depth) {
            const auto it = styles.find(id);
            if (it == styles.end()) {
                break;
            }
            props.push_back(&it->second.run);
            id = it->second.basedOn;
        }
        return props;
    };
    WordRun format;
    for (const auto& props : {chain(m_styles, paraStyleId), chain(m_charStyles, charStyleId)}) {
        // The chain was gathered from the style towards its base, so it is applied backwards. With
        // a base of 11 points and a heading of 16 based on it, 11 is set first and 16 replaces it.
        for (auto it = props.rbegin(); it != props.rend(); ++it) {
            (*it)->ApplyTo(format);
        }
    }
    return format;
}

// Works the other way round from StyleRunFormat: it starts with the paragraph's own settings and
// climbs towards the base style, filling only what is still missing. The nearest value therefore
// wins. What no style gives stays at -1, and Paragraph chooses the default.
DocxParaProps DocxBuilder::Resolve(const DocxParaProps& own, const std::string& styleId) const {
    DocxParaProps out = own;
    std::string id = styleId.empty() ? m_defaultParaStyle : styleId;
    for (int depth = 0; depth < 16 && !id.empty(); ++depth) {
        const auto it = m_styles.find(id);
        if (it == m_styles.end()) {
            break;
        }
        const DocxParaProps& s = it->second.para;
        // The list id and its level are taken together from one place, as a level has meaning only
        // within its own list.
        if (!out.hasNum && s.hasNum) {
            out.hasNum = true;
            out.numId = s.numId;
            out.level = s.level;
        }
        if (out.alignment < 0) {
            out.alignment = s.alignment;
        }
        if (out.indentTwips < 0) {
            out.indentTwips = s.indentTwips;
        }
        id = it->second.basedOn;
    }
    return out;
}

int DocxBuilder::ListType(const DocxParaProps& props) const {
    if (!props.hasNum || props.numId.empty() || props.numId == "0") {
        return kListNone;
    }
    const auto a = m_numToAbstract.find(props.numId);
    // A list id that the numbering part does not define means no list, whereas a known one without
    // its abstract definition still counts as simple numbering.
    if (a == m_numToAbstract.end()) {
        return kListNone;
    }
    const auto levels = m_abstractFormats.find(a->second);
    if (levels == m_abstractFormats.end()) {
        return kListSimpleNumbering;
    }
    const auto level = levels->second.find(props.level);
    // A level that is not defined counts as decimal.
    const std::string format = level == levels->second.end() ? std::string("decimal") : level->second;
    if (format == "bullet") {
        return kListBullet;
    }
    if (format == "none") {
        return kListNone;
    }
    // Levels count from 0, so the top level of a numbered list is simple numbering and every
    // deeper one is outline numbering.
    return props.level > 0 ? kListOutlineNumbering : kListSimpleNumbering;
}

// Reads the blocks in document order. Content controls are opened by recursion, so paragraphs and
// tables inside them are read as if they stood in the body; other elements are passed over. The -1
// given to Paragraph means outside any table.
void DocxBuilder::Body(const xmlNode* parent) {
    for (const xmlNode* n = parent->children; n != nullptr && !m_tooLarge; n = n->next) {
        if (DocxIsW(n, "p")) {
            Paragraph(n, -1, false);
        } else if (DocxIsW(n, "tbl")) {
            Table(n);
        } else if (DocxIsW(n, "sdt")) {
            if (const xmlNode* content = DocxChild(n, "sdtContent")) {
                Body(content);
            }
        }
    }
}

// The cells' paragraphs go straight into the document's one list, and the table, its rows and its
// cells only record index ranges into it. The table itself is added at the end.
void DocxBuilder::Table(const xmlNode* tbl) {
    WordTable table;
    table.firstParagraph = m_doc.ParagraphCount();
    table.start = m_position;
    // The place this table will take once it is added below. It stays right because nested tables
    // are flattened by collect and never come back through Table, so no other table is added in
    // between.
    const int index = static_cast<int>(m_doc.tables.size());
    // The table's borders: its style's, then its own over them.
    const xmlNode* tblPr = DocxChild(tbl, "tblPr");
    if (const auto st = m_tableStyleBorders.find(DocxVal(DocxChild(tblPr, "tblStyle")));
        st != m_tableStyleBorders.end()) {
        std::copy(st->second.begin(), st->second.end(), table.borders);
    }
    DocxReadBorders(DocxChild(tblPr, "tblBorders"), table.borders);
    std::vector<double> grid;
    if (const xmlNode* g = DocxChild(tbl, "tblGrid")) {
        for (const xmlNode* c = g->children; c != nullptr; c = c->next) {
            if (DocxIsW(c, "gridCol")) {
                // Twips to points: 2880 becomes 144.
                grid.push_back(DocxNumber(DocxAttr(c, "w"), 0) / 20.0);
            }
        }
    }
    for (const xmlNode* tr = tbl->children; tr != nullptr && !m_tooLarge; tr = tr->next) {
        if (!DocxIsW(tr, "tr")) {
            continue;
        }
        std::vector<WordCell> row;
        double rowHeight = 0;
        int rule = 0;
        if (const xmlNode* h = DocxChild(DocxChild(tr, "trPr"), "trHeight")) {
            rowHeight = DocxNumber(DocxVal(h), 0) / 20.0;
            // The rule stays 0 when no height is given, becomes 2 for an exact height and 1 for
            // any other rule.
            rule = DocxAttr(h, "hRule") == "exact" ? 2 : 1;
        }
        for (const xmlNode* tc = tr->children; tc != nullptr && !m_tooLarge; tc = tc->next) {
            if (!DocxIsW(tc, "tc")) {
                continue;
            }
            WordCell cell;
            cell.firstParagraph = m_doc.ParagraphCount();
            const xmlNode* tcPr = DocxChild(tc, "tcPr");
            const xmlNode* w = DocxChild(tcPr, "tcW");
            // Only "dxa" widths, or widths without a type, are in twips. Other types, such as
            // percentages, leave the width at the value the cell was made with.
            if (w != nullptr && (DocxAttr(w, "type") == "dxa" || DocxAttr(w, "type").empty())) {
                cell.width = static_cast<float>(DocxNumber(DocxAttr(w, "w"), 0) / 20.0);
            }
            // A cell without a usable width of its own takes the one at its place in the grid.
            if (cell.width <= 0 && row.size() < grid.size()) {
                cell.width = static_cast<float>(grid[row.size()]);
            }
            cell.hasShading = DocxHexColour(DocxAttr(DocxChild(tcPr, "shd"), "fill"), cell.shading);
            DocxReadBorders(DocxChild(tcPr, "tcBorders"), cell.borders);
            if (const xmlNode* merge = DocxChild(tcPr, "vMerge")) {
                // A w:vMerge without a value continues the merge above; only "restart" begins a
                // new one.
                cell.verticalMerge = DocxVal(merge) == "restart" ? kMergeFirst : kMergeContinued;
            }
            // The cell's paragraphs; the last one ends the cell. Nested tables flatten into it.
            std::vector<const xmlNode*> paras;
            // A std::function, because the lambda calls itself. All paragraphs are gathered before
            // any is read, since the one that carries the cell mark can be told only once the last
            // is known.
            std::function<void(const xmlNode*)> collect = [&](const xmlNode* parent) {
                for (const xmlNode* c = parent->children; c != nullptr; c = c->next) {
                    if (DocxIsW(c, "p")) {
                        paras.push_back(c);
                    } else if (DocxIsW(c, "tbl") || DocxIsW(c, "tr") || DocxIsW(c, "tc") ||
                               DocxIsW(c, "sdt") || DocxIsW(c, "sdtContent")) {
                        collect(c);
                    }
                }
            };
            collect(tc);
            if (paras.empty()) {
                // A cell without a paragraph still has its end mark.
                WordParagraph empty;
                empty.style = u"Normal";
                empty.table = index;
                empty.start = m_position;
                empty.text = CString(u"\r\x07");
                // The mark is two characters, char 13 and char 7. This paragraph does not go
                // through Append, so the position is moved on by hand.
                m_position += 2;
                empty.end = m_position;
                m_doc.paragraphs.push_back(empty);
            }
            for (std::size_t i = 0; i < paras.size() && !m_tooLarge; ++i) {
                Paragraph(paras[i], index, i + 1 == paras.size());
            }
            cell.lastParagraph = m_doc.ParagraphCount() - 1;
            cell.heightRule = rule;
            cell.height = static_cast<float>(rowHeight);
            if (cell.height <= 0) {
                // Estimated: each paragraph's lines at its largest font, 1.2 line spacing.
                double height = 0;
                for (int p = cell.firstParagraph; p <= cell.lastParagraph; ++p) {
                    const WordParagraph& para = m_doc.paragraphs[static_cast<std::size_t>(p)];
                    double size = m_doc.defaultPointSize;
                    for (const WordRun& r : para.runs) {
                        size = std::max<double>(size, r.pointSize > 0 ? r.pointSize : 0);
                    }
                    const double width = cell.width > 10 ? cell.width - 10 : 100;
                    const double perLine = std::max(1.0, width / (size * 0.5));
                    // The line count is the larger of the breaks plus one and an estimate from the
                    // width, with a character taken as half the font size wide. In a 110 point
                    // cell at 12 points that is 100 / 6 = 16.7 characters a line, so 40 characters
                    // need 3 lines and 3 * 12 * 1.2 = 43.2 points.
                    int lines = 1 + static_cast<int>(
                                        std::count(para.text.str().begin(), para.text.str().end(), u'\x0b'));
                    lines = std::max(lines, static_cast<int>(std::ceil(para.text.GetLength() / perLine)));
                    height += lines * size * 1.2;
                }
                cell.height = static_cast<float>(height);
            }
            row.push_back(cell);
        }
        table.rows.push_back(std::move(row));
    }
    table.lastParagraph = m_doc.ParagraphCount() - 1;
    table.end = m_position;
    // A table that gave no paragraphs, for example one without cells, is not added.
    if (table.lastParagraph >= table.firstParagraph) {
        table.start = m_doc.paragraphs[static_cast<std::size_t>(table.firstParagraph)].start;
        m_doc.tables.push_back(std::move(table));
    }
}

// Adds one paragraph with its end mark to the document. cellEnd tells that it closes a table cell,
// which makes the mark char 13 and char 7 instead of char 13 alone.
void DocxBuilder::Paragraph(const xmlNode* p, int table, bool cellEnd) {
    // Checked before anything is added, so the list stops at the limit; the flag then ends the
    // loops that called.
    if (m_doc.ParagraphCount() >= m_limits.maxParagraphs) {
        m_tooLarge = true;
        return;
    }
    WordParagraph para;
    para.table = table;
    para.start = m_position;
    const xmlNode* pPr = DocxChild(p, "pPr");
    const std::string styleId = DocxVal(DocxChild(pPr, "pStyle"));
    const std::string effectiveId = styleId.empty() ? m_defaultParaStyle : styleId;
    const auto style = m_styles.find(effectiveId);
    para.style = style != m_styles.end() ? style->second.name : CString(u"Normal");
    const DocxParaProps props = Resolve(DocxReadParaProps(pPr), effectiveId);
    para.alignment = props.alignment < 0 ? kAlignLeft : props.alignment;
    para.leftIndent = props.indentTwips < 0 ? 0.0f : static_cast<float>(props.indentTwips / 20.0);
    para.listType = ListType(props);
    // Left for Run, which needs the style for each run's format. An unknown style becomes empty
    // here, so its runs start from the plain format.
    m_paraStyleOfRuns = style != m_styles.end() ? effectiveId : std::string();
    // Shared by reference with every nested Runs and Run call, because a field usually begins in
    // one run and ends in another.
    bool inInstruction = false;
    Runs(p, para, inInstruction);
    WordRun mark;
    Append(para, mark, cellEnd ? CString(u"\r\x07") : CString(u"\r"));
    // The end lies after the mark: "Hi" starting at 10 ends at 13, where the next paragraph
    // starts.
    para.end = m_position;
    m_doc.paragraphs.push_back(std::move(para));
}

// Opens the containers that may wrap runs, so that links, simple fields and inserted text read as
// plain text. Elements not listed are skipped with all they hold; w:del is one of them, so deleted
// text stays out.
void DocxBuilder::Runs(const xmlNode* parent, WordParagraph& para, bool& inInstruction) {
    for (const xmlNode* n = parent->children; n != nullptr; n = n->next) {
        if (DocxIsW(n, "r")) {
            Run(n, para, inInstruction);
        } else if (DocxIsW(n, "hyperlink") || DocxIsW(n, "smartTag") || DocxIsW(n, "ins") ||
                   DocxIsW(n, "fldSimple") || DocxIsW(n, "sdtContent") || DocxIsW(n, "customXml")) {
            Runs(n, para, inInstruction);
        } else if (DocxIsW(n, "sdt")) {
            if (const xmlNode* content = DocxChild(n, "sdtContent")) {
                Runs(content, para, inInstruction);
            }
        }
    }
}

// Text and marks reach a paragraph through here, which keeps three things in step: the runs, whose
// texts joined give para.text, para.text itself, and m_position.
void DocxBuilder::Append(WordParagraph& para, const WordRun& format, const CString& text) {
    // Empty text is dropped, so no run without characters is made.
    if (text.IsEmpty()) {
        return;
    }
    if (!para.runs.empty()) {
        WordRun& last = para.runs.back();
        // Text in the same format joins the last run. Word often splits a sentence over many runs,
        // and this puts it back together; every format field that is read has to be compared here,
        // or differing text would merge.
        if (last.face == format.face && last.pointSize == format.pointSize && last.bold == format.bold &&
            last.italic == format.italic && last.underline == format.underline &&
            last.colour == format.colour) {
            last.text += text;
            para.text += text;
            m_position += text.GetLength();
            return;
        }
    }
    WordRun run = format;
    run.text = text;
    para.runs.push_back(run);
    para.text += text;
    m_position += text.GetLength();
}

void DocxBuilder::Run(const xmlNode* r, WordParagraph& para, bool& inInstruction) {
    // The paragraph style's format, the run's character style over it, the run's own over both.
    const xmlNode* rPr = DocxChild(r, "rPr");
    WordRun format = StyleRunFormat(m_paraStyleOfRuns, DocxVal(DocxChild(rPr, "rStyle")));
    DocxReadRunProps(rPr).ApplyTo(format);
    for (const xmlNode* c = r->children; c != nullptr; c = c->next) {
        // Between "begin" and "separate" stands the field's instruction, which is skipped; after
        // "separate" comes the result, which is kept. A page field showing 3 therefore gives "3"
        // followed by char 21 for its end.
        if (DocxIsW(c, "fldChar")) {
            const std::string type = DocxAttr(c, "fldCharType");
            if (type == "begin") {
                inInstruction = true;
            } else if (type == "separate") {
                inInstruction = false;
            } else if (type == "end") {
                inInstruction = false;
                Append(para, format, CString(u"\x15"));
            }
        } else if (inInstruction) {
            continue;
        } else if (DocxIsW(c, "t")) {
            Append(para, format, DocxText(c));
        } else if (DocxIsW(c, "tab")) {
            Append(para, format, CString(u"\t"));
        } else if (DocxIsW(c, "br")) {
            // A page break becomes char 12; every other break, whatever its type, becomes the line
            // break char 11.
            Append(para, format, DocxAttr(c, "type") == "page" ? CString(u"\x0c") : CString(u"\x0b"));
        } else if (DocxIsW(c, "cr")) {
            Append(para, format, CString(u"\x0b"));
        } else if (DocxIsW(c, "noBreakHyphen")) {
            Append(para, format, CString(u"\x1e"));
        } else if (DocxIsW(c, "drawing")) {
            bool floating = false;
            for (const xmlNode* d = c->children; d != nullptr; d = d->next) {
                // A drawing with an anchor child floats over the page; any other stands in the
                // line of text.
                floating = floating || DocxIs(d, "anchor");
            }
            Picture(c, para, floating);
        } else if (DocxIsW(c, "pict") || DocxIsW(c, "object")) {
            Picture(c, para, false);
        }
    }
}

// The first blip or image data below the node: its relation id.
std::string DocxFindEmbed(const xmlNode* n, int depth = 0) {
    // Goes depth first, in document order. The depth limit bounds the recursion on deeply nested
    // markup.
    if (n == nullptr || depth > 24) {
        return {};
    }
    for (const xmlNode* c = n->children; c != nullptr; c = c->next) {
        if (DocxIs(c, "blip")) {
            return DocxAttr(c, "embed");
        }
        if (DocxIs(c, "imagedata")) {
            return DocxAttr(c, "id");
        }
        if (std::string found = DocxFindEmbed(c, depth + 1); !found.empty()) {
            return found;
        }
    }
    return {};
}

void DocxBuilder::Picture(const xmlNode* node, WordParagraph& para, bool floating) {
    // Both kinds of picture count together against the one limit.
    if (static_cast<int>(m_doc.inlinePictures.size() + m_doc.floatingPictures.size()) >=
        m_limits.maxPictures) {
        m_tooLarge = true;
        return;
    }
    WordPicture picture;
    picture.kind = floating ? kFloatingPicture : kInlinePicture;
    // Taken before the anchor character is appended below, so an inline picture's position is that
    // of its own anchor.
    picture.position = m_position;
    const auto rel = m_relations.find(DocxFindEmbed(node));
    // A picture whose relation or part is missing is still recorded, with empty bytes and
    // extension, so the pictures stay matched to their anchors in the text.
    if (rel != m_relations.end()) {
        // Targets are relative to the part that names them: "media/image1.png" becomes
        // "word/media/image1.png".
        const std::string path = ZipReader::ResolvePartTarget("word/document.xml", rel->second);
        CString ignored;
        if (!path.empty() && m_zip.Has(path) && m_zip.Read(path, picture.bytes, ignored)) {
            const std::size_t dot = path.rfind('.');
            CString ext = dot == std::string::npos ? CString() : CString::FromUtf8(path.substr(dot + 1));
            picture.extension = ext.MakeLowerAscii();
        }
    }
    // A floating picture adds no character, so the text and all later positions are the same as
    // without it.
    if (floating) {
        m_doc.floatingPictures.push_back(std::move(picture));
    } else {
        // An inline picture stands in the text as one anchor character.
        WordRun format;
        Append(para, format, CString(u"\x01"));
        m_doc.inlinePictures.push_back(std::move(picture));
    }
}

bool DocxReadFrom(ZipReader& zip, WordDocument& doc, CString& error, const WordLimits& limits) {
    // Everything is built in a fresh document and moved over only on success, so a failed read
    // leaves no half-filled content in the caller's. The path is carried across because the move
    // replaces the whole document.
    WordDocument fresh;
    fresh.path = doc.path;
    DocxBuilder builder(zip, fresh, limits);
    if (!builder.Run(error)) {
        return false;
    }
    doc = std::move(fresh);
    return true;
}
} // namespace

bool ReadDocx(const CString& path, WordDocument& doc, CString& error, const WordLimits& limits) {
    ZipReader zip(limits.zip, u"Word document");
    if (!zip.OpenFile(path, error)) {
        return false;
    }
    // Set before the read, since DocxReadFrom copies the path from here into the document it
    // builds.
    doc.path = path;
    return DocxReadFrom(zip, doc, error, limits);
}

bool ReadDocxBytes(std::string bytes, WordDocument& doc, CString& error, const WordLimits& limits) {
    ZipReader zip(limits.zip, u"Word document");
    if (!zip.OpenBytes(std::move(bytes), error)) {
        return false;
    }
    // Bytes have no path of their own, so the document keeps the one the caller gave it.
    return DocxReadFrom(zip, doc, error, limits);
}
} // namespace kv::office
