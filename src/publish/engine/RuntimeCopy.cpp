// The run-time copy: installed scripts, styles, players, sounds and server files for the mode,
// the course's own media from its project folder, then the theme.
#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/SystemError.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishTexts.h"
#include "publish/engine/PublishedName.h"
#include "shell/FolderHelpers.h"

#include <algorithm>
#include <functional>

namespace {
// Copies installed files; the names of the ones missing are collected when required is set, and
// failed copies are told to failed.
class Copier {
public:
    // The parameter shadows the member of the same name, so the initialiser moves the argument
    // into the member, and everything after construction uses the member.
    Copier(const CString& target, std::function<void(const CString&)> failed)
        : failed(std::move(failed)), m_target(target) {}

    // The source is looked up in the installation and the target is overwritten if it exists,
    // because CopyFile gets FALSE as its last argument. A missing optional file is skipped without
    // a trace, a missing required one is noted by name, and a copy that fails goes to the callback
    // whether the file was required or not.
    void File(const CString& source, const CString& target, bool required = false) {
        const CString from = kv::InstalledPath(source);
        if (!kv::IsExistingFile(from)) {
            if (required) {
                // The name is kept as the caller wrote it, not as the resolved path, so a message
                // lists for example source/publish/content/scripts/ksv.js. Copying goes on with
                // the next file.
                missing.push_back(source);
            }
            return;
        }
        if (!::CopyFile(from, kv::ResolveTargetPath(target), FALSE)) {
            // The callback must follow the copy directly: NoteFailedCopy reads the last system
            // error, and another system call in between could replace it.
            failed(from);
        }
    }
    // Files of one installed folder into a folder of the output under the same names.
    void Files(const CString& sourceFolder, const CString& targetFolder,
               std::initializer_list<const char16_t*> names, bool required = false) {
        for (const char16_t* name : names) {
            File(sourceFolder + u"/" + name, targetFolder + u"/" + name, required);
        }
    }
    // Nothing is added to missing here, so an installed folder that is absent cannot fail the step
    // the way a required file does.
    void Folder(const CString& sourceFolder, const CString& targetFolder, BOOL strip, BOOL recursive) {
        kv::CopyFolderFiles(kv::InstalledPath(sourceFolder), targetFolder, strip, recursive, failed);
    }

    // An entry here is what turns the result of CopySourceFiles2Target into FALSE.
    std::vector<CString> missing;
    // This is public because the logo and the project folders are copied without File or Folder
    // and still have to report to the same callback.
    const std::function<void(const CString&)> failed;

private:
    CString m_target;
};
} // namespace

// Only the error for a file of the wrong type is recorded; other copy errors leave no entry. The
// search keeps names unique, so a logo that fails for both of its targets is listed once.
void CPublish::NoteFailedCopy(const CString& file) {
    if (kv::GetLastSystemError() == static_cast<DWORD>(ERROR_BAD_FILE_TYPE) &&
        std::find(m_notRegularFiles.begin(), m_notRegularFiles.end(), file) == m_notRegularFiles.end()) {
        m_notRegularFiles.push_back(file);
    }
}

