// Private: how a workbook calculates, kept as Excel keeps it. Excel's
// calculation is the application's: the first workbook opened sets it, and
// every save writes the application's mode into the file (`calcPr calcMode`),
// computing a workbook calculated by hand first unless the file says not to
// (`calcOnSave="0"`). The engine's load and save drop both; it calculates each
// document by a switch of its own, which the Application's Calculation and a
// macro's set.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

struct AppState;
struct BookState;

// Notes in `book` how the package's workbook calculates.
void keepCalculationMode(const BookState& book, const ooxml::Package& package);

// A workbook just opened as the only one open sets the application's mode.
void takeCalculationMode(AppState& app, const BookState& book);

// Whether the document calculates automatically (the engine's switch).
bool calculatesAutomatically(const BookState& book);

// Before a store: a workbook calculated by hand is computed, as Excel's save
// does, unless its file says not to.
void calculateBeforeSave(const BookState& book);

// The saved workbook part with the document's calculation mode and the file's
// `calcOnSave` and default `iterateDelta`; nothing when it needs no change.
std::optional<QByteArray> withCalculationMode(const BookState& book, const QByteArray& workbookXml);

} // namespace xl::detail
