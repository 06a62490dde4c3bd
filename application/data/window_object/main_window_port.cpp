/*
 * Builds the chat history entry for one bubble and routes questions to a main window. Both
 * question helpers fill a DialogRequest and read back only the answer's confirmed value, so the
 * window behind show_custom_dialog does the asking. main_window_for picks which window that is.
 */
#include "data/window_object/main_window_port.h"

#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"

#include <QDateTime>
#include <QObject>
#include <QTextDocumentFragment>

namespace orv
{

Json make_chat_entry(const QString& sender, const QString& message, const QString& mode,
                     const Json& table_data)
{
    // The message keeps its markup while text is the same content read as HTML: "<b>Hi</b>" gives
    // "Hi". The local timestamp carries no UTC offset.
    return Json{{"sender", sender.toStdString()},
                {"message", message.toStdString()},
                {"text", QTextDocumentFragment::fromHtml(message).toPlainText().toStdString()},
                {"mode", mode.toStdString()},
                {"table_data", table_data},
                {"timestamp", QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString()}};
}

} // namespace orv

namespace orv
{

std::optional<bool> MainWindowPort::confirm(const QString& message, const QString& dialog_type)
{
    DialogRequest request;
    request.message = message;
    request.dialog_type = dialog_type;
    return show_custom_dialog(request).confirmed;
}

SaveChoice MainWindowPort::ask_save(const QString& message)
{
    DialogRequest request;
    request.message = message;
    request.dialog_type = QStringLiteral("triple_confirm");
    request.modal = true;
    request.confirm_text = Messages::get_message(QStringLiteral("save_choice_save"));
    request.cancel_text = Messages::get_message(QStringLiteral("save_choice_discard"));
    request.abort_text = Messages::get_message(QStringLiteral("save_choice_cancel"));
    const std::optional<bool> answer = show_custom_dialog(request).confirmed;
    // None must be tested before the dereference; taken as false it would mean Discard and lose
    // the user's changes.
    if (!answer)
        return SaveChoice::Cancel; // Cancel, or closed without a choice: nothing changes
    return *answer ? SaveChoice::Save : SaveChoice::Discard;
}

MainWindowPort* main_window_for(const QObject* holder)
{
    // The cast crosses from QObject to an unrelated base at run time. A null holder, or one that
    // isn't a MainWindowHolder, falls through to the registered window.
    if (const auto* named = dynamic_cast<const MainWindowHolder*>(holder)) {
        if (MainWindowPort* window = named->main_window())
            return window;
    }
    return registered_objects::mainWindow;
}

} // namespace orv
