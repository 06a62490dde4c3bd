// Private: Excel keeps a number format as it was spelled ("$" and "-" quoted,
// a bracket escaped: `_("$"* #,##0.00_);…;_("$"* "-"??_);_(@_)`), and the
// engine saves every format in a spelling of its own (`_(\$* …;_(\$* \-??_)`),
// which Excel shows alike but reads back as other text. The saved formats
// take the spelling the loaded file gave them, else Excel's own spelling of
// its built-in formats (the accounting, currency and number formats that
// macros write out), else the one a macro or the program wrote.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QHash>
#include <QString>

namespace xl::detail
{

struct BookState;

// A format code as Excel reads it: text quoted, escaped or of the characters
// Excel shows as they are ("$", "-", "(", space, …; a comma where the section
// shows no digits) reads the same either way; the colour and condition that
// open a section in either order; codes in any case.
QString normalFormat(const QString& code);

// After loading: the spellings of the package's own formats (of its styles
// part, and of its charts' axes and labels), kept in `book`.
void noteFormatSpellings(const BookState& book, const QByteArray& part);
void noteChartFormatSpellings(const BookState& book, const ooxml::Package& package);

// The format codes a macro's source writes as they stand (`.NumberFormat =
// "$#,##0.00"`), by their normal form: kept in `book` for formats its file
// spells no way of its own and that are none of Excel's built-in ones.
QHash<QString, QString> macroFormatSpellings(const QString& source);
void noteMacroFormatSpellings(const BookState& book, const QString& source);

// The styles part, or a chart part, with each format spelled as in
// `spellings` (by normal form); others as they were.
QByteArray withFormatSpellings(const QByteArray& part, const QHash<QString, QString>& spellings);

// The styles part with the cells' formats that are Excel's built-in ones
// (`0%`, `m/d/yyyy`, …, which the engine saves as formats of its own) named
// by Excel's built-in ids, as Excel saves them.
QByteArray withBuiltInFormatIds(const QByteArray& styles);

// The spellings a save writes, by normal form: the file's own first (and a
// macro's), then Excel's, then what the program wrote. They serve the styles
// part and the charts' axes and labels, whose formats the engine respelled alike.
QHash<QString, QString> savedFormatSpellings(const BookState& book);

// Whether the saved styles part changed.
bool writeFormatSpellings(const QHash<QString, QString>& spellings, ooxml::Package& package);

} // namespace xl::detail
