/*
 * Carries a catalogue failure to the user as an exception. The constructor fixes code and texts
 * and renders them once for what(), while params start empty and may be replaced later.
 */
#include "data/error_object/app_exception.h"

namespace orv
{

AppException::AppException(int code, const QString& message, const QString& category, const QString& source,
                           const QString& desc)
    : code_(code), message_(message), category_(category), source_(source), desc_(desc),
      what_(text().toStdString())
{
}

void AppException::set_params(const Json& params)
{
    params_ = params;
}

Json AppException::to_dict() const
{
    Json dict = Json::object();
    dict["status"] = "failure";
    dict["message"] = message_.toStdString();
    dict["code"] = code_;
    dict["desc"] = desc_.toStdString();
    dict["category"] = category_.toStdString();
    dict["source"] = source_.toStdString();
    dict["params"] = params_;
    return dict;
}

QString AppException::text() const
{
    return QStringLiteral("%1 (code: %2, category: %3, source: %4)")
        .arg(message_, QString::number(code_), category_, source_);
}

const char* AppException::what() const noexcept
{
    // The pointer stays valid as long as the exception lives, since what_ is a member and not a
    // temporary.
    return what_.c_str();
}

} // namespace orv
