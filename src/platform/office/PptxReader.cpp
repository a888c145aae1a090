// Office Open XML decks: ppt/presentation.xml for the slide size and order, each slide with its
// layout, the layout's master and the master's theme, and its notes page. Placeholders take their
// position from the layout's and then the master's placeholder of the same index or type; runs
// take their format through the list styles of the shape, the layout and master placeholders, the
// master's text styles and the presentation's default style; theme fonts and colours are resolved.
#include "platform/office/DeckReaders.h"

#include "platform/office/DeckBuiltInTableStyles.h"
#include "platform/office/DeckColours.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace kv::office {
namespace {
// A point is 1/72 inch and an inch is 914400 EMU, so a point is 914400 / 72 = 12700 EMU. A slide
// width of 9144000 becomes 720 points.
constexpr double kPptxEmuPerPoint = 12700.0;

// Frees the whole tree with its owner. The xmlNode pointers used below lead into such trees, so
// they hold just as long as the PptxXml they were taken from.
struct PptxXmlFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using PptxXml = std::unique_ptr<xmlDoc, PptxXmlFree>;

PptxXml PptxParse(const std::string& bytes) {
    // xmlReadMemory takes the length as an int, so larger input is refused before the cast. NONET
    // keeps the parser off the network, and as no recover option is given, malformed XML gives a
    // null document.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return nullptr;
    }
    return PptxXml(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "part.xml", nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// libxml2 keeps the prefix apart from the name, so this compares local names whatever the
// namespace: a:p and p:p both match "p". Null and nodes that are not elements, such as the white
// space between tags, give false, which lets callers walk raw sibling lists.
bool PptxIs(const xmlNode* n, const char* local) {
    return n != nullptr && n->type == XML_ELEMENT_NODE &&
           std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}

const xmlNode* PptxChild(const xmlNode* n, const char* local) {
    for (const xmlNode* c = n != nullptr ? n->children : nullptr; c != nullptr; c = c->next) {
        if (PptxIs(c, local)) {
            return c;
        }
    }
    return nullptr;
}

// A step that finds nothing gives null, and PptxChild of null is null again, so a missing element
// anywhere ends in null without checks in between. Each step takes the first match; later siblings
// of the same name are not tried.
const xmlNode* PptxPath(const xmlNode* n, std::initializer_list<const char*> locals) {
    for (const char* l : locals) {
        n = PptxChild(n, l);
    }
    return n;
}

// An absent attribute and an empty one both give an empty string. Callers that must tell them
// apart ask PptxHasAttr.
std::string PptxAttr(const xmlNode* n, const char* local) {
    for (const xmlAttr* a = n != nullptr ? n->properties : nullptr; a != nullptr; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), local) == 0 && a->children != nullptr &&
            a->children->content != nullptr) {
            return reinterpret_cast<const char*>(a->children->content);
        }
    }
    return {};
}

// The relation id of an element (r:id; the plain id of a list entry is another attribute).
std::string PptxRelationId(const xmlNode* n) {
    for (const xmlAttr* a = n != nullptr ? n->properties : nullptr; a != nullptr; a = a->next) {
        // An entry with id="256" and r:id="rId2" has two attributes with the local name id. The
        // plain one has no namespace and is passed over, so the result is rId2, the key into the
        // part's relations.
        if (a->ns != nullptr && std::strcmp(reinterpret_cast<const char*>(a->name), "id") == 0 &&
            a->children != nullptr && a->children->content != nullptr) {
            return reinterpret_cast<const char*>(a->children->content);
        }
    }
    return {};
}

bool PptxHasAttr(const xmlNode* n, const char* local) {
    for (const xmlAttr* a = n != nullptr ? n->properties : nullptr; a != nullptr; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), local) == 0) {
            return true;
        }
    }
    return false;
}

// Bounded, so that every later conversion is defined.
double PptxNumber(const std::string& s, double fallback) {
    if (s.empty()) {
        return fallback;
    }
    char* end = nullptr;
    // strtod reads as far as the text is a number: "50%" gives 50, while "abc" uses up nothing and
    // gives the fallback. Infinity and NaN give the fallback too, as a clamp would let NaN
    // through.
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(v) ? fallback : std::clamp(v, -1e12, 1e12);
}

float PptxPoints(const std::string& emu, float fallback) {
    // The fallback is in points, so it is scaled to EMU first and the one division serves both
    // cases. "914400" gives 72, and a missing value with the fallback 0.75 gives 0.75 again.
    const double v = PptxNumber(emu, fallback * kPptxEmuPerPoint) / kPptxEmuPerPoint;
    return static_cast<float>(std::clamp(v, -1e6, 1e6));
}

// A whole number within int range (indexes, levels).
int PptxInt(const std::string& s, int fallback) {
    // The clamp comes before the cast because a double outside the range of int has no defined
    // conversion. A fraction is cut off: "2.9" gives 2.
    return static_cast<int>(std::clamp(PptxNumber(s, fallback), -1e9, 1e9));
}

// An absent attribute reads as an empty string and so as off. Where the default is on, as in
// PptxShowsMasterShapes, presence has to be tested as well.
bool PptxFlag(const std::string& v) {
    return v == "1" || v == "true" || v == "on";
}

std::string PptxText(const xmlNode* n) {
    // A text may be split among several nodes, for instance around a CDATA section, so the pieces
    // are joined. Child elements are not entered.
    std::string out;
    for (const xmlNode* c = n != nullptr ? n->children : nullptr; c != nullptr; c = c->next) {
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content != nullptr) {
            out += reinterpret_cast<const char*>(c->content);
        }
    }
    return out;
}

// A text body with at least one character of text.
bool PptxHasText(const xmlNode* txBody) {
    // Looks at runs and fields, the same elements that PptxBuilder::Text turns into runs. A line
    // break alone is no text, but a single space is. ReadShape uses the answer to tell a text box
    // from an auto shape.
    for (const xmlNode* p = txBody != nullptr ? txBody->children : nullptr; p != nullptr; p = p->next) {
        for (const xmlNode* r = PptxIs(p, "p") ? p->children : nullptr; r != nullptr; r = r->next) {
            if ((PptxIs(r, "r") || PptxIs(r, "fld")) && !PptxText(PptxChild(r, "t")).empty()) {
                return true;
            }
        }
    }
    return false;
}

// A run format where each value may be unset (inherited).
struct PptxRunFormat {
    std::optional<CString> face;
    std::optional<float> size;
    std::optional<bool> bold, italic, underline;
    std::optional<COLORREF> colour;
    // Lays the stronger format o over this one: a value set in o wins, and an unset one lets the
    // present value show through. Size 18 and bold under an o with just size 24 gives size 24 and
    // bold. Formats must therefore be applied from the weakest to the strongest.
    void Over(const PptxRunFormat& o) {
        if (o.face)
            face = o.face;
        if (o.size)
            size = o.size;
        if (o.bold)
            bold = o.bold;
        if (o.italic)
            italic = o.italic;
        if (o.underline)
            underline = o.underline;
        if (o.colour)
            colour = o.colour;
    }
};

// One level of a list style.
struct PptxLevel {
    PptxRunFormat run;
    std::optional<int> alignment;
    // 0 none, 1 character, 2 automatic number, 3 picture.
    std::optional<int> bulletKind;
    std::optional<int> bulletStyle;
    void Over(const PptxLevel& o) {
        run.Over(o.run);
        if (o.alignment)
            alignment = o.alignment;
        // The style is looked at just when o names a bullet kind as well, so a level silent about
        // bullets changes neither value. A kind without a style, such as a character bullet,
        // leaves an earlier numbering style in place.
        if (o.bulletKind) {
            bulletKind = o.bulletKind;
            if (o.bulletStyle)
                bulletStyle = o.bulletStyle;
        }
    }
};
using PptxListStyle = std::array<PptxLevel, 9>;

// The fonts start with usable names, so a missing or incomplete theme still gives a face. The
// colour keys are the element names under clrScheme, such as dk1, lt1 or accent1, and SchemeColour
// looks them up.
struct PptxTheme {
    std::map<std::string, COLORREF> colours;
    CString majorFont = u"Calibri";
    CString minorFont = u"Calibri";
    std::vector<float> lineWeights; // the line styles' weights in points (lnRef idx 1, 2, ...)
};

// PowerPoint's numbered-bullet style of an automatic numbering scheme.
int PptxNumberingStyle(const std::string& scheme) {
    static const std::map<std::string, int> styles = {
        {"alphaLcPeriod", 0},    {"alphaUcPeriod", 1}, {"arabicParenR", 2},      {"arabicPeriod", 3},
        {"romanLcParenBoth", 4}, {"romanLcParenR", 5}, {"romanLcPeriod", 6},     {"romanUcPeriod", 7},
        {"alphaLcParenBoth", 8}, {"alphaLcParenR", 9}, {"alphaUcParenBoth", 10}, {"alphaUcParenR", 11},
        {"arabicParenBoth", 12}, {"arabicPlain", 13},  {"romanUcParenBoth", 14}, {"romanUcParenR", 15},
    };
    const auto it = styles.find(scheme);
    // A scheme outside the table gives 16, one past the table's last number.
    return it == styles.end() ? 16 : it->second;
}

