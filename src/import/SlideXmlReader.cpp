/*
 * Fills a tree of page, object and fragment records while an XML parse runs, then hands the tree
 * over. A start tag makes the record for a container element, aims the matching current pointer at
 * it and pushes an entry; the end tag pops the entry and stores its collected text through those
 * pointers. Values are known only at end tags, so rectangle sides and font settings wait in
 * members until the enclosing rect or fragment closes. Every start must therefore push once and
 * every end pop once, unknown elements included. SlideXmlRead ties handler and reader together and
 * drops the tree when the parse fails.
 */
#include "import/SlideXmlReader.h"

#include "platform/xml/SaxReader.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <climits>

namespace {
// The code given to PushElement at the start tag comes back as top.code at the end tag, so
// endElement need not look the name up again.
enum SlideXmlElement {
    kSlideXmlOther,
    kSlideXmlDoc,
    kSlideXmlPage,
    kSlideXmlObject,
    kSlideXmlFragment,
    kSlideXmlNote,
    kSlideXmlPageCount,
    kSlideXmlObjectCount,
    kSlideXmlRect,
    kSlideXmlLeft,
    kSlideXmlTop,
    kSlideXmlWidth,
    kSlideXmlHeight,
    kSlideXmlType,
    kSlideXmlFontName,
    kSlideXmlFontSize,
    kSlideXmlFontColor,
    kSlideXmlFontIsItalic,
    kSlideXmlFontIsBold,
    kSlideXmlFontIsUnderline,
    kSlideXmlFontIsNormal,
    kSlideXmlAlignment,
    kSlideXmlParagraphFormat,
    kSlideXmlLineCount,
    kSlideXmlFormat,
    kSlideXmlText,
};

// A name missing from the table gives kSlideXmlOther, which is still pushed and popped so that the
// nesting stays in step.
SlideXmlElement SlideXmlElementOf(const CString& localName) {
    static const struct {
        const char16_t* name;
        SlideXmlElement code;
    } names[] = {
        {u"doc", kSlideXmlDoc},
        {u"page", kSlideXmlPage},
        {u"object", kSlideXmlObject},
        {u"fragment", kSlideXmlFragment},
        {u"note", kSlideXmlNote},
        {u"page-count", kSlideXmlPageCount},
        {u"object-count", kSlideXmlObjectCount},
        {u"rect", kSlideXmlRect},
        {u"left", kSlideXmlLeft},
        {u"top", kSlideXmlTop},
        {u"width", kSlideXmlWidth},
        {u"height", kSlideXmlHeight},
        {u"type", kSlideXmlType},
        {u"font-name", kSlideXmlFontName},
        {u"font-size", kSlideXmlFontSize},
        {u"font-color", kSlideXmlFontColor},
        {u"font-is-italic", kSlideXmlFontIsItalic},
        {u"font-is-bold", kSlideXmlFontIsBold},
        {u"font-is-underline", kSlideXmlFontIsUnderline},
        {u"font-is-normal", kSlideXmlFontIsNormal},
        {u"alignment", kSlideXmlAlignment},
        {u"paragraph-format", kSlideXmlParagraphFormat},
        {u"line-count", kSlideXmlLineCount},
        {u"format", kSlideXmlFormat},
        {u"text", kSlideXmlText},
    };
    for (const auto& n : names) {
        if (localName.CompareNoCaseAscii(n.name) == 0) {
            return n.code;
        }
    }
    return kSlideXmlOther;
}

int SlideXmlInt(const CString& value) {
    const long v = SlideXmlLeadingInteger(value);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Positions and sizes (points) are bounded far beyond any slide, so that the page's scale and the
// boxes' sums made from them later stay in range.
constexpr int kSlideXmlCoordinateLimit = 1 << 20;

// Cuts to 1048576 either way: "2000000" is read as 1048576. A position and a size both at the
// limit add up to 2097152, well inside an int.
int SlideXmlCoordinate(const CString& value) {
    return std::clamp(SlideXmlInt(value), -kSlideXmlCoordinateLimit, kSlideXmlCoordinateLimit);
}

// Only "false", in any case, is FALSE. An empty element, "0" or any other word counts as TRUE.
BYTE SlideXmlFlag(const CString& value) {
    return value.CompareNoCaseAscii(u"false") == 0 ? FALSE : TRUE;
}

// The note area on the course page at the time of reading.
CRect SlideXmlNoteArea() {
    return CRect(kv::ScaleX36(), kv::ScaleY60Plus32(), kv::GetCoursePageWidth() - kv::ScaleX36(),
                 kv::GetCoursePageHeight() - kv::ScaleY60Plus40());
}

// Shared by the three enumerators. Past the end the cursor stays put, so further calls keep
// answering null until a restart. Because the cursor belongs to the parent record, two walks over
// the same parent cannot be interleaved; walks over different parents can be nested.
template <class T> T* SlideXmlNext(std::vector<std::unique_ptr<T>>& items, size_t& cursor, BOOL restart) {
    if (restart) {
        cursor = 0;
    }
    return cursor < items.size() ? items[cursor++].get() : nullptr;
}
} // namespace

FragmentFromXML* ObjectFromXML::GetNextFragment(BOOL restart) {
    return SlideXmlNext(m_fragments, m_cursor, restart);
}
ObjectFromXML* PageFromXML::GetNextObject(BOOL restart) {
    return SlideXmlNext(m_objects, m_cursor, restart);
}
PageFromXML* DocumentFromXML::GetNextPage(BOOL restart) {
    return SlideXmlNext(m_pages, m_cursor, restart);
}

// Stops at the first character that is not a digit and ignores the rest: "  -12pt" gives -12, and
// a sign with nothing after it gives 0.
long SlideXmlLeadingInteger(const CString& value) {
    const std::u16string& s = value.str();
    size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\r' || s[i] == u'\n')) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    // Digits past the clamp are still consumed; the value stays at the bound.
    long v = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        if (v == kSlideXmlNumberLimit) {
            continue;
        }
        long next = 0;
        // The builtins catch overflow where long has 32 bits, the comparison catches it where long
        // is wider. For "2147483648" the value is 214748364 before the last digit; the next step
        // passes the limit and is set to 2147483647.
        if (__builtin_mul_overflow(v, 10L, &next) ||
            __builtin_add_overflow(next, static_cast<long>(s[i] - u'0'), &next) ||
            next > kSlideXmlNumberLimit) {
            next = kSlideXmlNumberLimit;
        }
        v = next;
    }
    // The limit is the same on both sides, so negating cannot overflow; the lowest result is
    // -2147483647.
    return negative ? -v : v;
}

