#include "platform/excel/default_alignment.h"
#include "platform/excel/package_repair.h"

#include "platform/excel/added_sheet_rows.h"
#include "platform/excel/autofilter_repair.h"
#include "platform/excel/boolean_cells.h"
#include "platform/excel/calculated_columns.h"
#include "platform/excel/calculation_mode.h"
#include "platform/excel/cell_style_names.h"
#include "platform/excel/center_across.h"
#include "platform/excel/chart_fonts.h"
#include "platform/excel/chart_references.h"
#include "platform/excel/chart_marker_colors.h"
#include "platform/excel/chart_series_names.h"
#include "platform/excel/chart_names.h"
#include "platform/excel/chart_number_caches.h"
#include "platform/excel/chart_number_formats.h"
#include "platform/excel/chart_scatter_style.h"
#include "platform/excel/chart_sheets.h"
#include "platform/excel/chart_smoothing.h"
#include "platform/excel/chart_trendline_labels.h"
#include "platform/excel/column_widths.h"
#include "platform/excel/condition_formats.h"
#include "platform/excel/condition_rules.h"
#include "platform/excel/condition_stops.h"
#include "platform/excel/icon_thresholds.h"
#include "platform/excel/databar_borders.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/formula_text.h"
#include "platform/excel/header_margins.h"
#include "platform/excel/hidden_names.h"
#include "platform/excel/link_tips.h"
#include "platform/excel/text_boxes.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/in_parallel.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/note_authors.h"
#include "platform/excel/outline_summary.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/page_print_flags.h"
#include "platform/excel/pattern_fills.h"
#include "platform/excel/pivot_grand_totals.h"
#include "platform/excel/pivot_page_items.h"
#include "platform/excel/pivot_repair.h"
#include "platform/excel/format_spellings.h"
#include "platform/excel/pivot_shown_as.h"
#include "platform/excel/pivot_sorts.h"
#include "platform/excel/pivot_top_items.h"
#include "platform/excel/pivot_layouts.h"
#include "platform/excel/pivot_styles.h"
#include "platform/excel/pivot_value_formats.h"
#include "platform/excel/quote_prefix.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/sheet_selections.h"
#include "platform/excel/sheet_view_flags.h"
#include "platform/excel/sheet_protection.h"
#include "platform/excel/table_style_properties.h"
#include "platform/excel/sheet_tab_colors.h"
#include "platform/excel/table_totals.h"
#include "platform/excel/very_hidden_sheets.h"
#include "platform/excel/workbook_protection.h"
#include "platform/excel/workbook_theme.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <com/sun/star/chart/XChartDataArray.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include <algorithm>
#include <charconv>
#include <future>
#include <limits>
#include <utility>
#include <vector>