int PptxAlignment(const std::string& v) {
    if (v == "ctr")
        return kDeckAlignCentre;
    if (v == "r")
        return kDeckAlignRight;
    if (v == "just")
        return kDeckAlignJustify;
    if (v == "dist")
        return kDeckAlignDistribute;
    if (v == "thaiDist")
        return kDeckAlignThaiDistribute;
    if (v == "justLow")
        return kDeckAlignJustifyLow;
    // Taken for "l" and for values not listed above. A paragraph without the attribute does not
    // get here: Level leaves its alignment unset so that it can be inherited.
    return kDeckAlignLeft;
}

COLORREF PptxHexColour(const std::string& hex) {
    // A value that is not six characters long gives black.
    if (hex.size() != 6) {
        return 0;
    }
    const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    // "FF8000" gives red 255, green 128 and blue 0. The number cannot be used as it is, because a
    // COLORREF keeps red in its lowest byte.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

COLORREF PptxPresetColour(const std::string& v) {
    static const std::map<std::string, COLORREF> presets = {
        {"black", RGB(0, 0, 0)},        {"white", RGB(255, 255, 255)},  {"red", RGB(255, 0, 0)},
        {"green", RGB(0, 128, 0)},      {"blue", RGB(0, 0, 255)},       {"yellow", RGB(255, 255, 0)},
        {"gray", RGB(128, 128, 128)},   {"grey", RGB(128, 128, 128)},   {"silver", RGB(192, 192, 192)},
        {"ltGray", RGB(211, 211, 211)}, {"dkGray", RGB(169, 169, 169)}, {"orange", RGB(255, 165, 0)},
    };
    const auto it = presets.find(v);
    // A preset name outside the table gives black.
    return it == presets.end() ? RGB(0, 0, 0) : it->second;
}

// A colour element's own modifiers applied to its base colour.
COLORREF PptxModified(const xmlNode* colour, COLORREF base) {
    std::vector<DeckColourModifier> modifiers;
    for (const xmlNode* m = colour->children; m != nullptr; m = m->next) {
        if (m->type == XML_ELEMENT_NODE) {
            // Modifiers are passed on in the order of the file. Their values are thousandths of a
            // percent: a lumMod of 75000 is passed as 0.75, and a modifier without a value as 1.0.
            modifiers.emplace_back(reinterpret_cast<const char*>(m->name),
                                   PptxNumber(PptxAttr(m, "val"), 100000) / 100000.0);
        }
    }
    return modifiers.empty() ? base : DeckModifiedColour(base, modifiers);
}

// A slide's or layout's showMasterSp (shown unless switched off).
bool PptxShowsMasterShapes(const xmlNode* root) {
    return !PptxHasAttr(root, "showMasterSp") || PptxFlag(PptxAttr(root, "showMasterSp"));
}

// One deck being read.
class PptxBuilder {
public:
    // Keeps references and no copies, so the archive, the deck and the limits must outlive the
    // builder.
    PptxBuilder(ZipReader& zip, DeckDocument& deck, const DeckLimits& limits)
        : m_zip(zip), m_deck(deck), m_limits(limits) {}
    // Reads the presentation part, then the masters, then slide after slide with layout and notes.
    // Call it once per builder: the counts, the caches and m_tooLarge carry over from one call to
    // the next.
    bool Run(CString& error);

private:
    // A part's XML and relations, read once.
    struct Part {
        std::string path;
        // Owns the tree that the placeholder pointers of a Template lead into.
        PptxXml xml;
        std::map<std::string, std::pair<std::string, std::string>> relations; // id -> (type, target path)
        const xmlNode* Root() const { return xml ? xmlDocGetRootElement(xml.get()) : nullptr; }
        std::string Related(const char* typeEnd) const;
    };
    // A master or layout: its part, placeholders and list styles.
    struct Template {
        // Not owned; m_parts holds it. The two placeholder maps below point into its XML.
        Part* part = nullptr;
        std::map<std::string, const xmlNode*> byType;
        std::map<int, const xmlNode*> byIndex;
        std::map<std::string, std::string> colourMap; // bg1 -> lt1 ...
        PptxListStyle titleStyle, bodyStyle, otherStyle;
        const PptxTheme* theme = nullptr;
        // Null for a master. Inherited goes by this when it decides whether to try the general
        // placeholder names.
        const Template* master = nullptr;
        bool showMasterShapes = true; // a layout's showMasterSp
    };
    // What a shape inherits from.
    struct Context {
        // Slides and their layouts' shapes carry both templates, a master's own shapes and a notes
        // page just the master. Colours and fonts are looked up through the layout when there is
        // one and through the master otherwise.
        const Template* layout = nullptr;
        const Template* master = nullptr;
        // Zero while a master's shapes are read; a slide number field then keeps the text stored
        // in the file.
        int slideNumber = 0;
    };

    // A part that cannot be read stops the import: error and the stop's reason say why.
    Part* Load(const std::string& path, CString& error);
    // Why the import stopped: the first part that could not be read, else the limits.
    CString StopReason() const;
    const PptxTheme* Theme(const std::string& path);
    const Template* Master(const std::string& path, bool notes);
    // The index in the deck's masters of a slide master, its shapes read at its first use; -1 for none.
    int MasterIndex(const Template* master);
    const Template* Layout(const std::string& path);
    void IndexPlaceholders(Template& t);
    bool ReadShapes(const Part& part, const Context& ctx, std::vector<DeckShape>& out);
    void ReadShape(const Part& part, const xmlNode* node, const Context& ctx, std::vector<DeckShape>& out);
    const xmlNode* Inherited(const Template* t, const std::string& type, int index) const;
    void Position(const xmlNode* xfrm, DeckShape& shape) const;
    void Text(const xmlNode* txBody, const Context& ctx, const std::vector<const xmlNode*>& inherited,
              const PptxListStyle& base, DeckText& text);
    PptxListStyle ListStyle(const xmlNode* lstStyle, const Context& ctx) const;
    PptxLevel Level(const xmlNode* pPr, const Context& ctx) const;
    PptxRunFormat RunFormat(const xmlNode* rPr, const Context& ctx) const;
    std::optional<COLORREF> Colour(const xmlNode* holder, const Context& ctx) const;
    COLORREF SchemeColour(const std::string& name, const Context& ctx) const;
    DeckFill Fill(const xmlNode* spPr, const xmlNode* style, const Context& ctx) const;
    DeckOutline Outline(const xmlNode* ln, const xmlNode* style, const Context& ctx) const;
    // What a table style gives one cell where the cell has nothing of its own.
    struct CellStyle {
        PptxRunFormat text;
        // Item 0 stays unused so that the index is the border's own number.
        std::optional<DeckOutline> borders[5]; // items 1 top, 2 left, 3 bottom, 4 right
        std::optional<DeckFill> fill;
    };
    const xmlNode* TableStyle(const xmlNode* tblPr);
    CellStyle StyleOfCell(const xmlNode* style, const xmlNode* tblPr, int r, int c, int rows, int cols,
                          const Context& ctx) const;
    DeckOutline StyleBorder(const xmlNode* side, const Context& ctx) const;
    void Table(const xmlNode* tbl, const Context& ctx, DeckShape& shape);
    void Picture(const Part& part, const xmlNode* pic, DeckShape& shape);

    ZipReader& m_zip;
    DeckDocument& m_deck;
    const DeckLimits& m_limits;
    // The caches hold pointers to their objects, so the raw pointers given out by Load, Theme,
    // Master and Layout stay valid while further entries are added. No entry is removed during the
    // import.
    std::map<std::string, std::unique_ptr<Part>> m_parts;
    std::map<std::string, std::unique_ptr<PptxTheme>> m_themes;
    std::map<std::string, std::unique_ptr<Template>> m_templates;
    // Grows in step with the deck's masters; MasterIndex relies on equal positions in both lists.
    std::vector<const Template*> m_masters; // in the order of the deck's masters
    PptxListStyle m_defaultStyle;
    std::string m_tableStylesPath;
    // Parsed at the first table whose style is not in the file itself, then kept. The node
    // TableStyle returns may lead into it.
    PptxXml m_builtInTableStyles;
    std::string m_error;
    // This count and the next run over the whole deck, with masters, layouts and notes pages
    // included, and do not start again for a slide. Table cells count as shapes too.
    int m_shapeCount = 0;
    int m_paragraphCount = 0;
    // Set for an exceeded limit and for a part that cannot be read alike; StopReason tells the two
    // apart by m_readFailure.
    bool m_tooLarge = false; // the import stops
    CString m_readFailure;   // why the first part that could not be read failed
};

std::string PptxBuilder::Part::Related(const char* typeEnd) const {
    const std::size_t n = std::strlen(typeEnd);
    for (const auto& [id, rel] : relations) {
        // Compares the end of the type, because the URI in front differs between the transitional
        // and the strict form of the format. Callers pass the slash along, as in "/theme", so that
        // the last segment has to match as a whole.
        if (rel.first.size() >= n && rel.first.compare(rel.first.size() - n, n, typeEnd) == 0) {
            return rel.second;
        }
    }
    return {};
}

CString PptxBuilder::StopReason() const {
    // Load records a failed read at once and keeps the first, so a limit is blamed just when no
    // read has failed.
    return m_readFailure.IsEmpty()
               ? CString(u"the presentation holds more shapes or text than can be imported")
               : m_readFailure;
}

// Null has two meanings. An empty path, a missing part or malformed XML gives null and leaves the
// import running, and the caller decides whether it can do without the part. A part that is there
// but cannot be read also sets m_tooLarge, which ends the import even where the caller ignores the
// error text.
PptxBuilder::Part* PptxBuilder::Load(const std::string& path, CString& error) {
    if (path.empty()) {
        return nullptr;
    }
    // Hands out the same Part on later calls, so node pointers taken from it earlier stay good.
    if (auto it = m_parts.find(path); it != m_parts.end()) {
        return it->second.get();
    }
    if (!m_zip.Has(path)) {
        return nullptr;
    }
    std::string bytes;
    if (!m_zip.Read(path, bytes, error)) {
        m_tooLarge = true;
        if (m_readFailure.IsEmpty()) {
            m_readFailure = error;
        }
        return nullptr;
    }
    auto part = std::make_unique<Part>();
    part->path = path;
    part->xml = PptxParse(bytes);
    if (!part->xml) {
        return nullptr;
    }
    // Relations lie in a _rels folder beside the part: for ppt/slides/slide1.xml the path is
    // ppt/slides/_rels/slide1.xml.rels. A part at the top has no slash and gets _rels/ with
    // nothing in front.
    const std::size_t slash = path.rfind('/');
    const std::string relsPath = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                                 "_rels/" + path.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
    std::string rels;
    CString ignored;
    // Many parts have no relations, so a missing list is normal. One that cannot be read is
    // treated the same and leaves the map empty, without stopping the import.
    if (m_zip.Has(relsPath) && m_zip.Read(relsPath, rels, ignored)) {
        if (PptxXml x = PptxParse(rels)) {
            for (const xmlNode* r = xmlDocGetRootElement(x.get())->children; r != nullptr; r = r->next) {
                // An external target lies outside the archive and has no part path, so it is left
                // out. Targets that stay are resolved against this part's path, which makes them
                // usable with Load directly.
                if (PptxIs(r, "Relationship") && PptxAttr(r, "TargetMode") != "External") {
                    part->relations[PptxAttr(r, "Id")] = {
                        PptxAttr(r, "Type"), ZipReader::ResolvePartTarget(path, PptxAttr(r, "Target"))};
                }
            }
        }
    }
    Part* raw = part.get();
    m_parts[path] = std::move(part);
    return raw;
}

// The result is never null: without a readable theme part it is a PptxTheme with the default fonts
// and no colours. That object is cached under its path as well.
const PptxTheme* PptxBuilder::Theme(const std::string& path) {
    if (auto it = m_themes.find(path); it != m_themes.end()) {
        return it->second.get();
    }
    auto theme = std::make_unique<PptxTheme>();
    CString ignored;
    if (Part* part = Load(path, ignored)) {
        const xmlNode* elements = PptxChild(part->Root(), "themeElements");
        for (const xmlNode* c = PptxChild(elements, "clrScheme") ? PptxChild(elements, "clrScheme")->children
                                                                 : nullptr;
             c != nullptr; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) {
                continue;
            }
            if (const xmlNode* srgb = PptxChild(c, "srgbClr")) {
                theme->colours[reinterpret_cast<const char*>(c->name)] =
                    PptxModified(srgb, PptxHexColour(PptxAttr(srgb, "val")));
            } else if (const xmlNode* sys = PptxChild(c, "sysClr")) {
                // A system colour depends on the machine, so the value last stored in the file is
                // used.
                theme->colours[reinterpret_cast<const char*>(c->name)] =
                    PptxModified(sys, PptxHexColour(PptxAttr(sys, "lastClr")));
            }
        }
        const xmlNode* lines = PptxPath(elements, {"fmtScheme", "lnStyleLst"});
        for (const xmlNode* ln = lines != nullptr ? lines->children : nullptr; ln != nullptr; ln = ln->next) {
            // The position in this list matters, since lnRef counts the line styles from 1. A line
            // without a width therefore still gets an entry, of 0.75 points. At most 16 are kept.
            if (PptxIs(ln, "ln") && theme->lineWeights.size() < 16) {
                theme->lineWeights.push_back(std::max(0.0f, PptxPoints(PptxAttr(ln, "w"), 0.75f)));
            }
        }
        const xmlNode* fonts = PptxChild(elements, "fontScheme");
        // An empty typeface leaves the default font in place.
        if (const xmlNode* major = PptxPath(fonts, {"majorFont", "latin"});
            !PptxAttr(major, "typeface").empty()) {
            theme->majorFont = CString::FromUtf8(PptxAttr(major, "typeface"));
        }
        if (const xmlNode* minor = PptxPath(fonts, {"minorFont", "latin"});
            !PptxAttr(minor, "typeface").empty()) {
            theme->minorFont = CString::FromUtf8(PptxAttr(minor, "typeface"));
        }
    }
    const PptxTheme* raw = theme.get();
    m_themes[path] = std::move(theme);
    return raw;
}

