/*
 * Stands in for the chat window when a request runs from a terminal. Messages, dialogs and hints
 * become printed lines, and chat entries go into the handler's history. Calls that only concern
 * windows, such as the theme pickers, do nothing, and dialogs get the one answer fixed at
 * construction.
 */
#include "main/cli/console_window.h"

#include "app_config/console.h"
#include "controller/window_ops/operation_handler.h"

#include <QTextDocumentFragment>

namespace orv
{

ConsoleWindow::ConsoleWindow(OperationHandler& handler, bool answer) : handler_(handler), answer_(answer) {}

void ConsoleWindow::update_status_progress(const QString&, int, int)
{
    // The relay already printed its trace line.
}

void ConsoleWindow::add_chat_message(const ChatMessage& message)
{
    // The history receives the message as it came, with its table data; only the printed line is
    // reduced from HTML to plain text.
    handler_.chat_history.push_back(
        make_chat_entry(message.sender, message.message, QStringLiteral("action"), message.table_data));
    print_line(QStringLiteral("[%1] %2").arg(message.sender,
                                             QTextDocumentFragment::fromHtml(message.message).toPlainText()));
}

DialogAnswer ConsoleWindow::show_custom_dialog(const DialogRequest& request)
{
    print_line(QStringLiteral("[dialog] %1 -> %2")
                   .arg(request.message, answer_ ? QStringLiteral("yes") : QStringLiteral("no")));
    // Answers at once without reading input, so an unattended run does not wait here.
    return DialogAnswer{answer_, std::nullopt};
}

void ConsoleWindow::open_beautify_themes(const Json&) {}

void ConsoleWindow::open_beautify_themes_chart(const Json&) {}

void ConsoleWindow::open_setting(int page_index)
{
    print_line(QStringLiteral("[settings] page %1: check the account in the configuration").arg(page_index));
}

void ConsoleWindow::refresh_widgets(const QString&) {}

void ConsoleWindow::retry_with_mode(const Json&, const QString& mode)
{
    // Nothing is sent again; the user gets the option to type. One arg() call fills both places,
    // so "think" prints "in think mode (--mode think)".
    print_line(QStringLiteral("[chat] run the request again in %1 mode (--mode %1)").arg(mode));
}

void ConsoleWindow::add_user_message(const QString& text, const QString& mode)
{
    handler_.chat_history.push_back(make_chat_entry(QStringLiteral("user"), text, mode));
}

} // namespace orv
