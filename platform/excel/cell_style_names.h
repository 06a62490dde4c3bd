// Private: Excel's built-in cell styles in a saved workbook. The engine has
// styles of its own by some of the same names ("Good", "Bad", "Neutral",
// "Note", "Heading 1"), so its load renamed Excel's ("Excel Built-in Good")
// and its save wrote them as styles of the user's by that name, without
// their built-in number: Excel's styles gallery showed them beside its own,
// and the cells were no longer in its "Good". The saved styles take Excel's
// names and numbers back. A style of Excel's the engine numbers itself (the
// Hyperlink style links get) it names "*unknown*": that takes Excel's name.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace xl::detail
{

// A note of the loaded file's name of its Normal style where it has another
// (a workbook made in another language's Excel: "常规"), which the engine saves
// as "Normal"; Excel keeps the file's.
inline constexpr const char* normalStyleNameProperty = "OrvNormalStyleName";

// The name the styles part gives its Normal style (`builtinId="0"`) where it
// is not "Normal"; nullopt otherwise.
std::optional<QString> normalStyleName(const QByteArray& stylesXml);

// The styles part with its Normal style named `name`; nullopt when it is so
// named already or has none.
std::optional<QByteArray> withNormalStyleNamed(const QByteArray& stylesXml, const QString& name);

// The styles part with each `cellStyle` named "Excel Built-in <name>", for a
// built-in style of Excel's that the part does not name already, named
// <name> with Excel's `builtinId`; nullopt when none is. Excel's number styles
// (Comma, Currency, Percent and those without decimals) the engine writes of
// its own beside the document's: a macro's one of a workbook that had none is
// left out, its cells' formats in the engine's.
std::optional<QByteArray> withExcelStyleNames(const QByteArray& stylesXml);

// The styles part without the cell styles the program gives the conditional
// formats of macros (named "XlC_Condition<n>") and those the engine gives the
// cells of its pivot tables ("Pivot Table Corner", "Pivot Table Value", …),
// which the engine saved as styles of the user's and Excel's gallery showed;
// their formats stay, unnamed. nullopt when the part names none.
std::optional<QByteArray> withoutOwnStyles(const QByteArray& stylesXml);

// The styles part with only the style records (`cellStyleXfs`) that a named
// style (`cellStyle`) has, numbered anew in their order, as Excel writes them.
// The engine also writes records of its own styles, unnamed, so a cell of a
// named style pointed past the names, and readers that take a cell's style
// record for its name's place (openpyxl's `cell.style`) failed or read another
// name. A cell format of an unnamed record takes Normal's; its own formats
// stay. nullopt when every record is named in order already.
std::optional<QByteArray> withNamedStyleRecordsOnly(const QByteArray& stylesXml);

} // namespace xl::detail