void PptxBuilder::IndexPlaceholders(Template& t) {
    const xmlNode* tree = PptxPath(t.part->Root(), {"cSld", "spTree"});
    for (const xmlNode* c = tree != nullptr ? tree->children : nullptr; c != nullptr; c = c->next) {
        // Shapes and pictures can be placeholders, and each keeps its ph element under a
        // differently named child. Other nodes find neither and are passed over.
        const xmlNode* nv = PptxChild(c, "nvSpPr");
        if (nv == nullptr) {
            nv = PptxChild(c, "nvPicPr");
        }
        const xmlNode* ph = PptxPath(nv, {"nvPr", "ph"});
        if (ph == nullptr) {
            continue;
        }
        std::string type = PptxAttr(ph, "type");
        // A placeholder without a type is filed as "obj", the same name ReadShape and Inherited
        // use for it.
        if (type.empty()) {
            type = "obj";
        }
        // emplace keeps the first entry, so of two placeholders of one type the earlier in the
        // tree wins. The later one can still be found by its index.
        t.byType.emplace(type, c);
        if (PptxHasAttr(ph, "idx")) {
            t.byIndex.emplace(PptxInt(PptxAttr(ph, "idx"), -1), c);
        }
    }
}

const PptxBuilder::Template* PptxBuilder::Master(const std::string& path, bool notes) {
    if (auto it = m_templates.find(path); it != m_templates.end()) {
        return it->second.get();
    }
    CString ignored;
    Part* part = Load(path, ignored);
    if (part == nullptr) {
        return nullptr;
    }
    auto t = std::make_unique<Template>();
    t->part = part;
    // The theme has to be in place before the list styles are read further down, because their
    // colours are resolved at once.
    t->theme = Theme(part->Related("/theme"));
    IndexPlaceholders(*t);
    if (const xmlNode* map = PptxChild(part->Root(), "clrMap")) {
        // Copies each attribute of the map, so that bg1="lt1" becomes the entry from bg1 to lt1.
        for (const xmlAttr* a = map->properties; a != nullptr; a = a->next) {
            if (a->children != nullptr && a->children->content != nullptr) {
                t->colourMap[reinterpret_cast<const char*>(a->name)] =
                    reinterpret_cast<const char*>(a->children->content);
            }
        }
    }
    Template* raw = t.get();
    // Stored before the styles are filled in; raw stays valid because the move passes on the
    // pointer and leaves the object where it is.
    m_templates[path] = std::move(t);
    const Context ctx{nullptr, raw, 0};
    // A notes master has one text style for everything, so the title, body and other styles are
    // made equal and ReadShape needs no special case. The flag matters at the first request for a
    // path; later ones get the cached template.
    if (notes) {
        raw->bodyStyle = ListStyle(PptxChild(part->Root(), "notesStyle"), ctx);
        raw->titleStyle = raw->bodyStyle;
        raw->otherStyle = raw->bodyStyle;
    } else {
        const xmlNode* styles = PptxChild(part->Root(), "txStyles");
        raw->titleStyle = ListStyle(PptxChild(styles, "titleStyle"), ctx);
        raw->bodyStyle = ListStyle(PptxChild(styles, "bodyStyle"), ctx);
        raw->otherStyle = ListStyle(PptxChild(styles, "otherStyle"), ctx);
    }
    return raw;
}

const PptxBuilder::Template* PptxBuilder::Layout(const std::string& path) {
    if (auto it = m_templates.find(path); it != m_templates.end()) {
        return it->second.get();
    }
    CString ignored;
    Part* part = Load(path, ignored);
    if (part == nullptr) {
        return nullptr;
    }
    auto t = std::make_unique<Template>();
    t->part = part;
    // Loads the master through the layout's own relation, so a slide finds its master by way of
    // its layout.
    t->master = Master(part->Related("/slideMaster"), false);
    t->showMasterShapes = PptxShowsMasterShapes(part->Root());
    if (t->master != nullptr) {
        // Theme and colour map are copied from the master, which lets SchemeColour and Text work
        // with one template without going up to the master.
        t->theme = t->master->theme;
        t->colourMap = t->master->colourMap;
    }
    IndexPlaceholders(*t);
    Template* raw = t.get();
    m_templates[path] = std::move(t);
    return raw;
}

