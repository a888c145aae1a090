/*
 * Builds a word-processor file in two stages. Adding paragraphs and pictures appends finished XML
 * to one body string, in call order, while picture bytes are kept in a separate list. Saving wraps
 * that body in a document element, derives the relationships from the picture list, and packs
 * everything into a zip archive. The body and the list are tied only by picture number, so both
 * stages must count from 1 in the same order. Saving changes no member, so more content can be
 * added afterwards and saved again.
 */
#include "platform/office/DocxWriter.h"

#include "platform/base/strings/MarkupEscaping.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace kv::office {

namespace {
constexpr long long kEmuPerPixel = 9525;     // 914400 per inch at 96 pixels per inch
constexpr long long kTextWidthEmu = 5943600; // 6.5 inches: A4 or Letter less one-inch margins

// A run's text: one line (line ends dropped), only what XML can hold, escaped.
std::string DocxEscape(const CString& text) {
    // Line ends go without a space in their place, so "one\ntwo" becomes "onetwo"; a caller
    // wanting separate lines adds separate paragraphs.
    CString line = XmlAllowedText(text);
    line.Remove(u'\r');
    line.Remove(u'\n');
    return XmlEscapeAttribute(line).ToUtf8();
}

// Picture parts get their content type from their extension, so a format passed to AddPicture
// needs a matching Default entry here.
const char* const kDocxContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";
const char* const kDocxPackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";
} // namespace

// The preserve attribute keeps leading, trailing and repeated spaces, which a reader may otherwise
// collapse. Empty text still yields an empty paragraph.
void DocxWriter::AddParagraph(const CString& text) {
    m_body += "<w:p><w:r><w:t xml:space=\"preserve\">" + DocxEscape(text) + "</w:t></w:r></w:p>";
}

void DocxWriter::AddPicture(const std::vector<std::uint8_t>& bytes, const char* format, int width,
                            int height) {
    // Taken before the push, so the first picture is 1. Save names the relationship and the media
    // part from index + 1, which must give the same number.
    const int n = static_cast<int>(m_pictures.size()) + 1;
    m_pictures.push_back({bytes, format});
    // A zero or negative size counts as one pixel. The constant is long long, so the product is
    // computed in 64 bits.
    long long cx = std::max(1, width) * kEmuPerPixel;
    long long cy = std::max(1, height) * kEmuPerPixel;
    // The limit equals 624 pixels. A 1248 by 800 picture starts as 11887200 by 7620000 and becomes
    // 5943600 by 3810000. The height must be scaled first, since it needs the unscaled width, and
    // multiplying before dividing keeps the precision.
    if (cx > kTextWidthEmu) {
        cy = cy * kTextWidthEmu / cx;
        cx = kTextWidthEmu;
    }
    const std::string id = std::to_string(n);
    const std::string size = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
    m_body +=
        "<w:p><w:r><w:drawing><wp:inline><wp:extent " + size + "/><wp:docPr id=\"" + id +
        "\" name=\"Picture " + id +
        "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" +
        id + "\" name=\"image" + id +
        "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdImage" + id +
        "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
        "<a:ext " +
        size +
        "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
        "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

bool DocxWriter::Save(const CString& path, CString& error) const {
    // The prefixes used by the fragments in the body are declared only here, so a fragment with a
    // new prefix needs its namespace added. The section properties must stay the last child of the
    // body.
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>" +
        m_body + "<w:sectPr/></w:body></w:document>";
    std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        rels += "<Relationship Id=\"rIdImage" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                "Target=\"media/image" +
                n + "." + m_pictures[i].extension + "\"/>";
    }
    rels += "</Relationships>";

    // Written beside the target and renamed over it, so a failed save leaves an old file intact.
    const std::string target = path.ToUtf8();
    // Staying in the target's directory keeps the rename within one file system, and the process
    // id keeps two processes saving to the same path apart.
    const std::string partial = target + ".partial-" + std::to_string(getpid());
    int code = 0;
    zip_t* zip = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) {
        error = CString::FromUtf8("cannot create " + target);
        return false;
    }
    bool ok = true;
    // After the first failure the remaining calls do nothing, so the result is checked once, after
    // the last part.
    auto add = [&](const std::string& name, const void* data, size_t size) {
        if (!ok) {
            return;
        }
        // The final 0 leaves ownership with the caller and libzip keeps only the pointer, reading
        // the data in zip_close. Every buffer passed in must therefore outlive that call, which is
        // why the strings are named locals and the pictures are used in place.
        zip_source_t* source = zip_source_buffer(zip, data, size, 0);
        if (source == nullptr ||
            zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the source only once zip_file_add succeeds; after a failure it must
            // be freed here.
            if (source != nullptr) {
                zip_source_free(source);
            }
            ok = false;
        }
    };
    const std::string contentTypes = kDocxContentTypes;
    const std::string packageRels = kDocxPackageRels;
    add("[Content_Types].xml", contentTypes.data(), contentTypes.size());
    add("_rels/.rels", packageRels.data(), packageRels.size());
    add("word/document.xml", document.data(), document.size());
    add("word/_rels/document.xml.rels", rels.data(), rels.size());
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        const Picture& p = m_pictures[i];
        add("word/media/image" + std::to_string(i + 1) + "." + p.extension, p.bytes.data(), p.bytes.size());
    }
    if (!ok) {
        zip_discard(zip);
        std::remove(partial.c_str());
        error = CString::FromUtf8("cannot write " + target);
        return false;
    }
    // The archive is actually written here, so errors such as a full disk show up now. A failed
    // close leaves the handle open, hence the discard.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        std::remove(partial.c_str());
        error = CString::FromUtf8("cannot write " + target);
        return false;
    }
    if (std::rename(partial.c_str(), target.c_str()) != 0) {
        std::remove(partial.c_str());
        error = CString::FromUtf8("cannot write " + target);
        return false;
    }
    return true;
}

} // namespace kv::office
