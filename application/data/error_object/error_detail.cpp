/*
 * Turns a catalogue failure into a dictionary or an exception. Both conversions run message and
 * description through fill_placeholders on copies, so one detail can be used again with other
 * arguments.
 */
#include "data/error_object/error_detail.h"

namespace orv
{

ErrorDetail::ErrorDetail(int code, const QString& message, const QString& category, const QString& source,
                         const QString& desc)
    : code(code), message(message), category(category), source(source), desc(desc)
{
}

// For example "App 【VAR1】 is not installed" with one argument "Excel" gives "App Excel is not
// installed". Surplus arguments have no effect.
QString fill_placeholders(QString text, const QStringList& args)
{
    // Placeholders are closed by "】", so "【VAR1】" never matches inside "【VAR10】".
    for (qsizetype i = 0; i < args.size(); ++i)
        text.replace(QStringLiteral("【VAR%1】").arg(i + 1), args[i]);
    return text;
}

// Unlike AppException::to_dict, the result has no "params" key.
Json ErrorDetail::to_dict(const QStringList& args) const
{
    Json dict = Json::object();
    dict["status"] = "failure";
    dict["message"] = fill_placeholders(message, args).toStdString();
    dict["code"] = code;
    dict["desc"] = fill_placeholders(desc, args).toStdString();
    dict["category"] = category.toStdString();
    dict["source"] = source.toStdString();
    return dict;
}

AppException ErrorDetail::to_exception(const QStringList& args) const
{
    return AppException(code, fill_placeholders(message, args), category, source,
                        fill_placeholders(desc, args));
}

} // namespace orv
