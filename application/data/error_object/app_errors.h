// The error catalogue: every failure the program and the service name by number,
// with English texts and (all but code 3001) Chinese texts. Members are grouped
// as AppErrors::Auth, DB, LLM, Excel and Sys; a member is a constant object that
// compares equal only to itself and makes a fresh ErrorDetail in the current
// error language on each detail() call. The catalogue is constant after start;
// only the error language (set_locale) and the code index change, both guarded.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "data/error_object/error_detail.h"

namespace orv
{

enum class ErrorGroup { Auth, DB, LLM, Excel, Sys };

// "auth", "db", "llm", "excel", "sys".
QString error_category(ErrorGroup group);
// The category followed by "_service".
QString error_source(ErrorGroup group);

struct ErrorTexts {
    QString message;
    QString desc;
    bool operator==(const ErrorTexts&) const = default;
};

// One catalogue member. Only the catalogue makes them; pass them by reference or pointer.
class ErrorMember
{
  public:
    // The member's value: code, English message, English description.
    struct Value {
        int code;
        QString message;
        QString desc;
    };

    constexpr ErrorMember(ErrorGroup group, const char* name, int code, const char* message, const char* desc)
        : group_(group), name_(name), code_(code), message_(message), desc_(desc)
    {
    }
    ErrorMember(const ErrorMember&) = delete;
    ErrorMember& operator=(const ErrorMember&) = delete;

    ErrorGroup group() const { return group_; }
    QString name() const { return QString::fromLatin1(name_); }
    int code() const { return code_; }
    Value value() const;

    // A new detail in the error language of this moment.
    ErrorDetail detail() const;

    bool operator==(const ErrorMember& other) const { return this == &other; }

  private:
    ErrorGroup group_;
    const char* name_;
    int code_;
    const char* message_; // UTF-8
    const char* desc_;    // UTF-8
};

class AppErrors
{
  public:
    AppErrors() = delete;

    struct Auth {
        static constexpr ErrorMember INVALID_TOKEN{ErrorGroup::Auth, "INVALID_TOKEN", 1001,
                                                   "Invalid API token", "Please check Authorization header"};
        static constexpr ErrorMember USER_NOT_FOUND{ErrorGroup::Auth, "USER_NOT_FOUND", 1002,
                                                    "User not found", "Check user ID or contact admin"};
        static constexpr ErrorMember WRONG_PASSWORD{ErrorGroup::Auth, "WRONG_PASSWORD", 1003,
                                                    "Wrong user or password",
                                                    "Password error, try password recovery"};
        static constexpr ErrorMember TOO_MANY_ATTEMPTS{ErrorGroup::Auth, "TOO_MANY_ATTEMPTS", 1004,
                                                       "Too many login attempts", "Please wait 5 minutes"};
        static constexpr ErrorMember WRONG_CAPTCHA{ErrorGroup::Auth, "WRONG_CAPTCHA", 1005, "Wrong captcha",
                                                   "Please check captcha"};
        static constexpr ErrorMember USER_NOT_ACTIVE{ErrorGroup::Auth, "USER_NOT_ACTIVE", 1006,
                                                     "User is not active", "Please contact admin"};
        static constexpr ErrorMember EMAIL_NOT_VALID{ErrorGroup::Auth, "EMAIL_NOT_VALID", 1010,
                                                     "Email is not valid", "Check email format"};
        static constexpr ErrorMember WRONG_CONFIRM_PASSWORD{ErrorGroup::Auth, "WRONG_CONFIRM_PASSWORD", 1011,
                                                            "Wrong confirm password",
                                                            "Check confirm password"};
        static constexpr ErrorMember PASSWORD_NOT_VALID{
            ErrorGroup::Auth, "PASSWORD_NOT_VALID", 1012,
            "Password is too simple, and requires eight letters and numbers", "Check password and reinput"};
        static constexpr ErrorMember EMAIL_IS_REGISTERED{ErrorGroup::Auth, "EMAIL_IS_REGISTERED", 1013,
                                                         "Email has been registered, please try login",
                                                         "Check email field"};
        static constexpr ErrorMember SENT_EMAIL_FAILURE{ErrorGroup::Auth, "SENT_EMAIL_FAILURE", 1014,
                                                        "Email sent error", "Check email address"};
        static constexpr ErrorMember VERIFY_TOKEN_EXPIRE{ErrorGroup::Auth, "VERIFY_TOKEN_EXPIRE", 1015,
                                                         "Verify token has been expired",
                                                         "Please try to get again"};
        static constexpr ErrorMember VERIFY_TOKEN_ERROR{ErrorGroup::Auth, "VERIFY_TOKEN_ERROR", 1016,
                                                        "Verify token error", "Please try to get again"};
        static constexpr ErrorMember USER_REGISTER_ERROR{ErrorGroup::Auth, "USER_REGISTER_ERROR", 1020,
                                                         "Registration Failed", "Try again later"};
        static constexpr ErrorMember UNAUTH_USER_RIGHT{ErrorGroup::Auth, "UNAUTH_USER_RIGHT", 1030,
                                                       "User has no right to access", "Please contact admin"};
    };

    struct DB {
        static constexpr ErrorMember TIMEOUT{ErrorGroup::DB, "TIMEOUT", 2001, "Database timeout",
                                             "Check database connection pool config"};
        static constexpr ErrorMember CONNECTION_LOST{ErrorGroup::DB, "CONNECTION_LOST", 2002,
                                                     "Connection lost", "Network issue, auto reconnecting"};
        static constexpr ErrorMember NO_DATA_FOUND{ErrorGroup::DB, "NO_DATA_FOUND", 2010, "No data found",
                                                   "Check data query condition"};
    };

