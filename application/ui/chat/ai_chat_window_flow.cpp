// The conversation: sending the user's words to the orchestrator, drawing
// the bubbles its chat history announces, feedback, retries and clearing.
#include "ui/chat/ai_chat_window.h"

#include "controller/window_ops/operation_handler.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/app_avatar.h"
#include "ui/agent/agent_window.h"
#include "ui/chat/chat_host.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/chat_window_text.h"
#include "ui/chat/message_widget.h"
#include "ui/widgets/icon_toggle_switch.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace orv
{

namespace
{

QString entry_text(const Json& entry, const char* key)
{
    return QString::fromStdString(entry.value(key, std::string()));
}

// The picture beside a bubble: the user's own avatar for the user's words;
// else none named picks a positive or neutral system avatar, one entry is an
// avatar's name or a category, several are categories. Empty: the chat logo.
QString avatar_path(const ChatMessage& message)
{
    if (message.sender == QLatin1String("user"))
        return USER_AVATAR ? USER_AVATAR->path : QString();
    const std::shared_ptr<AppAvatars> avatars = registered_objects::sysAvatars;
    if (!avatars)
        return {};
    AvatarPtr chosen;
    if (message.avatar.isEmpty())
        chosen = avatars->choose_one(QStringList{AVATAR_POSITIVE, AVATAR_NEUTRAL});
    else if (message.avatar.size() == 1)
        chosen = avatars->choose_one(message.avatar.front());
    else
        chosen = avatars->choose_one(message.avatar);
    return chosen ? chosen->path : QString();
}

} // namespace

OperationHandler* AIChatWindow::operation_handler() const
{
    return host.orchestrator();
}

void AIChatWindow::save_report(const Json& params)
{
    Json report_params = params;
    host.save_report(report_params);
}

void AIChatWindow::trigger_operation(const QString& name, const Json& kwargs)
{
    host.trigger_operation(name, kwargs);
}

void AIChatWindow::send_message()
{
    const QString user_input = input_box->toPlainText();
    const QString trimmed = user_input.trimmed();
    OperationHandler* handler = host.orchestrator();
    if (trimmed.isEmpty() || !may_send() || !handler)
        return;
    if (agent_window)
        agent_window->hide();
    handler->add_user_message(trimmed, ai_mode);
    const std::size_t entry = handler->get_chat_messages().size() - 1;
    input_box->clear();
    adjust_input_height();
    // The bubble and the emptied box are painted before the request starts;
    // typing waits until then.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The request carries the text as typed; the bubble holds it trimmed.
    if (host.trigger_operation(ai_mode == QLatin1String("action") ? QStringLiteral("ai_action")
                                                                  : QStringLiteral("ai_think"),
                               Json{{"user_input", user_input.toStdString()}}))
        return;
    // Refused: the request never left, so no bubble or history entry may
    // claim it did (a retry would send it later), and the words wait in the box.
    handler->remove_chat_entry(entry);
    if (chat_layout->count() == 0)
        chat_area->hide();
    else
        adjust_chat_area_height();
    input_box->setPlainText(user_input);
    input_box->moveCursor(QTextCursor::End);
    adjust_input_height();
}

void AIChatWindow::draw_message(int index, const ChatMessage& message)
{
    if (!chat_area->isVisible())
        chat_area->show();
    const QString path = avatar_path(message);
    const QString avatar = path.isEmpty() ? chat_picture("/logo_chat.png") : path;
    Json bubble_options = Json::object();
    if (!message.table_type.isEmpty())
        bubble_options["table_type"] = message.table_type.toStdString();
    if (message.request_id)
        bubble_options["request_id"] = message.request_id->toStdString();
    if (!message.method.isEmpty())
        bubble_options["method"] = message.method.toStdString();
    if (message.origin == TextOrigin::Program)
        bubble_options["origin"] = "program";
    auto* bubble =
        new MessageWidget(message.sender, message.message, message.align, avatar, this, int(window_width),
                          int(_chat_area_maxheight), message.table_data, bubble_options, options.bubble);
    if (message.align.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) {
        connect(bubble, &MessageWidget::likeClicked, this, [this, bubble] { handle_like(bubble); });
        connect(bubble, &MessageWidget::dislikeClicked, this, [this, bubble] { handle_dislike(bubble); });
        connect(bubble, &MessageWidget::retryClicked, this, [this, bubble] { handle_retry(bubble); });
    }
    connect(bubble, &MessageWidget::editRequested, this, &AIChatWindow::edit_text);
    connect(bubble, &MessageWidget::bookmarkRequested, this,
            [this, bubble](const QString& text) { bookmark_message(bubble, text); });

    chat_layout->insertWidget(std::clamp(index, 0, chat_layout->count()), bubble);

    QTextBrowser* content = bubble->content();
    const QMargins margins = content->contentsMargins();
    content->setFixedHeight(int(content->document()->size().height()) + margins.top() + margins.bottom() + 5);
    adjust_chat_area_height();

    QTimer::singleShot(100, chat_area, [this] {
        chat_area->verticalScrollBar()->setValue(chat_area->verticalScrollBar()->maximum());
    });
}

void AIChatWindow::edit_text(const QString& text)
{
    // Under the draft, never over it; plain text: a bubble's words never
    // become markup in the box.
    const QString typed = input_box->toPlainText();
    input_box->setPlainText(typed.isEmpty() ? text : typed + QLatin1Char('\n') + text);
    input_box->setFocus();
    input_box->moveCursor(QTextCursor::End);
    adjust_input_height();
}

bool AIChatWindow::remove_bubble(MessageWidget* message_widget)
{
    const int index = chat_layout->indexOf(message_widget);
    OperationHandler* handler = host.orchestrator();
    if (index < 0 || !handler)
        return false;
    handler->remove_chat_entry(std::size_t(index));
    return true;
}

void AIChatWindow::erase_bubble(int index)
{
    MessageWidget* message_widget = bubble_at(index);
    if (!message_widget)
        return;
    chat_layout->removeWidget(message_widget);
    message_widget->hide();
    message_widget->setParent(nullptr);
    message_widget->deleteLater();
}

void AIChatWindow::erase_all_bubbles()
{
    while (QLayoutItem* item = chat_layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

MessageWidget* AIChatWindow::bubble_at(int index) const
{
    QLayoutItem* item = index >= 0 && index < chat_layout->count() ? chat_layout->itemAt(index) : nullptr;
    return item ? qobject_cast<MessageWidget*>(item->widget()) : nullptr;
}

void AIChatWindow::file_feedback(MessageWidget* message_widget, bool is_like)
{
    const QString request_id = message_widget->request_id();
    std::printf("%s%s\n", is_like ? "点赞消息" : "差评消息", qPrintable(request_id));
    std::fflush(stdout);
    if (OperationHandler* handler = host.orchestrator())
        handler->handle_feedback(request_id, message_widget->message(), message_widget->method(), is_like);
}

void AIChatWindow::handle_like(MessageWidget* message_widget)
{
    file_feedback(message_widget, true);
}

void AIChatWindow::handle_dislike(MessageWidget* message_widget)
{
    file_feedback(message_widget, false);
}

void AIChatWindow::handle_retry(MessageWidget* message_widget)
{
    OperationHandler* handler = host.orchestrator();
    const int i = chat_layout->indexOf(message_widget);
    if (!handler || i <= 0)
        return;
    const Json& history = handler->get_chat_history();
    if (std::size_t(i) > history.size())
        return;
    const Json previous = history[std::size_t(i) - 1];
    if (entry_text(previous, "sender") != QLatin1String("user"))
        return;
    // Only a request that can go out again takes the old answer away.
    const QString mode = entry_text(previous, "mode");
    if (mode != QLatin1String("action") && mode != QLatin1String("think"))
        return;
    const Json kwargs{
        {"user_input", previous.value("text", std::string())}, {"text_retry_times", 1}, {"chat_index", i}};
    if (!host.trigger_operation(mode == QLatin1String("action") ? QStringLiteral("ai_action")
                                                                : QStringLiteral("ai_think"),
                                kwargs))
        return;
    // Found again by the bubble itself: the request may already have added a
    // system message.
    if (remove_bubble(message_widget))
        adjust_chat_area_height(true);
}

void AIChatWindow::retry_with_mode(const Json& operation, const QString& /*mode*/)
{
    // A window with the two mode buttons has no switch to move and no such retry.
    if (!mode_switcher)
        return;
    const QString text = QString::fromStdString(operation.value("text", std::string()));
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(mode_switcher, &IconToggleSwitch::toggled, this, [this, text, connection] {
        QObject::disconnect(*connection);
        input_box->setPlainText(text);
        send_message();
    });
    mode_switcher->setChecked(false);
    mode_switcher->_show_state_tip();
    // A click on the switch in the meantime has already sent the text in the
    // mode it chose: the timed switch then stays away.
    QTimer::singleShot(1500, this, [this, connection] {
        if (*connection)
            emit mode_switcher->toggled(false);
    });
}

void AIChatWindow::clear_chat()
{
    DialogRequest request;
    request.message = chat_text("eraser") + QStringLiteral("?");
    request.dialog_type = QStringLiteral("dual_confirm");
    request.position = eraser_button->mapToGlobal(eraser_button->rect().bottomLeft());
    // Only an explicit yes clears: a question closed without a choice keeps the conversation.
    if (host.show_custom_dialog(request).confirmed != true)
        return;
    if (OperationHandler* handler = host.orchestrator())
        handler->clear_chat_history();
    chat_area->hide();
    chat_area->setFixedHeight(0);
    chat_widget->setFixedHeight(0);
    chat_input_window->setFixedHeight(int(window_height));
    input_box->clear();
    input_box->setFixedHeight(int(_input_box_minheight));
    doc_height = 0;
    adjustSize();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace orv
