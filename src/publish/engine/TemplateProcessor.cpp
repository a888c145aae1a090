// Template processing: directive lines go to the token writers, other lines are copied with the
// profile's placeholders replaced.
#include "document/KestrovaDoc.h"
#include "platform/base/files/Path.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/ProfileGrowth.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "shell/ThemePaths.h"

namespace {
constexpr char16_t kBom = 0xFEFF;

// These characters end a token name. CR and LF are included although SplitLines has already taken
// the line end away.
bool IsTokenBreak(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The lines of a text: LF ends a line, a trailing CR is removed, a last line without LF counts.
std::vector<CString> SplitLines(const CString& text) {
    // "a\r\nb" gives "a" and "b", "a\n" gives the single line "a", and an empty text gives no
    // lines at all. Empty lines within the text are kept, so the output has the same line
    // structure as the template.
    std::vector<CString> lines;
    int start = 0;
    const int n = text.GetLength();
    while (start < n) {
        int end = text.Find(u'\n', start);
        if (end < 0) {
            end = n;
        }
        CString line = text.Mid(start, end - start);
        // Only one CR is taken off, and only at the end of the line; a CR elsewhere stays in the
        // text.
        if (!line.IsEmpty() && line[line.GetLength() - 1] == u'\r') {
            line.Delete(line.GetLength() - 1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Has to run before the lines are examined: a byte order mark in front of ":::" would keep a
// directive on the first line from being recognised, and otherwise the mark would be copied into
// the output.
void DropBom(std::vector<CString>& lines) {
    if (!lines.empty() && !lines[0].IsEmpty() && lines[0][0] == kBom) {
        lines[0].Remove(kBom);
    }
}

// The token name of a directive line, lower-cased.
CString DirectiveToken(const CString& line) {
    // Starts behind the three colons. ":::  Title default:x" gives "title"; a line of colons and
    // blanks gives an empty token. Lower-casing matters because the writers are looked up by
    // lower-case names.
    int i = 3;
    while (i < line.GetLength() && IsTokenBreak(line[i])) {
        ++i;
    }
    int end = i;
    while (end < line.GetLength() && !IsTokenBreak(line[end])) {
        ++end;
    }
    CString token = line.Mid(i, end - i);
    token.MakeLower();
    return token;
}

// Takes everything behind the first "default:" up to the end of the line, inner blanks included,
// so the default has to come last on a directive line. "::: charset default: utf-8 " gives
// "utf-8"; the keyword itself is matched in lower case only.
CString DirectiveDefault(const CString& line) {
    const int at = line.Find(u"default:");
    if (at < 0) {
        return CString();
    }
    CString value = line.Mid(at + 8);
    value.Trim();
    return value;
}
} // namespace

// For a single line outside a template: the growth record is a nameless one that lives only for
// this call.
void CPublish::ExpandTokens(CString& line) const {
    kv::ProfileGrowth growth{CString()};
    ExpandTokens(line, growth);
}

// Applies the replacements one after the other to the same line, so a text put in by one key is
// searched again for the keys that follow.
void CPublish::ExpandTokens(CString& line, kv::ProfileGrowth& growth) const {
    for (const auto& [key, replacement] : m_replacements) {
        growth.Replace(line, key, replacement);
        // Most lines have no placeholder left after the first pass, and the rest of the table is
        // then skipped. This relies on every key containing "<~"; a key without it could be passed
        // over.
        if (line.Find(u"<~") < 0) {
            break;
        }
    }
}

void CPublish::ProcessTemplate(const CString& templatePath, kv::TextOutput& out) {
    ProcessTemplateText(kv::ReadUtf8File(templatePath), out, kv::PathFileName(templatePath));
}

// Output keeps the order of the template, because the token writers and the copied lines go to the
// same stream in turn. One growth record serves the whole text, under the name given by the
// caller.
void CPublish::ProcessTemplateText(const CString& text, kv::TextOutput& out, const CString& name) {
    kv::ProfileGrowth growth(name);
    std::vector<CString> lines = SplitLines(text);
    DropBom(lines);
    for (CString& line : lines) {
        // The colons must be the first characters of the line; an indented directive is copied as
        // ordinary text.
        if (line.Left(3) == ":::") {
            const CString token = DirectiveToken(line);
            // An empty or unknown token finds no writer. Its line is still consumed, so a
            // directive never appears in the published file.
            auto it = token.IsEmpty() ? m_tokenWriters.end() : m_tokenWriters.find(token);
            if (it != m_tokenWriters.end()) {
                it->second->Generate(&out, m_strPrefix, m_nPublishMode, DirectiveDefault(line));
            }
            continue;
        }
        ExpandTokens(line, growth);
        // Each line is ended with a bare LF, so CRLF templates come out with LF and a last line
        // without a line end gets one.
        out.WriteString(line + u"\n");
    }
}

// Errors are not handled here. CreateIndexWebPage turns a PublishFileError into StepError, while
// ProcessSourceFiles lets it pass on to its own caller.
void CPublish::ProcessTemplateFile(const CString& templatePath, const CString& outputPath) {
    kv::Utf8TextFile out(outputPath, false);
    ProcessTemplate(templatePath, out);
    out.Close();
}

void CPublish::BuildProfileReplacements(const kv::PublishProfile& profile) {
    for (const kv::ProfileItem& item : profile.Items()) {
        // The stored text is cut to the limit before it is escaped, so no escape is ever cut in half.
        CString text = item.text;
        // A limit of zero or less means no limit. The count is of stored characters, so the
        // escaped text may end up longer than the limit.
        if (item.limit > 0 && text.GetLength() > item.limit) {
            text = text.Left(item.limit);
        }
        // Backslashes have to be doubled first: done later, this would also double the ones the
        // next replacements add. A stored say "hi" becomes say \"hi\" with single backslashes.
        text.Replace(u"\\", u"\\\\");
        text.Replace(u"\"", u"\\\"");
        // "]]>" would end a CDATA section early, so a blank is put inside it.
        text.Replace(u"]]>", u"] ]>");
        text.Replace(u"\r\n", u"\\n");
        for (const kv::ProfileFileEntry& file : item.files) {
            if (file.filename == "outline.htm.txt" || file.replacestr.IsEmpty()) {
                continue;
            }
            // emplace leaves an existing key alone: when two items name the same placeholder, the
            // first one keeps it.
            m_replacements.emplace(file.replacestr, text);
        }
    }
}

// An app gets its start page inside the content folder as index.html, every other mode gets
// index.htm at the top of the target folder. Preview, LAN database and standalone runs get an
// index.hta in addition to that page.
BOOL CPublish::CreateIndexWebPage() {
    try {
        if (m_nPublishMode == kv::kModeApp) {
            ProcessTemplateFile(kv::InstalledPath(u"source/publish/content/ind.htm"),
                                m_strTargetFolder + u"/content/index.html");
        } else {
            ProcessTemplateFile(kv::InstalledPath(u"source/publish/index.htm"),
                                m_strTargetFolder + u"/index.htm");
        }
        if (m_nPublishMode == kv::kModePreview || m_nPublishMode == kv::kModeLanDatabase ||
            m_nPublishMode == kv::kModeStandalone) {
            ProcessTemplateFile(kv::InstalledPath(u"source/publish/index.hta"),
                                m_strTargetFolder + u"/index.hta");
        }
    } catch (const kv::PublishFileError& e) {
        StepError = e.Text();
        return FALSE;
    }
    return TRUE;
}

BOOL CPublish::CreateKsvCss() {
    try {
        // The style sheet is a template too: it passes through directives and placeholders like a
        // page. Taking the theme from GetRunTheme keeps it in step with the pictures
        // CopyThemeToOutput copies.
        const CString theme = GetRunTheme();
        kv::Utf8TextFile out(m_strTargetFolder + u"/content/scripts/" + m_strPrefix + u".css", true);
        ProcessTemplate(kv::ResolveExistingPath(kv::InstalledThemeStyleSheet(theme)), out);
        out.Close();
    } catch (const kv::PublishFileError& e) {
        StepError = e.Text();
        return FALSE;
    }
    return TRUE;
}

// Runs each installed .htm page of the content folder through the template processing under its
// own name, then writes msg.php for server runs that do not use ASP.
void CPublish::ProcessSourceFiles() {
    const CString folder = kv::InstalledPath(u"source/publish/content");
    for (const CString& name : kv::ListFolderFiles(folder, false)) {
        if (name.GetLength() < 4 || name.Right(4).CompareNoCase(u".htm") != 0) {
            continue;
        }
        // An LMS course that opens in a new window is published without end.htm.
        if (m_nPublishMode == kv::kModeLms && m_pDoc->LmsOpensNewWindow && name == "end.htm") {
            continue;
        }
        // In an app CreateIndexWebPage has its own use for this template and writes it as
        // index.html, so it is not published a second time under its own name.
        if (m_nPublishMode == kv::kModeApp && name == "ind.htm") {
            continue;
        }
        ProcessTemplateFile(kv::PathJoin(folder, name), m_strTargetFolder + u"/content/" + name);
    }
    const bool serverMode = m_nPublishMode == kv::kModeWebDatabase || m_nPublishMode == kv::kModeApp ||
                            m_nPublishMode == kv::kModeWebRemote;
    if (!serverMode || m_pDoc->UseASP) {
        return;
    }
    const CString msg = kv::InstalledPath(u"source/PlaceHolderText/msg.txt");
    CString text;
    try {
        text = kv::ReadUtf8File(msg);
    } catch (const kv::PublishFileError&) {
        return; // no message include installed: nothing to write
    }
    std::vector<CString> lines = SplitLines(text);
    DropBom(lines);
    kv::Utf8TextFile out(m_strTargetFolder + u"/content/include/msg.php", false);
    kv::ProfileGrowth growth(u"msg.php");
    for (CString& line : lines) {
        // Only placeholders are replaced here. Directives are not looked for, so a line starting
        // with ":::" would be copied as it stands.
        ExpandTokens(line, growth);
        out.WriteString(line + u"\n");
    }
    out.Close();
}
