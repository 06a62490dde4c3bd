#include "platform/excel/pivot_layouts.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/pivot_parts.h"
#include "platform/excel/xml_attributes.h"

#include <com/sun/star/container/XNamed.hpp>

namespace xl::detail
{

namespace
{

QString noteName(const char* prefix, const QString& sheet, const QString& table)
{
    return QString::fromLatin1(prefix) + sheet + u':' + table;
}

// The compact definition headed by `caption` over its one row (column) field.
QString withHeader(const QString& definition, const QString& attribute, const QString& caption)
{
    return withTagsEdited(definition, "pivotTableDefinition",
                          [&](const QString& tag) { return withAttribute(tag, attribute, caption); });
}

// The layout a definition states: compact unless its `compact` is off, then
// outline or tabular by its `outline`.
QString layoutOf(const QString& definition)
{
    const auto m = QRegularExpression(tagPattern("pivotTableDefinition")).match(definition);
    if (!m.hasMatch() || !isFalseValue(attributeValue(m.captured(), QStringLiteral("compact"))))
        return QStringLiteral("compact");
    return isTrueValue(attributeValue(m.captured(), QStringLiteral("outline"))) ? QStringLiteral("outline")
                                                                                : QStringLiteral("tabular");
}

// A caption the compact layout gave the table, which the other layouts do not show.
QString withoutCaption(QString tag, const QString& name, const QLatin1String& compactCaption)
{
    return attributeValue(tag, name) == compactCaption ? withoutAttribute(tag, name) : tag;
}

// Excel 2010's flag of a row field whose items' labels fill its rows down
// (`RepeatAllLabels xlRepeatLabels`), in the field's extension list.
constexpr const char* kFillDownExtension =
    "<extLst><ext uri=\"{2946ED86-A175-432a-8AC1-64E0C546D7DE}\" "
    "xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\">"
    "<x14:pivotField fillDownLabels=\"1\"/></ext></extLst>";

const QRegularExpression& rowFieldPattern()
{
    static const QRegularExpression field(
        QStringLiteral("<pivotField\\b[^>]*\\baxis=\"axisRow\"[^>]*?(?:/>|>.*?</pivotField>)"),
        QRegularExpression::DotMatchesEverythingOption);
    return field;
}

// The definition with each row field filling its labels down.
QString withLabelsFilledDown(const QString& definition)
{
    return withMatchesEdited(definition, rowFieldPattern(), [](const QRegularExpressionMatch& m) {
        QString field = m.captured();
        if (field.contains(QLatin1String("fillDownLabels=")))
            return field;
        if (field.endsWith(QLatin1String("/>")))
            return field.chopped(2) + u'>' + QLatin1String(kFillDownExtension) +
                   QLatin1String("</pivotField>");
        return field.insert(field.size() - int(qstrlen("</pivotField>")), QLatin1String(kFillDownExtension));
    });
}

} // namespace

bool pivotFillsLabelsDown(const QString& definition)
{
    int rows = 0;
    for (auto it = rowFieldPattern().globalMatch(definition); it.hasNext(); ++rows)
        if (!it.next().captured().contains(QLatin1String("fillDownLabels=\"1\"")))
            return false;
    return rows > 0;
}

bool pivotKeepsWidths(const BookState& book, const QString& sheet, const QString& table)
{
    return ownProperty(book.model, noteName(pivotWidthsPropertyPrefix, sheet, table)) ==
           QLatin1String(pivotWidthsKept);
}

QString withPivotLayout(const QString& definition, const QString& layout)
{
    const bool tabular = layout == QLatin1String("tabular");
    if (!tabular && layout != QLatin1String("outline"))
        return definition;
    const QString out = withTagsEdited(definition, "pivotTableDefinition", [&](QString tag) {
        tag = withAttribute(withAttribute(tag, QStringLiteral("compact"), QStringLiteral("0")),
                            QStringLiteral("compactData"), QStringLiteral("0"));
        if (tabular)
            tag = withoutAttribute(withoutAttribute(tag, QStringLiteral("outline")),
                                   QStringLiteral("outlineData"));
        tag = withoutCaption(tag, QStringLiteral("rowHeaderCaption"), QLatin1String("Row Labels"));
        return withoutCaption(tag, QStringLiteral("colHeaderCaption"), QLatin1String("Column Labels"));
    });
    return withTagsEdited(out, "pivotField", [&](QString tag) {
        tag = withAttribute(tag, QStringLiteral("compact"), QStringLiteral("0"));
        return tabular ? withAttribute(tag, QStringLiteral("outline"), QStringLiteral("0")) : tag;
    });
}

void keepPivotLayouts(const BookState& book, const ooxml::Package& package)
{
    for (const auto& part : pivotParts(package)) {
        const QString xml = QString::fromUtf8(package.part(part.part).value_or(QByteArray()));
        const QString table = pivotTableName(xml);
        if (table.isEmpty())
            continue;
        const auto tag = QRegularExpression(tagPattern("pivotTableDefinition")).match(xml).captured();
        if (!isTrueValue(attributeValue(tag, QStringLiteral("useAutoFormatting"))))
            setOwnProperty(book.model, noteName(pivotWidthsPropertyPrefix, part.sheet, table),
                           QLatin1String(pivotWidthsKept));
        if (pivotFillsLabelsDown(xml))
            setOwnProperty(book.model, noteName(pivotRepeatPropertyPrefix, part.sheet, table),
                           QStringLiteral("repeat"));
        const QString layout = layoutOf(xml);
        if (layout != QLatin1String("compact")) {
            setOwnProperty(book.model, noteName(pivotLayoutPropertyPrefix, part.sheet, table), layout);
            continue;
        }
        const QString row = attributeValue(tag, QStringLiteral("rowHeaderCaption"));
        const QString column = attributeValue(tag, QStringLiteral("colHeaderCaption"));
        if (!row.isEmpty() && row != QLatin1String("Row Labels"))
            setOwnProperty(book.model, noteName(pivotRowHeaderPropertyPrefix, part.sheet, table),
                           unescaped(row));
        if (!column.isEmpty() && column != QLatin1String("Column Labels"))
            setOwnProperty(book.model, noteName(pivotColumnHeaderPropertyPrefix, part.sheet, table),
                           unescaped(column));
    }
}

bool writePivotLayouts(const BookState& book, const OwnNotes& notes, ooxml::Package& package)
{
    return editPivotParts(
        book, package, [&notes](const QString& definition, const QString& sheet, const auto& table) {
            const QString name = toQ(Reference<css::container::XNamed>(table, UNO_QUERY_THROW)->getName());
            const QString layout = notes.value(noteName(pivotLayoutPropertyPrefix, sheet, name))
                                       .value_or(QStringLiteral("compact"));
            const bool kept = notes.value(noteName(pivotWidthsPropertyPrefix, sheet, name)) ==
                              QLatin1String(pivotWidthsKept);
            QString sized = withTagsEdited(definition, "pivotTableDefinition", [&](const QString& tag) {
                return withAttribute(tag, QStringLiteral("useAutoFormatting"),
                                     kept ? QStringLiteral("0") : QStringLiteral("1"));
            });
            if (notes.value(noteName(pivotRepeatPropertyPrefix, sheet, name)) == QLatin1String("repeat"))
                sized = withLabelsFilledDown(sized);
            if (layout != QLatin1String("compact"))
                return withPivotLayout(sized, layout);
            QString headed = sized;
            const auto tag =
                QRegularExpression(tagPattern("pivotTableDefinition")).match(definition).captured();
            if (const auto row = notes.value(noteName(pivotRowHeaderPropertyPrefix, sheet, name));
                row && tag.contains(QLatin1String(" rowHeaderCaption=")))
                headed = withHeader(headed, QStringLiteral("rowHeaderCaption"), *row);
            if (const auto column = notes.value(noteName(pivotColumnHeaderPropertyPrefix, sheet, name));
                column && tag.contains(QLatin1String(" colHeaderCaption=")))
                headed = withHeader(headed, QStringLiteral("colHeaderCaption"), *column);
            return headed;
        });
}

} // namespace xl::detail
