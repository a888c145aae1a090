// The theme in the output: its pictures, the button pictures that match the author's labels,
// and the line colours the preferences script writes.
#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishTexts.h"
#include "shell/FolderHelpers.h"
#include "shell/ThemePaths.h"

namespace {
struct LabelPicture {
    const char16_t* label;
    const char16_t* picture;
};

// One navigation or activity button: the course setting that holds its label, the picture for each
// known label, the picture for all other labels, and the one file name under which the chosen
// picture is published.
struct ButtonPictures {
    CString CourseSettings::*labelSetting;
    const char16_t* emptyPicture;
    std::vector<LabelPicture> pictures;
    const char16_t* outputName;
};

// The position in this table is the button number ButtonPictureForLabel takes, from 0 for Next to
// 6 for Stop. Inserting or moving an entry renumbers the ones behind it for every caller. The
// table is built on the first call and shared afterwards.
const std::vector<ButtonPictures>& ButtonPictureTable() {
    static const std::vector<ButtonPictures> table = {
        {&CourseSettings::LblNext,
         u"nav_next01.png",
         {{u"Next", u"nav_next.png"},
          {u"Forward", u"nav_next02.png"},
          {u"Continue", u"nav_next03.png"},
          {u"Advance", u"nav_next04.png"}},
         u"nav_next.png"},
        {&CourseSettings::LblBack,
         u"nav_back01.png",
         {{u"Back", u"nav_back.png"},
          {u"Previous", u"nav_back02.png"},
          {u"Last", u"nav_back03.png"},
          {u"Backward", u"nav_back04.png"}},
         u"nav_back.png"},
        {&CourseSettings::LblMenu,
         u"nav_menu01.png",
         {{u"Menu", u"nav_menu.png"}, {u"Home", u"nav_menu02.png"}},
         u"nav_menu.png"},
        {&CourseSettings::LblQuit,
         u"nav_quit01.png",
         {{u"Quit", u"nav_quit.png"},
          {u"Exit", u"nav_quit02.png"},
          {u"Finished", u"nav_quit03.png"},
          {u"End", u"nav_quit04.png"}},
         u"nav_quit.png"},
        {&CourseSettings::LblDone,
         u"btn_done01.png",
         {{u"Done", u"btn_done.png"},
          {u"Finish", u"btn_done02.png"},
          {u"Submit", u"btn_done03.png"},
          {u"Check", u"btn_done04.png"},
          {u"Evaluate", u"btn_done05.png"}},
         u"btn_done.png"},
        {&CourseSettings::LblPlay,
         u"btn_play01.png",
         {{u"Play", u"btn_play.png"}, {u"Start", u"btn_play02.png"}},
         u"btn_play.png"},
        {&CourseSettings::LblStop,
         u"btn_stop01.png",
         {{u"Stop", u"btn_stop.png"}, {u"Pause", u"btn_stop02.png"}},
         u"btn_stop.png"},
    };
    return table;
}

// Every value other than 0 and 1, negative ones included, gives the regular size.
const char16_t* SizeFolder(int size) {
    switch (size) {
    case 0:
        return u"small";
    case 1:
        return u"medium";
    default:
        return u"regular";
    }
}

// The text between the first "color:" and the first ";" of the line; empty when the ";" comes first.
CString ColourAfter(const CString& line) {
    const int colour = line.Find(u"color:");
    const int semicolon = line.Find(u';');
    // 6 is the length of "color:". In "x{color:#fff;}" the keyword is at 2 and the semicolon at
    // 12, so four characters from 8 on are taken: "#fff". A blank behind the colon stays in the
    // result. The caller makes sure that both marks are present.
    const int start = colour + 6;
    return semicolon > start ? line.Mid(start, semicolon - start) : CString();
}
} // namespace

CString kv::ButtonPictureForLabel(int button, const CString& label) {
    // at() throws for a number outside the table; a negative one becomes a huge index through the
    // cast and is caught the same way.
    const ButtonPictures& b = ButtonPictureTable().at(static_cast<size_t>(button));
    for (const LabelPicture& p : b.pictures) {
        // The match is exact, including case: "Next" gives nav_next.png, but "next" or an empty
        // label gives nav_next01.png, the picture for labels without one of their own.
        if (label == p.label) {
            return p.picture;
        }
    }
    return b.emptyPicture;
}

