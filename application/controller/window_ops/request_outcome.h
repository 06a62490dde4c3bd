// How one request ended, as OperationHandler::finished announces it: every
// dispatched operation ends in exactly one outcome, after its answers (if any)
// have been carried out. Front ends read this value instead of the history's
// status text.
#pragma once

#include <QMetaType>
#include <QString>

namespace orv
{

enum class RequestStatus { Success, Failure, Cancelled };

// The kind of the service's answer, from its "type"; None when the request
// had no answer or the answer names no kind.
enum class AnswerKind { None, Codes, Clarification, Impossibility, Analyst, Other };

struct Outcome {
    int ticket = 0;
    RequestStatus status = RequestStatus::Failure;
    QString message;               // the history record's message (a failure's text)
    bool workbook_changed = false; // the request's undo step found sheets it touched
    AnswerKind answer_kind = AnswerKind::None;
};

AnswerKind answer_kind_of(const QString& type);
// The history's word for a status: "success", "failure" or "cancelled".
QString status_text(RequestStatus status);

} // namespace orv

Q_DECLARE_METATYPE(orv::Outcome)
