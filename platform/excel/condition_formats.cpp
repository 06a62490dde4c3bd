#include "platform/excel/condition_formats.h"

#include "platform/excel/address.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XConditionalFormat.hpp>
#include <com/sun/star/sheet/XConditionalFormats.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>

#include <array>
#include <map>
#include <vector>

namespace xl::detail
{

namespace
{

// One `conditionalFormatting` element of a saved sheet.
struct SavedFormat {
    QStringList ranges;      // the sqref's blocks, sorted
    std::vector<int> dxfIds; // its rules' differential formats, in order (-1: none)
};

std::vector<SavedFormat> savedFormats(const QByteArray& sheetXml)
{
    std::vector<SavedFormat> formats;
    const qsizetype data = sheetXml.indexOf("</sheetData>");
    qsizetype at = data < 0 ? 0 : data;
    while ((at = sheetXml.indexOf("<conditionalFormatting", at)) >= 0) {
        const qsizetype end = sheetXml.indexOf("</conditionalFormatting>", at);
        if (end < 0)
            break;
        QXmlStreamReader xml(sheetXml.mid(at, end - at + qsizetype(qstrlen("</conditionalFormatting>"))));
        SavedFormat format;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("conditionalFormatting"))
                format.ranges =
                    a.value(QLatin1String("sqref")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            else if (xml.name() == QLatin1String("cfRule"))
                format.dxfIds.push_back(
                    a.hasAttribute(QLatin1String("dxfId")) ? a.value(QLatin1String("dxfId")).toInt() : -1);
        }
        format.ranges.sort();
        formats.push_back(std::move(format));
        at = end;
    }
    return formats;
}

QStringList documentRanges(const Reference<css::beans::XPropertySet>& format)
{
    Reference<css::sheet::XSheetCellRanges> ranges(format->getPropertyValue(OUString("Range")), UNO_QUERY);
    QStringList texts;
    if (!ranges.is())
        return texts;
    for (const auto& r : ranges->getRangeAddresses())
        texts << formatAddress({r.StartRow + 1, r.StartColumn + 1, r.EndRow + 1, r.EndColumn + 1}, false);
    texts.sort();
    return texts;
}

// The sides of a differential format's border, in the file's order.
constexpr std::array<const char*, 4> kSides{"left", "right", "top", "bottom"};
constexpr std::array<const char*, 4> kSideLines{"LeftBorder", "RightBorder", "TopBorder", "BottomBorder"};

// What the styles behind one differential format set.
struct SetFormat {
    bool name = false;
    bool size = false;
    bool color = false;
    // The colours of its lines other than black, by side.
    std::array<std::optional<sal_Int32>, 4> lineColors;
    bool known = true; // false when one of its rules could not be matched
};

// The colours of the style's lines (black ones and missing ones left out).
void collectLineColors(const Reference<css::beans::XPropertyState>& style, SetFormat& format)
{
    const Reference<css::beans::XPropertySet> properties(style, UNO_QUERY);
    for (std::size_t side = 0; side < kSideLines.size(); ++side) {
        css::table::BorderLine2 line;
        if (format.lineColors[side] ||
            !(properties->getPropertyValue(OUString::createFromAscii(kSideLines[side])) >>= line))
            continue;
        if (line.OuterLineWidth + line.InnerLineWidth > 0 && line.Color != 0)
            format.lineColors[side] = line.Color;
    }
}

bool setDirectly(const Reference<css::beans::XPropertyState>& style, const char* property)
{
    return style->getPropertyState(OUString::createFromAscii(property)) ==
           css::beans::PropertyState_DIRECT_VALUE;
}

// Each saved rule matched to the document's entry at the same place: formats
// in order with the same blocks, entries with styles in order.
void collectSheet(const std::vector<SavedFormat>& saved, const Reference<css::beans::XPropertySet>& sheet,
                  const Reference<css::container::XNameAccess>& cellStyles, std::map<int, SetFormat>& formats)
{
    Reference<css::sheet::XConditionalFormats> list(sheet->getPropertyValue(OUString("ConditionalFormats")),
                                                    UNO_QUERY);
    const auto documentFormats =
        list.is() ? list->getConditionalFormats() : Sequence<Reference<css::sheet::XConditionalFormat>>();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        std::vector<Reference<css::beans::XPropertyState>> styles;
        if (i < std::size_t(documentFormats.getLength())) {
            const auto& documentFormat = documentFormats[sal_Int32(i)];
            Reference<css::beans::XPropertySet> format(documentFormat, UNO_QUERY_THROW);
            if (documentRanges(format) == saved[i].ranges)
                for (sal_Int32 e = 0; e < documentFormat->getCount(); ++e) {
                    Reference<css::beans::XPropertySet> entry(documentFormat->getByIndex(e), UNO_QUERY);
                    OUString name;
                    if (!entry.is() ||
                        !entry->getPropertySetInfo()->hasPropertyByName(OUString("StyleName")) ||
                        !(entry->getPropertyValue(OUString("StyleName")) >>= name))
                        continue;
                    styles.push_back(cellStyles->hasByName(name) ? Reference<css::beans::XPropertyState>(
                                                                       cellStyles->getByName(name), UNO_QUERY)
                                                                 : nullptr);
                }
        }
        std::vector<int> ids;
        for (const int id : saved[i].dxfIds)
            if (id >= 0)
                ids.push_back(id);
        const bool matched = ids.size() == styles.size();
        for (std::size_t r = 0; r < ids.size(); ++r) {
            SetFormat& format = formats[ids[r]];
            if (!matched || !styles[r].is()) {
                format.known = false;
                continue;
            }
            format.name = format.name || setDirectly(styles[r], "CharFontName");
            format.size = format.size || setDirectly(styles[r], "CharHeight");
            format.color = format.color || setDirectly(styles[r], "CharColor");
            collectLineColors(styles[r], format);
        }
    }
}

} // namespace

