// Private: text centred across the selection (Excel's `centerContinuous`
// alignment, a title centred over the columns of a table without merging its
// cells). The engine has no such alignment: it read the cells as centred each
// in itself and saved them so. Such cells are centred in the engine and marked
// by a justify method the engine's writer ignores (distributed), which moves
// and copies with the cells' formats and goes with any other alignment set; a
// load marks the file's cells, the VBA layer a macro's, and every save writes
// the marked cells as `centerContinuous` again. A document property notes that
// the workbook has any, so that other saves do not look for them.
#pragma once

#include "platform/excel/format_copies.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* centerAcrossProperty = "OrvCenterAcross";

// Marks the cells the package's sheets centre across the selection.
void keepCenterAcross(const BookState& book, const ooxml::Package& package);

// Writes the marked cells of the saved package's sheets as centred across the
// selection; whether any part changed.
bool writeCenterAcross(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

// The cell formats of a styles part (`cellXfs`) and the copies of them, centred
// across the selection, that cells are given.
class ContinuousFormats
{
  public:
    explicit ContinuousFormats(QByteArray stylesXml);

    // Indexes of the formats centred across the selection.
    QList<int> continuous() const;
    // The index of the format `xf` centred across the selection instead of
    // centred: `xf` itself if it is, a copy added for it, or -1 when it is
    // not centred or there is no such format.
    int continuousOf(int xf) { return copies_.copyOf(xf); }
    // The styles part with the copies added; empty when none were.
    QByteArray withCopies() const { return copies_.withCopies(); }
    bool writeCopies(ooxml::Package& package) const { return copies_.writeCopies(package); }

  private:
    CellFormatCopies copies_;
};

// The sheet part with the cells for which `centred` holds (row and column,
// 0-based) given their formats' copies from `formats`; nothing when none changed.
std::optional<QByteArray> withContinuousCells(const QByteArray& sheetXml,
                                              const std::function<bool(int, int)>& centred,
                                              ContinuousFormats& formats);

} // namespace xl::detail