    struct LLM {
        static constexpr ErrorMember SERVICE_UNAVAILABLE{ErrorGroup::LLM, "SERVICE_UNAVAILABLE", 3001,
                                                         "LLM Service Unaviable",
                                                         "Please check service status"};
        static constexpr ErrorMember TOKEN_LIMIT{ErrorGroup::LLM, "TOKEN_LIMIT", 3002, "Exceed Token Limit",
                                                 "Please reduce input text or split request"};
        static constexpr ErrorMember CONTEXT_LIMIT{ErrorGroup::LLM, "CONTEXT_LIMIT", 3003,
                                                   "Context length exceeded",
                                                   "Model max context is 4096 tokens"};
        static constexpr ErrorMember GENERATION_FAILED{ErrorGroup::LLM, "GENERATION_FAILED", 3004,
                                                       "Text generation failed",
                                                       "May be filtered by sensitive content"};
        static constexpr ErrorMember JSON_FORMAT_ERROR{ErrorGroup::LLM, "JSON_FORMAT_ERROR", 3005,
                                                       "LLM Result can't be decoded with JSON",
                                                       "Check prompt and result content"};
        static constexpr ErrorMember UNHANDLED_ERROR{ErrorGroup::LLM, "UNHANDLED_ERROR", 3999,
                                                     "Unhandled error", "Please contact admin"};
    };

    struct Excel {
        static constexpr ErrorMember APP_DOWN{
            ErrorGroup::Excel, "APP_DOWN", 4001, "Excel App Lost, it might be closed directly in Excel.",
            "Please reopen the workbook, and don't close active workbook directly outside this app."};
        static constexpr ErrorMember BLANK_SHEET_NO_DATA{ErrorGroup::Excel, "BLANK_SHEET_NO_DATA", 4002,
                                                         "No data in Excel sheet",
                                                         "Make sure excel data is available."};
        static constexpr ErrorMember EXCEL_NOT_INSTALLED{
            ErrorGroup::Excel, "EXCEL_NOT_INSTALLED", 4003, "Excel is not installed.",
            "This App needs Excel App while running, make sure excel application is available on your "
            "machine."};
        static constexpr ErrorMember VBA_SET_FAILURE{
            ErrorGroup::Excel, "VBA_SET_FAILURE", 4004, "Excel can't be set.",
            "Close your antivirus, and try again; Contact your administrator if occurs again."};
        static constexpr ErrorMember RUN_VBA_CODE_ERROR{ErrorGroup::Excel, "RUN_VBA_CODE_ERROR", 4010,
                                                        "Run VBA code error.",
                                                        "Make sure vba code is correct"};
    };

    struct Sys {
        static constexpr ErrorMember OS_NOT_SUPPORT{ErrorGroup::Sys, "OS_NOT_SUPPORT", 6001,
                                                    "OS not supported", "Please use Windows"};
        static constexpr ErrorMember APP_NOT_INSTALLED{ErrorGroup::Sys, "APP_NOT_INSTALLED", 6002,
                                                       "App 【VAR1】 is not installed",
                                                       "Please install 【VAR1】 and retry."};
        static constexpr ErrorMember NETWORK_CONNECTION_ERROR{ErrorGroup::Sys, "NETWORK_CONNECTION_ERROR",
                                                              6003, "Network connection error",
                                                              "Please check network connection"};
        static constexpr ErrorMember SERVER_CONNECT_ERROR{ErrorGroup::Sys, "SERVER_CONNECT_ERROR", 6004,
                                                          "Application Server connection error",
                                                          "Please check your network/firewall setting"};
        static constexpr ErrorMember FILE_HANDLE_ERROR{ErrorGroup::Sys, "FILE_HANDLE_ERROR", 6005,
                                                       "File handle error", "Please check file source"};
    };

    // Every member, group by group (Auth, DB, LLM, Excel, Sys), each in table order:
    // the search order of every lookup by code.
    static std::span<const ErrorMember* const> members();
    // The members of one group, in table order.
    static std::span<const ErrorMember* const> members(ErrorGroup group);

    // Stores the error language unchanged; any text is accepted.
    static void set_locale(const QString& locale);
    static QString locale();

    // The texts of a code: the language's table, then its base language (part before
    // the first "_"), then the member's English texts, else "Unknown error (code: N)".
    // An empty locale means the error language.
    static ErrorTexts get_message(int code, const QString& locale = {});

    // The member with that code, or nullptr.
    static const ErrorMember* get_error(int code);
    // Fills the code index once; later calls do nothing.
    static void _init_error_cache();

    // The built-in translation table: locale key ("zh") -> code -> texts.
    static const std::map<QString, std::map<int, ErrorTexts>>& _translations();
};

// The six named ranges of codes.
class ErrorRanges
{
  public:
    ErrorRanges() = delete;

    struct Range {
        int first;
        int last;
    };
    static constexpr Range AUTH{1000, 1999};
    static constexpr Range DB{2000, 2999};
    static constexpr Range LLM{3000, 3999};
    static constexpr Range EXCEL{4000, 4999};
    static constexpr Range API{5000, 5999};
    static constexpr Range SYS{6000, 6999};

    // "auth", "db", "llm", "excel", "api", "sys", or "unknown".
    static QString get_category(int code);
};

// The detail of every member, made once with the English texts and never changed.
const std::map<int, ErrorDetail>& _error_registry();
// The registry's detail for the code, or nothing.
std::optional<ErrorDetail> get_error_by_code(int code);

} // namespace orv
