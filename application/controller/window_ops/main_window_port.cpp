/*
 * Builds a chat history entry that keeps the message twice, once as given with its markup and once
 * as the plain text left after parsing it as HTML, stamped with the time of the call.
 */
#include "controller/window_ops/main_window_port.h"

#include <QDateTime>
#include <QTextDocumentFragment>

namespace orv
{

Json make_chat_entry(const QString& sender, const QString& message, const QString& mode,
                     const Json& table_data)
{
    return Json{{"sender", sender.toStdString()},
                {"message", message.toStdString()},
                {"text", QTextDocumentFragment::fromHtml(message).toPlainText().toStdString()},
                {"mode", mode.toStdString()},
                {"table_data", table_data},
                {"timestamp", QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString()}};
}

} // namespace orv
