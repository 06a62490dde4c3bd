// A failure named from the error catalogue, as a plain value: code, message,
// category, source and description in the error language of the moment it was
// made. Converts to a failure dictionary or to an AppException, filling the
// numbered placeholders "【VAR1】", "【VAR2】", ... with the caller's texts.
#pragma once

#include <QString>
#include <QStringList>

#include "app_config/json.h"
#include "data/error_object/app_exception.h"

namespace orv
{

struct ErrorDetail {
    int code = 0;
    QString message;
    QString category;
    QString source = QStringLiteral("app");
    QString desc;

    ErrorDetail(int code, const QString& message, const QString& category,
                const QString& source = QStringLiteral("app"), const QString& desc = {});

    // Keys in this order: status ("failure"), message, code, desc, category, source.
    // args[i] fills "【VAR<i+1>】" in message and desc; the detail itself is unchanged.
    Json to_dict(const QStringList& args = {}) const;
    // A new exception from the substituted texts, with empty params (the caller raises it).
    AppException to_exception(const QStringList& args = {}) const;

    bool operator==(const ErrorDetail&) const = default;
};

// Replaces "【VAR1】", "【VAR2】", ... in text by args in order, each step working on
// the result of the one before; placeholders without an argument stay.
QString fill_placeholders(QString text, const QStringList& args);

} // namespace orv
