/*
 * Keeps a fixed catalogue of error members and finds texts, categories and details by error code.
 * One constant table for each group is joined at compile time into kAll, from which the member
 * search, the cache and the registry are fed. Texts come from get_message(), which falls back from
 * the full language to its base language and then to the member's own texts. The current language
 * is a global guarded by a read-write lock, while the cache and the registry are filled once on
 * first use and are just read afterwards.
 */
#include "data/error_object/app_errors.h"

#include <QReadWriteLock>

#include <array>
#include <mutex>
#include <unordered_map>

namespace orv
{

namespace
{

using A = AppErrors;

// The sizes here and below have to match their lists: an extra entry does not compile, and a
// missing one leaves a null pointer that the loops over kAll would dereference. A member absent
// from these tables is unknown to the lookups by code.
constexpr std::array<const ErrorMember*, 15> kAuth{
    &A::Auth::INVALID_TOKEN,       &A::Auth::USER_NOT_FOUND,         &A::Auth::WRONG_PASSWORD,
    &A::Auth::TOO_MANY_ATTEMPTS,   &A::Auth::WRONG_CAPTCHA,          &A::Auth::USER_NOT_ACTIVE,
    &A::Auth::EMAIL_NOT_VALID,     &A::Auth::WRONG_CONFIRM_PASSWORD, &A::Auth::PASSWORD_NOT_VALID,
    &A::Auth::EMAIL_IS_REGISTERED, &A::Auth::SENT_EMAIL_FAILURE,     &A::Auth::VERIFY_TOKEN_EXPIRE,
    &A::Auth::VERIFY_TOKEN_ERROR,  &A::Auth::USER_REGISTER_ERROR,    &A::Auth::UNAUTH_USER_RIGHT};
constexpr std::array<const ErrorMember*, 3> kDb{&A::DB::TIMEOUT, &A::DB::CONNECTION_LOST,
                                                &A::DB::NO_DATA_FOUND};
constexpr std::array<const ErrorMember*, 6> kLlm{&A::LLM::SERVICE_UNAVAILABLE, &A::LLM::TOKEN_LIMIT,
                                                 &A::LLM::CONTEXT_LIMIT,       &A::LLM::GENERATION_FAILED,
                                                 &A::LLM::JSON_FORMAT_ERROR,   &A::LLM::UNHANDLED_ERROR};
constexpr std::array<const ErrorMember*, 5> kExcel{&A::Excel::APP_DOWN, &A::Excel::BLANK_SHEET_NO_DATA,
                                                   &A::Excel::EXCEL_NOT_INSTALLED, &A::Excel::VBA_SET_FAILURE,
                                                   &A::Excel::RUN_VBA_CODE_ERROR};
constexpr std::array<const ErrorMember*, 5> kSys{&A::Sys::OS_NOT_SUPPORT, &A::Sys::APP_NOT_INSTALLED,
                                                 &A::Sys::NETWORK_CONNECTION_ERROR,
                                                 &A::Sys::SERVER_CONNECT_ERROR, &A::Sys::FILE_HANDLE_ERROR};

// Joins the tables in order, 15 + 3 + 6 + 5 + 5 = 34 entries. A new group table needs both a term
// in the size and a loop of its own; being constexpr, the array is ready before any dynamic
// initialisation.
constexpr auto kAll = [] {
    std::array<const ErrorMember*, kAuth.size() + kDb.size() + kLlm.size() + kExcel.size() + kSys.size()>
        all{};
    std::size_t i = 0;
    for (auto* m : kAuth)
        all[i++] = m;
    for (auto* m : kDb)
        all[i++] = m;
    for (auto* m : kLlm)
        all[i++] = m;
    for (auto* m : kExcel)
        all[i++] = m;
    for (auto* m : kSys)
        all[i++] = m;
    return all;
}();

// The error language: written on the GUI thread, read wherever texts are made.
QReadWriteLock g_locale_lock;
QString g_locale = QStringLiteral("en");

std::once_flag g_cache_once;
// Read without a lock, which holds as long as nothing changes the map after the call_once has
// finished.
std::unordered_map<int, const ErrorMember*> g_error_cache; // filled once under g_cache_once

// If two members shared a code, the first in kAll would win; emplace() in the cache and in the
// registry keeps the first one too.
const ErrorMember* find_member(int code)
{
    for (const ErrorMember* m : kAll)
        if (m->code() == code)
            return m;
    return nullptr;
}

} // namespace

QString error_category(ErrorGroup group)
{
    switch (group) {
    case ErrorGroup::Auth:
        return QStringLiteral("auth");
    case ErrorGroup::DB:
        return QStringLiteral("db");
    case ErrorGroup::LLM:
        return QStringLiteral("llm");
    case ErrorGroup::Excel:
        return QStringLiteral("excel");
    case ErrorGroup::Sys:
        return QStringLiteral("sys");
    }
    // Reached for a value without a case above; error_source() would then return just the suffix.
    return {};
}

QString error_source(ErrorGroup group)
{
    return error_category(group) + QStringLiteral("_service");
}

// Gives the member's built-in texts without consulting the translations, which lets get_message()
// use it as a fallback without calling itself again.
ErrorMember::Value ErrorMember::value() const
{
    return {code_, QString::fromUtf8(message_), QString::fromUtf8(desc_)};
}

// In contrast to value(), the texts pass through get_message() and so can be translated.
ErrorDetail ErrorMember::detail() const
{
    const ErrorTexts texts = AppErrors::get_message(code_);
    return ErrorDetail(code_, texts.message, error_category(group_), error_source(group_), texts.desc);
}

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const ErrorMember* const> AppErrors::members()
{
    return kAll;
}

std::span<const ErrorMember* const> AppErrors::members(ErrorGroup group)
{
    switch (group) {
    case ErrorGroup::Auth:
        return kAuth;
    case ErrorGroup::DB:
        return kDb;
    case ErrorGroup::LLM:
        return kLlm;
    case ErrorGroup::Excel:
        return kExcel;
    case ErrorGroup::Sys:
        return kSys;
    }
    return {};
}

void AppErrors::set_locale(const QString& locale)
{
    QWriteLocker lock(&g_locale_lock);
    g_locale = locale;
}

QString AppErrors::locale()
{
    QReadLocker lock(&g_locale_lock);
    // The copy is made while the lock is held, so a caller keeps its text even if the language
    // changes right after.
    return g_locale;
}

// Produces a text for any code, known or not. An empty locale stands for the current language,
// which is read once so that the whole search uses the same one.
ErrorTexts AppErrors::get_message(int code, const QString& locale)
{
    const QString lang = locale.isEmpty() ? AppErrors::locale() : locale;
    const auto& table = _translations();
    // Gives null both for an unknown language and for a code the language lacks, so the fallback
    // works code by code and a partial translation can be used.
    auto lookup = [&](const QString& key) -> const ErrorTexts* {
        const auto language = table.find(key);
        if (language == table.end())
            return nullptr;
        const auto entry = language->second.find(code);
        return entry == language->second.end() ? nullptr : &entry->second;
    };
    if (const ErrorTexts* texts = lookup(lang))
        return *texts;
    // For zh_CN the cut is at 2 and the second attempt is zh. A language without an underscore
    // goes straight to the member's own texts.
    if (const qsizetype cut = lang.indexOf(u'_'); cut >= 0)
        if (const ErrorTexts* texts = lookup(lang.left(cut)))
            return *texts;
    if (const ErrorMember* member = find_member(code)) {
        const ErrorMember::Value value = member->value();
        return {value.message, value.desc};
    }
    return {QStringLiteral("Unknown error (code: %1)").arg(code), QStringLiteral("No description available")};
}

void AppErrors::_init_error_cache()
{
    // Threads that arrive together wait here until one of them has filled the map; later calls
    // pass through without doing anything.
    std::call_once(g_cache_once, [] {
        for (const ErrorMember* m : kAll)
            g_error_cache.emplace(m->code(), m);
    });
}

// Null means that no member has this code. The result points into the static catalogue and must
// not be deleted.
const ErrorMember* AppErrors::get_error(int code)
{
    _init_error_cache();
    const auto found = g_error_cache.find(code);
    return found == g_error_cache.end() ? nullptr : found->second;
}

// Goes by number ranges, both ends included, and not by the catalogue. A code can therefore have a
// category, such as api, although get_error() finds no member for it.
QString ErrorRanges::get_category(int code)
{
    static constexpr std::pair<Range, const char*> ranges[] = {{AUTH, "auth"},   {DB, "db"},   {LLM, "llm"},
                                                               {EXCEL, "excel"}, {API, "api"}, {SYS, "sys"}};
    for (const auto& [range, name] : ranges)
        if (code >= range.first && code <= range.last)
            return QString::fromLatin1(name);
    return QStringLiteral("unknown");
}

const std::map<int, ErrorDetail>& _error_registry()
{
    // Made from the English texts whatever the error language is when first asked,
    // as if the registry had been filled when the catalogue loaded.
    static const std::map<int, ErrorDetail> registry = [] {
        std::map<int, ErrorDetail> details;
        for (const ErrorMember* m : kAll) {
            // Naming the language keeps get_message() from reading the current one.
            const ErrorTexts texts = AppErrors::get_message(m->code(), QStringLiteral("en"));
            details.emplace(m->code(), ErrorDetail(m->code(), texts.message, error_category(m->group()),
                                                   error_source(m->group()), texts.desc));
        }
        return details;
    }();
    return registry;
}

// An unknown code gives nothing here, whereas get_message() makes up a text for it. The detail is
// returned as a copy, so changing it leaves the registry as it was.
std::optional<ErrorDetail> get_error_by_code(int code)
{
    const auto& registry = _error_registry();
    const auto found = registry.find(code);
    if (found == registry.end())
        return std::nullopt;
    return found->second;
}

} // namespace orv