namespace xl::detail
{

namespace
{

// Appends the shortest text that reads back as `value`, with Excel's capital exponent.
void appendShortest(QByteArray& out, double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::replace(buffer, end, 'e', 'E');
    out.append(buffer, qsizetype(end - buffer));
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The engine's chart-data mark for a cell without a number: the smallest
// normal double (a number cell holding exactly that keeps the engine's text).
constexpr double kNoNumber = std::numeric_limits<double>::min();

// The numbers the document holds over a sheet's used area, formulas' results
// included; kNoNumber where a cell holds none.
struct SheetNumbers {
    int top = 0;
    int left = 0;
    std::vector<Sequence<double>> rows;
};

// One slice of rows: the engine's chart-data read hands numbers over as plain
// doubles, far cheaper than values as Anys, but it leaves out hidden rows and
// columns and answers a single cell for large blocks; a slice it does not give
// whole is read as values.
void readSlice(const Reference<css::table::XCellRange>& slice, int rows, int columns,
               std::vector<Sequence<double>>& out)
{
    const auto numbers = Reference<css::chart::XChartDataArray>(slice, UNO_QUERY_THROW)->getData();
    const bool whole = numbers.getLength() == rows &&
                       std::all_of(numbers.begin(), numbers.end(), [columns](const Sequence<double>& row) {
                           return row.getLength() == columns;
                       });
    if (whole) {
        out.insert(out.end(), numbers.begin(), numbers.end());
        return;
    }
    const auto values = Reference<css::sheet::XCellRangeData>(slice, UNO_QUERY_THROW)->getDataArray();
    for (const auto& row : values) {
        Sequence<double> line(row.getLength());
        auto* cell = line.getArray();
        for (const Any& value : row)
            if (!(value >>= *cell++))
                cell[-1] = kNoNumber;
        out.push_back(line);
    }
}

// Nothing for an area too large to read.
SheetNumbers usedNumbers(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const auto cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
    used->gotoStartOfUsedArea(false);
    used->gotoEndOfUsedArea(true);
    const auto area =
        Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    const int columns = area.EndColumn - area.StartColumn + 1;
    constexpr double kLargestBlock = 32e6;
    if (double(area.EndRow - area.StartRow + 1) * double(columns) > kLargestBlock)
        return {};
    SheetNumbers numbers{area.StartRow, area.StartColumn, {}};
    numbers.rows.reserve(std::size_t(area.EndRow - area.StartRow + 1));
    const int sliceRows = std::max(1, 200000 / columns);
    for (int top = area.StartRow; top <= area.EndRow; top += sliceRows) {
        const int bottom = std::min(area.EndRow, top + sliceRows - 1);
        readSlice(sheet->getCellRangeByPosition(area.StartColumn, top, area.EndColumn, bottom),
                  bottom - top + 1, columns, numbers.rows);
    }
    return numbers;
}

// Nothing for a sheet the document does not have.
SheetNumbers numbersOf(const BookState& book, const QString& name)
{
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    if (!sheets->hasByName(toOU(name)))
        return {};
    return usedNumbers(Reference<css::sheet::XSpreadsheet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW));
}

// The piece of the sheet part with each number that does not read back as its
// cell's double written with that double's shortest text; empty when none differs.
QByteArray pieceWithFullNumbers(const QByteArray& xml, ooxml::RowSpan piece, const SheetNumbers& numbers)
{
    QByteArray out;
    qsizetype copied = piece.from;
    ooxml::forEachCell(xml, piece, [&](const ooxml::CellTag& cell) {
        if (cell.valueStart < 0 || !ooxml::isNumberCell(cell))
            return;
        const int row = cell.row - numbers.top;
        const int column = cell.column - numbers.left;
        if (row < 0 || row >= int(numbers.rows.size()) || column < 0 ||
            column >= numbers.rows[row].getLength())
            return;
        const double value = numbers.rows[row][column];
        const auto saved =
            parseNumber(std::string_view(xml.constData() + cell.valueStart, std::size_t(cell.valueLength)));
        if (!saved || *saved == value || value == kNoNumber)
            return;
        if (out.isEmpty())
            out.reserve((piece.to - piece.from) + (piece.to - piece.from) / 16);
        out.append(xml.constData() + copied, cell.valueStart - copied);
        appendShortest(out, value);
        copied = cell.valueStart + cell.valueLength;
    });
    if (!out.isEmpty())
        out.append(xml.constData() + copied, piece.to - copied);
    return out;
}

// The sheet part with each number written back to the document's full double,
// its rows rewritten piece by piece on several threads; nothing when every
// saved text already reads back as its cell's value.
std::optional<QByteArray> fullNumbers(const QByteArray& xml, std::future<SheetNumbers>& reading)
{
    const ooxml::RowSpan rows = ooxml::rowSpan(xml);
    // Pieces of about 4 MB; one for a small sheet.
    const auto pieces =
        ooxml::splitAtRows(xml, rows, int(std::clamp<qsizetype>((rows.to - rows.from) >> 22, 1, 32)));
    const SheetNumbers numbers = reading.get();
    std::vector<QByteArray> rewritten(pieces.size());
    ooxml::inParallel(qsizetype(pieces.size()), [&](qsizetype i) {
        rewritten[std::size_t(i)] = pieceWithFullNumbers(xml, pieces[i], numbers);
    });
    if (std::all_of(rewritten.begin(), rewritten.end(),
                    [](const QByteArray& piece) { return piece.isEmpty(); }))
        return std::nullopt;
    QByteArray out;
    out.reserve(xml.size() + xml.size() / 16);
    out.append(xml.constData(), rows.from);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (rewritten[i].isEmpty())
            out.append(xml.constData() + pieces[i].from, pieces[i].to - pieces[i].from);
        else
            out.append(rewritten[i]);
    out.append(xml.constData() + rows.to, xml.size() - rows.to);
    return out;
}

// A `tableStyleInfo` element rebuilt from the stored one, attributes escaped;
// empty when the stored text is not such an element.
QByteArray styleElement(const QString& stored)
{
    QXmlStreamReader reader(stored);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.name() != QLatin1String("tableStyleInfo"))
                return {};
            QByteArray element;
            QXmlStreamWriter writer(&element);
            writer.writeStartElement(QStringLiteral("tableStyleInfo"));
            for (const auto& attribute : reader.attributes())
                writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
            writer.writeEndElement();
            return element;
        }
    return {};
}

