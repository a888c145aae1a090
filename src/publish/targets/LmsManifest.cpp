/*
 * Builds the text of a SCORM content-package manifest and the list of files it declares; both come
 * back as values and nothing is written to disk here. ManifestIdentifier and SharedFileHrefs make
 * the identifier and the file list that a ManifestInput carries, and BuildManifestText turns that
 * input into XML from top to bottom, branching on the SCORM version for the header, the
 * indentation and one attribute's spelling. SharedFileHrefs lists what lies in the output folder
 * at that moment, so the content must be in place before it is called.
 */
#include "publish/targets/LmsManifest.h"

#include "platform/base/files/FileFind.h"
#include "platform/xml/XmlWriter.h"

#include <algorithm>
#include <set>

namespace kv::targets {
namespace {
// Each namespace is written twice, in its xmlns declaration and as the first half of a
// schemaLocation pair. XML compares namespaces character by character, so both places must take
// the same constant.
constexpr const char16_t* kCp12 = u"http://www.imsproject.org/xsd/imscp_rootv1p1p2";
constexpr const char16_t* kMd12 = u"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1";
constexpr const char16_t* kAdl12 = u"http://www.adlnet.org/xsd/adlcp_rootv1p2";
constexpr const char16_t* kCp2004 = u"http://www.imsglobal.org/xsd/imscp_v1p1";
constexpr const char16_t* kAdl2004 = u"http://www.adlnet.org/xsd/adlcp_v1p3";
constexpr const char16_t* kLom = u"http://ltsc.ieee.org/xsd/LOM";
constexpr const char16_t* kXsi = u"http://www.w3.org/2001/XMLSchema-instance";
constexpr const char16_t* kFiveTabs = u"\t\t\t\t\t";

bool IsLatinLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Only a truly empty text takes the fallback; one of blanks is kept. A blank goes on each side
// before the wrapping, so "Intro" is passed on as " Intro ".
CString Title(const CString& text, const char16_t* fallback) {
    return XmlCData(u" " + (text.IsEmpty() ? CString(fallback) : text) + u" ");
}

// The files lying directly in a folder, sorted; only "*.htm" files but ind.htm when pagesOnly.
std::vector<CString> FilesOf(const CString& folder, bool pagesOnly) {
    std::vector<CString> names;
    CFileFind find;
    // FindFile only starts the search. FindNextFile loads an entry and returns zero when it was
    // the last one, so the body still has to handle the entry after more has become false. A
    // missing folder skips the loop and gives an empty list.
    BOOL more = find.FindFile(folder + u"/*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots() || find.IsDirectory()) {
            continue;
        }
        const CString name = find.GetFileName();
        if (pagesOnly) {
            // The length test rejects a file named just ".htm". Case is ignored, so "A.HTM" counts
            // as a page, while "a.html" does not because its last four characters are "html".
            const bool htm = name.GetLength() > 4 && name.Right(4).CompareNoCaseAscii(u".htm") == 0;
            if (!htm || name == u"ind.htm") {
                continue;
            }
        }
        names.push_back(name);
    }
    // The file system promises no order, so sorting is what keeps the manifest the same from one
    // publish to the next.
    std::sort(names.begin(), names.end());
    return names;
}

// Every file below a folder, its subfolders' too, as paths under prefix.
void AllFilesBelow(const CString& folder, const CString& prefix, std::vector<CString>& out) {
    // Each level of the recursion has its own search object, so going into a subfolder does not
    // disturb the search that is still running above it.
    CFileFind find;
    BOOL more = find.FindFile(folder + u"/*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) {
            continue;
        }
        const CString name = find.GetFileName();
        if (find.IsDirectory()) {
            // Folder and prefix grow by the same name, which keeps the disk path and the href in
            // step: "sounds" below "content" continues with the prefix "content/sounds".
            AllFilesBelow(folder + u"/" + name, prefix + u"/" + name, out);
        } else {
            out.push_back(prefix + u"/" + name);
        }
    }
}

// Indents with spaces for both SCORM versions, unlike the nested lambda in BuildManifestText.
void Line(CString& out, int spaces, const CString& text) {
    out += CString(u' ', spaces) + text + u"\n";
}

