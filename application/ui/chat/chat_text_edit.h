// ChatTextEdit: the chat window's input box. Return without a modifier sends
// through the chat window, Shift+Return breaks the line, pastes and drops
// arrive as plain text (unless its options keep their formatting); placeholders are tinted by
// EntityHighlighter, and Tab / Shift+Tab jump between them while the cursor stands inside one. While the
// command pop-up is shown, Up, Down, Escape and Return drive it (Return picks
// only a row the arrow keys moved to, else it sends), and a chosen command
// replaces the word being completed. Owned by its chat window; GUI
// thread only.
#pragma once

#include "ui/chat/placeholder_highlighter.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTextEdit>

#include <vector>

namespace orv
{

class AIChatWindow;
class AgentWindow;

// What sets an input box apart; the defaults are the chat window's.
struct ChatInputOptions {
    // Pastes and drops arrive as plain text; false keeps their formatting.
    bool plain_paste = true;
};

class ChatTextEdit : public QTextEdit
{
    Q_OBJECT

  public:
    explicit ChatTextEdit(AIChatWindow* parent = nullptr, const ChatInputOptions& options = {});

    // The command pop-up, once the chat window has made it: while it is
    // shown, its keys (Up, Down, Escape, Return on a chosen row) go to it.
    void attach_command_popup(AgentWindow* popup);

    // Puts command_text in place of last_word (or at the cursor when
    // last_word is not found before it) and selects the first placeholder
    // after the insertion point.
    void _insert_command_text(const QString& command_text);
    // Whether pos lies between the brackets of some placeholder.
    bool _is_cursor_in_brackets(int cursor_pos) const;

    // The word being completed; written by the chat window's suggestions.
    QString last_word;
    // Rebuilt by the highlighter on every change of the text, sorted.
    std::vector<BracketPosition> bracket_positions;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void select_content(const BracketPosition& entry);
    void _on_text_changed_for_highlight();

    AIChatWindow* parent;
    ChatInputOptions options;
    QTextCharFormat highlight_format;
    EntityHighlighter* highlighter = nullptr;
    bool _is_highlighting = false;
    QPointer<AgentWindow> command_popup;
};

} // namespace orv
