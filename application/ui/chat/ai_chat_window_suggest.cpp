// Command suggestions while typing, the saved-prompt picker and saving a
// message as a bookmark.
#include "ui/chat/ai_chat_window.h"

#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "ui/agent/agent_window.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/message_widget.h"
#include "ui/dialogs/add_bookmark_window.h"
#include "ui/dialogs/bookmark_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace orv
{

// Blanks at the end do not count: they are trimmed before the split, so a word just finished with
// a space is still the one looked up.
QString AIChatWindow::extract_last_word(const QString& text) const
{
    // A text that ends with a delimiter has an empty last word; without
    // delimiters there is no word to complete.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !DELIMITERS_REGEX)
        return {};
    // split() keeps empty parts, so the list has at least one element and constLast() is valid; an
    // empty result means there is nothing to complete.
    return trimmed.split(*DELIMITERS_REGEX).constLast();
}

void AIChatWindow::on_text_changed()
{
    const auto hide_popup = [this] {
        if (agent_window && agent_window->isVisible())
            agent_window->hide();
    };
    const QString text = input_box->toPlainText();
    if (text.isEmpty()) {
        hide_popup();
        return;
    }
    // QTextEdit also reports a change when only formatting was applied; the same text must not
    // start a second lookup.
    if (text == last_input_text)
        return;
    last_input_text = text;
    if (text.endsWith(QChar(0x200B)))
        return;
    const QString word = extract_last_word(text);
    if (word.isEmpty()) {
        hide_popup();
        return;
    }
    // The local shared_ptr keeps the agent alive during match(); having no agent counts as having
    // no match.
    const std::shared_ptr<AppAgent> agent = registered_objects::appAgent;
    const Json commands = agent ? agent->match(word) : Json::array();
    if (commands.empty()) {
        if (agent_window && agent_window->isVisible()) {
            input_box->last_word.clear();
            agent_window->hide();
        }
        return;
    }
    const Json& matched = commands[0].value("match", Json::array());
    if (!matched.empty() && matched[0].is_string()) {
        const QString keyword = QString::fromStdString(matched[0].get<std::string>());
        // Only the first keyword of the first command decides. With keyword "open", "openx" leaves
        // 5 - 0 - 4 = 1 and keeps the suggestions, "openxy" leaves 2 and hides them; a keyword
        // this case-sensitive search does not find gives -1 and hides nothing.
        const qsizetype index = word.lastIndexOf(keyword);
        // Two characters past the keyword: the user is typing something else.
        if (index != -1 && word.size() - index - keyword.size() >= 2) {
            input_box->last_word.clear();
            hide_popup();
            return;
        }
    }
    // Stored before the pop-up shows, because on_agent_selected and _insert_command_text look for
    // this word when a row is chosen.
    input_box->last_word = word;
    // Made at the first match and then reused, so agent_selected is connected once and a choice is
    // inserted once.
    if (!agent_window) {
        agent_window = new AgentWindow(this);
        agent_window->setObjectName(QStringLiteral("agentWindow"));
        connect(agent_window, &AgentWindow::agent_selected, this, &AIChatWindow::on_agent_selected);
        input_box->attach_command_popup(agent_window);
    }
    agent_window->update_commands(commands);
    place_agent_window();
}

void AIChatWindow::place_agent_window()
{
    const QPoint cursor_pos = input_box->mapToGlobal(input_box->cursorRect().bottomLeft());
    QPoint pos(cursor_pos.x(), cursor_pos.y() + 5);
    // A point outside every screen yields null and stays uncorrected. With area.right() 1919 and a
    // pop-up 300 wide, x 1700 would reach 2000, so it moves to 1619.
    if (const QScreen* screen = QGuiApplication::screenAt(pos)) {
        const QRect area = screen->availableGeometry();
        if (pos.x() + agent_window->width() > area.right())
            pos.setX(area.right() - agent_window->width());
        // No room below the line: the pop-up goes above it.
        if (pos.y() + agent_window->height() > area.bottom())
            pos.setY(cursor_pos.y() - agent_window->height() - 5);
    }
    agent_window->show_at_position(pos);
    agent_window->raise();
}

// The text may have changed since the word was stored; a choice whose word is gone inserts
// nothing.
void AIChatWindow::on_agent_selected(const QString& command_name)
{
    const QString& word = input_box->last_word;
    if (!word.isEmpty() && input_box->toPlainText().contains(word))
        input_box->_insert_command_text(command_name);
}

void AIChatWindow::show_bookmark_window()
{
    if (!bookmark_window) {
        bookmark_window = new BookmarkWindow(this);
        bookmark_window->setObjectName(QStringLiteral("bookmarkWindow"));
        connect(bookmark_window, &BookmarkWindow::bookmark_selected, this,
                &AIChatWindow::on_bookmark_selected);
    }
    bookmark_window->show_at_position(bookmark_button->mapToGlobal(bookmark_button->rect().bottomLeft()));
}

void AIChatWindow::on_bookmark_selected(const QString& text)
{
    // Replaces the whole draft, and setPlainText also clears the undo history.
    input_box->setPlainText(text);
    adjust_input_height();
}

void AIChatWindow::bookmark_message(MessageWidget* message_widget, const QString& text)
{
    // The bubble shows the saved mark only after a save, and only while it lives.
    AddBookmarkWindow::instance(this)->show_dialog(
        text, [message_widget] { message_widget->mark_bookmark_saved(); }, message_widget);
}

} // namespace orv