QString tableName(const QByteArray& tableXml)
{
    QXmlStreamReader reader(tableXml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.attributes().value(QLatin1String("displayName")).toString();
    return {};
}

std::optional<QByteArray> withTableStyle(const QByteArray& tableXml, const QMap<QString, QString>& styles)
{
    if (tableXml.contains("<tableStyleInfo"))
        return std::nullopt;
    const auto stored = styles.find(tableName(tableXml));
    if (stored == styles.end())
        return std::nullopt;
    const QByteArray element = styleElement(*stored);
    // The style comes last among the table's children, before any extension list.
    qsizetype at = tableXml.indexOf("<extLst");
    if (at < 0)
        at = tableXml.lastIndexOf("</table>");
    if (element.isEmpty() || at < 0)
        return std::nullopt;
    QByteArray out = tableXml;
    out.insert(at, element);
    return out;
}

// The engine saves a link to a place in the workbook as a link to the file
// itself plus the place ("../Book.xlsx" and location "Sheet1!A1"), which Excel
// opens as another document; only the in-workbook location is kept.
std::optional<QByteArray> inWorkbookLinks(const QByteArray& sheetXml, const QMap<QString, QString>& targets,
                                          const QStringList& ownNames)
{
    if (!sheetXml.contains("<hyperlink "))
        return std::nullopt;
    static const QRegularExpression link(QStringLiteral("<hyperlink\\b[^>]*?(\\sr:id=\"([^\"]+)\")[^>]*>"));
    const QString text = QString::fromUtf8(sheetXml);
    QString out;
    qsizetype copied = 0;
    auto it = link.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString target = targets.value(m.captured(2));
        const qsizetype hash = target.indexOf(QLatin1Char('#'));
        const QString file =
            QFileInfo(QUrl::fromPercentEncoding(target.left(hash < 0 ? target.size() : hash).toUtf8()))
                .fileName();
        if (!(file.isEmpty() && hash == 0) && !ownNames.contains(file))
            continue;
        QString element = m.captured(0);
        element.remove(m.capturedStart(1) - m.capturedStart(), m.capturedLength(1));
        if (!element.contains(QLatin1String(" location=")) && hash >= 0)
            element.insert(int(qstrlen("<hyperlink")),
                           QStringLiteral(" location=\"%1\"").arg(target.mid(hash + 1).toHtmlEscaped()));
        out += text.mid(copied, m.capturedStart() - copied) + element;
        copied = m.capturedEnd();
    }
    if (copied == 0)
        return std::nullopt;
    return (out + text.mid(copied)).toUtf8();
}

