#include "platform/excel/boolean_cells.h"

#include "platform/excel/format_copies.h"
#include "platform/excel/format_ranges.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"

#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <QRegularExpression>
#include <QSet>

#include <map>
#include <vector>

namespace xl::detail
{

namespace
{

struct BooleanCell {
    int row;
    bool value;
};

// The engine's logical number format and whether a format key is of that kind.
class LogicalFormat
{
  public:
    explicit LogicalFormat(const BookState& book)
        : formats_(
              Reference<css::util::XNumberFormatsSupplier>(book.model, UNO_QUERY_THROW)->getNumberFormats())
    {
        key_ = Reference<css::util::XNumberFormatTypes>(formats_, UNO_QUERY_THROW)
                   ->getStandardFormat(css::util::NumberFormat::LOGICAL, css::lang::Locale());
    }
    sal_Int32 key() const { return key_; }
    bool isLogical(sal_Int32 key) const
    {
        sal_Int16 type = 0;
        formats_->getByKey(key)->getPropertyValue(OUString("Type")) >>= type;
        return (type & css::util::NumberFormat::LOGICAL) != 0;
    }

  private:
    Reference<css::util::XNumberFormats> formats_;
    sal_Int32 key_ = 0;
};

// Writes one column's cells, each run of rows at once, in the logical format
// (a cell of no format of its own had it only from its formula).
void writeColumn(const Reference<css::sheet::XSpreadsheet>& sheet, int column,
                 const std::vector<BooleanCell>& cells, const LogicalFormat& logical)
{
    for (size_t first = 0; first < cells.size();) {
        size_t last = first;
        while (last + 1 < cells.size() && cells[last + 1].row == cells[last].row + 1)
            ++last;
        Sequence<Sequence<Any>> data(sal_Int32(last - first + 1));
        auto rows = data.getArray();
        for (size_t i = first; i <= last; ++i) {
            const Any value(cells[i].value ? 1.0 : 0.0);
            rows[i - first] = Sequence<Any>(&value, 1);
        }
        const auto run = sheet->getCellRangeByPosition(column, cells[first].row, column, cells[last].row);
        Reference<css::sheet::XCellRangeData>(run, UNO_QUERY_THROW)->setDataArray(data);
        const Reference<css::beans::XPropertySet> format(run, UNO_QUERY_THROW);
        sal_Int32 key = 0;
        format->getPropertyValue(OUString("NumberFormat")) >>= key;
        if (!logical.isLogical(key))
            format->setPropertyValue(OUString("NumberFormat"), Any(logical.key()));
        first = last + 1;
    }
}

// The ids of the styles' number formats that are the engine's logical format
// (TRUE;TRUE;FALSE, whatever its quotes and escapes).
QSet<QByteArray> logicalFormats(const QByteArray& stylesXml)
{
    static const QRegularExpression numFmt(
        QStringLiteral("<numFmt\\b[^>]*numFmtId=\"(\\d+)\"[^>]*formatCode=\"([^\"]*)\""));
    QSet<QByteArray> ids;
    const qsizetype end = stylesXml.indexOf("</numFmts>");
    if (end < 0)
        return ids;
    for (auto it = numFmt.globalMatch(QString::fromUtf8(stylesXml.left(end))); it.hasNext();) {
        const auto match = it.next();
        QString code = match.captured(2);
        code.remove(QLatin1String("&quot;")).remove(u'\\').remove(u'"');
        if (code == QLatin1String("TRUE;TRUE;FALSE"))
            ids.insert(match.captured(1).toLatin1());
    }
    return ids;
}

} // namespace

void keepBooleanConstants(const BookState& book, const ooxml::Package& package)
{
    // A read-only document refuses its cells any value (the copies the
    // program reads for itself are opened so).
    if (book.readOnly)
        return;
    for (const auto& [name, part] : package.sheets()) {
        const QByteArray xml = package.part(part).value_or(QByteArray());
        if (!xml.contains(" t=\"b\""))
            continue;
        std::map<int, std::vector<BooleanCell>> columns;
        ooxml::forEachCell(xml, [&](const ooxml::CellTag& cell) {
            if (cell.type != "b" || cell.valueStart < 0 ||
                (cell.contentStart >= 0 && xml.at(cell.contentStart + 1) == 'f'))
                return;
            const QByteArrayView value(xml.constData() + cell.valueStart, cell.valueLength);
            columns[cell.column].push_back({cell.row, value.trimmed() == "1"});
        });
        const auto sheet = columns.empty() ? Reference<css::sheet::XSpreadsheet>() : sheetNamed(book, name);
        // A sheet protected with a password keeps the engine's formulas (which
        // its save writes as the constants again): the engine refuses to change it.
        if (!sheet.is() || isProtected(sheet))
            continue;
        const LogicalFormat logical(book);
        for (const auto& [column, cells] : columns)
            writeColumn(sheet, column, cells, logical);
    }
}

bool writeBooleanFormats(ooxml::Package& package)
{
    const QByteArray styles = package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    const QSet<QByteArray> logical = logicalFormats(styles);
    if (logical.isEmpty())
        return false;
    CellFormatCopies formats(styles, [&logical](const QByteArray& xf) {
        for (const QByteArray& id : logical)
            if (const QByteArray attribute = " numFmtId=\"" + id + '"'; xf.contains(attribute))
                return QByteArray(xf).replace(attribute, " numFmtId=\"0\"");
        return QByteArray();
    });
    bool changed = false;
    for (const auto& [name, part] : package.sheets()) {
        const QByteArray xml = package.part(part).value_or(QByteArray());
        if (!xml.contains(" t=\"b\""))
            continue;
        if (const auto repaired = withCellsRestyled(xml, [&](const ooxml::CellTag& cell) {
                return cell.type == "b" ? formats.copyOf(cell.style) : -1;
            })) {
            package.replace(part, *repaired);
            changed = true;
        }
    }
    return formats.writeCopies(package) || changed;
}

} // namespace xl::detail
