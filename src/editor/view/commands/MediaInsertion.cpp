// The Edit view's media insertions: each kind's dialog; the object it makes is MediaPresenter's.
#include "editor/view/EditFrmVw.h"

#include "dialogs/media/DlgFlashVideo.h"
#include "dialogs/media/DlgImportMedia.h"
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "editor/presenters/MediaPresenter.h"
#include "platform/ui/framework/WinApp.h"

namespace {
using namespace kv::media_dialogs;
using namespace kv::editor;

// Answers the questions MediaPresenter asks while it adds a media object: each Ask method runs the
// dialog for one kind and copies its fields into a plain answer struct. A false result means the
// user gave up. AddMedia creates this object for one command, with the application's main window
// as the dialogs' owner, and the presenter hands the new object back through Select so that the
// view selects it.
class MediaDialogs : public MediaView {
public:
    MediaDialogs(CEditFrmVw& view, CWnd* owner) : m_view(view), m_owner(owner) {}
    bool AskImportMedia(UINT command, ImportMediaAnswer& a) override {
        CDlgImportMedia dialog(command, m_owner);
        // Narration is recorded by its own call, which reports success as 1; the other media
        // commands show the dialog and are accepted with IDOK.
        const bool accepted =
            command == kNarrationCommand ? dialog.RecordNarration() == 1 : dialog.DoModal() == IDOK;
        // Copied whether or not the dialog was accepted, unlike in the other Ask methods, so here
        // the answer means something only when the result is true.
        a.file = dialog.m_strFile;
        a.autoStart = dialog.m_bAutoStart;
        a.controller = dialog.m_bDisplayController;
        a.loop = dialog.m_bLoop;
        a.windowMode = dialog.m_strWindowMode;
        return accepted;
    }
    bool AskFlash(FlashAnswer& a) override {
        DlgAddFlash dialog(m_owner);
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        // The values go in by position and must keep the order of the fields in FlashAnswer; the
        // braces in the methods below depend on their structs in the same way.
        a = {dialog.m_strFile,      dialog.m_bAutoStart,   dialog.m_bLoop,   dialog.m_strWindowMode,
             dialog.m_strFlashVars, dialog.m_crBackground, dialog.m_nVersion};
        return true;
    }
    bool AskFlashVideo(FlashVideoAnswer& a) override {
        CDlgFlashVideo dialog(m_owner);
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        a = {dialog.m_strVideoFile,
             dialog.m_strPoster,
             dialog.m_bAutoStart,
             dialog.m_nVolume,
             dialog.m_bSFX,
             dialog.m_nFlashVersion,
             dialog.m_bAllowFullScreen,
             dialog.m_bMiddleButton,
             dialog.m_bAutoHideNav,
             dialog.m_bUseDefaultColours,
             dialog.m_crBar,
             dialog.m_crShadow,
             dialog.m_crVolumeBar,
             dialog.m_crBackground};
        return true;
    }
    bool AskGif(GifAnswer& a) override {
        CDlgAddGIF dialog(m_owner);
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        a = {dialog.m_strFile, dialog.m_strAltText};
        return true;
    }
    bool AskPdf(PdfAnswer& a) override {
        DlgAddPDF dialog(m_owner);
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        a = {dialog.m_strFile, dialog.m_bToolbar, dialog.m_bScrollbar, dialog.m_bNavPanes, dialog.m_strTitle};
        return true;
    }
    bool AskYouTube(CString& embedCode) override {
        DlgAddYouTube dialog(m_owner);
        // The caption has to be set before DoModal, as the dialog is on screen only during that
        // call.
        dialog.m_strCaption = u"Add YouTube";
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        embedCode = dialog.m_strEmbedCode;
        return true;
    }
    bool AskFacebook(FacebookAnswer& a) override {
        CDlgAddFacebookComments dialog(m_owner);
        dialog.m_strTitle = u"Add Facebook Comments";
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        a = {dialog.m_strURL, dialog.m_strAppId, dialog.m_nPosts, dialog.m_crBackground};
        return true;
    }
    bool AskSilverlight(SilverlightAnswer& a) override {
        CDlgAddSilverlight dialog(m_owner);
        dialog.m_strCaption = u"Add Silverlight";
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        a = {dialog.m_strFile,       dialog.m_bEnableHtmlAccess, dialog.m_bAllowPopups,
             dialog.m_strInitParams, dialog.m_strVersion,        dialog.m_crBackground};
        return true;
    }
    bool AskHtml5(Html5Answer& a) override {
        CDlgAddHTML5Activity dialog(m_owner);
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        // The comparison turns the dialog's flag into a plain true or false.
        a = {dialog.m_strActivityFile, dialog.m_nWidth, dialog.m_nHeight, dialog.m_bImportAll != 0};
        return true;
    }
    void Select(CComponentBase* object) override { m_view.SelectComponent(object); }

private:
    CEditFrmVw& m_view;
    CWnd* m_owner;
};
} // namespace

void kv::editor::InsertCommands::AddMedia(UINT kind) {
    // Without a current screen no dialog is opened; the check also covers the dereference of the
    // page below.
    if (m_view.GetCurrentPage() == nullptr) {
        return;
    }
    MediaDialogs dialogs(m_view, AfxGetMainWnd());
    // The presenter is a temporary that lasts for this statement, while the dialogs object it
    // refers to lives until the function ends.
    MediaPresenter(dialogs, m_view.GetCanvas()).Add(kind, *m_view.GetCurrentPage());
}
