#include "platform/excel/center_across.h"

#include "platform/excel/address.h"
#include "platform/excel/format_ranges.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"

#include <QRegularExpression>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellJustifyMethod.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include <vector>

namespace xl::detail
{

namespace
{

constexpr const char* kContinuous = "horizontal=\"centerContinuous\"";
constexpr const char* kCentred = "horizontal=\"center\"";

// The sheet's ranges whose cells are marked as centred across the selection.
std::vector<css::table::CellRangeAddress> markedRanges(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    return rangesOfFormats(sheet, [](const Reference<css::beans::XPropertySet>& format) {
        css::table::CellHoriJustify justify = css::table::CellHoriJustify_STANDARD;
        sal_Int32 method = css::table::CellJustifyMethod::AUTO;
        format->getPropertyValue(OUString("HoriJustify")) >>= justify;
        format->getPropertyValue(OUString("HoriJustifyMethod")) >>= method;
        return justify == css::table::CellHoriJustify_CENTER &&
               method == css::table::CellJustifyMethod::DISTRIBUTE;
    });
}

} // namespace

ContinuousFormats::ContinuousFormats(QByteArray stylesXml)
    : copies_(std::move(stylesXml), [](const QByteArray& xf) {
          if (xf.contains(kContinuous))
              return xf;
          return xf.contains(kCentred) ? QByteArray(xf).replace(kCentred, kContinuous) : QByteArray();
      })
{
}

QList<int> ContinuousFormats::continuous() const
{
    QList<int> indexes;
    for (qsizetype i = 0; i < copies_.formats().size(); ++i)
        if (copies_.formats()[i].contains(kContinuous))
            indexes << int(i);
    return indexes;
}

std::optional<QByteArray> withContinuousCells(const QByteArray& sheetXml,
                                              const std::function<bool(int, int)>& centred,
                                              ContinuousFormats& formats)
{
    return withCellsRestyled(sheetXml, [&](const ooxml::CellTag& cell) {
        return centred(cell.row, cell.column) ? formats.continuousOf(cell.style) : -1;
    });
}

namespace
{

// The blocks the sheet part merges ("A6:C6").
QStringList mergesOf(const QByteArray& sheetXml)
{
    static const QRegularExpression merge(QStringLiteral("<mergeCell\\b[^>]*\\sref=\"([^\"]+)\""));
    QStringList merges;
    for (auto it = merge.globalMatch(QString::fromUtf8(sheetXml.mid(ooxml::dataStart(sheetXml))));
         it.hasNext();)
        merges << it.next().captured(1);
    return merges;
}

// The engine's load merges a cell centred across the selection with the empty
// cells right of it, which Excel keeps apart (a merge cannot be sorted or
// selected cell by cell); a merge the file has stays.
void unmergeRun(const Reference<css::sheet::XSpreadsheet>& sheet, const ooxml::CellRun& run,
                const QStringList& fileMerges)
{
    const auto cursor = sheet->createCursorByRange(Reference<css::sheet::XSheetCellRange>(
        sheet->getCellRangeByPosition(run.first, run.row, run.first, run.row), UNO_QUERY_THROW));
    cursor->collapseToMergedArea();
    const auto a = Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    const CellBlock area{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1};
    if ((area.rows() == 1 && area.columns() == 1) || fileMerges.contains(formatAddress(area, false)))
        return;
    Reference<css::util::XMergeable>(cursor, UNO_QUERY_THROW)->merge(false);
}

} // namespace

void keepCenterAcross(const BookState& book, const ooxml::Package& package)
{
    const QList<int> continuous =
        ContinuousFormats(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray())).continuous();
    if (continuous.isEmpty())
        return;
    bool any = false;
    for (const auto& [name, part] : package.sheets()) {
        const auto sheet = sheetNamed(book, name);
        const auto xml = package.part(part);
        if (!sheet.is() || !xml)
            continue;
        const auto runs = ooxml::runsOfStyles(*xml, continuous);
        const QStringList fileMerges = mergesOf(*xml);
        for (const ooxml::CellRun& run : runs) {
            unmergeRun(sheet, run, fileMerges);
            const Reference<css::beans::XPropertySet> cells(
                sheet->getCellRangeByPosition(run.first, run.row, run.last, run.row), UNO_QUERY_THROW);
            cells->setPropertyValue(OUString("HoriJustify"), Any(css::table::CellHoriJustify_CENTER));
            cells->setPropertyValue(OUString("HoriJustifyMethod"), Any(css::table::CellJustifyMethod::DISTRIBUTE));
        }
        any = any || !runs.empty();
    }
    if (any)
        setOwnProperty(book.model, QString::fromLatin1(centerAcrossProperty), QStringLiteral("1"));
}

bool writeCenterAcross(const BookState& book, const OwnNotes& notes, ooxml::Package& package)
{
    if (!notes.value(QString::fromLatin1(centerAcrossProperty)))
        return false;
    const QString stylesPart = QStringLiteral("xl/styles.xml");
    ContinuousFormats formats(package.part(stylesPart).value_or(QByteArray()));
    bool changed = false;
    for (const auto& [name, part] : package.sheets()) {
        const auto sheet = sheetNamed(book, name);
        const auto xml = package.part(part);
        if (!sheet.is() || !xml)
            continue;
        const auto marked = markedRanges(sheet);
        if (marked.empty())
            continue;
        const auto centred = [&marked](int row, int column) { return covers(marked, row, column); };
        if (auto repaired = withContinuousCells(*xml, centred, formats)) {
            package.replace(part, *repaired);
            changed = true;
        }
    }
    return formats.writeCopies(package) || changed;
}

} // namespace xl::detail