// The differential format `element` with its font reduced to what `set`
// names and its lines coloured.
QString asSet(QString element, const SetFormat& set)
{
    static const QRegularExpression nameParts(QStringLiteral("<(name|charset|family)\\b[^>]*/>"));
    static const QRegularExpression sizePart(QStringLiteral("<sz\\b[^>]*/>"));
    static const QRegularExpression colorPart(QStringLiteral("<color\\b[^>]*/>"));
    if (!set.name)
        element.remove(nameParts);
    if (!set.size)
        element.remove(sizePart);
    // Borders carry colours of their own: only the font's goes.
    const qsizetype fontStart = element.indexOf(QLatin1String("<font"));
    const qsizetype fontEnd = element.indexOf(QLatin1String("</font>"), fontStart);
    if (!set.color && fontStart >= 0 && fontEnd > fontStart) {
        QString fontPart = element.mid(fontStart, fontEnd - fontStart);
        element.replace(fontStart, fontEnd - fontStart, fontPart.remove(colorPart));
    }
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        if (!set.lineColors[side])
            continue;
        // The writer's line without a colour: <bottom style="thin"/>.
        const QRegularExpression line(
            QStringLiteral("<%1( style=\"[^\"]+\")/>").arg(QLatin1String(kSides[side])));
        const QString color = QStringLiteral("%1")
                                  .arg(quint32(*set.lineColors[side]) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                  .toUpper();
        element.replace(
            line,
            QStringLiteral("<%1\\1><color rgb=\"FF%2\"/></%1>").arg(QLatin1String(kSides[side]), color));
    }
    return element;
}

std::optional<QByteArray> conditionFormatsAsSet(const BookState& book, const ooxml::Package& package)
{
    const QString stylesPart = QStringLiteral("xl/styles.xml");
    const QByteArray stylesXml = package.part(stylesPart).value_or(QByteArray());
    const qsizetype dxfsStart = stylesXml.indexOf("<dxfs");
    const qsizetype dxfsEnd = stylesXml.indexOf("</dxfs>", dxfsStart);
    if (dxfsStart < 0 || dxfsEnd < 0)
        return std::nullopt;
    const QByteArray dxfs = stylesXml.mid(dxfsStart, dxfsEnd - dxfsStart);
    // The engine writes a rule that sets no font with an empty one, which Excel leaves out.
    static const QRegularExpression emptyFont(QStringLiteral("<font\\s*(?:/>|>\\s*</font>)"));
    const bool hasEmptyFont = dxfs.contains("<font></font>") || dxfs.contains("<font/>");
    const bool reduced = dxfs.contains("<name ") || dxfs.contains("<sz ") || dxfs.contains("<color ") ||
                         dxfs.contains("<border");
    if (!reduced && !hasEmptyFont)
        return std::nullopt;

    Reference<css::style::XStyleFamiliesSupplier> supplier(book.model, UNO_QUERY_THROW);
    const Reference<css::container::XNameAccess> cellStyles(
        supplier->getStyleFamilies()->getByName(OUString("CellStyles")), UNO_QUERY_THROW);
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    std::map<int, SetFormat> formats;
    for (const auto& [name, partName] : package.sheets()) {
        if (!reduced || !sheets->hasByName(toOU(name)))
            continue;
        const auto saved = savedFormats(package.part(partName).value_or(QByteArray()));
        if (!saved.empty())
            collectSheet(saved,
                         Reference<css::beans::XPropertySet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW),
                         cellStyles, formats);
    }

    static const QRegularExpression dxf(QStringLiteral("<dxf(?:\\s[^>]*)?(?:/>|>.*?</dxf>)"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromUtf8(dxfs);
    QString out;
    qsizetype copied = 0;
    int index = 0;
    auto it = dxf.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto format = formats.find(index++);
        QString element = format == formats.end() || !format->second.known
                              ? m.captured()
                              : asSet(m.captured(), format->second);
        element.remove(emptyFont);
        if (element == m.captured())
            continue;
        out += text.mid(copied, m.capturedStart() - copied) + element;
        copied = m.capturedEnd();
    }
    if (copied == 0)
        return std::nullopt;
    out += text.mid(copied);
    QByteArray repaired = stylesXml;
    repaired.replace(dxfsStart, dxfsEnd - dxfsStart, out.toUtf8());
    return repaired;
}

} // namespace xl::detail
