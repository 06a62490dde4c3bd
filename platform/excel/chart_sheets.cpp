#include "platform/excel/chart_sheets.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

const QString kRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kChartSheetType = kRelationships + QStringLiteral("/chartsheet");
const QString kChartSheetContent =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml");
// The page a chart sheet's chart fills, in EMU (691 by 504 points), where the
// drawing gives the chart no size of its own.
constexpr qint64 kPageWidth = 691LL * 12700;
constexpr qint64 kPageHeight = 504LL * 12700;

QString firstMatch(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured();
}

// The drawing with its cell anchors made absolute, as a chart sheet's drawing
// places its chart: where the frame's offset and size say (the page when it
// has none).
QString withAbsoluteAnchors(const QString& drawing)
{
    static const QRegularExpression anchor(
        QStringLiteral("<xdr:(twoCellAnchor|oneCellAnchor)\\b[^>]*>(.*?)</xdr:\\1>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPlaces(QStringLiteral("<xdr:(from|to|ext)\\b.*?(?:</xdr:\\1>|/>)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    return withMatchesEdited(drawing, anchor, [](const QRegularExpressionMatch& m) {
        QString inner = m.captured(2);
        const QString offset = firstMatch(inner, QStringLiteral("<a:off\\b[^>]*/>"));
        const QString size = firstMatch(inner, QStringLiteral("<a:ext\\b[^>]*/>"));
        inner.remove(cellPlaces);
        qint64 width = attributeValue(size, QStringLiteral("cx")).toLongLong();
        qint64 height = attributeValue(size, QStringLiteral("cy")).toLongLong();
        if (width <= 0 || height <= 0) {
            width = kPageWidth;
            height = kPageHeight;
        }
        const QString x = attributeValue(offset, QStringLiteral("x"));
        const QString y = attributeValue(offset, QStringLiteral("y"));
        return QStringLiteral(
                   "<xdr:absoluteAnchor><xdr:pos x=\"%1\" y=\"%2\"/><xdr:ext cx=\"%3\" cy=\"%4\"/>%5"
                   "</xdr:absoluteAnchor>")
            .arg(x.isEmpty() ? QStringLiteral("0") : x, y.isEmpty() ? QStringLiteral("0") : y)
            .arg(width)
            .arg(height)
            .arg(inner);
    });
}

// The chart sheet standing for the worksheet `sheet`: its tab colour, whether
// it is selected, its margins and its drawing.
QString chartSheetPart(const QString& sheet)
{
    const QString tabColor = firstMatch(sheet, QStringLiteral("<tabColor\\b[^>]*/>"));
    const QString view = firstMatch(sheet, tagPattern("sheetView"));
    const bool selected = isTrueValue(attributeValue(view, QStringLiteral("tabSelected")));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<chartsheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"%1\">%2<sheetViews><sheetView%3 zoomToFit=\"1\" workbookViewId=\"0\"/>"
                          "</sheetViews>%4<drawing r:id=\"rId1\"/></chartsheet>")
        .arg(kRelationships,
             tabColor.isEmpty() ? QStringLiteral("<sheetPr/>")
                                : QStringLiteral("<sheetPr>%1</sheetPr>").arg(tabColor),
             selected ? QStringLiteral(" tabSelected=\"1\"") : QString(),
             firstMatch(sheet, QStringLiteral("<pageMargins\\b[^>]*/>")));
}

// Writes the worksheet at `partName` as a chart sheet when it holds no cells
// and a drawing; whether it did.
bool writeAsChartSheet(ooxml::Package& package, const QString& partName)
{
    const QString sheet = QString::fromUtf8(package.part(partName).value_or(QByteArray()));
    const QString drawingId =
        QRegularExpression(QStringLiteral("<drawing r:id=\"([^\"]+)\"")).match(sheet).captured(1);
    const QString drawingPart = package.relationships(partName).value(drawingId);
    const QString fileName = partName.mid(partName.lastIndexOf(QLatin1Char('/')) + 1);
    const QString chartSheetName = QStringLiteral("xl/chartsheets/") + fileName;
    // A sheet given values or formulas after all (a worksheet made under the noted name) stays one; a
    // format alone (a loop over the worksheets bolding each one's first cell) is not kept, as Excel's
    // chart sheets have no cells.
    const bool holdsData = sheet.contains(QLatin1String("<v>")) || sheet.contains(QLatin1String("<f>")) ||
                           sheet.contains(QLatin1String("<f ")) || sheet.contains(QLatin1String("<is>"));
    if (sheet.isEmpty() || holdsData || drawingPart.isEmpty() ||
        !drawingPart.startsWith(QLatin1String("xl/")) || package.part(chartSheetName))
        return false;
    const auto drawing = package.part(drawingPart);
    const auto workbookRels = package.part(QStringLiteral("xl/_rels/workbook.xml.rels"));
    const auto contentTypes = package.part(QStringLiteral("[Content_Types].xml"));
    if (!drawing || !workbookRels || !contentTypes)
        return false;

    const QString worksheetTarget = QStringLiteral("worksheets/") + fileName;
    const QString rels = withTagsEdited(QString::fromUtf8(*workbookRels), "Relationship", [&](QString tag) {
        if (!attributeValue(tag, QStringLiteral("Target")).endsWith(worksheetTarget))
            return tag;
        tag = withAttribute(tag, QStringLiteral("Type"), kChartSheetType);
        return withAttribute(tag, QStringLiteral("Target"), QStringLiteral("chartsheets/") + fileName);
    });
    const QString types = withTagsEdited(QString::fromUtf8(*contentTypes), "Override", [&](QString tag) {
        if (attributeValue(tag, QStringLiteral("PartName")) == QLatin1Char('/') + partName) {
            tag = withAttribute(tag, QStringLiteral("PartName"), QLatin1Char('/') + chartSheetName);
            return withAttribute(tag, QStringLiteral("ContentType"), kChartSheetContent);
        }
        // The worksheet's relationships go with it.
        if (attributeValue(tag, QStringLiteral("PartName")) ==
            QLatin1Char('/') + ooxml::relationshipsPartOf(partName))
            return withAttribute(tag, QStringLiteral("PartName"),
                                 QLatin1Char('/') + ooxml::relationshipsPartOf(chartSheetName));
        return tag;
    });
    const QString drawingRels =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"%1/drawing\" Target=\"../%2\"/></Relationships>")
            .arg(kRelationships, drawingPart.mid(3));

    package.replace(chartSheetName, chartSheetPart(sheet).toUtf8());
    package.replace(ooxml::relationshipsPartOf(chartSheetName), drawingRels.toUtf8());
    package.replace(drawingPart, withAbsoluteAnchors(QString::fromUtf8(*drawing)).toUtf8());
    package.replace(QStringLiteral("xl/_rels/workbook.xml.rels"), rels.toUtf8());
    package.replace(QStringLiteral("[Content_Types].xml"), types.toUtf8());
    package.remove(partName);
    package.remove(ooxml::relationshipsPartOf(partName));
    return true;
}

} // namespace

void keepChartSheets(const BookState& book, const ooxml::Package& package)
{
    for (const auto& [name, partName] : package.sheets())
        if (partName.startsWith(QLatin1String("xl/chartsheets/")))
            setOwnProperty(book.model, QString::fromLatin1(chartSheetPropertyPrefix) + name,
                           QStringLiteral("1"));
}

bool writeChartSheets(const OwnNotes& notes, ooxml::Package& package)
{
    const auto noted = notes.named(chartSheetPropertyPrefix);
    if (noted.isEmpty())
        return false;
    bool changed = false;
    for (const auto& [name, partName] : package.sheets())
        if (noted.value(name) == QLatin1String("1") && partName.startsWith(QLatin1String("xl/worksheets/")))
            changed = writeAsChartSheet(package, partName) || changed;
    return changed;
}

} // namespace xl::detail