// The c2lcp prefix must be declared on the manifest element, so this block may be added only when
// the header has written that namespace; BuildManifestText ties both to the same flag.
void SumTotalBlock(CString& out, bool tabs) {
    static const char16_t* const lines[] = {
        u"<c2lcp:ItemDataExtra>",
        u"<c2lcp:ItemData Identifier=\"sumtotal_extension_manifest\" Type=\"Course\">",
        u"<c2lcp:ItemSpecificData>",
        u"<c2lcp:CourseData>",
        u"<c2lcp:PackageProperties>",
        u"<c2lcp:CourseDisplay>",
        u"<c2lcp:TOC>no</c2lcp:TOC>",
        u"<c2lcp:ShowNavBar>no</c2lcp:ShowNavBar>",
        u"</c2lcp:CourseDisplay>",
        u"<c2lcp:Launch>",
        u"<c2lcp:Width>1008</c2lcp:Width>",
        u"<c2lcp:Height>680</c2lcp:Height>",
        u"<c2lcp:AllowResize>yes</c2lcp:AllowResize>",
        u"</c2lcp:Launch>",
        u"</c2lcp:PackageProperties>",
        u"</c2lcp:CourseData>",
        u"</c2lcp:ItemSpecificData>",
        u"</c2lcp:ItemData>",
        u"</c2lcp:ItemDataExtra>",
    };
    for (const char16_t* l : lines) {
        out += (tabs ? CString(u'\t') : CString(u"  ")) + l + u"\n";
    }
}
} // namespace

// The result serves as an XML identifier, which may not hold blanks or begin with a digit:
// "3D-Kurs 2" becomes "3DKurs2" and then "M3DKurs2". Different codes can end up equal, as "A-1"
// and "A1" do.
CString ManifestIdentifier(const CString& courseCode, bool scorm12) {
    CString id;
    for (int i = 0; i < courseCode.GetLength(); ++i) {
        const char16_t c = courseCode[i];
        // Accented and other non-ASCII letters are dropped too, not transliterated: "Übung 1"
        // gives "bung1".
        if (IsLatinLetter(c) || IsAsciiDigit(c)) {
            id += c;
        }
    }
    // Must come before the look at id[0] below, which needs at least one character.
    if (id.IsEmpty()) {
        return scorm12 ? CString(u"M") : CString(u"ManifestID");
    }
    if (!IsLatinLetter(id[0])) {
        id.Insert(0, u'M');
    }
    return id;
}

std::vector<CString> SharedFileHrefs(const CString& outputFolder) {
    std::vector<CString> hrefs;
    for (const CString& name : FilesOf(outputFolder + u"/content", true)) {
        hrefs.push_back(u"content/" + name);
    }
    // The order is fixed and not alphabetical. FilesOf does not go into subfolders, so nested
    // folders such as content/scripts/pics/tree need entries of their own to take their place in
    // it.
    static const char16_t* const folders[] = {
        u"content/images",          u"content/images/questions", u"content/media",
        u"content/scripts",         u"content/scripts/pics",     u"content/scripts/pics/tree",
        u"content/glossary",        u"content/media/activities", u"content/media/questions",
        u"content/scripts/pics/mc",
    };
    for (const char16_t* folder : folders) {
        for (const CString& name : FilesOf(outputFolder + u"/" + folder, false)) {
            hrefs.push_back(CString(folder) + u"/" + name);
        }
    }
    // Then every other file the content needs (page files, sounds, slideshow pictures...), by path.
    std::vector<CString> rest;
    AllFilesBelow(outputFolder + u"/content", u"content", rest);
    std::sort(rest.begin(), rest.end());
    // The walk below content finds the files already listed again; this set filters them out, so
    // content/images/a.png keeps its first place and appears once. It need not grow in the loop,
    // because the walk itself gives each path once.
    const std::set<CString> listed(hrefs.begin(), hrefs.end());
    for (const CString& href : rest) {
        // BuildManifestText writes the entry of content/ind.htm itself, either as the launch file
        // or as the first shared file, so listing it here would declare it twice.
        if (href != u"content/ind.htm" && listed.count(href) == 0) {
            hrefs.push_back(href);
        }
    }
    return hrefs;
}

