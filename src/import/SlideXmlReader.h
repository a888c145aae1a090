// The reader of slides.export.xml: a SAX content handler that builds a document record of pages,
// their objects and the objects' text fragments. Element names are compared without regard to
// case, attributes are ignored, each note becomes a page of its own after the slide's page with
// one text object over the note area. Records own their children; the caller takes the document.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"
#include "settings/sax/SAXContentHandlerImpl.h"

#include <memory>
#include <string_view>
#include <vector>

struct FragmentFont {
    CString face = u"Arial";
    int size = 12;
    COLORREF colour = 0;
    BYTE italic = FALSE;
    BYTE bold = FALSE;
    BYTE normal = TRUE;
    BYTE underline = FALSE;
};

class FragmentFromXML {
public:
    FragmentFont GetFont() const { return m_font; }
    const CString& GetAlignment() const { return m_alignment; }
    const CString& GetParagraphFormat() const { return m_paragraphFormat; }
    const CString& GetFormat() const { return m_format; }
    const CString& GetText() const { return m_text; }

    FragmentFont m_font;
    CString m_alignment = u"AlignLeft";
    CString m_paragraphFormat = u"Normal";
    CString m_format = u"Body";
    CString m_text = u"<no text>";
};

// Each enumerator: with restart TRUE from the first child; each call answers the child at the
// cursor and moves on; null past the last one. The cursor is the record's own.
class ObjectFromXML {
public:
    FragmentFromXML* GetNextFragment(BOOL restart);
    const CString& GetType() const { return m_type; }
    const CRect& GetRect() const { return m_rect; }

    std::vector<std::unique_ptr<FragmentFromXML>> m_fragments;
    CRect m_rect{0, 0, 0, 0};
    CString m_type;
    int m_lineCount = 0;

private:
    size_t m_cursor = 0;
};

class PageFromXML {
public:
    ObjectFromXML* GetNextObject(BOOL restart);

    std::vector<std::unique_ptr<ObjectFromXML>> m_objects;
    int m_objectCount = 0;

private:
    size_t m_cursor = 0;
};

class DocumentFromXML {
public:
    PageFromXML* GetNextPage(BOOL restart);

    std::vector<std::unique_ptr<PageFromXML>> m_pages;
    int m_pageCount = 0;

private:
    size_t m_cursor = 0;
};

// The decimal whole number at the start of the text (blanks and a sign before it; no digits: 0),
// clamped to +-kSlideXmlNumberLimit however many digits follow.
constexpr long kSlideXmlNumberLimit = 2147483647L;
long SlideXmlLeadingInteger(const CString& value);

class PPTXML2KVPage : public SAXContentHandlerImpl {
public:
    PPTXML2KVPage() = default;
    ~PPTXML2KVPage() override = default;

    void startElement(const CString& namespaceUri, const CString& localName, const CString& qualifiedName,
                      const kv::SaxAttributes& attributes) override;
    void endElement(const CString& namespaceUri, const CString& localName,
                    const CString& qualifiedName) override;

    // The document read (null when no doc element was); the caller owns it.
    std::unique_ptr<DocumentFromXML> TakeDocument() { return std::move(m_document); }

private:
    std::unique_ptr<DocumentFromXML> m_document;
    PageFromXML* m_pCurrentPage = nullptr;
    ObjectFromXML* m_pCurrentObject = nullptr;
    FragmentFromXML* m_pCurrentFragment = nullptr;
    FragmentFromXML* m_pNoteFragment = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    FragmentFont m_currentFont;
};

// Reads slide XML from a file or from bytes; null when it is not well formed or holds no doc.
std::unique_ptr<DocumentFromXML> ReadSlideXmlFile(const CString& path);
std::unique_ptr<DocumentFromXML> ReadSlideXmlBytes(std::string_view bytes);