// The sheet part's table parts (`tablePart`) in the order noted for it, which
// Excel lists the tables by (ListObjects(1) is the first): the engine writes
// them by name. Tables the note lacks follow in the engine's order.
QByteArray withNotedTableOrder(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml,
                               const ooxml::Package& package, const QString& sheetPart)
{
    const auto noted = notes.value(QString::fromLatin1(tableOrderPropertyPrefix) + sheet);
    if (!noted)
        return sheetXml;
    auto block = tablePartsOf(package, sheetPart, sheetXml);
    if (block.from < 0 || block.parts.size() != block.elements)
        return sheetXml; // none, or an element of another form: left as written
    const QStringList order = noted->split(u'\n');
    const auto place = [&order](const QString& table) {
        const qsizetype at = order.indexOf(table);
        return at < 0 ? order.size() : at;
    };
    std::stable_sort(block.parts.begin(), block.parts.end(),
                     [&](const auto& a, const auto& b) { return place(a.second) < place(b.second); });
    QString ordered;
    for (const auto& [element, table] : block.parts)
        ordered += element;
    const QByteArray written = ordered.toUtf8();
    if (written == QByteArrayView(sheetXml).sliced(block.from, block.end - block.from))
        return sheetXml;
    return QByteArray(sheetXml).replace(block.from, block.end - block.from, written);
}

// The cell styles' names: Excel's built-in ones by their names, the program's
// own left out; whether they changed.
bool repairStyleNames(const OwnNotes& notes, ooxml::Package& package)
{
    const QByteArray written = package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    QByteArray styles = withExcelStyleNames(written).value_or(written);
    if (const auto normal = notes.value(QString::fromLatin1(normalStyleNameProperty)))
        styles = withNormalStyleNamed(styles, *normal).value_or(styles);
    styles = withoutOwnStyles(styles).value_or(styles);
    styles = withNamedStyleRecordsOnly(styles).value_or(styles);
    if (styles == written)
        return false;
    package.replace(QStringLiteral("xl/styles.xml"), styles);
    return true;
}

} // namespace

