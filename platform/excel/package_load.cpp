#include "platform/excel/cell_style_names.h"
#include "platform/excel/package_load.h"

#include "platform/excel/added_sheet_rows.h"
#include "platform/excel/autofilter_repair.h"
#include "platform/excel/boolean_cells.h"
#include "platform/excel/calculated_columns.h"
#include "platform/excel/calculation_mode.h"
#include "platform/excel/center_across.h"
#include "platform/excel/condition_stops.h"
#include "platform/excel/icon_thresholds.h"
#include "platform/excel/chart_names.h"
#include "platform/excel/chart_sheets.h"
#include "platform/excel/column_width_units.h"
#include "platform/excel/column_widths.h"
#include "platform/excel/format_literals.h"
#include "platform/excel/header_margins.h"
#include "platform/excel/hidden_names.h"
#include "platform/excel/link_tips.h"
#include "platform/excel/text_boxes.h"
#include "platform/excel/note_authors.h"
#include "platform/excel/note_boxes.h"
#include "platform/excel/note_fonts.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/outline_summary.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/page_defaults.h"
#include "platform/excel/page_print_flags.h"
#include "platform/excel/format_spellings.h"
#include "platform/excel/pattern_fills.h"
#include "platform/excel/pivot_captions.h"
#include "platform/excel/pivot_chart_load.h"
#include "platform/excel/pivot_data_fields.h"
#include "platform/excel/pivot_grand_totals.h"
#include "platform/excel/pivot_layouts.h"
#include "platform/excel/pivot_list_orders.h"
#include "platform/excel/pivot_styles.h"
#include "platform/excel/pivot_table_load.h"
#include "platform/excel/pivot_value_formats.h"
#include "platform/excel/protection_lift.h"
#include "platform/excel/quote_prefix.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/saved_marks.h"
#include "platform/excel/sheet_protection.h"
#include "platform/excel/sheet_tab_colors.h"
#include "platform/excel/sheet_selections.h"
#include "platform/excel/sheet_view_flags.h"
#include "platform/excel/table_formulas.h"
#include "platform/excel/table_style_properties.h"
#include "platform/excel/very_hidden_sheets.h"
#include "platform/excel/workbook_protection.h"
#include "platform/excel/workbook_theme.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XProtectable.hpp>

#include <map>
#include <vector>

