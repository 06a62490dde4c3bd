// EntityHighlighter: tints the content of every placeholder ("【…】" or
// "[…]" within one paragraph) of the chat input box and records each
// placeholder's positions in the box's bracket_positions, on which the box's
// Tab navigation and command insertion work. Installed by the box on its own
// document, which owns it. GUI thread only.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

namespace orv
{

// One placeholder, in document positions: the opening bracket, just after the
// closing bracket, just after the opening bracket, the closing bracket.
// Entries compare field by field, so a sorted list runs by opening bracket.
struct BracketPosition {
    int start = 0;
    int end = 0;
    int content_start = 0;
    int content_end = 0;

    auto operator<=>(const BracketPosition&) const = default;
};

class ChatTextEdit;

class EntityHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

  public:
    EntityHighlighter(QTextDocument* document, const QTextCharFormat& highlight_format,
                      ChatTextEdit* chat_text_edit);

  protected:
    void highlightBlock(const QString& text) override;

  private:
    // One kind of bracket: formats each content and appends its entry.
    void highlight_pairs(const QString& text, QChar opening, QChar closing,
                         std::vector<BracketPosition>& positions);

    QTextCharFormat highlight_format;
    ChatTextEdit* chat_text_edit;
    bool _is_highlighting = false;
};

} // namespace orv