void repairSavedPackage(const BookState& book, const QString& path, const QString& target, SavedNotes saved)
{
    auto package = ooxml::Package::open(path, true);
    if (!package)
        return; // not a zip package: another format
    if (!package->part(QStringLiteral("xl/workbook.xml")))
        return;
    bool changed = false;
    const QString fileName = QFileInfo(target).fileName();
    const QStringList ownNames{fileName, book.name};
    const auto sheetParts = package->sheets();
    // The engine reads each sheet's numbers, the next sheet's while one is
    // repaired, as the repair asks it for its notes and page styles.
    const auto readNumbers = [&book, &sheetParts](qsizetype i) {
        if (i >= sheetParts.size())
            return std::future<SheetNumbers>();
        return std::async(std::launch::async,
                          [&book, name = sheetParts[i].first] { return numbersOf(book, name); });
    };
    std::future<SheetNumbers> reading = readNumbers(0);
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    const OwnNotes notes(book.model);
    const QByteArray cellStyles = package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    const QSet<int> defaultHeight = defaultHeightFormats(cellStyles);
    const bool asCalibri = sizedAsCalibri(cellStyles);
    const TextLineFormats lined = textLineFormats(cellStyles);
    const ThemeShades themeShades = keptThemeShades(book, notes);
    for (qsizetype i = 0; i < sheetParts.size(); ++i) {
        std::future<SheetNumbers> numbers = std::exchange(reading, readNumbers(i + 1));
        const auto& [name, partName] = sheetParts[i];
        const auto xml = package->part(partName);
        if (!xml || !sheets->hasByName(toOU(name)))
            continue;
        QByteArray repaired = withHeaderMargins(
            book, notes, name,
            Reference<css::beans::XPropertySet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW), *xml);
        if (auto full = fullNumbers(repaired, numbers))
            repaired = *full;
        if (auto links = inWorkbookLinks(repaired, package->relationships(partName), ownNames))
            repaired = *links;
        if (auto excel = withExcelFormulaText(repaired))
            repaired = *excel;
        if (auto rules = withExcelConditionRules(repaired))
            repaired = *rules;
        if (auto own = withoutOtherKindsAttributes(repaired))
            repaired = *own;
        if (auto priorities = withRulePrioritiesFromOne(repaired))
            repaired = *priorities;
        if (auto heights = withExcelRowHeights(repaired, defaultHeight, asCalibri, lined))
            repaired = *heights;
        repaired = withStandardRowsGrowing(notes, name, repaired);
        repaired = withKeptAutoFilter(book, notes, name, repaired);
        repaired = withoutAdvancedFilterButtons(book, name, repaired);
        repaired = withNotedViewFlags(notes, name, repaired);
        if (auto selections = withOwnSelections(repaired))
            repaired = *selections;
        repaired = withNotedRangeSelection(notes, name, repaired);
        repaired = withCollapsedGroups(withNotedOutlineSummary(notes, name, repaired));
        repaired = withNotedProtectionAllows(notes, name, repaired);
        repaired = withThemeTabColor(withNotedTabColor(notes, name, repaired), themeShades);
        repaired = withNotedDataBarBorders(notes, name, repaired);
        repaired = withNotedLowestDataBarEnds(notes, name, repaired);
        repaired = withNotedConditionStops(notes, name, repaired);
        repaired = withNotedIconThresholds(notes, name, repaired);
        repaired = withNotedPagePrintFlags(notes, name, repaired);
        repaired = withLinkTips(notes, name, repaired);
        repaired = withNotedTableOrder(notes, name, repaired, *package, partName);
        // After the groups' repair, which may give a summary column a `col` of its own.
        if (auto widths = withExcelColumnWidths(
                book, Reference<css::sheet::XSpreadsheet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW),
                repaired))
            repaired = *widths;
        if (repaired.constData() != xml->constData()) {
            package->replace(partName, repaired);
            changed = true;
        }
    }
    const auto styles = notes.named(tableStylePropertyPrefix);
    if (!styles.isEmpty()) {
        for (const QString& partName : package->partNames()) {
            if (!partName.startsWith(QLatin1String("xl/tables/")) ||
                !partName.endsWith(QLatin1String(".xml")))
                continue;
            if (auto repaired = withTableStyle(package->part(partName).value_or(QByteArray()), styles)) {
                package->replace(partName, *repaired);
                changed = true;
            }
        }
    }
    changed = writeTableTotals(book, *package) || changed;
    changed = writeCalculatedColumns(notes, *package) || changed;
    changed = writeTextBoxes(notes, *package) || changed;
    if (auto repaired = conditionFormatsAsSet(book, *package)) {
        package->replace(QStringLiteral("xl/styles.xml"), *repaired);
        changed = true;
    }
    changed = repairStyleNames(notes, *package) || changed;
    changed = writeCenterAcross(book, notes, *package) || changed;
    changed = writeQuotePrefixes(book, notes, *package) || changed;
    changed = writePatternFills(book, notes, *package) || changed;
    changed = writeBooleanFormats(*package) || changed;
    // After the repairs that copy cell formats, whose copies it cleans too.
    if (auto repaired =
            withoutDefaultAlignment(package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()))) {
        package->replace(QStringLiteral("xl/styles.xml"), *repaired);
        changed = true;
    }
    // After the other repairs of the styles, whose colours it gives the theme's.
    changed = writeKeptTheme(book, themeShades, *package) || changed;
    if (!notes.named(noteAuthorPropertyPrefix).isEmpty())
        for (const auto& [name, partName] : sheetParts)
            if (const QString comments = commentsPartOf(*package, partName); !comments.isEmpty())
                if (auto repaired =
                        withNoteAuthors(notes, name, package->part(comments).value_or(QByteArray()))) {
                    package->replace(comments, *repaired);
                    changed = true;
                }
    for (const auto repair : {withVeryHiddenSheets, withHiddenNames, withNotedWorkbookProtection}) {
        if (auto repaired =
                repair(notes, package->part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()))) {
            package->replace(QStringLiteral("xl/workbook.xml"), *repaired);
            changed = true;
        }
    }
    if (auto repaired = withCalculationMode(
            book, package->part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()))) {
        package->replace(QStringLiteral("xl/workbook.xml"), *repaired);
        changed = true;
    }
    // First: the pivot repair lays the saved tables out by their switches.
    changed = writeGrandTotals(book, *package) || changed;
    changed = repairPivots(*package, fileName) || changed;
    changed = writePivotValueFormats(*package) || changed;
    changed = writePageItems(*package) || changed;
    changed = writePivotSorts(book, *package) || changed;
    changed = writePivotTopItems(book, *package) || changed;
    changed = writePivotShownAs(book, *package) || changed;
    const QHash<QString, QString> spellings = savedFormatSpellings(book);
    changed = writeFormatSpellings(spellings, *package) || changed;
    changed = writePivotStyles(book, notes, *package) || changed;
    changed = writePivotLayouts(book, notes, *package) || changed;
    changed = writeChartFrames(book, notes, *package) || changed;
    for (const QString& partName : package->partNames()) {
        if (!partName.startsWith(QLatin1String("xl/charts/chart")) ||
            !partName.endsWith(QLatin1String(".xml")))
            continue;
        QByteArray xml = package->part(partName).value_or(QByteArray());
        bool partChanged = false;
        for (const auto& repair : {withoutEngineFont, withTextSeriesNames, withGeneralFormatsLinked,
                                   withExcelScatterStyle, withSingleCellReferences}) {
            if (auto repaired = repair(xml)) {
                xml = std::move(*repaired);
                partChanged = true;
            }
        }
        if (auto cached = withCellNumbersCached(book, xml)) {
            xml = std::move(*cached);
            partChanged = true;
        }
        if (QByteArray spelled = withFormatSpellings(xml, spellings); spelled != xml) {
            xml = std::move(spelled);
            partChanged = true;
        }
        if (partChanged) {
            package->replace(partName, xml);
            changed = true;
        }
    }
    // Last: the sheets' parts are worksheets' for every repair before.
    changed = writeChartSheets(notes, *package) || changed;
    if (saved == SavedNotes::Dropped)
        changed = dropOwnProperties(*package, {tableStylePropertyPrefix,
                                               autoFilterPropertyPrefix,
                                               themePropertyPrefix,
                                               gridlinesPropertyPrefix,
                                               headingsPropertyPrefix,
                                               zerosPropertyPrefix,
                                               formulasPropertyPrefix,
                                               selectionPropertyPrefix,
                                               protectionAllowsPropertyPrefix,
                                               pivotStylePropertyPrefix,
                                               pivotStripesPropertyPrefix,
                                               pivotLayoutPropertyPrefix,
                                               pivotRowHeaderPropertyPrefix,
                                               pivotColumnHeaderPropertyPrefix,
                                               pivotWidthsPropertyPrefix,
                                               pivotRepeatPropertyPrefix,
                                               dataBarsPropertyPrefix,
                                               dataBarsFromLowestPropertyPrefix,
                                               chartNamePropertyPrefix,
                                               textAxisPropertyPrefix,
                                               axisSkipsPropertyPrefix,
                                               markerFillPropertyPrefix,
                                               markerBorderPropertyPrefix,
                                               smoothPropertyPrefix,
                                               trendlineLabelPlacesPropertyPrefix,
                                               headerMarginsPropertyPrefix,
                                               linkTipPropertyPrefix,
                                               textBoxesPropertyPrefix,
                                               centerAcrossProperty,
                                               veryHiddenPropertyPrefix,
                                               chartSheetPropertyPrefix,
                                               workbookProtectionProperty,
                                               outlinePropertyPrefix,
                                               noteAuthorPropertyPrefix,
                                               tabColorPropertyPrefix,
                                               hiddenNamePropertyPrefix,
                                               calculatedColumnsPropertyPrefix,
                                               conditionStopsPropertyPrefix,
                                               iconThresholdsPropertyPrefix,
                                               pagePrintFlagsPropertyPrefix,
                                               quotePrefixProperty,
                                               patternFillProperty,
                                               normalStyleNameProperty,
                                               tableOrderPropertyPrefix,
                                               excelGeometryPropertyPrefix}) ||
                  changed;
    changed = dropBrokenCriteriaNames(*package) || changed;
    if (changed && !package->commit())
        throw ExcelError(QStringLiteral("The saved workbook '%1' could not be completed").arg(path));
}

} // namespace xl::detail