// Falls back to Classical when the course's theme folder does not exist; whether Classical itself
// is installed is not tested. The style sheet, the pictures and the line colours all ask here, so
// they come from the same theme.
CString CPublish::GetRunTheme() const {
    const CString folder = kv::ResolveExistingPath(kv::InstalledThemeFolder(m_pDoc->Theme));
    return !folder.IsEmpty() && kv::IsExistingFolder(folder) ? m_pDoc->Theme : CString(u"Classical");
}

// Copies the theme's pictures, then those of its mc folder, then the button pictures for the
// chosen size and labels. Files that cannot be copied are noted one by one through NoteFailedCopy
// and the work goes on.
void CPublish::CopyThemeToOutput() {
    const CString theme = GetRunTheme();
    // The names differ only when GetRunTheme fell back, so this is where the author learns that
    // the chosen theme was not used.
    if (theme != m_pDoc->Theme) {
        Warnings.push_back(CString::Formatted(kv::publish_text::kThemeMissing, m_pDoc->Theme));
    }
    const CString folder = kv::ResolveExistingPath(kv::InstalledThemeFolder(theme));
    const CString pics = m_strTargetFolder + u"/content/scripts/pics";
    const auto failed = [this](const CString& file) { NoteFailedCopy(file); };
    kv::CopyFolderFiles(folder, pics, FALSE, FALSE, failed);
    CString css = theme + u".css";
    css.MakeLower();
    // The folder copy above brings these along with the pictures; they are taken out of the output
    // again. The style sheet is published separately by CreateKsvCss under the course's prefix.
    for (const CString& name : {css, CString(u"description.txt"), CString(u"nav.png"), CString(u"top.png"),
                                CString(u"screendump.jpg")}) {
        const CString path = kv::PathJoin(pics, name);
        if (kv::IsExistingFile(path)) {
            ::DeleteFile(path);
        }
    }
    const CString mc = kv::ResolveExistingPath(kv::PathJoin(folder, u"mc"));
    kv::CopyFolderFiles(mc, pics + u"/mc", FALSE, FALSE, failed);
    const CString buttons =
        kv::ResolveExistingPath(kv::PathJoin(mc, CString(u"Buttons/") + SizeFolder(m_pDoc->NavButtonSize)));
    const auto& table = ButtonPictureTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const CString picture =
            kv::ButtonPictureForLabel(static_cast<int>(i), m_pDoc->*table[i].labelSetting);
        const CString source = kv::ResolveExistingPath(kv::PathJoin(buttons, picture));
        // The published name is fixed whatever the label: with the Back label "Previous",
        // nav_back02.png is saved as nav_back.png. The FALSE allows overwriting, so this has to
        // follow the copy of the mc folder, whose file of the same name would otherwise win.
        if (!::CopyFile(source, pics + u"/mc/" + table[i].outputName, FALSE)) {
            failed(source);
        }
    }
    // The popup button has no label to match, so it is taken from the size folder under its own
    // name.
    const CString popup = kv::ResolveExistingPath(kv::PathJoin(buttons, u"btn_popup.png"));
    if (!::CopyFile(popup, pics + u"/mc/btn_popup.png", FALSE)) {
        failed(popup);
    }
}

// Scans the run theme's style sheet line by line. A colour is found only when its class name,
// "color:" and a semicolon stand on one line; if several lines qualify, the last one counts. An
// unreadable style sheet is not caught here.
void CPublish::GetThemeLineColours(CString& lineColour, CString& shadowColour) const {
    const CString theme = GetRunTheme();
    const CString text = kv::ReadUtf8File(kv::ResolveExistingPath(kv::InstalledThemeStyleSheet(theme)));
    bool haveLine = false;
    bool haveShadow = false;
    int start = 0;
    while (start <= text.GetLength()) {
        int end = text.Find(u'\n', start);
        if (end < 0) {
            end = text.GetLength();
        }
        const CString line = text.Mid(start, end - start);
        if (line.Find(u"color:") >= 0 && line.Find(u';') >= 0) {
            if (line.Find(u".lineColour") >= 0) {
                lineColour = ColourAfter(line);
                haveLine = true;
            }
            // Not an else branch: a line naming both classes sets both colours to the same value.
            if (line.Find(u".lineShadow") >= 0) {
                shadowColour = ColourAfter(line);
                haveShadow = true;
            }
        }
        start = end + 1;
    }
    // The fixed colours stand in only when no line qualified, so both outputs are set on a normal
    // return whatever they held before.
    if (!haveLine) {
        lineColour = u"#0000ff";
    }
    if (!haveShadow) {
        shadowColour = u"#808080";
    }
}