const xmlNode* PptxBuilder::Inherited(const Template* t, const std::string& type, int index) const {
    if (t == nullptr) {
        return nullptr;
    }
    // The index is the closest link between a slide's placeholder and its layout's, so it goes
    // before the type. A negative index means none was given.
    if (index >= 0) {
        if (auto it = t->byIndex.find(index); it != t->byIndex.end()) {
            return it->second;
        }
    }
    std::string key = type.empty() ? "obj" : type;
    if (auto it = t->byType.find(key); it != t->byType.end()) {
        return it->second;
    }
    // A master names its placeholders by their general kinds.
    if (t->master == nullptr) {
        // A centred title then looks for "title", a subtitle or an object for "body". Other types
        // keep their name and the second search fails like the first.
        key = key == "ctrTitle" ? "title" : (key == "subTitle" || key == "obj") ? "body" : key;
        if (auto it = t->byType.find(key); it != t->byType.end()) {
            return it->second;
        }
    }
    return nullptr;
}

void PptxBuilder::Position(const xmlNode* xfrm, DeckShape& shape) const {
    const xmlNode* off = PptxChild(xfrm, "off");
    const xmlNode* ext = PptxChild(xfrm, "ext");
    // A missing off or ext leaves the shape's present values alone, and a null xfrm changes no
    // position or size.
    if (off != nullptr) {
        shape.left = PptxPoints(PptxAttr(off, "x"), 0);
        shape.top = PptxPoints(PptxAttr(off, "y"), 0);
    }
    if (ext != nullptr) {
        shape.width = PptxPoints(PptxAttr(ext, "cx"), 0);
        shape.height = PptxPoints(PptxAttr(ext, "cy"), 0);
    }
    shape.flipH = PptxFlag(PptxAttr(xfrm, "flipH"));
    shape.flipV = PptxFlag(PptxAttr(xfrm, "flipV"));
}

COLORREF PptxBuilder::SchemeColour(const std::string& name, const Context& ctx) const {
    // The colour map comes first, the theme second. With an entry from bg1 to lt1 the name bg1
    // gives the theme's lt1; a master that maps bg1 to dk1 gives the dark colour for the same
    // name. Names that are not in the map, such as accent1 without an entry, are looked up in the
    // theme directly.
    const Template* t = ctx.layout != nullptr ? ctx.layout : ctx.master;
    std::string key = name;
    if (t != nullptr) {
        if (auto it = t->colourMap.find(name); it != t->colourMap.end()) {
            key = it->second;
        }
    }
    if (key == "tx1" || key == "tx2" || key == "bg1" || key == "bg2") {
        // Without a colour map the usual one.
        key = key == "tx1" ? "dk1" : key == "tx2" ? "dk2" : key == "bg1" ? "lt1" : "lt2";
    }
    const PptxTheme* theme = t != nullptr ? t->theme : nullptr;
    if (theme != nullptr) {
        if (auto it = theme->colours.find(key); it != theme->colours.end()) {
            return it->second;
        }
    }
    // Without a theme colour the two light keys give white and any other name gives black, which
    // keeps text readable on its background.
    return key == "lt1" || key == "lt2" ? RGB(255, 255, 255) : 0;
}

// Takes the first child of a kind it knows, in the order of the file. With no such child the
// result is unset and not black, so that callers can inherit or choose their own default: Fill
// takes white and Outline black.
std::optional<COLORREF> PptxBuilder::Colour(const xmlNode* holder, const Context& ctx) const {
    for (const xmlNode* c = holder != nullptr ? holder->children : nullptr; c != nullptr; c = c->next) {
        if (PptxIs(c, "srgbClr")) {
            return PptxModified(c, PptxHexColour(PptxAttr(c, "val")));
        }
        if (PptxIs(c, "schemeClr")) {
            return PptxModified(c, SchemeColour(PptxAttr(c, "val"), ctx));
        }
        if (PptxIs(c, "sysClr")) {
            return PptxModified(c, PptxHexColour(PptxAttr(c, "lastClr")));
        }
        if (PptxIs(c, "prstClr")) {
            return PptxModified(c, PptxPresetColour(PptxAttr(c, "val")));
        }
    }
    return std::nullopt;
}

PptxRunFormat PptxBuilder::RunFormat(const xmlNode* rPr, const Context& ctx) const {
    // A value is set just when its attribute or element is there. The rest stays unset, and Over
    // then lets the inherited value through.
    PptxRunFormat f;
    if (rPr == nullptr) {
        return f;
    }
    if (PptxHasAttr(rPr, "sz")) {
        // Sizes are in hundredths of a point: 1800 gives 18. The result is held between 1 and 4000
        // points.
        f.size = static_cast<float>(std::clamp(PptxNumber(PptxAttr(rPr, "sz"), 1800) / 100.0, 1.0, 4000.0));
    }
    if (PptxHasAttr(rPr, "b"))
        f.bold = PptxFlag(PptxAttr(rPr, "b"));
    if (PptxHasAttr(rPr, "i"))
        f.italic = PptxFlag(PptxAttr(rPr, "i"));
    // Any underline style other than "none" counts as a plain underline.
    if (PptxHasAttr(rPr, "u"))
        f.underline = PptxAttr(rPr, "u") != "none";
    // Text with another kind of fill keeps the inherited colour.
    if (const xmlNode* fill = PptxChild(rPr, "solidFill")) {
        f.colour = Colour(fill, ctx);
    }
    if (const xmlNode* latin = PptxChild(rPr, "latin");
        latin != nullptr && !PptxAttr(latin, "typeface").empty()) {
        f.face = CString::FromUtf8(PptxAttr(latin, "typeface"));
    }
    return f;
}

PptxLevel PptxBuilder::Level(const xmlNode* pPr, const Context& ctx) const {
    PptxLevel l;
    if (pPr == nullptr) {
        return l;
    }
    if (PptxHasAttr(pPr, "algn")) {
        l.alignment = PptxAlignment(PptxAttr(pPr, "algn"));
    }
    // With no bullet element at all the kind stays unset and is inherited. An explicit buNone sets
    // 0, which switches an inherited bullet off.
    if (PptxChild(pPr, "buNone") != nullptr) {
        l.bulletKind = 0;
    } else if (const xmlNode* num = PptxChild(pPr, "buAutoNum")) {
        l.bulletKind = 2;
        l.bulletStyle = PptxNumberingStyle(PptxAttr(num, "type"));
    } else if (PptxChild(pPr, "buBlip") != nullptr) {
        l.bulletKind = 3;
    } else if (PptxChild(pPr, "buChar") != nullptr) {
        l.bulletKind = 1;
    }
    // In a list style defRPr is the level's run format. Text calls this function for a paragraph's
    // own pPr too, so a defRPr there is laid over the inherited format as well.
    l.run = RunFormat(PptxChild(pPr, "defRPr"), ctx);
    return l;
}

PptxListStyle PptxBuilder::ListStyle(const xmlNode* lstStyle, const Context& ctx) const {
    PptxListStyle s;
    if (lstStyle == nullptr) {
        return s;
    }
    for (int i = 0; i < 9; ++i) {
        // The element names count from 1 and the array from 0: lvl1pPr goes to item 0 and lvl9pPr
        // to item 8. A missing level stays wholly unset.
        const std::string name = "lvl" + std::to_string(i + 1) + "pPr";
        s[static_cast<std::size_t>(i)] = Level(PptxChild(lstStyle, name.c_str()), ctx);
    }
    return s;
}

