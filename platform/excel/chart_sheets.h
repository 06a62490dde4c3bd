// Private: chart sheets. The engine has none: it loads a file's chart sheet
// as a worksheet holding the chart and saves it so, and the VBA layer's
// Charts.Add makes such a worksheet. A load notes the file's chart sheets,
// the VBA layer the sheets it adds for Charts.Add, in document properties
// "OrvChartSheet:<sheet>", and every save writes each noted sheet that still
// holds no values or formulas as a chart sheet again.
#pragma once

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* chartSheetPropertyPrefix = "OrvChartSheet:";

// Notes the package's chart sheets.
void keepChartSheets(const BookState& book, const ooxml::Package& package);

// Writes the noted sheets of the saved package as chart sheets; whether any was.
bool writeChartSheets(const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
