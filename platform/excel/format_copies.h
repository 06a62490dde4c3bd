// Private: copies of a styles part's cell formats (`cellXfs`) for the cells a
// save writes with what the engine's formats lack (centred across the
// selection, a leading apostrophe), and the sheet parts' cells given them.
#pragma once

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>
#include <optional>

namespace xl::detail
{

// One edit of the formats: the copy of an `xf` element with what it adds, the
// element itself where it has it already, or empty where it does not apply.
using FormatEdit = std::function<QByteArray(const QByteArray& xf)>;

class CellFormatCopies
{
  public:
    CellFormatCopies(QByteArray stylesXml, FormatEdit edit);

    // The `xf` elements of cellXfs, in order.
    const QList<QByteArray>& formats() const { return formats_; }
    // The index of format `xf` as the edit makes it: `xf` itself where the edit
    // leaves it as it is, a copy added for it (one for each format), or -1
    // where the edit does not apply or there is no such format.
    int copyOf(int xf);
    // The styles part with the copies added; empty when none were.
    QByteArray withCopies() const;
    // Writes the styles part with the copies into the saved package (its
    // "xl/styles.xml"); whether there were any.
    bool writeCopies(ooxml::Package& package) const;

  private:
    QByteArray xml_;
    FormatEdit edit_;
    QList<QByteArray> formats_;
    QList<QByteArray> copies_;
    QMap<int, int> copyOf_;
};

// The sheet part with each cell's style index as `restyled` gives it (-1
// leaves the cell as it is); nothing when no cell changed. Cells without a
// style index are left.
std::optional<QByteArray> withCellsRestyled(const QByteArray& sheetXml,
                                            const std::function<int(const ooxml::CellTag&)>& restyled);

} // namespace xl::detail
