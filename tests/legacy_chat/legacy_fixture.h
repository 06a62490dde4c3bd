// The earlier chat window offscreen with a recording host and recording
// saved-prompt dialogs, and the bubbles it holds.
#pragma once

#include "chat/chat_host_double.h"
#include "support/gui_test_base.h"

#include "app_config/config_store.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/message_widget.h"
#include "ui/legacy/chat/ai_chat_window.h"
#include "ui/legacy/chat/bookmark_dialogs.h"
#include "ui/legacy/chat/legacy_options.h"

#include <QLayout>
#include <QPoint>
#include <QStringList>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orv::test
{

// Runs the window against doubles and gives tests the moves of both sides of a chat. SetUp builds
// the window. After that, say types into its input box as a user would, add posts a message
// through the window's operation handler, and bubbles and history read back what is shown and what
// the host recorded. The callbacks passed to the dialogs double are stored, not run, so a test
// decides when a pick or a save happens. The helpers use window and input unchecked, so they need
// make_window to have succeeded.
class DialogsDouble : public legacy::BookmarkDialogs
{
  public:
    QWidget* make_bookmark_window(QWidget* chat_window, std::function<void(const QString&)> picked) override
    {
        ++made;
        pick = std::move(picked);
        // The popup is a window of its own, yet still a child of chat_window, which deletes it.
        return new QWidget(chat_window, Qt::Popup);
    }
    void show_at_position(QWidget*, QPoint pos) override { shown_at.push_back(pos); }
    void add_bookmark(QWidget*, const QString& text, std::function<void()> on_save) override
    {
        // texts and saves grow together, so saves[i] is the callback that came with texts[i].
        texts << text;
        saves.push_back(std::move(on_save));
    }

    int made = 0;
    std::function<void(const QString&)> pick;
    std::vector<QPoint> shown_at;
    QStringList texts;
    std::vector<std::function<void()>> saves;
};

inline ChatMessage legacy_message(const QString& sender, const QString& text,
                                  std::optional<int> chat_index = std::nullopt)
{
    ChatMessage message;
    message.sender = sender;
    message.message = text;
    // Only the exact sender "user" goes to the right; "ai" and "sys" both land on the left.
    message.align = sender == QLatin1String("user") ? QStringLiteral("right") : QStringLiteral("left");
    message.chat_index = chat_index;
    return message;
}

class LegacyChatTest : public GuiTest
{
  protected:
    // The window of height unit 160, its input box enabled as by an open workbook.
    void SetUp() override
    {
        GuiTest::SetUp();
        make_window(160);
    }

    void TearDown() override
    {
        // The window goes first, while the host, the dialogs and the configuration it was built
        // with still exist; input dangles from here on.
        window.reset();
        replace_config(Json::object());
        GuiTest::TearDown();
    }

    void make_window(double unit)
    {
        // A second call replaces the window, so input has to be looked up again below: the old box
        // dies with the old window.
        window = std::make_unique<legacy::AIChatWindow>(nullptr, host, 450, unit, &dialogs);
        window->show();
        // A failed wait returns before input is set; during SetUp such a fatal failure also keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->refresh_widget();
        input = find<ChatTextEdit>(window.get(), QStringLiteral("chatInputBox"));
    }

    void say(const QString& text)
    {
        input->setPlainText(text);
        QTest::keyClick(input, Qt::Key_Return);
    }

    void add(const QString& sender, const QString& text, std::optional<int> chat_index = std::nullopt)
    {
        window->operation_handler()->add_chat_message(legacy_message(sender, text, chat_index));
    }

    std::vector<MessageWidget*> bubbles() const
    {
        const QLayout* layout = find<QWidget>(window.get(), QStringLiteral("chatWidget"))->layout();
        std::vector<MessageWidget*> found;
        // Every layout item gets an entry, null if it is not a MessageWidget, so indexes match
        // layout positions.
        for (int i = 0; i < layout->count(); ++i)
            found.push_back(qobject_cast<MessageWidget*>(layout->itemAt(i)->widget()));
        return found;
    }

    QStringList history(const char* key) const
    {
        QStringList values;
        for (const Json& entry : host.history())
            values << QString::fromStdString(entry[key].get<std::string>());
        return values;
    }

    QToolButton* button(const char* name) const
    {
        return find<QToolButton>(window.get(), QString::fromLatin1(name));
    }

    ChatHostDouble host{port};
    // Declared before window, as host is, so that both are destroyed after it.
    DialogsDouble dialogs;
    std::unique_ptr<legacy::AIChatWindow> window;
    ChatTextEdit* input = nullptr;
};

} // namespace orv::test
