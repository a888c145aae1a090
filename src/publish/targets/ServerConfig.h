// The server configuration files of the web-database targets, filled from installed templates:
// kvconfig.php (PHP), kv_config.asp / kv_appconfig.asp (ASP) and ksv_ipn_config.asp (payment
// notifications). Values reach the files as literals of their language
// (platform/base/strings/ServerScriptLiterals.h, ConfigLiterals.h).
#pragma once

#include "platform/base/strings/CString.h"

#include "publish/targets/Placeholders.h"

#include <vector>

class CourseSettings;

namespace kv::targets {
// The two database error texts of the course's profile, as written into scripts.
struct ServerTexts {
    CString dbErrorSignIn;
    CString dbErrorRegister;
};

// kvconfig.php: placeholders stand bare in the template; each value is a whole PHP literal
// (quoted text, true/false, NULL). On each line only the first placeholder of the list that
// occurs is replaced.
Replacements PhpConfigValues(const CourseSettings& course, const ServerTexts& texts);
CString FillPhpConfig(const CString& templateText, const Replacements& values);
// Reads the template, writes outputFolder/content/include/kvconfig.php; FALSE with error filled.
BOOL CreateKvConfigFile(const CourseSettings& course, const ServerTexts& texts, const CString& outputFolder,
                        CString& error);

enum class AspConfigTarget { WebDatabase, AppOrRemote };
// The ASP placeholders stand inside the template's double-quoted strings.
Replacements AspConfigValues(const CourseSettings& course, const ServerTexts& texts);
Replacements PayPalConfigValues(const CourseSettings& course);
// content/include/kv_config.asp (web database) or baseFolder/Tracking/kv_appconfig.asp. Both ASP
// writers fail, naming the setting, when a value would break its Const string (%>, a line break,
// a NUL).
BOOL CreateConfigAsp(const CourseSettings& course, const ServerTexts& texts, AspConfigTarget target,
                     const CString& outputFolder, const CString& baseFolder, CString& error);
// baseFolder/ksv_ipn/ksv_ipn_config.asp; nothing without PayPal integration.
BOOL CreatePayPalConfigAsp(const CourseSettings& course, const CString& baseFolder, CString& error);

// Warnings for settings that publish a secret unprotected.
std::vector<CString> LanDatabaseWarnings(const CourseSettings& course);
std::vector<CString> PayPalWarnings(const CourseSettings& course);
} // namespace kv::targets
