/*
 * Tints the text inside bracketed placeholders one paragraph at a time, as Qt asks for it, and
 * notes where each placeholder lies. highlightBlock sends the paragraph through highlight_pairs
 * once for each kind of bracket, and both passes append to the one list held by the chat box.
 */
#include "ui/chat/placeholder_highlighter.h"

#include "ui/chat/chat_text_edit.h"

#include <QScopeGuard>

#include <algorithm>

namespace orv
{

EntityHighlighter::EntityHighlighter(QTextDocument* document, const QTextCharFormat& highlight_format,
                                     ChatTextEdit* chat_text_edit)
    : QSyntaxHighlighter(document), highlight_format(highlight_format), chat_text_edit(chat_text_edit)
{
}

void EntityHighlighter::highlightBlock(const QString& text)
{
    // A nested call returns at once; the scope guard clears the flag however the outer call ends.
    if (_is_highlighting)
        return;
    _is_highlighting = true;
    const auto reset = qScopeGuard([this] { _is_highlighting = false; });

    std::vector<BracketPosition>& positions = chat_text_edit->bracket_positions;
    // A pass from the first block rebuilds the list from scratch.
    if (currentBlock().blockNumber() == 0)
        positions.clear();
    highlight_pairs(text, QChar(0x3010), QChar(0x3011), positions);
    highlight_pairs(text, QLatin1Char('['), QLatin1Char(']'), positions);
    // The passes append one kind after the other, so only sorting puts mixed brackets in document
    // order.
    std::sort(positions.begin(), positions.end());
}

void EntityHighlighter::highlight_pairs(const QString& text, QChar opening, QChar closing,
                                        std::vector<BracketPosition>& positions)
{
    const int block = currentBlock().position();
    qsizetype i = 0;
    while (true) {
        i = text.indexOf(opening, i);
        if (i < 0)
            return;
        const qsizetype j = text.indexOf(closing, i);
        if (j < 0)
            return;
        // An empty pair has nothing to tint but is still recorded.
        if (j - i - 1 > 0)
            setFormat(int(i + 1), int(j - i - 1), highlight_format);
        // Offsets in the paragraph become document positions: "ab[cd]" in a block starting at 100
        // has i = 2 and j = 5, which gives 102, 106, 103, 105.
        positions.push_back({block + int(i), block + int(j) + 1, block + int(i) + 1, block + int(j)});
        i = j + 1;
    }
}

} // namespace orv