namespace xl::detail
{

namespace
{

// Columns carrying a style other than the workbook's default one, 0-based.
std::vector<std::pair<int, int>> styledColumns(const QByteArray& sheetXml)
{
    std::vector<std::pair<int, int>> columns;
    for (const ColumnSpan& span : sheetColumnsOf(sheetXml).spans)
        if (span.style > 0)
            columns.emplace_back(span.first - 1, span.last - 1);
    return columns;
}

// Gives a run of the sheet's rows its height.
void setRunHeight(const Reference<css::sheet::XSpreadsheet>& sheet, const RowHeightRun& run)
{
    setProp(Reference<css::table::XColumnRowRange>(sheet->getCellRangeByPosition(0, run.first, 0, run.last),
                                                   UNO_QUERY_THROW)
                ->getRows(),
            "Height", Any(sal_Int32(hmmOfPoints(run.points))));
}

// The engine's load cuts a sheet's standard row height down to whole pixels
// (13.8 points, Chinese Excel's in DengXian, came back 13.5), and the rows
// Excel sized to larger text with it (15.6 came back 15): every row was saved
// lower, and a macro's `Range.Top` and charts placed by it stood higher than
// in Excel. Such a sheet's rows are given the file's heights, noted as
// added sheets' are (added_sheet_rows.h), so that they are saved as rows that
// grow with their text and grow after a run where a macro enlarged it.
void keepStandardRowHeight(const BookState& book, const QString& name, const QByteArray& sheetXml,
                           const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const std::string_view stated = defaultRowHeight(sheetXml);
    const double points = QByteArray(stated.data(), qsizetype(stated.size())).toDouble();
    const double pixels = points * 96.0 / 72.0;
    if (points <= 0 || points > 409.5 || std::abs(pixels - std::round(pixels)) < 1e-6)
        return;
    setProp(Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows(), "Height",
            Any(sal_Int32(hmmOfPoints(points))));
    QString note = QString::number(hmmOfPoints(points));
    for (const RowHeightRun& run : sizedRowHeights(sheetXml)) {
        setRunHeight(sheet, run);
        note += QStringLiteral(";%1-%2:%3").arg(run.first).arg(run.last).arg(run.points, 0, 'g', 15);
    }
    // Rows of a height of their own at the standard stay so.
    for (const RowHeightRun& run : customRowHeights(sheetXml))
        if (std::abs(run.points - points) < 1e-6)
            note += QStringLiteral(";!%1-%2").arg(run.first).arg(run.last);
    setOwnProperty(book.model, QString::fromLatin1(excelGeometryPropertyPrefix) + name, note);
}

// Rows of a height of their own at the file's height (row_heights.h).
void keepCustomRowHeights(const QByteArray& sheetXml, const Reference<css::sheet::XSpreadsheet>& sheet)
{
    for (const RowHeightRun& run : customRowHeights(sheetXml))
        setRunHeight(sheet, run);
}

// Cells without a style index are General in Excel; the engine gave them their
// column's style, taken off again here, run by run down each column.
void unstyleCellsWithoutIndex(const QByteArray& sheetXml, const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const auto columns = styledColumns(sheetXml);
    if (columns.empty())
        return;
    const auto styled = [&](int column) {
        for (const auto& [first, last] : columns)
            if (column >= first && column <= last)
                return true;
        return false;
    };
    std::map<int, std::vector<std::pair<int, int>>> runs; // column -> row runs
    ooxml::forEachCell(sheetXml, [&](const ooxml::CellTag& cell) {
        if (cell.hasStyle || !styled(cell.column))
            return;
        auto& list = runs[cell.column];
        if (!list.empty() && list.back().second == cell.row - 1)
            list.back().second = cell.row;
        else
            list.emplace_back(cell.row, cell.row);
    });
    for (const auto& [column, list] : runs)
        for (const auto& [top, bottom] : list)
            Reference<css::sheet::XSheetOperation>(sheet->getCellRangeByPosition(column, top, column, bottom),
                                                   UNO_QUERY_THROW)
                ->clearContents(css::sheet::CellFlags::HARDATTR);
}

void keepTableStyles(const BookState& book, const ooxml::Package& package)
{
    for (const QString& partName : package.partNames()) {
        if (!partName.startsWith(QLatin1String("xl/tables/")) || !partName.endsWith(QLatin1String(".xml")))
            continue;
        QXmlStreamReader xml(package.part(partName).value_or(QByteArray()));
        QString table;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("table"))
                table = xml.attributes().value(QLatin1String("displayName")).toString();
            if (xml.name() == QLatin1String("tableStyleInfo") && !table.isEmpty()) {
                QString element;
                QXmlStreamWriter writer(&element);
                writer.writeStartElement(QStringLiteral("tableStyleInfo"));
                for (const auto& attribute : xml.attributes())
                    writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
                writer.writeEndElement();
                setTableStyle(book, table, element);
            }
        }
    }
}

// Notes each sheet's tables in the order of its table parts.
void keepTableOrder(const BookState& book, const ooxml::Package& package)
{
    for (const auto& [name, part] : package.sheets()) {
        QStringList tables;
        for (const auto& [element, table] :
             tablePartsOf(package, part, package.part(part).value_or(QByteArray())).parts)
            if (!table.isEmpty())
                tables << table;
        if (!tables.isEmpty())
            setOwnProperty(book.model, QString::fromLatin1(tableOrderPropertyPrefix) + name,
                           tables.join(u'\n'));
    }
}

// Cell formats of rotated text in the general alignment.
QList<int> rotatedGeneralFormats(const QByteArray& stylesXml)
{
    QList<int> formats;
    QXmlStreamReader xml(stylesXml);
    int index = -1;
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
            inCellFormats = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            break;
        else if (inCellFormats && xml.isStartElement() && xml.name() == QLatin1String("xf"))
            ++index;
        else if (inCellFormats && xml.isStartElement() && xml.name() == QLatin1String("alignment")) {
            const auto a = xml.attributes();
            const auto horizontal = a.value(QLatin1String("horizontal"));
            if (a.value(QLatin1String("textRotation")).toInt() != 0 &&
                (horizontal.isEmpty() || horizontal == QLatin1String("general")))
                formats << index;
        }
    }
    return formats;
}

// Rotated text in the general alignment stays so: the engine read it as
// aligned left or right (by its angle), which its saves then wrote.
void keepRotatedGeneralCells(const QByteArray& sheetXml, const Reference<css::sheet::XSpreadsheet>& sheet,
                             const QList<int>& formats)
{
    for (const ooxml::CellRun& run : ooxml::runsOfStyles(sheetXml, formats))
        Reference<css::beans::XPropertySet>(
            sheet->getCellRangeByPosition(run.first, run.row, run.last, run.row), UNO_QUERY_THROW)
            ->setPropertyValue(OUString("HoriJustify"), Any(css::table::CellHoriJustify_STANDARD));
}