CString BuildManifestText(const ManifestInput& in) {
    const bool sumTotal = !in.sumTotalNamespace.IsEmpty();
    // Escaped once here because the namespace goes into two attribute values, the xmlns
    // declaration and the schemaLocation.
    const CString ns = XmlEscapeAttribute(in.sumTotalNamespace);
    const CString id = XmlEscapeAttribute(in.identifier);
    CString out;
    if (in.scorm12) {
        out += u"<?xml version=\"1.0\" ?>\n";
        out += u"<!-- Created by Dunmarle Kestrova version 8 -->\n";
        out += u"<manifest identifier=\"" + id + u"\" version=\"1.2\"\n";
        out += u"xmlns=\"" + CString(kCp12) + u"\"\n";
        out += u"xmlns:imsmd=\"" + CString(kMd12) + u"\"\n";
        out += u"xmlns:adlcp=\"" + CString(kAdl12) + u"\"\n";
        out += u"xmlns:xsi=\"" + CString(kXsi) + u"\"\n";
        if (sumTotal) {
            out += u"xmlns:c2lcp=\"" + ns + u"\"\n";
        }
        // The schemaLocation value is a list of namespace and schema file pairs separated by white
        // space. The quote opened here is closed only after the adlcp pair, so the lines between,
        // the optional SumTotal pair included, are part of the attribute.
        out += u"xsi:schemaLocation=\"" + CString(kCp12) + u" imscp_rootv1p1p2.xsd\n";
        out += CString(kFiveTabs) + kMd12 + u" imsmd_rootv1p2p1.xsd\n";
        if (sumTotal) {
            out += CString(kFiveTabs) + ns + u" c2l_cp_rootv1p1.xsd\n";
        }
        out += CString(kFiveTabs) + kAdl12 + u" adlcp_rootv1p2.xsd\">\n";
    } else {
        out += u"<?xml version=\"1.0\" standalone=\"no\" ?>\n";
        out += u"<!-- Created by Dunmarle Kestrova version 8 -->\n";
        out += u"<manifest identifier=\"" + id + u"\" version=\"2004\" xmlns=\"" + kCp2004 + u"\"\n";
        out += u"xmlns:adlcp=\"" + CString(kAdl2004) + u"\" xmlns:xsi=\"" + kXsi + u"\"\n";
        if (sumTotal) {
            out += u"xmlns:c2lcp=\"" + ns + u"\"\n";
        }
        // Here too the attribute stays open over several lines, up to the lom pair; the line
        // breaks separate the pairs.
        out += u"xmlns:lom=\"" + CString(kLom) + u"\" xsi:schemaLocation=\"" + kCp2004 + u" imscp_v1p1.xsd\n";
        out += CString(kAdl2004) + u" adlcp_v1p3.xsd \n";
        if (sumTotal) {
            out += ns + u" c2l_cp_rootv1p1.xsd\n";
        }
        out += CString(kLom) + u" lom.xsd\">\n";
    }
    // The metadata and organisation lines: spaces for 1.2, tabs for 2004.
    auto nested = [&](int level, const CString& text) {
        // Level 2 gives four spaces for 1.2 and two tabs for 2004.
        out += (in.scorm12 ? CString(u' ', 2 * level) : CString(u'\t', level)) + text + u"\n";
    };
    nested(1, u"<metadata>");
    nested(2, u"<schema>ADL SCORM</schema>");
    nested(2, in.scorm12 ? u"<schemaversion>1.2</schemaversion>"
                         : u"<schemaversion>2004 4th Edition</schemaversion>");
    nested(2, u"<adlcp:location>kv_metadata.xml</adlcp:location>");
    nested(1, u"</metadata>");
    // The default must name the identifier of the organization below, and the item's identifierref
    // must name the launch resource, resource01; change such a pair together.
    nested(1, u"<organizations default=\"organization01\">");
    nested(2, u"<organization identifier=\"organization01\">");
    nested(3, u"<title>" + Title(in.organisationTitle, u"title") + u"</title>");
    nested(3, u"<item identifier=\"item01\" isvisible=\"true\" identifierref=\"resource01\">");
    nested(4, u"<title>" + Title(in.itemTitle, u"Item title") + u"</title>");
    nested(3, u"</item>");
    nested(2, u"</organization>");
    nested(1, u"</organizations>");
    // XML attribute names are case-sensitive, and the two SCORM versions spell this one
    // differently.
    const CString scormType = in.scorm12 ? u"adlcp:scormtype" : u"adlcp:scormType";
    const CString start = in.autoOpen ? u"content/ind.htm" : u"index.htm";
    Line(out, 2, u"<resources>");
    Line(out, 4,
         u"<resource identifier=\"resource01\" type=\"webcontent\" " + scormType + u"=\"sco\" href=\"" +
             start + u"\">");
    Line(out, 6, u"<file href=\"" + start + u"\" />");
    // Ties the shared files to the launched resource, so an LMS knows that the lesson needs them
    // as well.
    Line(out, 6, u"<dependency identifierref=\"sharedfiles\"/>");
    Line(out, 4, u"</resource>");
    Line(out, 4, u"<resource identifier=\"sharedfiles\" type=\"webcontent\" " + scormType + u"=\"asset\">");
    // Without auto open the launch file is index.htm, and content/ind.htm still has to be declared
    // somewhere.
    if (!in.autoOpen) {
        Line(out, 6, u"<file href=\"content/ind.htm\" />");
    }
    for (const CString& href : in.sharedFiles) {
        // File names may hold characters such as & that an attribute value cannot take as they
        // are.
        Line(out, 6, u"<file href=\"" + XmlEscapeAttribute(href) + u"\" />");
    }
    Line(out, 4, u"</resource>");
    Line(out, 2, u"</resources>");
    if (sumTotal) {
        SumTotalBlock(out, !in.scorm12);
    }
    out += u"</manifest>\n";
    return out;
}
} // namespace kv::targets
