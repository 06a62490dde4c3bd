// Private: the saved pivot table parts put right from the open workbook's
// tables they name, for what the engine lays out but does not save.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>

#include <functional>

namespace xl::detail
{

using PivotEdit = std::function<QString(const QString& definition, const QString& sheet,
                                        const Reference<css::sheet::XDataPilotDescriptor>& table)>;

// The open workbook's pivot table `table` on the sheet `sheet`; none when
// either is missing.
Reference<css::sheet::XDataPilotDescriptor> openPivotTable(const BookState& book, const QString& sheet,
                                                           const QString& table);

// Calls `edit` with each saved definition, the sheet that shows it and the
// open table of its name there; a definition it changes replaces the part.
// Whether any did.
bool editPivotParts(const BookState& book, ooxml::Package& package, const PivotEdit& edit);

} // namespace xl::detail
