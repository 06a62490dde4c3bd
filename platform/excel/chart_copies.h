// Private: the charts of a copied sheet. The engine names each copied chart
// anew, and the program's notes of a chart (chart_names.h) go by its name; a
// copy into another workbook (as an undo or redo puts a sheet back, from the
// program's own copy of the workbook) also loses the series' names given as
// text, the smoothing of lines and the axes' number formats linked to their
// source.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QHash>
#include <QList>

#include <com/sun/star/chart2/XChartDocument.hpp>

namespace xl::detail
{

// Gives the charts of `to`'s sheet `toSheet`, a copy of `from`'s sheet
// `fromSheet` (of the same workbook or another), the notes kept for the charts
// they are copies of and none other, and what the engine's copy lost of them.
// On the engine's main thread only.
void keepCopiedCharts(const BookState& from, const QString& fromSheet, const BookState& to,
                      const QString& toSheet);

// A series' name given as text ("\"South\"" to the engine) of a chart: the
// series by its chart type's and its own index, and its sequence by its role.
struct TextSeriesName {
    int type = 0;
    int series = 0;
    OUString role;
    OUString label;
};
using TextSeriesNames = QList<TextSeriesName>;

// The series' names given as text of every chart of a workbook, by the
// engine's names of the charts: the engine drops them where it updates the
// charts' references as a sheet is removed, and putBack() gives them back. On
// the engine's main thread only.
class BookTextSeriesNames
{
  public:
    explicit BookTextSeriesNames(const BookState& book);
    void putBack() const;

  private:
    const BookState& book_;
    QHash<QString, TextSeriesNames> names_;
};

} // namespace xl::detail
