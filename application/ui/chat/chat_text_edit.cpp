/*
 * Handles typing, pasting and command insertion in the input box, with placeholders as jump
 * targets. A text change re-runs the highlighter, which refreshes bracket_positions; Tab,
 * Shift+Tab and _insert_command_text then pick their selection from that list. A key press is
 * offered first to a visible command pop-up, then to the placeholder jumps, then to sending, and
 * only what is left reaches QTextEdit. The chat window sets last_word before a chosen command
 * arrives, since that word is what gets replaced.
 */
#include "ui/chat/chat_text_edit.h"

#include "ui/agent/agent_window.h"
#include "ui/chat/ai_chat_window.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextDocument>

#include <algorithm>

namespace orv
{

ChatTextEdit::ChatTextEdit(AIChatWindow* parent, const ChatInputOptions& options)
    : QTextEdit(parent), parent(parent), options(options)
{
    setObjectName(QStringLiteral("chatInputBox"));
    highlight_format.setBackground(QColor(QStringLiteral("#f5f9fd")));
    highlight_format.setForeground(QColor(QStringLiteral("#2869a4")));
    setFocusPolicy(Qt::StrongFocus);
    // Tab and Shift+Tab jump between placeholders instead of moving the focus.
    setTabChangesFocus(false);
    connect(this, &QTextEdit::textChanged, this, &ChatTextEdit::_on_text_changed_for_highlight);
    highlighter = new EntityHighlighter(document(), highlight_format, this);
}

void ChatTextEdit::attach_command_popup(AgentWindow* popup)
{
    command_popup = popup;
}

void ChatTextEdit::keyPressEvent(QKeyEvent* event)
{
    // A chosen command comes back through the pop-up's agent_selected.
    if (command_popup && command_popup->isVisible() &&
        command_popup->handle_key(event->key(), event->modifiers()))
        return;
    const int position = textCursor().position();
    // With contents at 5-9 and 15-20, Tab at 9 selects 15-20, and Tab at 20 finds no later start
    // and wraps to 5-9. Outside a placeholder Tab falls through to QTextEdit.
    if (event->key() == Qt::Key_Tab && !bracket_positions.empty() && _is_cursor_in_brackets(position)) {
        const auto next =
            std::find_if(bracket_positions.begin(), bracket_positions.end(),
                         [&](const BracketPosition& entry) { return entry.content_start > position; });
        select_content(next != bracket_positions.end() ? *next : bracket_positions.front());
        return;
    }
    if (event->key() == Qt::Key_Backtab && !bracket_positions.empty() && _is_cursor_in_brackets(position)) {
        // The selection start is used because select_content leaves the cursor at the end: with
        // 15-20 selected, comparing against 20 would find the same placeholder again, while 15
        // leads back to 5-9.
        const int start = textCursor().selectionStart();
        const auto previous =
            std::find_if(bracket_positions.rbegin(), bracket_positions.rend(),
                         [&](const BracketPosition& entry) { return entry.content_start < start; });
        select_content(previous != bracket_positions.rend() ? *previous : bracket_positions.back());
        return;
    }
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) {
        // parent is the chat window field, which hides QObject::parent().
        if (parent)
            parent->send_message();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ChatTextEdit::select_content(const BracketPosition& entry)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(entry.content_start);
    cursor.setPosition(entry.content_end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ChatTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!options.plain_paste) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Formatting, markup and pictures of a paste or a drop are dropped.
    if (source->hasText())
        insertPlainText(source->text());
}

void ChatTextEdit::_insert_command_text(const QString& command_text)
{
    QTextCursor cursor = textCursor();
    int insertion_point = cursor.position();
    QTextCursor match = last_word.isEmpty()
                            ? QTextCursor()
                            : document()->find(last_word, cursor, QTextDocument::FindBackward);
    if (!match.isNull()) {
        insertion_point = match.selectionStart();
        // One edit block makes removal and insertion a single undo step.
        match.beginEditBlock();
        match.removeSelectedText();
        match.insertText(command_text);
        match.endEditBlock();
    } else {
        cursor.insertText(command_text);
    }
    // Searched only after the edit: textChanged has run the highlighter by now, so the positions
    // belong to the new text.
    const auto first =
        std::find_if(bracket_positions.begin(), bracket_positions.end(),
                     [&](const BracketPosition& entry) { return entry.content_start > insertion_point; });
    if (first != bracket_positions.end())
        select_content(*first);
    else if (!match.isNull())
        setTextCursor(match);
    else
        setTextCursor(cursor);
}

// Both ends count, as the cursor stands on content_end after select_content.
bool ChatTextEdit::_is_cursor_in_brackets(int cursor_pos) const
{
    return std::any_of(bracket_positions.begin(), bracket_positions.end(), [&](const BracketPosition& entry) {
        return entry.content_start <= cursor_pos && cursor_pos <= entry.content_end;
    });
}

void ChatTextEdit::_on_text_changed_for_highlight()
{
    // Rehighlighting can raise textChanged again; the flag stops that recursion, and the scope
    // guard clears it on every way out.
    if (_is_highlighting)
        return;
    _is_highlighting = true;
    const auto reset = qScopeGuard([this] { _is_highlighting = false; });
    highlighter->rehighlight();
}

} // namespace orv