void PptxBuilder::Text(const xmlNode* txBody, const Context& ctx,
                       const std::vector<const xmlNode*>& inherited, const PptxListStyle& base,
                       DeckText& text) {
    // The list styles from the weakest to the strongest.
    std::vector<PptxListStyle> chain{m_defaultStyle, base};
    // The list arrives with the layout's placeholder before the master's. It is walked backwards
    // so that the layout's style is laid over the master's; the shape's own list style follows
    // last.
    for (auto it = inherited.rbegin(); it != inherited.rend(); ++it) {
        chain.push_back(ListStyle(PptxPath(*it, {"txBody", "lstStyle"}), ctx));
    }
    chain.push_back(ListStyle(PptxChild(txBody, "lstStyle"), ctx));
    // Margins: the shape's own, else the placeholders'.
    std::vector<const xmlNode*> bodies;
    bodies.push_back(PptxChild(txBody, "bodyPr"));
    for (const xmlNode* n : inherited) {
        bodies.push_back(PptxPath(n, {"txBody", "bodyPr"}));
    }
    // Here the strongest source comes first, the reverse of the list styles, because the search
    // stops at the first body that has the attribute. An explicit 0 is a hit and gives no margin.
    auto margin = [&](const char* attr, float fallback) {
        for (const xmlNode* b : bodies) {
            if (PptxHasAttr(b, attr)) {
                return PptxPoints(PptxAttr(b, attr), fallback);
            }
        }
        return fallback;
    };
    // The defaults are a tenth of an inch at the sides (7.2 points) and a twentieth at top and
    // bottom (3.6 points).
    text.marginLeft = margin("lIns", 7.2f);
    text.marginRight = margin("rIns", 7.2f);
    text.marginTop = margin("tIns", 3.6f);
    text.marginBottom = margin("bIns", 3.6f);
    const Template* themeHolder = ctx.layout != nullptr ? ctx.layout : ctx.master;
    const PptxTheme* theme = themeHolder != nullptr ? themeHolder->theme : nullptr;
    // Turns a merged format into a complete one: what is still unset gets 18 points, no emphasis,
    // the theme's minor font and the tx1 colour.
    auto resolve = [&](const PptxRunFormat& f) {
        DeckRun r;
        // Names with +mn or +mj stand for the theme's minor and major font. They are resolved this
        // late so that a stronger format can still replace them.
        CString face = f.face.value_or(u"+mn-lt");
        if (face == u"+mn-lt" || face == u"+mn-ea" || face == u"+mn-cs") {
            face = theme != nullptr ? theme->minorFont : CString(u"Calibri");
        } else if (face == u"+mj-lt" || face == u"+mj-ea" || face == u"+mj-cs") {
            face = theme != nullptr ? theme->majorFont : CString(u"Calibri");
        }
        r.face = face;
        r.size = f.size.value_or(18.0f);
        r.bold = f.bold.value_or(false);
        r.italic = f.italic.value_or(false);
        r.underline = f.underline.value_or(false);
        r.colour = f.colour.value_or(SchemeColour("tx1", ctx));
        return r;
    };
    for (const xmlNode* p = txBody != nullptr ? txBody->children : nullptr; p != nullptr; p = p->next) {
        if (!PptxIs(p, "p")) {
            continue;
        }
        // Counted before the paragraph is built. Over the limit the text stays partial, which does
        // no harm because m_tooLarge makes the whole import fail.
        if (++m_paragraphCount > m_limits.maxParagraphs) {
            m_tooLarge = true;
            return;
        }
        const xmlNode* pPr = PptxChild(p, "pPr");
        // A level outside 0 to 8 is pulled into range, as it indexes the nine levels of a list
        // style. The deck counts from 1, so lvl="2" gives an indent level of 3.
        const int level = std::clamp(PptxInt(PptxAttr(pPr, "lvl"), 0), 0, 8);
        PptxLevel merged;
        std::optional<int> inheritedBullet;
        for (const PptxListStyle& s : chain) {
            merged.Over(s[static_cast<std::size_t>(level)]);
        }
        // Noted before the paragraph's own format is laid over it; afterwards an inherited bullet
        // that was switched off here could no longer be seen.
        inheritedBullet = merged.bulletKind;
        const PptxLevel own = Level(pPr, ctx);
        merged.Over(own);
        DeckParagraph para;
        para.indentLevel = level + 1;
        para.alignment = merged.alignment.value_or(kDeckAlignLeft);
        const int kind = merged.bulletKind.value_or(0);
        if (kind == 0) {
            // A bullet character switched off here keeps its type but is hidden.
            const int under = inheritedBullet.value_or(0);
            // If the list style gives a character bullet (1) and the paragraph says buNone, the
            // type stays 1 and the bullet is hidden. An inherited number (2), or no bullet at all,
            // gives kDeckBulletNone.
            para.bullet.type = (own.bulletKind && (under == 1 || under == 3)) ? under : kDeckBulletNone;
            para.bullet.visible = false;
        } else {
            para.bullet.type = kind;
            para.bullet.visible = true;
            // 3 is arabicPeriod in PptxNumberingStyle's table, the style 1., 2., 3.
            para.bullet.style = merged.bulletStyle.value_or(3);
        }
        // Every paragraph has at least one line, so the runs below can rely on back() and an empty
        // paragraph still has a line of its own.
        para.lines.emplace_back();
        for (const xmlNode* r = p->children; r != nullptr; r = r->next) {
            if (PptxIs(r, "br")) {
                para.lines.emplace_back();
                continue;
            }
            if (!PptxIs(r, "r") && !PptxIs(r, "fld")) {
                continue;
            }
            // Each run starts again from the paragraph's merged format, so nothing carries over
            // from the run before.
            PptxRunFormat f = merged.run;
            f.Over(RunFormat(PptxChild(r, "rPr"), ctx));
            DeckRun run = resolve(f);
            // The stored text of a number field may be out of date, or a mere mark on a layout, so
            // the slide's real number replaces it. Other fields keep their stored text.
            if (PptxIs(r, "fld") && PptxAttr(r, "type") == "slidenum" && ctx.slideNumber > 0) {
                run.text = CString::Formatted(u"%d", ctx.slideNumber);
            } else {
                run.text = CString::FromUtf8(PptxText(PptxChild(r, "t")));
            }
            if (run.text.IsEmpty()) {
                continue;
            }
            para.lines.back().runs.push_back(std::move(run));
        }
        // Gives an empty paragraph a font and size as well, since it has no run to take them from.
        PptxRunFormat endFormat = merged.run;
        endFormat.Over(RunFormat(PptxChild(p, "endParaRPr"), ctx));
        para.endFormat = resolve(endFormat);
        text.paragraphs.push_back(std::move(para));
    }
}

DeckFill PptxBuilder::Fill(const xmlNode* spPr, const xmlNode* style, const Context& ctx) const {
    DeckFill fill;
    // An explicit noFill is tested first and returns at once, so a fill reference in the shape's
    // style cannot bring a fill back.
    if (PptxChild(spPr, "noFill") != nullptr) {
        return fill;
    }
    for (const char* kind : {"solidFill", "gradFill", "pattFill"}) {
        if (const xmlNode* f = PptxChild(spPr, kind)) {
            fill.visible = true;
            // A fill has one colour here: a gradient is stood for by its first stop and a pattern
            // by its foreground. If the colour cannot be read, it is white.
            const xmlNode* holder = std::strcmp(kind, "gradFill") == 0   ? PptxPath(f, {"gsLst", "gs"})
                                    : std::strcmp(kind, "pattFill") == 0 ? PptxChild(f, "fgClr")
                                                                         : f;
            fill.colour = Colour(holder, ctx).value_or(RGB(255, 255, 255));
            return fill;
        }
    }
    // A picture fill is marked visible and its colour is left as it was.
    if (PptxChild(spPr, "blipFill") != nullptr) {
        fill.visible = true;
        return fill;
    }
    // The style counts just when the shape names no fill of its own. The index 0 means no fill, so
    // the shape stays unfilled then.
    if (const xmlNode* ref = PptxChild(style, "fillRef");
        ref != nullptr && PptxNumber(PptxAttr(ref, "idx"), 0) > 0) {
        fill.visible = true;
        fill.colour = Colour(ref, ctx).value_or(RGB(255, 255, 255));
    }
    return fill;
}

DeckOutline PptxBuilder::Outline(const xmlNode* ln, const xmlNode* style, const Context& ctx) const {
    DeckOutline line;
    const xmlNode* ref = PptxChild(style, "lnRef");
    const bool styled = ref != nullptr && PptxNumber(PptxAttr(ref, "idx"), 0) > 0;
    // The style's reference is applied first and the shape's own ln over it, so a line with just a
    // width of its own keeps the style's colour.
    if (styled) {
        line.visible = true;
        line.colour = Colour(ref, ctx).value_or(0);
        // The weight of the theme's line style it names.
        const Template* t = ctx.layout != nullptr ? ctx.layout : ctx.master;
        const std::size_t idx = static_cast<std::size_t>(PptxInt(PptxAttr(ref, "idx"), 0));
        // The reference counts from 1: idx 2 takes lineWeights[1]. An index past the theme's list
        // leaves the weight as it was.
        if (t != nullptr && t->theme != nullptr && idx >= 1 && idx <= t->theme->lineWeights.size()) {
            line.weight = t->theme->lineWeights[idx - 1];
        }
    }
    if (ln == nullptr) {
        return line;
    }
    if (PptxHasAttr(ln, "w")) {
        line.weight = std::max(0.0f, PptxPoints(PptxAttr(ln, "w"), 0.75f));
    }
    // Hides the line even when the style has just made it visible. An ln with neither element
    // leaves visibility and colour to the style.
    if (PptxChild(ln, "noFill") != nullptr) {
        line.visible = false;
    } else if (const xmlNode* f = PptxChild(ln, "solidFill")) {
        line.visible = true;
        line.colour = Colour(f, ctx).value_or(0);
    }
    return line;
}

