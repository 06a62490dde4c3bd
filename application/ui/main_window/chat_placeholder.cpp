/*
 * Shows chat messages in a small floating list and passes each one on to the operation handler's
 * history. The handler is held by reference and must outlive the list.
 */
#include "ui/main_window/chat_placeholder.h"

#include "controller/window_ops/operation_handler.h"

#include <QTextDocumentFragment>

namespace orv
{

ChatPlaceholder::ChatPlaceholder(QWidget* owner, OperationHandler& handler, int window_width,
                                 int window_height)
    : QListWidget(owner), handler_(handler)
{
    setObjectName(QStringLiteral("chatPlaceholder"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedWidth(window_width);
    resize(window_width, window_height);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid rgb(212, 215, 217); "
                                 "border-radius: 8px; color: rgb(51,51,51); }"));
}

void ChatPlaceholder::add_message(const ChatMessage& message)
{
    // Service and user texts may carry markup: shown as plain text only.
    const QString plain = QTextDocumentFragment::fromHtml(message.message).toPlainText();
    // Both texts go into one arg() call, so a "%2" inside the sender is not replaced. Built with
    // the list as parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(message.sender, plain), this);
    if (message.align.compare(QStringLiteral("right"), Qt::CaseInsensitive) == 0)
        item->setTextAlignment(Qt::AlignRight);
    scrollToBottom();
    // The history receives the message with its markup, not the plain text shown above.
    handler_.append_chat_entry(
        make_chat_entry(message.sender, message.message, QStringLiteral("action"), message.table_data));
}

void ChatPlaceholder::refresh_widget(const QString& status)
{
    // Any other status leaves input_enabled_ as it was.
    if (status == QLatin1String("file_open"))
        input_enabled_ = true;
    else if (status == QLatin1String("file_close"))
        input_enabled_ = false;
}

} // namespace orv
