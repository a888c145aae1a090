/*
 * Writes the course settings into the PHP and ASP configuration files of a published course. Each
 * Create function reads an installed template, builds a list of placeholders with values already
 * in the syntax of the target language, fills the template and writes the result; failures come
 * back as FALSE with an error text. The ASP paths first pass the list through CheckConstStrings,
 * so a value that is refused stops the call before the output is written. The two warning
 * functions only look at the settings and return texts for the caller.
 */
#include "publish/targets/ServerConfig.h"

#include "document/CourseSettings.h"
#include "platform/base/strings/ServerScriptLiterals.h"
#include "publish/targets/ConfigLiterals.h"
#include "publish/targets/TargetFiles.h"

namespace kv::targets {
namespace {
// A VBScript string cannot run over a line end, so each line break becomes the two characters \n:
// a code of "A", CR LF, "B" is written as A\nB. This also lets a code of several lines pass
// ConstStringProblem.
CString CodeForVb(const CString& code) {
    CString s = VbStringText(WithLfOnly(code));
    s.Replace(u"\n", u"\\n");
    return s;
}
// Used for table names, where quotes are dropped and not doubled: my"tab becomes mytab.
CString WithoutQuotes(const CString& value) {
    CString s = value;
    s.Remove(u'"');
    return s;
}
// Paths, and every value of the payment scripts: backslash pairs made one, backslashes doubled,
// quotes doubled.
CString AspEscaped(const CString& value) {
    return VbStringText(BackslashesDoubled(value));
}
// The mark needs both the sign-in page and the field to be switched on; otherwise the placeholder
// is filled with nothing.
CString Required(BOOL signIn, BOOL field) {
    return signIn && field ? u"~required~" : u"";
}
CString Trimmed(CString value) {
    return value.Trim();
}
CString Decimal(int value) {
    return CString::Formatted(u"%d", value);
}
} // namespace

Replacements PhpConfigValues(const CourseSettings& c, const ServerTexts& texts) {
    // The two ways of connecting exclude each other: with standard parameters the DSN is NULL and
    // host, user, password, database and persistence are filled; without them it is the reverse.
    // The type and the table names are written in both cases.
    const bool standard = c.UseWebPHPStandardParameters != FALSE;
    // NULL goes in without quotes, so PHP reads it as the constant and not as a text.
    auto standardOnly = [&](const CString& literal) { return standard ? literal : CString(u"NULL"); };
    return {
        {u"{database_DSN}", standard ? CString(u"NULL") : PhpStringLiteral(c.WebPHPConnectionString)},
        {u"{database_type}", PhpStringLiteral(c.WebPHPDbType4Publish)},
        {u"{database_host}", standardOnly(PhpStringLiteral(c.WebPHPServer))},
        {u"{database_user}", standardOnly(PhpStringLiteral(c.WebPHPUserID))},
        {u"{database_password}", standardOnly(PhpStringLiteral(c.WebPHPPassword))},
        {u"{database_database}", standardOnly(PhpStringLiteral(c.WebPHPDatabase))},
        {u"{database_persistent}", standardOnly(YesNoWord(c.UseWebPHPPersistence))},
        {u"{table1}", PhpStringLiteral(c.WebPHPDbTableName)},
        {u"{table2}", PhpStringLiteral(c.WebDbTable2Name)},
        {u"{name_required}", YesNoWord(c.UseSignInName)},
        {u"{id_required}", YesNoWord(c.UseSignInID)},
        {u"{pwd_required}", YesNoWord(c.UseSignInPassword)},
        {u"{course_code}", PhpStringLiteral(c.CourseCode)},
        {u"{course_name}", PhpStringLiteral(CleanCourseName(c.CourseName))},
        {u"{email_to}", c.UseSendEmail ? PhpStringLiteral(Trimmed(c.EmailAddress)) : CString(u"NULL")},
        {u"{DBERRORSIGNIN}", PhpStringLiteral(texts.dbErrorSignIn)},
        {u"{DBERRORREGISTER}", PhpStringLiteral(texts.dbErrorRegister)},
    };
}

// Fills at most one placeholder per line, the first of the list that the line contains, at all its
// places in that line. In a line holding both {table1} and {table2} only {table1} would be filled,
// so the template has to keep them on separate lines.
CString FillPhpConfig(const CString& templateText, const Replacements& values) {
    CString out;
    for (CString line : SplitLines(templateText)) {
        for (const auto& [placeholder, value] : values) {
            if (line.Find(placeholder) >= 0) {
                line = FillPlaceholders(line, {{placeholder, value}});
                // Leaving the loop also keeps the inserted value from being searched: a course
                // name that contains "{email_to}" stays as typed.
                break;
            }
        }
        // Every line ends in LF, whatever line ends the template had.
        out += line + u"\n";
    }
    return out;
}

BOOL CreateKvConfigFile(const CourseSettings& course, const ServerTexts& texts, const CString& outputFolder,
                        CString& error) {
    const CString templatePath = InstalledFile(u"source/publishPhp/content/include/kvconfig.php");
    CString text;
    // A template that cannot be read ends the call before the output file is touched.
    if (!ReadTemplateText(templatePath, text)) {
        error = u"Could not open file " + templatePath;
        return FALSE;
    }
    return WriteUtf8Text(outputFolder + u"/content/include/kvconfig.php",
                         FillPhpConfig(text, PhpConfigValues(course, texts)), false, error);
}

namespace {
// The three database placeholders of both ASP files: each value escaped (paths with pathEscape),
// terminated, then prefixed.
void AddDatabaseValues(Replacements& r, const CourseSettings& c, CString (*escape)(const CString&),
                       CString (*pathEscape)(const CString&)) {
    // The same three placeholders carry either DSN, user ID and password or provider, data source
    // and further parameters. The DSN=, UID= and Pwd= keywords are added after the escaping, so
    // the escape functions see only the setting itself. Passing those functions in lets the two
    // ASP files share this code although they treat backslashes differently.
    if (c.UseWebDbASPDSN) {
        r.push_back({u"<~database_provider~>", u"DSN=" + Terminated(escape(c.WebASPDbDSN))});
        r.push_back({u"<~database_path~>", u"UID=" + Terminated(pathEscape(c.WebASPDbUID))});
        r.push_back({u"<~database_sundry~>", u"Pwd=" + Terminated(escape(c.WebASPDbPassword))});
    } else {
        r.push_back({u"<~database_provider~>", Terminated(escape(c.WebASPDbProvider))});
        r.push_back({u"<~database_path~>", Terminated(pathEscape(c.WebASPDbDataSource))});
        r.push_back({u"<~database_sundry~>", Terminated(escape(c.WebASPDbSundry))});
    }
}
} // namespace

Replacements AspConfigValues(const CourseSettings& c, const ServerTexts& texts) {
    // Some placeholders differ by a single underscore: <~name_required~> takes the "~required~"
    // mark and depends on SignIn as well, while <~namerequired~> takes a yes or no word from the
    // field's own setting alone.
    Replacements r = {
        {u"<~name_required~>", Required(c.SignIn, c.UseSignInName)},
        {u"<~id_required~>", Required(c.SignIn, c.UseSignInID)},
        {u"<~pwd_required~>", Required(c.SignIn, c.UseSignInPassword)},
        {u"<~course~>", VbStringText(CleanCourseName(c.CourseName))},
        {u"<~code~>", CodeForVb(c.CourseCode)},
        {u"<~table1~>", WithoutQuotes(c.WebASPDbTableName)},
        {u"<~table2~>", WithoutQuotes(c.WebDbTable2Name)},
        {u"<~table3~>", WithoutQuotes(c.WebDbTable3Name)},
        {u"<~table4~>", WithoutQuotes(c.WebDbTable4Name)},
        {u"<~signin~>", YesNoWord(c.SignIn)},
        {u"<~namerequired~>", YesNoWord(c.UseSignInName)},
        {u"<~idrequired~>", YesNoWord(c.UseSignInID)},
        {u"<~pwdrequired~>", YesNoWord(c.UseSignInPassword)},
        {u"<~database_relative~>", c.UseWebASPDbRelativePath ? u"1" : u"0"},
    };
    // Only the path value has its backslashes doubled here; the provider and the sundry parameters
    // keep theirs as entered. PayPalConfigValues doubles them in all three.
    AddDatabaseValues(r, c, &VbStringText, &AspEscaped);
    r.push_back({u"<~dberrorsignin~>", VbStringText(texts.dbErrorSignIn)});
    r.push_back({u"<~dberrorregister~>", VbStringText(texts.dbErrorRegister)});
    return r;
}

namespace {
// Pairs a placeholder with the name under which an error message shows the setting to the user.
struct ConstSetting {
    const char16_t* placeholder;
    const char16_t* name;
};
// The settings written into the ASP files' Const strings, by placeholder; a Const takes one literal,
// which nothing can split.
std::vector<ConstSetting> ConstSettings(const CourseSettings& c) {
    // The database placeholders change their meaning with the DSN switch, so the names in a
    // message must follow the same switch as AddDatabaseValues.
    const bool dsn = c.UseWebDbASPDSN != FALSE;
    // One list serves both ASP value lists; an entry whose placeholder is absent from the list
    // being checked simply matches nothing. A new text setting that goes into a Const has to be
    // added here, or it is not checked. <~email_email_text~> is not listed, as its value comes
    // from VbStringExpression and not as a single literal.
    return {
        {u"<~course~>", u"Course name"},
        {u"<~code~>", u"Course code"},
        {u"<~table1~>", u"Table 1"},
        {u"<~table2~>", u"Table 2"},
        {u"<~table3~>", u"Table 3"},
        {u"<~table4~>", u"Table 4"},
        {u"<~database_provider~>", dsn ? u"Database DSN" : u"Database provider"},
        {u"<~database_path~>", dsn ? u"Database user ID" : u"Database data source"},
        {u"<~database_sundry~>", dsn ? u"Database password" : u"Database parameters"},
        {u"<~dberrorsignin~>", u"Sign-in database error text"},
        {u"<~dberrorregister~>", u"Registration database error text"},
        {u"<~email_server~>", u"E-mail server"},
        {u"<~email_username~>", u"E-mail user name"},
        {u"<~email_password~>", u"E-mail password"},
        {u"<~email_address~>", u"E-mail address"},
        {u"<~email_reply~>", u"E-mail reply-to address"},
        {u"<~email_subject~>", u"E-mail subject"},
        {u"<~email_URL~>", u"E-mail course URL"},
    };
}

// What a value cannot hold inside a Const string of an ASP page, or empty: a %> ends the script
// block, a line break the string, a NUL may end the script text.
CString ConstStringProblem(const CString& value) {
    // The tests run in this order, so a value with several problems is reported for the first one
    // only.
    if (value.Find(u"%>") >= 0) {
        return u"the characters %>";
    }
    if (value.Find(u'\r') >= 0 || value.Find(u'\n') >= 0) {
        return u"a line break";
    }
    if (value.Find(u'\0') >= 0) {
        return u"a NUL character";
    }
    return u"";
}

// FALSE, with error naming the setting and what it holds, when a Const string cannot hold a value.
BOOL CheckConstStrings(const CourseSettings& c, const Replacements& values, CString& error) {
    // The values are checked as they will be written, after escaping, so what counts is what the
    // page would contain and not what the user typed. The first problem in the order of
    // ConstSettings ends the check, and the error names that setting.
    for (const ConstSetting& setting : ConstSettings(c)) {
        for (const auto& [placeholder, value] : values) {
            if (placeholder != setting.placeholder) {
                continue;
            }
            if (const CString problem = ConstStringProblem(value); !problem.IsEmpty()) {
                error = CString(u"The setting \"") + setting.name + u"\" cannot hold " + problem +
                        u" in an ASP course.";
                return FALSE;
            }
        }
    }
    return TRUE;
}
} // namespace

Replacements PayPalConfigValues(const CourseSettings& c) {
    // Table names lose their quotes as in WithoutQuotes, but here every backslash is doubled too:
    // a\b becomes a\\b.
    auto table = [](const CString& name) {
        CString s = name;
        s.Replace(u"\\", u"\\\\");
        s.Remove(u'"');
        return s;
    };
    Replacements r = {
        {u"<~table1~>", table(c.WebASPDbTableName)},
        {u"<~table2~>", table(c.WebDbTable2Name)},
        {u"<~database_relative~>", c.UseWebASPDbRelativePath ? u"1" : u"0"},
    };
    // The payment scripts need doubled backslashes in every database value, hence the same
    // function twice.
    AddDatabaseValues(r, c, &AspEscaped, &AspEscaped);
    // Mail is switched on only when all seven of these settings are filled. The reply-to address
    // is not among them, so leaving it empty does not switch mail off.
    const bool send = !c.PayPalServerName.IsEmpty() && !c.PayPalUsername.IsEmpty() &&
                      !c.PayPalPassword.IsEmpty() && !c.PayPalEmailAddress.IsEmpty() &&
                      !c.PayPalSubject.IsEmpty() && !c.PayPalDefaultEmail.IsEmpty() && !c.PayPalURL.IsEmpty();
    // The mail values are written even when sending is off, so that no placeholder is left
    // standing in the finished script.
    r.insert(r.end(), {
                          {u"<~email_send~>", YesNoWord(send)},
                          {u"<~email_server~>", AspEscaped(c.PayPalServerName)},
                          {u"<~email_port~>", Decimal(c.PayPalPort)},
                          {u"<~email_mechanism~>", Decimal(c.PayPalEmailMechanism)},
                          {u"<~email_ssl~>", c.PayPalUseSSL ? u"1" : u"0"},
                          {u"<~email_authentication~>", YesNoWord(c.PayPalServerOutgoingAuthentication)},
                          {u"<~email_username~>", AspEscaped(c.PayPalUsername)},
                          {u"<~email_password~>", AspEscaped(c.PayPalPassword)},
                          {u"<~email_authentype~>", Decimal(c.PayPalAuthenticationType)},
                          {u"<~email_address~>", AspEscaped(c.PayPalEmailAddress)},
                          {u"<~email_reply~>", AspEscaped(c.PayPalReplytoAddress)},
                          {u"<~email_subject~>", AspEscaped(c.PayPalSubject)},
                          {u"<~email_URL~>", AspEscaped(c.PayPalURL)},
                          {u"<~email_email_text~>", VbStringExpression(c.PayPalDefaultEmail)},
                      });
    return r;
}

BOOL CreateConfigAsp(const CourseSettings& course, const ServerTexts& texts, AspConfigTarget target,
                     const CString& outputFolder, const CString& baseFolder, CString& error) {
    // The target decides the template and the destination together: the web database file goes
    // into the output folder's content/include, the other one into Tracking below the base folder.
    const bool web = target == AspConfigTarget::WebDatabase;
    const CString templatePath = InstalledFile(web ? u"source/PlaceHolderText/kv_config_asp.txt"
                                                   : u"source/PlaceHolderText/kv_appconfig_asp.txt");
    CString text;
    if (!ReadTemplateText(templatePath, text)) {
        error = u"Could not open file " + templatePath;
        return FALSE;
    }
    const Replacements values = AspConfigValues(course, texts);
    // Comes before the writing, so a refused setting leaves the existing file as it was.
    if (!CheckConstStrings(course, values, error)) {
        return FALSE;
    }
    const CString output =
        web ? outputFolder + u"/content/include/kv_config.asp" : baseFolder + u"/Tracking/kv_appconfig.asp";
    // The text is filled as a whole, so several placeholders may share a line, unlike in
    // FillPhpConfig.
    return WriteUtf8Text(output, FillPlaceholders(text, values), true, error);
}

BOOL CreatePayPalConfigAsp(const CourseSettings& course, const CString& baseFolder, CString& error) {
    // Without the payment integration there is nothing to write, which counts as success; the
    // caller need not test the setting first.
    if (!course.PayPalIntegration) {
        return TRUE;
    }
    const CString templatePath = InstalledFile(u"source/PlaceHolderText/ksv_ipn_config_asp.txt");
    CString text;
    if (!ReadTemplateText(templatePath, text)) {
        error = u"Could not open file " + templatePath;
        return FALSE;
    }
    const Replacements values = PayPalConfigValues(course);
    // The same check as for the other ASP file; with this list it also covers the mail settings,
    // which AspConfigValues does not supply.
    if (!CheckConstStrings(course, values, error)) {
        return FALSE;
    }
    return WriteUtf8Text(baseFolder + u"/ksv_ipn/ksv_ipn_config.asp", FillPlaceholders(text, values), true,
                         error);
}

std::vector<CString> LanDatabaseWarnings(const CourseSettings& c) {
    // No password means nothing to warn about; an empty list stands for no warning.
    if (c.LANDbPassword.IsEmpty()) {
        return {};
    }
    return {
        u"The LAN database password is published with the course, where anyone who can open its files can read it."};
}

std::vector<CString> PayPalWarnings(const CourseSettings& c) {
    // Warns only when all three hold: payment is in use, the mail server asks for a log-on, and
    // SSL is off. Without a log-on no user name or password is sent, so the missing SSL alone
    // gives no warning.
    if (!c.PayPalIntegration || !c.PayPalServerOutgoingAuthentication || c.PayPalUseSSL) {
        return {};
    }
    return {
        u"The payment e-mail settings log on to the mail server without SSL: the user name and password travel "
        u"unencrypted."};
}
} // namespace kv::targets