void PPTXML2KVPage::startElement(const CString&, const CString& localName, const CString&,
                                 const kv::SaxAttributes&) {
    m_bCollectText = FALSE;
    const SlideXmlElement code = SlideXmlElementOf(localName);
    switch (code) {
    case kSlideXmlDoc:
        // A further doc element keeps the record already begun, and its pages are added to it.
        if (!m_document) {
            m_document = std::make_unique<DocumentFromXML>();
        }
        PushElement(code, false);
        return;
    case kSlideXmlPage:
        // A record without its parent is not made; its children find none either.
        m_pCurrentPage = nullptr;
        m_pCurrentObject = nullptr;
        m_pCurrentFragment = nullptr;
        if (m_document) {
            m_document->m_pages.push_back(std::make_unique<PageFromXML>());
            m_pCurrentPage = m_document->m_pages.back().get();
        }
        PushElement(code, false);
        return;
    case kSlideXmlObject:
        m_pCurrentObject = nullptr;
        m_pCurrentFragment = nullptr;
        if (m_pCurrentPage != nullptr) {
            m_pCurrentPage->m_objects.push_back(std::make_unique<ObjectFromXML>());
            m_pCurrentObject = m_pCurrentPage->m_objects.back().get();
        }
        PushElement(code, false);
        return;
    case kSlideXmlFragment:
        m_pCurrentFragment = nullptr;
        if (m_pCurrentObject != nullptr) {
            m_pCurrentObject->m_fragments.push_back(std::make_unique<FragmentFromXML>());
            m_pCurrentFragment = m_pCurrentObject->m_fragments.back().get();
        }
        PushElement(code, false);
        return;
    // A note becomes a whole page record here, ready to be built like any slide. m_pCurrentPage is
    // not touched, so objects of the slide that come after the note still go to the slide's page.
    case kSlideXmlNote:
        m_pNoteFragment = nullptr;
        if (m_document) {
            auto page = std::make_unique<PageFromXML>();
            auto object = std::make_unique<ObjectFromXML>();
            object->m_rect = SlideXmlNoteArea();
            object->m_type = u"Text";
            object->m_fragments.push_back(std::make_unique<FragmentFromXML>());
            // Stays valid through the moves below, since moving a unique_ptr passes on ownership
            // without moving the fragment.
            m_pNoteFragment = object->m_fragments.back().get();
            page->m_objects.push_back(std::move(object));
            page->m_objectCount = 1;
            m_document->m_pages.push_back(std::move(page));
            // The note's page is added to the count, but a page-count element that closes later
            // overwrites it. A count of 3 followed by two notes ends as 5.
            ++m_document->m_pageCount;
        }
        PushElement(code, true);
        return;
    case kSlideXmlOther:
        PushElement(code, false);
        return;
    // The remaining known elements ask for their text to be collected, because endElement takes
    // their value from it.
    default:
        PushElement(code, true);
        return;
    }
}