// All copies are attempted before the result is judged, so a single message can name every missing
// script and style sheet. Only those required files lead to FALSE, with StepError set just before.
// Names left out and files of the wrong type become Warnings, and these are added even when the
// step then fails.
BOOL CPublish::CopySourceFiles2Target(BOOL lessonExport) {
    const CKestrovaDoc& d = *m_pDoc;
    const CString out = m_strTargetFolder;
    const CString content = out + u"/content";
    // The database, tracking and PayPal files of the ASP branch go below this folder, while the
    // pages and scripts go below the output folder.
    const CString base = GetBaseFolder();
    const int mode = m_nPublishMode;
    // The list is a member and outlives the call, so names from an earlier run would otherwise
    // show up in this run's warning.
    m_notRegularFiles.clear();
    Copier copy(out, [this](const CString& file) { NoteFailedCopy(file); });

    // 1. Run-time scripts: a course cannot run without them.
    copy.Files(u"source/publish/content/scripts", content + u"/scripts",
               {u"ksv.js", u"ksv_accessible.js", u"ksv_ajax.js", u"ksv_audio.js", u"ksv_credentials.js",
                u"ksv_int.js", u"ksv_popup.js", u"ksv_tree.js", u"ksv_keys.js", u"ksv_storage.js",
                u"wz_jsgraphics.js", u"swfobject.js", u"ksv_kb_effect.js", u"ksv_swipe.js",
                u"ksv_magnifier.js", u"ksv_slideshow.js", u"ksv_slideshow.css", u"ksv_questions.js",
                u"ksv_tracking.js"},
               true);
    // 2.
    copy.Folder(u"source/publish/content/scripts/slideshow", content + u"/scripts/pics/slideshow", FALSE,
                TRUE);
    // 3-5. The players, as scripts of the same base names.
    copy.Files(u"source/publish/content/media", content + u"/media", {u"flvplayer.js", u"ksv_countdown.js"});
    copy.Files(u"source/publish/content/media/activities", content + u"/media/activities",
               {u"crossword.js", u"wordsearch.js", u"tictacknow.js", u"jigsaw.js", u"jigsaw2.js",
                u"sliding.js", u"sliding2.js", u"hangman.js", u"memory.js", u"memory2.js"});
    copy.Files(u"source/publish/content/media", content + u"/media", {u"x.gif"});
    // 6. Styles, required as the scripts are.
    copy.Files(u"source/publish/content/scripts", content + u"/scripts", {u"ksv_tree.css", u"ksv.css"}, true);
    // 7.
    copy.File(u"source/publish/content/media/default_audio/ksv_caf.mp3",
              content + u"/media/questions/audio/ksv_caf.mp3");
    copy.File(u"source/publish/content/media/default_audio/ksv_waf.mp3",
              content + u"/media/questions/audio/ksv_waf.mp3");
    copy.File(u"source/publish/content/media/default_audio/ksv_again.mp3",
              content + u"/media/questions/audio/ksv_again.mp3");
    // 8. Every course publishes signin.htm and register.htm, which load these.
    copy.File(u"source/publish/content/signin.js", content + u"/signin.js");
    copy.File(u"source/publish/content/register.js", content + u"/register.js");
    // 9. Mode-specific files.
    const BOOL tracking = d.SignIn && d.RecordData;
    // Preview, standalone and LAN runs share this pair. The ASP and PHP branches below copy a
    // done.htm but no nav.htm.
    auto doneAndNav = [&] {
        copy.File(u"source/publish/content/done.htm", content + u"/done.htm");
        copy.File(u"source/publish/content/nav.htm", content + u"/nav.htm");
    };
    // One branch at most runs, and the order matters for the web database: with UseASP it is
    // caught by the ASP test, and without it falls through to the last branch, which installs the
    // PHP files.
    if (mode == kv::kModePreview || mode == kv::kModeStandalone) {
        doneAndNav();
    } else if (mode == kv::kModeLanDatabase) {
        // The clear local script in every case: the page loads no encoded one.
        copy.File(u"source/publish/content/scripts/ksv_loc.js", content + u"/scripts/ksv_loc.js");
        copy.File(u"source/publish/content/ksv.mdb", out + u"/ksv.mdb");
        doneAndNav();
    } else if (mode == kv::kModeLms) {
        copy.File(u"source/publishLMS/file/ksv_scorm.js", content + u"/scripts/ksv_scorm.js");
        // The SCORM files go to the root of the output, beside the content folder rather than
        // inside it.
        if (d.SCORM12) {
            copy.Folder(u"source/PublishLMS/scorm12", out, FALSE, FALSE);
        } else {
            copy.Folder(u"source/PublishLMS/scorm2004", out, FALSE, FALSE);
            // The copy above is not recursive, so each subfolder needs its own call; common, for
            // example, ends up as common directly under the output folder.
            for (const char16_t* sub : {u"common", u"extend", u"unique", u"vocab"}) {
                copy.Folder(CString(u"source/PublishLMS/scorm2004/") + sub, out + u"/" + sub, FALSE, FALSE);
            }
        }
    } else if ((mode == kv::kModeWebDatabase && d.UseASP) || mode == kv::kModeApp ||
               mode == kv::kModeWebRemote) {
        copy.File(u"source/publishAsp/content/done.htm", content + u"/done.htm");
        // Mode 6 installs the tracking scripts, which need the database beside them.
        if (mode == kv::kModeWebRemote || (!lessonExport && tracking)) {
            // Remote mode gets the database whatever the settings. In the other modes of this
            // branch a lesson export goes without it, as does a course that lacks either SignIn or
            // RecordData.
            copy.File(u"source/publish/content/ksv.mdb", base + u"/ksv.mdb");
        }
        // The scripts' folder gets the schema of their database, the server's folder a note on it.
        if (mode == kv::kModeWebDatabase) {
            copy.Folder(u"source/publishAsp/content/include", content + u"/include", FALSE, FALSE);
            copy.File(u"source/schema/tables-sqlite.sql", content + u"/include/tables-sqlite.sql");
            copy.File(u"source/publishAsp/database-setup.txt", out + u"/database-setup.txt");
        }
        // A web-database run does not come in here, as its scripts were placed in content/include
        // above.
        if (mode == kv::kModeWebRemote || (mode == kv::kModeApp && tracking)) {
            copy.Folder(u"source/publishAsp/content/tracking", base + u"/Tracking", FALSE, FALSE);
            copy.File(u"source/schema/tables-sqlite.sql", base + u"/Tracking/tables-sqlite.sql");
            copy.File(u"source/publishAsp/database-setup.txt", base + u"/database-setup.txt");
        }
        if (d.PayPalIntegration) {
            copy.Files(u"source/publishAsp/ksv_ipn", base + u"/ksv_ipn",
                       {u"ksv_ipn_email.asp", u"ksv_ipn_handler.asp", u"ksv_ipn_inc.asp"});
            // The debug files join the three handlers in the same folder. Being nested, this
            // setting has no effect while PayPalIntegration is off.
            if (d.PayPalAddDebugFiles) {
                copy.Files(u"source/publishAsp/ksv_ipn", base + u"/ksv_ipn",
                           {u"ksv_ipn_log.asp", u"ksv_ipn_log.txt", u"ksv_ipn_test.asp"});
            }
        }
    } else if (mode == kv::kModeWebDatabase) {
        copy.File(u"source/publish/content/done.htm", content + u"/done.htm");
        const CString inc = u"source/publishPhp/content/include";
        // The server's deny rules for the folder travel with the scripts.
        copy.Files(inc, content + u"/include",
                   {u"kvdb.php", u"kvinc.php", u"common.php", u"session.php", u".htaccess"});
        // The targets of these three are all lower case although the installed names are not. On a
        // server with case-sensitive file names, writeData.php and writedata.php would be two
        // different files.
        copy.File(inc + u"/writeData.php", content + u"/include/writedata.php");
        copy.File(inc + u"/recordText.php", content + u"/include/recordtext.php");
        copy.File(inc + u"/emailText.php", content + u"/include/emailtext.php");
        // The registration script depends on both settings: MaySelfRegister without SignIn copies
        // neither script.
        if (d.SignIn) {
            copy.File(inc + u"/checksignin.php", content + u"/include/checksignin.php");
            if (d.MaySelfRegister) {
                copy.File(inc + u"/checkregister.php", content + u"/include/checkregister.php");
            }
        }
        copy.File(u"source/schema/tables-mariadb.sql", content + u"/include/tables-mariadb.sql");
        copy.File(u"source/publishPhp/database-setup.txt", out + u"/database-setup.txt");
        // None of these three copies is recursive, so another subfolder of the library would need
        // a line of its own.
        copy.Folder(u"source/publishPhp/content/adodb", content + u"/adodb", FALSE, FALSE);
        copy.Folder(u"source/publishPhp/content/adodb/drivers", content + u"/adodb/drivers", FALSE, FALSE);
        copy.Folder(u"source/publishPhp/content/adodb/lang", content + u"/adodb/lang", FALSE, FALSE);
    }
    // 10.
    copy.File(u"source/publish/x.gif", content + u"/scripts/pics/x.gif");
    copy.File(u"source/publish/ksv.ico", content + u"/scripts/pics/ksv.ico");
    // 11. The logo, under the name the pages use for it; the pages load it from content/images.
    if (!d.LogoImage.IsEmpty() && kv::IsExistingFile(d.LogoImage)) {
        const CString name = kv::PublishedName(d.LogoImage);
        for (const CString& target : {content + u"/scripts/pics/" + name, content + u"/images/" + name}) {
            if (!::CopyFile(d.LogoImage, target, FALSE)) {
                copy.failed(d.LogoImage);
            }
        }
    }
    // 12, 13. The project's media.
    const CString project = kv::PathReplaceExtension(d.GetPathName(), CString());
    std::vector<CString> leftOut;
    // The project folder is the document's path without its extension: a course stored as
    // work/history.ext takes its pictures from work/history/images/resized. The lambda adds to
    // leftOut and uses the copier's callback.
    auto projectFolder = [&](const char16_t* sub, const CString& target, BOOL strip, BOOL recursive) {
        const CString from = kv::PathJoin(project, sub);
        if (strip) {
            // Names are checked only for folders copied with strip on. The file name alone goes
            // into the warning, without its subfolder.
            for (const CString& name : kv::ListFolderFiles(from, recursive != FALSE)) {
                if (!kv::KeepsItsName(name)) {
                    leftOut.push_back(kv::PathFileName(name));
                }
            }
        }
        kv::CopyFolderFiles(kv::ResolveExistingPath(from), target, strip, recursive, copy.failed);
    };
    // A preview skips all of these folders but still gets the question pictures and audio from the
    // next block.
    if (!m_bPreview && !project.IsEmpty()) {
        projectFolder(u"images/resized", content + u"/images", TRUE, FALSE);
        projectFolder(u"images/slideshow", content + u"/images/slideshow", TRUE, TRUE);
        projectFolder(u"images/magnifier", content + u"/images/magnifier", TRUE, TRUE);
        projectFolder(u"images/kv", content + u"/images", TRUE, FALSE);
        projectFolder(u"images/m", content + u"/images", TRUE, FALSE);
        projectFolder(u"images/activities/resized", content + u"/media/activities", TRUE, FALSE);
        projectFolder(u"Sounds", content + u"/media", TRUE, FALSE);
        projectFolder(u"Movies", content + u"/media", TRUE, FALSE);
        // This copy does not descend into subfolders, which is why Questions/audio has its own
        // call below, where previews reach it too.
        projectFolder(u"Questions", content + u"/media/questions", TRUE, FALSE);
        projectFolder(u"html5activities", content + u"/media/html5activities", FALSE, TRUE);
    }
    if (!project.IsEmpty()) {
        projectFolder(u"images/questions", content + u"/images/questions", TRUE, FALSE);
        projectFolder(u"images/questions/resized", content + u"/images/questions", TRUE, FALSE);
        projectFolder(u"Questions/audio", content + u"/media/questions/audio", TRUE, FALSE);
    }
    copy.Folder(u"source/publish/content/glossary", content + u"/glossary", FALSE, FALSE);
    if (!leftOut.empty()) {
        CString names;
        for (const CString& n : leftOut) {
            // The separator goes before every name but the first, so three names read as a, b, c
            // with no comma at the end.
            names += (names.IsEmpty() ? u"" : u", ") + n;
        }
        Warnings.push_back(CString::Formatted(kv::publish_text::kLeftOut, names));
    }
    // 14.
    CopyThemeToOutput();
    // This is read after the theme and all other copies, so that every name noted during the call
    // is in the warning.
    if (!m_notRegularFiles.empty()) {
        CString names;
        for (const CString& n : m_notRegularFiles) {
            names += n + u"\n";
        }
        // Each name was added with a line break after it; this removes the last one.
        names.TrimRight();
        Warnings.push_back(CString::Formatted(kv::publish_text::kNotRegular, names));
    }

    // The check stands at the end on purpose of completeness: by now the list holds the required
    // files missing from both the script and the style groups.
    if (!copy.missing.empty()) {
        CString names;
        for (const CString& n : copy.missing) {
            names += n + u"\n";
        }
        names.TrimRight();
        StepError = CString::Formatted(kv::publish_text::kMissingInstalled, names);
        return FALSE;
    }
    return TRUE;
}