const xmlNode* PptxBuilder::TableStyle(const xmlNode* tblPr) {
    // The sources are tried from the nearest to the farthest: a style written into the table
    // itself, the file's own style list, then the built-in styles. Null means that the table has
    // no style, and StyleOfCell then returns an empty result.
    if (const xmlNode* own = PptxChild(tblPr, "tblStyle")) {
        return own;
    }
    std::string id = PptxText(PptxChild(tblPr, "tableStyleId"));
    // The id is element text and may have white space around it, which would make the comparison
    // by length fail.
    const auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
    id.erase(id.begin(), std::find_if_not(id.begin(), id.end(), blank));
    id.erase(std::find_if_not(id.rbegin(), id.rend(), blank).base(), id.end());
    if (id.empty()) {
        return nullptr;
    }
    auto find = [&id](const xmlNode* list) -> const xmlNode* {
        for (const xmlNode* c = list != nullptr ? list->children : nullptr; c != nullptr; c = c->next) {
            if (!PptxIs(c, "tblStyle")) {
                continue;
            }
            const std::string styleId = PptxAttr(c, "styleId");
            // The ids are GUIDs, whose hex digits may be written in either case, so case is
            // ignored. The lengths are compared first because equal reads as many characters from
            // id as styleId has.
            if (styleId.size() == id.size() &&
                std::equal(styleId.begin(), styleId.end(), id.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                return c;
            }
        }
        return nullptr;
    };
    CString ignored;
    if (const Part* styles = Load(m_tableStylesPath, ignored)) {
        if (const xmlNode* style = find(styles->Root())) {
            return style;
        }
    }
    if (!m_builtInTableStyles) {
        m_builtInTableStyles = PptxParse(DeckBuiltInTableStyles());
    }
    return m_builtInTableStyles ? find(xmlDocGetRootElement(m_builtInTableStyles.get())) : nullptr;
}

DeckOutline PptxBuilder::StyleBorder(const xmlNode* side, const Context& ctx) const {
    if (const xmlNode* ln = PptxChild(side, "ln")) {
        DeckOutline o = Outline(ln, nullptr, ctx);
        // A border with a width but no fill element still counts as a line, so it is made visible
        // here. An explicit noFill keeps it hidden.
        if (PptxChild(ln, "solidFill") == nullptr && PptxChild(ln, "noFill") == nullptr && o.weight > 0) {
            o.visible = true;
        }
        return o;
    }
    // The side element holds the lnRef as a child, just as a shape's style element does, so it can
    // stand in for one.
    return Outline(nullptr, side, ctx); // a reference to the theme's line styles
}

// Gathers the parts of the style that cover this cell, from the whole table down to a single
// corner, and lays them over each other in that order. A later part replaces just what it states,
// so a header row that sets bold keeps the whole table's font.
PptxBuilder::CellStyle PptxBuilder::StyleOfCell(const xmlNode* style, const xmlNode* tblPr, int r, int c,
                                                int rows, int cols, const Context& ctx) const {
    CellStyle out;
    if (style == nullptr) {
        return out;
    }
    auto on = [tblPr](const char* a) { return PptxFlag(PptxAttr(tblPr, a)); };
    const bool firstRow = on("firstRow"), lastRow = on("lastRow"), firstCol = on("firstCol"),
               lastCol = on("lastCol");
    const bool top = r == 0, bottom = r == rows - 1, left = c == 0, right = c == cols - 1;
    // The parts from the weakest to the strongest, each with the edges of its region the cell
    // lies on: top, bottom, left, right.
    struct Applied {
        const char* name;
        bool top, bottom, left, right;
    };
    std::vector<Applied> parts{{"wholeTbl", top, bottom, left, right}};
    if (on("bandCol")) {
        // Bands are counted from the first column that is no header. With firstCol on, column 0
        // gives -1 and belongs to no band, column 1 gives 0 and so band1V, and column 2 gives
        // band2V.
        const int k = c - (firstCol ? 1 : 0);
        if (k >= 0 && !(lastCol && right)) {
            // A band is one column wide, so its left and right edges are the cell's own; top and
            // bottom count just at the table's edge.
            parts.push_back({k % 2 == 0 ? "band1V" : "band2V", top, bottom, true, true});
        }
    }
    if (on("bandRow")) {
        // Rows work alike: with firstRow on, row 1 is in band1H and row 2 in band2H. A last row
        // with a format of its own is left out.
        const int k = r - (firstRow ? 1 : 0);
        if (k >= 0 && !(lastRow && bottom)) {
            parts.push_back({k % 2 == 0 ? "band1H" : "band2H", true, true, left, right});
        }
    }
    auto add = [&parts](bool applies, const Applied& a) {
        if (applies) {
            parts.push_back(a);
        }
    };
    // The order sets the priority: columns before rows, so that the header row wins over the first
    // column, and the corners after both because each belongs to two regions.
    add(lastCol && right, {"lastCol", top, bottom, true, true});
    add(firstCol && left, {"firstCol", top, bottom, true, true});
    add(lastRow && bottom, {"lastRow", true, true, left, right});
    add(firstRow && top, {"firstRow", true, true, left, right});
    add(lastRow && bottom && lastCol && right, {"seCell", true, true, true, true});
    add(lastRow && bottom && firstCol && left, {"swCell", true, true, true, true});
    add(firstRow && top && lastCol && right, {"neCell", true, true, true, true});
    add(firstRow && top && firstCol && left, {"nwCell", true, true, true, true});
    for (const Applied& a : parts) {
        const xmlNode* part = PptxChild(style, a.name);
        if (part == nullptr) {
            continue;
        }
        if (const xmlNode* txt = PptxChild(part, "tcTxStyle")) {
            for (const auto& [attr, value] :
                 {std::pair{"b", &out.text.bold}, std::pair{"i", &out.text.italic}}) {
                const std::string v = PptxAttr(txt, attr);
                // Any other value, a missing attribute included, leaves what a weaker part has
                // set.
                if (v == "on" || v == "off") {
                    *value = v == "on";
                }
            }
            const xmlNode* fontRef = PptxChild(txt, "fontRef");
            if (const xmlNode* latin = PptxPath(txt, {"font", "latin"});
                !PptxAttr(latin, "typeface").empty()) {
                out.text.face = CString::FromUtf8(PptxAttr(latin, "typeface"));
            } else if (fontRef != nullptr) {
                const std::string idx = PptxAttr(fontRef, "idx");
                if (idx == "major" || idx == "minor") {
                    // Stored as the theme font's mark and not as a name, so that the lambda in
                    // Text resolves it with the theme in force.
                    out.text.face = CString(idx == "major" ? u"+mj-lt" : u"+mn-lt");
                }
            }
            // A colour given directly goes before the one inside the font reference.
            if (std::optional<COLORREF> colour = Colour(txt, ctx)) {
                out.text.colour = colour;
            } else if (std::optional<COLORREF> refColour = Colour(fontRef, ctx)) {
                out.text.colour = refColour;
            }
        }
        const xmlNode* tcStyle = PptxChild(part, "tcStyle");
        if (const xmlNode* bdr = PptxChild(tcStyle, "tcBdr")) {
            // An edge on the region's border takes the outer side, an edge between two cells the
            // inner one. In a table of three rows, a cell of row 0 takes "top" above and "insideH"
            // below from the wholeTbl part.
            const char* sides[5] = {nullptr, a.top ? "top" : "insideH", a.left ? "left" : "insideV",
                                    a.bottom ? "bottom" : "insideH", a.right ? "right" : "insideV"};
            for (int i = 1; i <= 4; ++i) {
                if (const xmlNode* side = PptxChild(bdr, sides[i])) {
                    out.borders[i] = StyleBorder(side, ctx);
                }
            }
        }
        if (const xmlNode* fill = PptxChild(tcStyle, "fill")) {
            // The fill element wraps solidFill or its relatives just as a shape's properties do,
            // so Fill can read it directly.
            out.fill = Fill(fill, nullptr, ctx);
        } else if (PptxChild(tcStyle, "fillRef") != nullptr) {
            // Here tcStyle plays the part of the shape style, because Fill looks for a fillRef
            // child in it.
            out.fill = Fill(nullptr, tcStyle, ctx);
        }
    }
    return out;
}

void PptxBuilder::Table(const xmlNode* tbl, const Context& ctx, DeckShape& shape) {
    shape.hasTable = true;
    // The cells are collected before any is built, since StyleOfCell has to know the number of
    // rows and columns to find the last ones.
    std::vector<std::vector<const xmlNode*>> grid;
    int cols = 0;
    for (const xmlNode* tr = tbl->children; tr != nullptr; tr = tr->next) {
        if (!PptxIs(tr, "tr")) {
            continue;
        }
        std::vector<const xmlNode*> row;
        for (const xmlNode* tc = tr->children; tc != nullptr; tc = tc->next) {
            if (PptxIs(tc, "tc")) {
                // Cells count against the shape limit, so one huge table cannot get round it. The
                // return leaves the table without rows, and m_tooLarge stops the import.
                if (++m_shapeCount > m_limits.maxShapes) {
                    m_tooLarge = true;
                    return;
                }
                row.push_back(tc);
            }
        }
        // Rows may differ in length; the longest sets the column count.
        cols = std::max(cols, static_cast<int>(row.size()));
        grid.push_back(std::move(row));
    }
    const int rows = static_cast<int>(grid.size());
    const xmlNode* tblPr = PptxChild(tbl, "tblPr");
    const xmlNode* style = TableStyle(tblPr);
    const PptxListStyle other = ctx.master != nullptr ? ctx.master->otherStyle : PptxListStyle{};
    for (int r = 0; r < rows; ++r) {
        std::vector<DeckCell> row;
        for (int c = 0; c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c) {
            const xmlNode* tc = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const CellStyle styled = StyleOfCell(style, tblPr, r, c, rows, cols, ctx);
            DeckCell cell;
            cell.hasText = true;
            // The style's text format lies over the master's, under the cell's own.
            PptxListStyle base = other;
            // The table style has one text format for all levels, so it is laid over each of the
            // nine. The text's own list style, paragraph and runs still come on top in Text.
            for (PptxLevel& level : base) {
                level.run.Over(styled.text);
            }
            Text(PptxChild(tc, "txBody"), ctx, {}, base, cell.text);
            const xmlNode* tcPr = PptxChild(tc, "tcPr");
            // PowerPoint's border items: 1 top, 2 left, 3 bottom, 4 right.
            const char* sides[5] = {nullptr, "lnT", "lnL", "lnB", "lnR"};
            for (int i = 1; i <= 4; ++i) {
                // An edge the cell describes itself replaces the style's edge as a whole; the two
                // are not mixed.
                if (const xmlNode* ln = PptxChild(tcPr, sides[i])) {
                    cell.borders[i] = Outline(ln, nullptr, ctx);
                    if (PptxChild(ln, "solidFill") == nullptr && PptxChild(ln, "noFill") == nullptr &&
                        cell.borders[i].weight > 0) {
                        cell.borders[i].visible = true;
                    }
                } else if (styled.borders[i]) {
                    cell.borders[i] = *styled.borders[i];
                }
            }
            bool ownFill = false;
            for (const char* kind : {"noFill", "solidFill", "gradFill", "pattFill", "blipFill", "grpFill"}) {
                // The cell's own fill is looked for by name, because the result of Fill does not
                // show whether an invisible fill was stated or just absent. An explicit noFill
                // therefore beats the table style.
                ownFill = ownFill || PptxChild(tcPr, kind) != nullptr;
            }
            cell.fill = ownFill || !styled.fill ? Fill(tcPr, nullptr, ctx) : *styled.fill;
            row.push_back(std::move(cell));
        }
        shape.table.rows.push_back(std::move(row));
    }
}

void PptxBuilder::Picture(const Part& part, const xmlNode* pic, DeckShape& shape) {
    const xmlNode* blip = PptxPath(pic, {"blipFill", "blip"});
    const auto rel = part.relations.find(PptxAttr(blip, "embed"));
    // No relation means no embedded picture: it may be linked from outside, and Load leaves such
    // relations out. The shape stays in the deck without bytes.
    if (rel == part.relations.end()) {
        return;
    }
    const std::string& path = rel->second.second;
    CString ignored;
    // An unreadable picture does not stop the import, unlike an unreadable part in Load; its error
    // text is dropped.
    if (!path.empty() && m_zip.Has(path) && m_zip.Read(path, shape.pictureBytes, ignored)) {
        const std::size_t dot = path.rfind('.');
        CString ext = dot == std::string::npos ? CString() : CString::FromUtf8(path.substr(dot + 1));
        // The extension comes from the part's name, without the dot and in lower case: image1.PNG
        // gives png.
        shape.pictureExtension = ext.MakeLowerAscii();
    } else {
        shape.pictureBytes.clear();
    }
}

void PptxBuilder::ReadShape(const Part& part, const xmlNode* node, const Context& ctx,
                            std::vector<DeckShape>& out) {
    if (PptxIs(node, "AlternateContent")) {
        // The two branches describe the same content for different readers, so one alone is read,
        // or the shapes would appear twice. Fallback is preferred because it does without the
        // extension that Choice requires.
        const xmlNode* pick = PptxChild(node, "Fallback");
        if (pick == nullptr) {
            pick = PptxChild(node, "Choice");
        }
        for (const xmlNode* c = pick != nullptr ? pick->children : nullptr; c != nullptr; c = c->next) {
            ReadShape(part, c, ctx, out);
        }
        return;
    }
    const bool sp = PptxIs(node, "sp");
    const bool pic = PptxIs(node, "pic");
    const bool cxn = PptxIs(node, "cxnSp");
    const bool frame = PptxIs(node, "graphicFrame");
    const bool group = PptxIs(node, "grpSp");
    // Other nodes, such as white space or the tree's own properties, are skipped before the count
    // goes up.
    if (!sp && !pic && !cxn && !frame && !group) {
        return;
    }
    if (++m_shapeCount > m_limits.maxShapes) {
        m_tooLarge = true;
        return;
    }
    DeckShape shape;
    // The properties element has another name for each kind of shape but comes first in each, so
    // the first child element is taken whatever it is called.
    const xmlNode* nv = node->children;
    while (nv != nullptr && nv->type != XML_ELEMENT_NODE) {
        nv = nv->next;
    }
    shape.name = CString::FromUtf8(PptxAttr(PptxChild(nv, "cNvPr"), "name"));
    const xmlNode* ph = PptxPath(nv, {"nvPr", "ph"});
    const xmlNode* spPr = PptxChild(node, sp || pic || cxn ? "spPr" : "grpSpPr");
    const xmlNode* style = PptxChild(node, "style");
    std::vector<const xmlNode*> inherited;
    // Being a placeholder goes before the element's kind: a picture in a placeholder gets the
    // placeholder type, and its bytes are still read further down.
    if (ph != nullptr) {
        shape.type = kDeckPlaceholder;
        shape.placeholderType =
            CString::FromUtf8(PptxAttr(ph, "type").empty() ? "obj" : PptxAttr(ph, "type"));
        shape.placeholderIndex = PptxHasAttr(ph, "idx") ? PptxInt(PptxAttr(ph, "idx"), -1) : -1;
        const std::string type = shape.placeholderType.ToUtf8();
        if (const xmlNode* l = Inherited(ctx.layout, type, shape.placeholderIndex)) {
            inherited.push_back(l);
        }
        // With a layout the master is searched by type alone, as the layout's index numbers need
        // not mean the same on the master. A notes page has no layout, so its index is matched
        // against the notes master directly.
        if (const xmlNode* m =
                Inherited(ctx.master, type, ctx.layout != nullptr ? -1 : shape.placeholderIndex)) {
            inherited.push_back(m);
        }
    } else if (pic) {
        shape.type = kDeckPicture;
    } else if (cxn) {
        shape.type = kDeckLine;
    } else if (group) {
        shape.type = kDeckGroup;
    } else if (frame) {
        // A graphic frame can hold several things. A table is known by its tbl element, a chart by
        // the end of its uri, and anything else becomes kDeckOther.
        const xmlNode* data = PptxPath(node, {"graphic", "graphicData"});
        const std::string uri = PptxAttr(data, "uri");
        shape.type = PptxChild(data, "tbl") != nullptr         ? kDeckTable
                     : uri.find("/chart") != std::string::npos ? kDeckChart
                                                               : kDeckOther;
    } else if (PptxFlag(PptxAttr(PptxChild(nv, "cNvSpPr"), "txBox"))) {
        shape.type = kDeckTextBox;
    } else {
        const std::string geometry = PptxAttr(PptxChild(spPr, "prstGeom"), "prst");
        // A plain rectangle that holds text is a text box whatever its flag says (converters
        // write text boxes so); its text stays text.
        const bool rectangle =
            geometry == "rect" || (geometry.empty() && PptxChild(spPr, "custGeom") == nullptr);
        shape.type = geometry == "line"                                    ? kDeckLine
                     : rectangle && PptxHasText(PptxChild(node, "txBody")) ? kDeckTextBox
                                                                           : kDeckAutoShape;
    }
    // Position: the shape's own, else the placeholders' it inherits from.
    const xmlNode* xfrm = frame ? PptxChild(node, "xfrm") : PptxChild(spPr, "xfrm");
    // The layout's placeholder is first in the list, so its position goes before the master's. The
    // loop ends at the first one found.
    for (std::size_t i = 0; xfrm == nullptr && i < inherited.size(); ++i) {
        xfrm = PptxPath(inherited[i], {"spPr", "xfrm"});
    }
    Position(xfrm, shape);
    // Fill and outline are taken from the shape itself and its style; the inherited placeholders
    // are not asked.
    shape.fill = Fill(spPr, style, ctx);
    shape.line = Outline(PptxChild(spPr, "ln"), style, ctx);
    if (sp) {
        const std::string phType = shape.placeholderType.ToUtf8();
        // The slide image on a notes page is a placeholder without text of its own.
        shape.hasTextFrame = phType != "sldImg";
        if (shape.hasTextFrame) {
            const Template* master = ctx.master;
            PptxListStyle base;
            if (master != nullptr) {
                // Picks the master's text style by the kind of placeholder. Shapes that are no
                // placeholders, and types such as dates or slide numbers, take otherStyle. Without
                // a master the base stays unset and just the presentation's default lies beneath.
                base = ph == nullptr                                                   ? master->otherStyle
                       : (phType == "title" || phType == "ctrTitle")                   ? master->titleStyle
                       : (phType == "body" || phType == "subTitle" || phType == "obj") ? master->bodyStyle
                                                                                       : master->otherStyle;
            }
            Text(PptxChild(node, "txBody"), ctx, inherited, base, shape.text);
        }
    } else if (pic) {
        Picture(part, node, shape);
    } else if (frame) {
        // A table frame, or a placeholder holding a table.
        if (const xmlNode* tbl = PptxPath(node, {"graphic", "graphicData", "tbl"})) {
            Table(tbl, ctx, shape);
        }
    }
    // Reached with a partial shape too if a limit was met inside Text or Table; ReadShapes then
    // reports failure through m_tooLarge.
    out.push_back(std::move(shape));
}

bool PptxBuilder::ReadShapes(const Part& part, const Context& ctx, std::vector<DeckShape>& out) {
    const xmlNode* tree = PptxPath(part.Root(), {"cSld", "spTree"});
    // The flag is tested before each shape, so reading ends soon after a limit is met. Shapes
    // already added stay in out, and the caller has to give up the deck.
    for (const xmlNode* c = tree != nullptr ? tree->children : nullptr; c != nullptr && !m_tooLarge;
         c = c->next) {
        ReadShape(part, c, ctx, out);
    }
    return !m_tooLarge;
}

bool PptxBuilder::Run(CString& error) {
    CString readError;
    Part* presentation = Load("ppt/presentation.xml", readError);
    if (presentation == nullptr) {
        error =
            m_tooLarge
                ? StopReason()
                : CString(
                      u"the file is not a PowerPoint presentation (ppt/presentation.xml is missing or damaged)");
        return false;
    }
    const xmlNode* root = presentation->Root();
    if (const xmlNode* size = PptxChild(root, "sldSz")) {
        m_deck.width = PptxPoints(PptxAttr(size, "cx"), 720);
        m_deck.height = PptxPoints(PptxAttr(size, "cy"), 540);
    }
    // Written as a negated test so that a size that is not a number would fail as well. Without a
    // sldSz element the deck's initial size is what gets tested.
    if (!(m_deck.width > 0 && m_deck.height > 0)) {
        error = u"the presentation gives no slide size";
        return false;
    }
    m_tableStylesPath = presentation->Related("/tableStyles");
    // The presentation's default text style is the weakest of the list styles.
    m_defaultStyle = ListStyle(PptxChild(root, "defaultTextStyle"), Context{});
    // The masters and their shapes; the first gives the default style its theme.
    const Template* firstMaster = nullptr;
    if (const xmlNode* masters = PptxChild(root, "sldMasterIdLst")) {
        for (const xmlNode* m = masters->children; m != nullptr && !m_tooLarge; m = m->next) {
            if (PptxIs(m, "sldMasterId")) {
                const auto rel = presentation->relations.find(PptxRelationId(m));
                if (rel != presentation->relations.end()) {
                    const Template* master = Master(rel->second.second, false);
                    // The first master that can be loaded also serves as the master of slides
                    // without a layout.
                    if (firstMaster == nullptr && master != nullptr) {
                        firstMaster = master;
                        // The default style is read a second time because its theme colours could
                        // not be resolved without a master. This has to come before MasterIndex,
                        // which reads the master's shapes and uses m_defaultStyle for their text.
                        m_defaultStyle =
                            ListStyle(PptxChild(root, "defaultTextStyle"), Context{nullptr, firstMaster, 0});
                    }
                    MasterIndex(master);
                }
            }
        }
    }
    // A master that could not be read, or whose shapes exceed the limits.
    if (m_tooLarge) {
        error = StopReason();
        return false;
    }
    const xmlNode* list = PptxChild(root, "sldIdLst");
    for (const xmlNode* s = list != nullptr ? list->children : nullptr; s != nullptr; s = s->next) {
        if (!PptxIs(s, "sldId")) {
            continue;
        }
        const auto rel = presentation->relations.find(PptxRelationId(s));
        // An entry whose relation is missing is passed over and takes no slide number.
        if (rel == presentation->relations.end()) {
            continue;
        }
        // Tested before the slide is loaded, so exactly maxSlides slides are accepted.
        if (static_cast<int>(m_deck.slides.size()) >= m_limits.maxSlides) {
            error = CString::Formatted(u"the presentation has more than %d slides", m_limits.maxSlides);
            return false;
        }
        Part* slidePart = Load(rel->second.second, readError);
        if (slidePart == nullptr) {
            // A slide that is listed must be readable. Missing layouts and notes are put up with,
            // but a lost slide would silently change the deck.
            error = m_tooLarge ? StopReason() : CString(u"a slide of the presentation is missing or damaged");
            return false;
        }
        DeckSlide slide;
        // Numbered by position in the deck from 1, so a first slide number set in the presentation
        // is not used.
        slide.number = static_cast<int>(m_deck.slides.size()) + 1;
        Context ctx;
        ctx.slideNumber = slide.number;
        ctx.layout = Layout(slidePart->Related("/slideLayout"));
        // A layout without a master gives none here; the first master is used just when the slide
        // has no layout at all.
        ctx.master = ctx.layout != nullptr ? ctx.layout->master : firstMaster;
        slide.master = MasterIndex(ctx.master);
        if (ctx.layout != nullptr) {
            Context layoutCtx{nullptr, ctx.master, slide.number};
            layoutCtx.layout = ctx.layout;
            // The layout's shapes are read anew for each slide, so that their number fields show
            // that slide's number. They count against the limits each time.
            ReadShapes(*ctx.layout->part, layoutCtx, slide.layoutShapes);
        }
        ReadShapes(*slidePart, ctx, slide.shapes);
        slide.displayLayoutShapes = PptxShowsMasterShapes(slidePart->Root());
        // The master's shapes reach the slide through the layout, so both must allow them. A slide
        // that hides them hides the layout's shapes too, while a layout that hides them leaves its
        // own shapes visible.
        slide.displayMasterShapes =
            slide.displayLayoutShapes && (ctx.layout == nullptr || ctx.layout->showMasterShapes);
        if (Part* notes = Load(slidePart->Related("/notesSlide"), readError)) {
            Context notesCtx;
            notesCtx.slideNumber = slide.number;
            // The notes master is loaded with its own flag, and the context has no layout, so text
            // and placeholders come from that master directly.
            notesCtx.master = Master(notes->Related("/notesMaster"), true);
            ReadShapes(*notes, notesCtx, slide.notesShapes);
        }
        // One test covers the layout, the slide and the notes, whose results were not looked at
        // above. The slide is added just after it passes.
        if (m_tooLarge) {
            error = StopReason();
            return false;
        }
        m_deck.slides.push_back(std::move(slide));
    }
    return true;
}

int PptxBuilder::MasterIndex(const Template* master) {
    // A slide without a master gets -1.
    if (master == nullptr) {
        return -1;
    }
    // Found by address, which works because m_templates gives one object per path.
    const auto known = std::find(m_masters.begin(), m_masters.end(), master);
    if (known != m_masters.end()) {
        return static_cast<int>(known - m_masters.begin());
    }
    m_masters.push_back(master);
    // The new entry in the deck has the same position as the one just added to m_masters, so the
    // index below fits both. The shapes are read once, with slide number 0, and shared by the
    // slides of this master.
    ReadShapes(*master->part, Context{nullptr, master, 0}, m_deck.masters.emplace_back());
    return static_cast<int>(m_masters.size()) - 1;
}

bool PptxReadFrom(ZipReader& zip, DeckDocument& deck, CString& error, const DeckLimits& limits) {
    // The deck is built apart and moved over at the end, so a failed import leaves the caller's
    // slides as they were. The two paths are carried along because the move replaces the whole
    // object.
    DeckDocument fresh;
    fresh.path = deck.path;
    fresh.sourcePath = deck.sourcePath;
    PptxBuilder builder(zip, fresh, limits);
    if (!builder.Run(error)) {
        return false;
    }
    deck = std::move(fresh);
    return true;
}
} // namespace

bool ReadPptx(const CString& path, DeckDocument& deck, CString& error, const DeckLimits& limits) {
    ZipReader zip(limits.zip, u"presentation");
    if (!zip.OpenFile(path, error)) {
        return false;
    }
    deck.path = path;
    // A caller that converted the file first can set the original's path beforehand, and it is
    // kept. The path itself is already changed when the reading below fails.
    if (deck.sourcePath.IsEmpty()) {
        deck.sourcePath = path;
    }
    return PptxReadFrom(zip, deck, error, limits);
}

bool ReadPptxBytes(std::string bytes, DeckDocument& deck, CString& error, const DeckLimits& limits) {
    ZipReader zip(limits.zip, u"presentation");
    // Takes over the bytes and leaves both of the deck's paths as the caller set them.
    if (!zip.OpenBytes(std::move(bytes), error)) {
        return false;
    }
    return PptxReadFrom(zip, deck, error, limits);
}
} // namespace kv::office
