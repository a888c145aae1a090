/*
 * Defines what each kind of run does, as constant data. Every step is declared once with its name,
 * its kind and a call into CPublish, and the tables below put the steps in order, some of them
 * altered by small helper functions. GetRunTable hands a table to RunTarget, and Run::Steps goes
 * through its entries, using the kind and condition of each to decide whether it runs and what a
 * failure does. Order matters both for the files written and for the one condition that looks at
 * the preceding entry.
 */
#include "publish/engine/RunSteps.h"

#include "publish/engine/Publish.h"
#include "publish/targets/ServerConfig.h"

#include <iterator>

namespace kv {
namespace {
// Ends in a slash, and is computed at the time of the call because the target folder belongs to
// the engine and is not known when the tables are built.
CString Pics(const CPublish& p) {
    return p.GetTargetFolder() + u"/content/scripts/pics/";
}

// A Status step at the head of every table. If it fails, the Status and Guarded steps after it are
// skipped, but the Always steps still run: a standalone run then calls only ProcessSourceFiles,
// CreateOutline and CreateSearchHtml.
constexpr PublishStep kCopySources{
    u"CopySourceFiles2Target", StepKind::Status,
    [](CPublish& p, const StepArgs& a) { return p.CopySourceFiles2Target(a.lessonExport); }};
// Guarded, like the two picture steps after it: a FALSE result neither stops the run nor shows a
// message, while a raised PublishFileError does both.
constexpr PublishStep kSaveButtons{
    u"SaveButtonsForPublish", StepKind::Guarded,
    [](CPublish& p, const StepArgs&) { return p.SaveButtonsForPublish(Pics(p)); }};
constexpr PublishStep kSaveQuestions{
    u"SaveQuestionComposeComponentsForPublish", StepKind::Guarded,
    [](CPublish& p, const StepArgs&) { return p.SaveQuestionComposeComponentsForPublish(Pics(p)); }};
constexpr PublishStep kSaveBackground{
    u"SaveBackgroundForPublish", StepKind::Guarded,
    [](CPublish& p, const StepArgs&) { return p.SaveBackgroundForPublish(Pics(p)); }};
constexpr PublishStep kConfigFile{u"CreateKvConfigFile", StepKind::Status,
                                  [](CPublish& p, const StepArgs&) { return p.CreateKvConfigFile(); }};
constexpr PublishStep kIndexPage{u"CreateIndexWebPage", StepKind::Status,
                                 [](CPublish& p, const StepArgs&) { return p.CreateIndexWebPage(); }};
// The shown setting affects only the progress text. The step itself runs in each mode that uses
// the app table, and a failure there still sets the status to FALSE.
constexpr PublishStep kAppInfo{.name = u"CreateAppInfoTxt",
                               .kind = StepKind::Status,
                               .call = [](CPublish& p, const StepArgs&) { return p.CreateAppInfoText(); },
                               .shown = StepShown::InAppMode};
constexpr PublishStep kIconSplash{.name = u"CreateIconSplash",
                                  .kind = StepKind::Status,
                                  .call = [](CPublish& p, const StepArgs&) { return p.CreateIconSplash(); },
                                  .shown = StepShown::InAppMode};
// An Always step, so it runs even after an earlier failure. Its work gives no result to judge,
// hence the fixed TRUE; only a raised file error counts as failure.
constexpr PublishStep kProcessSources{u"ProcessSourceFiles", StepKind::Always,
                                      [](CPublish& p, const StepArgs&) {
                                          p.ProcessSourceFiles();
                                          return TRUE;
                                      }};
constexpr PublishStep kKsvCss{u"CreateKsvCss", StepKind::Status,
                              [](CPublish& p, const StepArgs&) { return p.CreateKsvCss(); }};
constexpr PublishStep kPagesJs{u"BuildPagesJS", StepKind::Status,
                               [](CPublish& p, const StepArgs&) { return p.BuildPagesJS(); }};
// Besides CopySourceFiles2Target, the one step that uses the run's arguments.
constexpr PublishStep kPrefsJs{u"CreatePrefsJS", StepKind::Status, [](CPublish& p, const StepArgs& a) {
                                   return p.CreatePrefsJS(a.lessonExport);
                               }};
constexpr PublishStep kKeysJs{u"CreateKeysJS", StepKind::Status,
                              [](CPublish& p, const StepArgs&) { return p.CreateKeysJS(); }};
constexpr PublishStep kLanguage{
    u"WriteInternationalisationVariables", StepKind::Status,
    [](CPublish& p, const StepArgs&) { return p.WriteInternationalisationVariables(); }};
constexpr PublishStep kGlossary{u"WriteGlossaryItems", StepKind::Status,
                                [](CPublish& p, const StepArgs&) { return p.WriteGlossaryItems(); }};
constexpr PublishStep kContents{u"BuildContents", StepKind::Status,
                                [](CPublish& p, const StepArgs&) { return p.BuildContents(); }};
constexpr PublishStep kConfigAsp{u"CreateConfigAsp", StepKind::Status,
                                 [](CPublish& p, const StepArgs&) { return p.CreateConfigAsp(); }};
// Has to stay directly after kConfigAsp in a table, because its condition reads the status the
// preceding entry started with. If the copy step failed, CreateConfigAsp starts with FALSE and
// this step is left out; otherwise the course's PayPalIntegration setting decides. An entry placed
// between the two would change which status is read.
constexpr PublishStep kPayPalConfig{
    .name = u"CreatePayPalConfigAsp",
    .kind = StepKind::Forced,
    .call = [](CPublish& p, const StepArgs&) { return p.CreatePayPalConfigAsp(); },
    .runsIf = StepRunsIf::PayPalAfterConfig};
// Runs whatever the status is, like the search page below it; both return TRUE so that only a
// raised file error lowers the status.
constexpr PublishStep kOutline{u"CreateOutline", StepKind::Always, [](CPublish& p, const StepArgs&) {
                                   p.CreateOutline();
                                   return TRUE;
                               }};
constexpr PublishStep kSearchPage{u"CreateSearchHtml", StepKind::Always, [](CPublish& p, const StepArgs&) {
                                      p.CreateSearchHtml();
                                      return TRUE;
                                  }};
constexpr PublishStep kAppZip{.name = u"CreateAppZipFile",
                              .kind = StepKind::Status,
                              .call = [](CPublish& p, const StepArgs&) { return p.CreateAppZipFile(); },
                              .shown = StepShown::InAppMode};
// A FALSE result is reported but leaves the status TRUE, so the final message can still be the one
// for success. A raised file error sets the status to FALSE.
constexpr PublishStep kUpdateMdb{.name = u"UpdateMDB",
                                 .kind = StepKind::Guarded,
                                 .call = [](CPublish& p, const StepArgs&) { return p.UpdateMDB(); },
                                 .shown = StepShown::InAppOrRemoteMode,
                                 .failureReported = true};
constexpr PublishStep kManifest{u"CreateManifestXML", StepKind::Status,
                                [](CPublish& p, const StepArgs&) { return p.CreateManifestXML(); }};
constexpr PublishStep kMetadataManifest{
    u"CreateMetadataManifestXML", StepKind::Status,
    [](CPublish& p, const StepArgs&) { return p.CreateMetadataManifestXML(); }};
// Always, so that the clean-up also happens after an earlier step has failed, provided the course
// opens in a new window.
constexpr PublishStep kCleanUpAutoOpen{.name = u"CleanUpAutoOpenPackage",
                                       .kind = StepKind::Always,
                                       .call =
                                           [](CPublish& p, const StepArgs&) {
                                               p.CleanUpAutoOpenPackage();
                                               return TRUE;
                                           },
                                       .runsIf = StepRunsIf::LmsWithAutoOpen};
// When no zip is requested the step is left out, but its name is still shown as long as the status
// is TRUE, and the bar moves. When one is requested, a FALSE status skips it, so a failed run
// packs nothing.
constexpr PublishStep kZipPackage{.name = u"CreateZipPackage",
                                  .kind = StepKind::Guarded,
                                  .call = [](CPublish& p, const StepArgs&) { return p.CreateZipPackage(); },
                                  .runsIf = StepRunsIf::ZipRequested,
                                  .namedWhenLeftOut = true};

// Takes the step by value, so the shared constant keeps its own setting and other tables still
// show the name. The two helpers below work the same way.
constexpr PublishStep Unnamed(PublishStep step) {
    step.shown = StepShown::No;
    return step;
}
constexpr PublishStep RunsIf(PublishStep step, StepRunsIf when) {
    step.runsIf = when;
    return step;
}
// Replaces the kind as well: a FALSE result now brings up a message but no longer ends the run,
// and a raised file error still does.
constexpr PublishStep FailureReported(PublishStep step) {
    step.kind = StepKind::Guarded;
    step.failureReported = true;
    return step;
}

// Every target runs the shared steps in one order: the copies and pictures, the index page, the
// processed sources, style sheet and scripts, the texts, the contents, the outline and search page.
// A target's own steps differ in place for two reasons. What packs or lists the published files
// comes last, once they are all written: the app's zip and its registration, the LMS manifests
// (they list the files found in the folder), clean-up and zip. The rest (the web database's
// server configuration, the app's information and icon, the app and remote server's
// configuration) reads only the course and the settings; each stands where its target's progress
// window has always named it.
constexpr PublishStep kStandaloneSteps[] = {
    kCopySources,    kSaveButtons, kSaveQuestions, kSaveBackground,   kIndexPage,
    kProcessSources, kKsvCss,      kPagesJs,       kPrefsJs,          kKeysJs,
    kLanguage,       kGlossary,    kContents,      Unnamed(kOutline), Unnamed(kSearchPage)};
// This table runs with RunNames::None, so no step name is shown here whatever the shown setting of
// a step says; only the bar moves.
constexpr PublishStep kLanDatabaseSteps[] = {kCopySources, kSaveButtons,    kSaveQuestions, kSaveBackground,
                                             kIndexPage,   kProcessSources, kKsvCss,        kPagesJs,
                                             kPrefsJs,     kKeysJs,         kLanguage,      kGlossary,
                                             kContents,    kOutline,        kSearchPage};
// Adds the configuration file between the pictures and the index page. It is a Status step, so a
// failure there also prevents the index page.
constexpr PublishStep kWebDatabaseSteps[] = {kCopySources,
                                             kSaveButtons,
                                             kSaveQuestions,
                                             kSaveBackground,
                                             kConfigFile,
                                             kIndexPage,
                                             Unnamed(kProcessSources),
                                             kKsvCss,
                                             kPagesJs,
                                             kPrefsJs,
                                             kKeysJs,
                                             kLanguage,
                                             kGlossary,
                                             kContents,
                                             kOutline,
                                             kSearchPage};
// Serves all three modes PublishApp can choose, so the steps for app information, icon and zip run
// in each of them and only their names are limited to app mode. UpdateMDB follows the zip and is
// skipped when the zip step fails, which keeps a run without a finished zip from being registered.
constexpr PublishStep kAppSteps[] = {kCopySources,  kSaveButtons, kSaveQuestions, kSaveBackground,
                                     kIndexPage,    kAppInfo,     kIconSplash,    Unnamed(kProcessSources),
                                     kKsvCss,       kPagesJs,     kPrefsJs,       kKeysJs,
                                     kLanguage,     kGlossary,    kContents,      kConfigAsp,
                                     kPayPalConfig, kOutline,     kSearchPage,    kAppZip,
                                     kUpdateMdb};
// The index page and the auto-open clean-up have opposite conditions on LmsOpensNewWindow, so
// exactly one of them is eligible in a run. The clean-up comes before the zip, so the package is
// made from the folder as the clean-up leaves it.
constexpr PublishStep kLmsSteps[] = {kCopySources,
                                     kSaveButtons,
                                     kSaveQuestions,
                                     kSaveBackground,
                                     RunsIf(kIndexPage, StepRunsIf::LmsWithoutAutoOpen),
                                     Unnamed(kProcessSources),
                                     kKsvCss,
                                     kPagesJs,
                                     kPrefsJs,
                                     kKeysJs,
                                     kLanguage,
                                     kGlossary,
                                     kContents,
                                     kOutline,
                                     kSearchPage,
                                     kManifest,
                                     kMetadataManifest,
                                     kCleanUpAutoOpen,
                                     kZipPackage};
// The shared first steps; the preview page needs neither glossary nor contents.
constexpr PublishStep kPreviewSteps[] = {kCopySources,
                                         kSaveButtons,
                                         kSaveQuestions,
                                         kSaveBackground,
                                         kIndexPage,
                                         kProcessSources,
                                         kKsvCss,
                                         kPagesJs,
                                         kPrefsJs,
                                         kKeysJs,
                                         FailureReported(kLanguage)};

// Only the message box of the folder step is turned off. The status still becomes FALSE when the
// folders cannot be made, and the final message is then chosen from that.
constexpr FolderTreeOptions kQuietFolderTree{.failureReported = false};

// By RunKind.
constexpr RunTable kTables[] = {
    {.names = RunNames::BeforeTest,
     .progressUpper = 13,
     .folderTree = kQuietFolderTree,
     .steps = kStandaloneSteps},
    {.names = RunNames::None,
     .progressUpper = 12,
     .warnings = &targets::LanDatabaseWarnings,
     .steps = kLanDatabaseSteps},
    {.names = RunNames::WhenRun,
     .progressUpper = 13,
     .folderTree = kQuietFolderTree,
     .steps = kWebDatabaseSteps},
    {.names = RunNames::WhenRun, .progressUpper = 18, .steps = kAppSteps},
    {.names = RunNames::WhenRun, .progressUpper = 14, .steps = kLmsSteps},
    // The preview folder is the program's own: emptied without asking.
    {.names = RunNames::BeforeTest,
     .progressUpper = 12,
     .folderTree = {.ask = false, .failureReported = false, .movesBar = true},
     .steps = kPreviewSteps},
};
// Ties the number of rows to the last RunKind value, so a kind added before Preview without a row
// does not compile. It cannot notice rows in the wrong order: those have to follow the enumeration
// by hand.
static_assert(std::size(kTables) == static_cast<std::size_t>(RunKind::Preview) + 1);
} // namespace

const RunTable& GetRunTable(RunKind kind) {
    // Uses the kind directly as an index without a range check, so it must be a declared RunKind
    // value. The tables are constants that live as long as the program, so the reference can be
    // kept.
    return kTables[static_cast<int>(kind)];
}
} // namespace kv