// A pivot table's captions in the file; empty ones are Excel's defaults.
struct PivotCaptions {
    QString grandTotal;
    QString rowHeader;
    QString columnHeader;
    bool compact = true;
    bool labelsFilledDown = false;
};

// Pivot name -> its captions.
QMap<QString, PivotCaptions> pivotCaptions(const ooxml::Package& package)
{
    QMap<QString, PivotCaptions> captions;
    for (const QString& partName : package.partNames()) {
        if (!partName.startsWith(QLatin1String("xl/pivotTables/")) ||
            !partName.endsWith(QLatin1String(".xml")))
            continue;
        const QByteArray definition = package.part(partName).value_or(QByteArray());
        QXmlStreamReader xml(definition);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                const auto a = xml.attributes();
                captions.insert(a.value(QLatin1String("name")).toString(),
                                {a.value(QLatin1String("grandTotalCaption")).toString(),
                                 a.value(QLatin1String("rowHeaderCaption")).toString(),
                                 a.value(QLatin1String("colHeaderCaption")).toString(),
                                 a.value(QLatin1String("compact")) != QLatin1String("0"),
                                 pivotFillsLabelsDown(QString::fromUtf8(definition))});
                break;
            }
    }
    return captions;
}

void repeatRowLabels(const Reference<css::sheet::XDataPilotDescriptor>& descriptor)
{
    const Reference<css::container::XIndexAccess> rows(descriptor->getRowFields(), css::uno::UNO_SET_THROW);
    for (sal_Int32 i = 0; i < rows->getCount(); ++i) {
        Reference<css::beans::XPropertySet> field(rows->getByIndex(i), UNO_QUERY_THROW);
        if (field->getPropertySetInfo()->hasPropertyByName(OUString("RepeatItemLabels")))
            field->setPropertyValue(OUString("RepeatItemLabels"), Any(true));
    }
}

void namePivotCaptions(const BookState& book, const Reference<css::sheet::XSpreadsheet>& sheet,
                       const QMap<QString, PivotCaptions>& captions)
{
    Reference<css::sheet::XDataPilotTablesSupplier> supplier(sheet, UNO_QUERY_THROW);
    const Reference<css::container::XNameAccess> pivots(supplier->getDataPilotTables(), UNO_QUERY_THROW);
    for (const auto& name : pivots->getElementNames()) {
        Reference<css::beans::XPropertySet> pivot(pivots->getByName(name), UNO_QUERY_THROW);
        if (!pivot->getPropertySetInfo()->hasPropertyByName(OUString("GrandTotalName")))
            return;
        const PivotCaptions caption = captions.value(toQ(name));
        Reference<css::sheet::XDataPilotDescriptor> descriptor(pivot, UNO_QUERY_THROW);
        nameGrandTotal(descriptor,
                       caption.grandTotal.isEmpty() ? QStringLiteral("Grand Total") : caption.grandTotal);
        // The engine's import shows each item once: the tabular layout repeats them.
        if (caption.labelsFilledDown && !caption.compact)
            repeatRowLabels(descriptor);
        if (!captions.contains(toQ(name)) || !caption.compact)
            continue;
        // The engine lays a reopened table out anew, headed by the fields' names.
        nameHeaders(book, descriptor,
                    caption.rowHeader.isEmpty() ? QStringLiteral("Row Labels") : caption.rowHeader,
                    caption.columnHeader.isEmpty() ? QStringLiteral("Column Labels") : caption.columnHeader);
    }
}

// A package without styles shows Excel's default font, not the engine's.
void defaultFontWithoutStyles(const BookState& book)
{
    Reference<css::style::XStyleFamiliesSupplier> supplier(book.model, UNO_QUERY_THROW);
    const Reference<css::container::XNameAccess> cellStyles(
        supplier->getStyleFamilies()->getByName(OUString("CellStyles")), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> style(cellStyles->getByName(OUString("Default")), UNO_QUERY_THROW);
    style->setPropertyValue(OUString("CharFontName"), Any(OUString("Calibri")));
    style->setPropertyValue(OUString("CharHeight"), Any(11.0f));
}

} // namespace

