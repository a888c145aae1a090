/*
 * Turns the course settings into the values that replace the [[~...~]] placeholders of the SCORM
 * metadata template. MetadataValues gathers them, taking the vocabulary words from
 * LookUpMetadataWords and the keyword XML from KeywordElements, which splits the text with
 * KeywordPieces. Escaping happens while the values are gathered, since FillMetadata inserts them
 * unchanged. The template and the values must be chosen with the same scorm12 flag, because the
 * keyword elements differ between the versions.
 */
#include "publish/targets/LmsMetadata.h"

#include "document/CourseSettings.h"
#include "platform/xml/XmlWriter.h"
#include "publish/targets/Placeholders.h"

namespace kv::targets {
namespace {
CString OrDefault(const CString& value, const char16_t* fallback) {
    return value.IsEmpty() ? CString(fallback) : value;
}
bool StartsWithLatinLetter(const CString& s) {
    return !s.IsEmpty() && ((s[0] >= u'a' && s[0] <= u'z') || (s[0] >= u'A' && s[0] <= u'Z'));
}
} // namespace

// "a; b;;c;" gives "a", "b", an empty piece and "c": the doubled separator leaves an empty piece,
// the one at the end does not.
std::vector<CString> KeywordPieces(const CString& keywords) {
    std::vector<CString> pieces;
    int start = 0;
    for (;;) {
        const int semicolon = keywords.Find(u';', start);
        CString piece = semicolon < 0 ? keywords.Mid(start) : keywords.Mid(start, semicolon - start);
        piece.Trim();
        if (semicolon < 0) {
            if (!piece.IsEmpty()) {
                pieces.push_back(piece);
            }
            break;
        }
        pieces.push_back(piece);
        start = semicolon + 1;
    }
    // The cut comes after the splitting, so empty pieces count towards the ten and the first ten
    // stay.
    if (pieces.size() > 10) {
        pieces.resize(10);
    }
    return pieces;
}

CString KeywordElements(const CString& keywords, bool scorm12, const CString& languageCode) {
    std::vector<CString> pieces = KeywordPieces(keywords);
    // Reached for an empty or blank text. A lone ";" yields one empty piece, so the default is not
    // used for it.
    if (pieces.empty()) {
        pieces.push_back(u"key word");
    }
    CString out;
    for (const CString& piece : pieces) {
        out += u"\t\t\t<keyword>\n";
        // SCORM 1.2 writes a langstring without a language, 2004 a string element that carries the
        // language code.
        if (scorm12) {
            out += u"\t\t\t\t<langstring>" + XmlCData(u" " + piece + u" ") + u"</langstring>\n";
        } else {
            out += u"\t\t\t\t<string language=\"" + XmlEscapeAttribute(languageCode) + u"\">" +
                   XmlCData(u" " + piece + u" ") + u"</string>\n";
        }
        out += u"\t\t\t</keyword>\n";
    }
    return out;
}

std::vector<std::pair<CString, CString>> MetadataValues(const CourseSettings& c, bool scorm12,
                                                        const CString& date) {
    const MetadataWords words =
        LookUpMetadataWords(c.MetadataLanguage, c.MetadataStatus, c.MetadataPurpose, c.MetadataType, scorm12);
    const CString& language = words.language;
    auto text = [](const CString& s) { return XmlEscapeText(s); };
    // The date and the keywords go in without escaping: the date has a fixed form, and the
    // keywords are finished XML whose tags would otherwise turn into text. The catalog falls back
    // to "elearning" when it is empty and also when it starts with anything but a Latin letter, as
    // "3rd" does.
    return {
        {u"[[~coursename~]]", text(OrDefault(c.CourseName, u"no title given"))},
        {u"[[~catalog~]]",
         text(StartsWithLatinLetter(c.MetadataCatalog) ? c.MetadataCatalog : CString(u"elearning"))},
        {u"[[~entry~]]", text(OrDefault(c.MetadataEntry, u"lesson"))},
        {u"[[~description~]]", text(OrDefault(c.CourseDescription, u"no description given"))},
        {u"[[~language~]]", text(language)},
        {u"[[~author~]]", text(c.CourseAuthor)},
        {u"[[~status~]]", text(words.status)},
        {u"[[~purpose~]]", text(words.purpose)},
        {u"[[~type~]]", text(words.type)},
        {u"[[~version~]]", text(OrDefault(c.MetadataVersion, u"1.0"))},
        {u"[[~cost~]]", c.MetadataCost ? u"yes" : u"no"},
        {u"[[~copyright~]]", c.MetadataRightsRestricted ? u"yes" : u"no"},
        {u"[[~rightsdescription~]]",
         text(OrDefault(c.MetadataRights, u"(c) Copyright, all rights reserved"))},
        {u"[[~org~]]", text(c.MetadataOrganization)},
        {u"[[~address~]]", text(c.MetadataAddress)},
        {u"[[~telephone~]]", text(c.MetadataTelephone)},
        {u"[[~email~]]", text(c.MetadataEmail)},
        {u"[[~date~]]", date},
        {u"[[~keyword~]]", KeywordElements(c.MetadataKeywords, scorm12, language)},
    };
}

CString MetadataTemplate(bool scorm12) {
    return scorm12 ? u"source/PlaceHolderText/LMS/kv_metadata_12.txt"
                   : u"source/PlaceHolderText/LMS/kv_metadata_2004.txt";
}

CString FillMetadata(const CString& templateText, const std::vector<std::pair<CString, CString>>& values) {
    return FillPlaceholders(templateText, values);
}
} // namespace kv::targets