void PPTXML2KVPage::endElement(const CString&, const CString&, const CString&) {
    // Popped before anything is decided, so that elements without a case of their own leave the
    // stack too.
    ElementEntry top = PopElement();
    const CString value = top.text ? top.text->GetText() : CString();
    switch (top.code) {
    case kSlideXmlFragment:
        // Copied when the fragment closes, after its font elements have been read. m_currentFont
        // is not reset, so a setting that a fragment leaves out carries over from the one before.
        if (m_pCurrentFragment != nullptr) {
            m_pCurrentFragment->m_font = m_currentFont;
        }
        break;
    case kSlideXmlPageCount:
        if (m_document) {
            m_document->m_pageCount = SlideXmlInt(value);
        }
        break;
    case kSlideXmlObjectCount:
        if (m_pCurrentPage != nullptr) {
            m_pCurrentPage->m_objectCount = SlideXmlInt(value);
        }
        break;
    // The four sides are only kept here; the rectangle is made when rect closes, so their order
    // inside it does not matter.
    case kSlideXmlLeft:
        m_left = SlideXmlCoordinate(value);
        break;
    case kSlideXmlTop:
        m_top = SlideXmlCoordinate(value);
        break;
    case kSlideXmlWidth:
        m_width = SlideXmlCoordinate(value);
        break;
    case kSlideXmlHeight:
        m_height = SlideXmlCoordinate(value);
        break;
    case kSlideXmlRect:
        // The file gives sizes, the record holds edges: left 10 and width 200 make a right edge of
        // 210.
        if (m_pCurrentObject != nullptr) {
            // Far-out values must not overflow the sums.
            const long long right = static_cast<long long>(m_left) + m_width;
            const long long bottom = static_cast<long long>(m_top) + m_height;
            m_pCurrentObject->m_rect =
                CRect(m_left, m_top, static_cast<int>(std::clamp<long long>(right, INT_MIN, INT_MAX)),
                      static_cast<int>(std::clamp<long long>(bottom, INT_MIN, INT_MAX)));
        }
        break;
    case kSlideXmlType:
        if (m_pCurrentObject != nullptr) {
            m_pCurrentObject->m_type = value;
        }
        break;
    case kSlideXmlFontName:
        m_currentFont.face = value;
        break;
    case kSlideXmlFontSize:
        m_currentFont.size = SlideXmlInt(value);
        break;
    case kSlideXmlFontColor:
        // The file gives the colour as one decimal number in COLORREF order, red in the lowest
        // byte: 255 is pure red.
        m_currentFont.colour = static_cast<COLORREF>(SlideXmlLeadingInteger(value));
        break;
    case kSlideXmlFontIsItalic:
        m_currentFont.italic = SlideXmlFlag(value);
        break;
    case kSlideXmlFontIsBold:
        m_currentFont.bold = SlideXmlFlag(value);
        break;
    case kSlideXmlFontIsUnderline:
        m_currentFont.underline = SlideXmlFlag(value);
        break;
    case kSlideXmlFontIsNormal:
        m_currentFont.normal = SlideXmlFlag(value);
        break;
    case kSlideXmlAlignment:
        // Goes straight into the fragment, whose record exists since its start tag. Without this
        // element the record's default stays.
        if (m_pCurrentFragment != nullptr) {
            m_pCurrentFragment->m_alignment = value;
        }
        break;
    case kSlideXmlParagraphFormat:
        if (m_pCurrentFragment != nullptr) {
            m_pCurrentFragment->m_paragraphFormat = value;
        }
        break;
    case kSlideXmlFormat:
        if (m_pCurrentFragment != nullptr) {
            m_pCurrentFragment->m_format = value;
        }
        break;
    case kSlideXmlText:
        if (m_pCurrentFragment != nullptr) {
            m_pCurrentFragment->m_text = value;
        }
        break;
    case kSlideXmlLineCount:
        if (m_pCurrentObject != nullptr) {
            m_pCurrentObject->m_lineCount = SlideXmlInt(value);
        }
        break;
    case kSlideXmlNote:
        // The pointer is let go afterwards, so it never outlasts the note it was made for.
        if (m_pNoteFragment != nullptr) {
            m_pNoteFragment->m_text = value;
        }
        m_pNoteFragment = nullptr;
        break;
    default:
        break;
    }
}

namespace {
// A non-null path selects the file, otherwise the bytes are parsed. Handler and error handler live
// on this stack frame and serve one parse only.
std::unique_ptr<DocumentFromXML> SlideXmlRead(const CString* path, std::string_view bytes) {
    PPTXML2KVPage handler;
    SAXErrorHandlerImpl errors;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    reader.putErrorHandler(&errors);
    const BOOL ok = path != nullptr ? reader.parseFile(*path) : reader.parseBytes(bytes);
    // A tree half built when the parse fails is destroyed with the handler and never reaches the
    // caller.
    if (!ok) {
        return nullptr;
    }
    return handler.TakeDocument();
}
} // namespace

// The address of the path doubles as the switch between file and bytes, so even an empty path is
// tried as a file.
std::unique_ptr<DocumentFromXML> ReadSlideXmlFile(const CString& path) {
    return SlideXmlRead(&path, {});
}
std::unique_ptr<DocumentFromXML> ReadSlideXmlBytes(std::string_view bytes) {
    return SlideXmlRead(nullptr, bytes);
}