void mendLoadedPackage(const BookState& book, const QString& path)
{
    const auto package = ooxml::Package::open(path);
    if (!package || !package->part(QStringLiteral("xl/workbook.xml")))
        return;
    Reference<css::util::XModifiable> modifiable(book.model, UNO_QUERY_THROW);
    const bool wasModified = modifiable->isModified();
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    std::vector<Reference<css::util::XProtectable>> protectable;
    for (const auto& name : sheets->getElementNames())
        protectable.emplace_back(sheets->getByName(name), UNO_QUERY_THROW);
    ProtectionLifted lifted(protectable);
    const auto captions = pivotCaptions(*package);
    const QByteArray styles = package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    const QList<int> rotatedGeneral = rotatedGeneralFormats(styles);
    noteFormatSpellings(book, styles);
    if (const auto normal = normalStyleName(styles))
        setOwnProperty(book.model, QString::fromLatin1(normalStyleNameProperty), *normal);
    noteChartFormatSpellings(book, *package);
    for (const auto& [name, partName] : package->sheets()) {
        if (!sheets->hasByName(toOU(name)))
            continue;
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(toOU(name)), UNO_QUERY_THROW);
        if (const auto xml = package->part(partName)) {
            unstyleCellsWithoutIndex(*xml, sheet);
            if (!book.readOnly) {
                keepingNoteBoxesInPlace(sheet, [&] {
                    keepStandardRowHeight(book, name, *xml, sheet);
                    keepCustomRowHeights(*xml, sheet);
                });
            }
            if (!rotatedGeneral.isEmpty())
                keepRotatedGeneralCells(*xml, sheet, rotatedGeneral);
            keepHeaderMargins(book, name, *xml);
            keepLinkTips(book, name, *xml);
            keepTextBoxes(book, name, *package, partName);
            keepDocumentViewFlags(book, name, *xml);
            keepRangeSelection(book, name, *xml);
            keepOutlineSummary(book, name, *xml);
            keepProtectionAllows(book, name, *xml);
            keepConditionStops(book, name, *xml);
            keepIconThresholds(book, name, *xml);
            keepPagePrintFlags(book, name, *xml);
            if (const QString comments = commentsPartOf(*package, partName); !comments.isEmpty()) {
                const QByteArray commentsXml = package->part(comments).value_or(QByteArray());
                keepNoteAuthors(book, name, commentsXml);
                keepNoteFonts(sheet, commentsXml);
                for (const QString& drawing : noteDrawingsOf(*package, partName))
                    keepNoteBoxes(sheet, package->part(drawing).value_or(QByteArray()), commentsXml);
            }
            if (!xml->contains("pageMargins"))
                excelMargins(book, sheet);
        }
        if (!captions.isEmpty())
            namePivotCaptions(book, sheet, captions);
    }
    if (!captions.isEmpty()) {
        keepGrandTotals(book, *package);
        keepRepeatedDataFields(book, *package);
        // A table's move takes the charts' references along: they follow it after.
        dataRowsIntoFreeRowsAbove(book);
        chartsFollowDataRows(book);
        keepPivotValueFormats(book, *package);
        // Last: each of the steps above may lay a table out anew.
        for (const auto& name : sheets->getElementNames()) {
            Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(name), UNO_QUERY_THROW);
            const Reference<css::container::XIndexAccess> pivots(
                Reference<css::sheet::XDataPilotTablesSupplier>(sheet, UNO_QUERY_THROW)->getDataPilotTables(),
                UNO_QUERY_THROW);
            for (sal_Int32 i = 0; i < pivots->getCount(); ++i) {
                const Reference<css::sheet::XDataPilotDescriptor> pivot(pivots->getByIndex(i),
                                                                        UNO_QUERY_THROW);
                orderItemsByBuiltInLists(pivot);
                nameItemsAsExcel(sheet, pivot);
            }
        }
    }
    keepTableStyles(book, *package);
    keepTableOrder(book, *package);
    keepCalculatedColumns(book, *package);
    keepTableFormulas(book, *package);
    keepTabColors(book, *package);
    keepCenterAcross(book, *package);
    keepQuotePrefixes(book, *package);
    keepPatternFills(book, *package);
    keepBooleanConstants(book, *package);
    keepVeryHiddenSheets(book, *package);
    keepChartSheets(book, *package);
    keepHiddenNames(book, *package);
    keepWorkbookProtection(book, *package);
    keepCalculationMode(book, *package);
    keepPivotStyles(book, *package);
    keepPivotLayouts(book, *package);
    // After the pivot tables' layouts, which fit their columns; before the
    // charts, which are placed over the columns.
    keepColumnWidths(book, *package);
    keepChartFrames(book, *package);
    keepTheme(book, *package);
    keepLiteralSeparators(book, *package);
    keepDynamicFilters(book, *package);
    if (!package->part(QStringLiteral("xl/styles.xml")))
        defaultFontWithoutStyles(book);
    excelPageDefaults(book);
    lifted.restore();
    if (!wasModified)
        markSaved(book, true);
}

} // namespace xl::detail
