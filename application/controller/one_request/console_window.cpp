/*
 * Stands in for the main window on a console. Chat messages given to it go to the handler, and
 * printing hangs on the handler's chat_entry_added signal, so entries the handler adds itself are
 * printed the same way. Dialogs are answered at once from the flag set at construction. The
 * handler is held by reference and must outlive the window.
 */
#include "controller/one_request/console_window.h"

#include "app_config/console.h"
#include "controller/window_ops/operation_handler.h"
#include "data/registered_objects/registered_objects.h"

#include <QTextDocumentFragment>

namespace orv
{

ConsoleWindow::ConsoleWindow(OperationHandler& handler, bool answer) : handler_(handler), answer_(answer)
{
    registered_objects::mainWindow = this;
    // The handler is also the context object, so the connection would last as long as the handler
    // does. The lambda holds this window's pointer, which is why the destructor has to disconnect
    // it.
    printing_ = QObject::connect(&handler_, &OperationHandler::chat_entry_added, &handler_,
                                 [this](int, const ChatMessage& message) { print_message(message); });
}

ConsoleWindow::~ConsoleWindow()
{
    QObject::disconnect(printing_);
    // Cleared only while it still points here, so a window registered later keeps its place.
    if (registered_objects::mainWindow == this)
        registered_objects::mainWindow = nullptr;
}

void ConsoleWindow::update_status_progress(const QString&, int, int)
{
    // The relay already printed its trace line.
}

void ConsoleWindow::add_chat_message(const ChatMessage& message)
{
    handler_.add_chat_message(message);
}

void ConsoleWindow::print_message(const ChatMessage& message)
{
    // The user's own words were typed on the command line.
    if (message.sender == QLatin1String("user"))
        return;
    // Messages may hold HTML, so "<b>Done</b>" prints as "Done". Both values go into one arg()
    // call: with two chained calls, a "%2" inside the first value would be replaced as well.
    print_line(QStringLiteral("[%1] %2").arg(message.sender,
                                             QTextDocumentFragment::fromHtml(message.message).toPlainText()));
}

DialogAnswer ConsoleWindow::show_custom_dialog(const DialogRequest& request)
{
    // Without --yes a three-way question gets its stop answer (the save
    // question's Cancel): "no" there would discard the changes.
    const bool three_way = request.dialog_type == QStringLiteral("triple_confirm");
    const std::optional<bool> answer = answer_     ? std::optional<bool>(true)
                                       : three_way ? std::nullopt
                                                   : std::optional<bool>(false);
    // An empty answer means cancel and differs from a held false, so the optional is tested before
    // its value.
    print_line(QStringLiteral("[dialog] %1 -> %2")
                   .arg(request.message, answer ? (*answer ? QStringLiteral("yes") : QStringLiteral("no"))
                                                : QStringLiteral("cancel")));
    return DialogAnswer{answer, std::nullopt};
}

// There is no theme picker on a console: both theme calls return without doing anything.
void ConsoleWindow::open_beautify_themes(const Json&) {}

void ConsoleWindow::open_beautify_themes_chart(const Json&) {}

void ConsoleWindow::open_setting(int page_index)
{
    print_line(QStringLiteral("[settings] page %1: check the account in the configuration").arg(page_index));
}

void ConsoleWindow::refresh_widgets(const QString&) {}

void ConsoleWindow::retry_with_mode(const Json&, const QString& mode)
{
    // Only a hint is printed, nothing runs again. arg() fills both places of %1: mode "think"
    // gives "in think mode (--mode think)".
    print_line(QStringLiteral("[chat] run the request again in %1 mode (--mode %1)").arg(mode));
}

void ConsoleWindow::add_user_message(const QString& text, const QString& mode)
{
    handler_.add_user_message(text, mode);
}

} // namespace orv
