#include "controller/window_ops/request_outcome.h"

namespace orv
{

AnswerKind answer_kind_of(const QString& type)
{
    if (type.isEmpty())
        return AnswerKind::None;
    if (type == QLatin1String("codes"))
        return AnswerKind::Codes;
    if (type == QLatin1String("clarification"))
        return AnswerKind::Clarification;
    if (type == QLatin1String("impossibility"))
        return AnswerKind::Impossibility;
    if (type == QLatin1String("analyst"))
        return AnswerKind::Analyst;
    return AnswerKind::Other;
}

QString status_text(RequestStatus status)
{
    switch (status) {
    case RequestStatus::Success:
        return QStringLiteral("success");
    case RequestStatus::Cancelled:
        return QStringLiteral("cancelled");
    case RequestStatus::Failure:
        break;
    }
    return QStringLiteral("failure");
}

} // namespace orv
