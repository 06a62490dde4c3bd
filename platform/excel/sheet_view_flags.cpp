#include "platform/excel/sheet_view_flags.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

// The part up to the cells' data, where the views are: a sheet of many rows is
// not read whole for them.
QString headOf(const QByteArray& sheetXml)
{
    return QString::fromUtf8(sheetXml.left(ooxml::dataStart(sheetXml)));
}

// The first view's start tag.
QRegularExpressionMatch firstView(const QString& head)
{
    static const QRegularExpression view(QStringLiteral("<sheetView\\b(?:[^>\"]|\"[^\"]*\")*>"));
    return view.match(head);
}

// The flags the engine keeps for the whole document: note, attribute and
// Excel's default.
struct DocumentFlag {
    const char* prefix;
    const char* attribute;
    bool byDefault;
};
constexpr DocumentFlag kDocumentFlags[] = {{headingsPropertyPrefix, "showRowColHeaders", true},
                                           {zerosPropertyPrefix, "showZeros", true},
                                           {formulasPropertyPrefix, "showFormulas", false}};

} // namespace

void keepDocumentViewFlags(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const auto view = firstView(headOf(sheetXml));
    if (!view.hasMatch())
        return;
    for (const DocumentFlag& flag : kDocumentFlags) {
        const QString value = attributeValue(view.captured(), QLatin1String(flag.attribute));
        if (flag.byDefault ? isFalseValue(value) : isTrueValue(value))
            setOwnProperty(book.model, QString::fromLatin1(flag.prefix) + sheet,
                           flag.byDefault ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

QByteArray withViewFlag(const QByteArray& sheetXml, const char* attribute, bool shown)
{
    const QString head = headOf(sheetXml);
    const auto m = firstView(head);
    if (!m.hasMatch())
        return sheetXml;
    const QRegularExpression stated(QStringLiteral("\\s%1=\"[^\"]*\"").arg(QLatin1String(attribute)));
    QString tag = m.captured();
    tag.remove(stated);
    tag.insert(QStringLiteral("<sheetView").size(),
               QStringLiteral(" %1=\"%2\"")
                   .arg(QLatin1String(attribute), shown ? QStringLiteral("true") : QStringLiteral("false")));
    const qsizetype start = head.left(m.capturedStart()).toUtf8().size();
    const qsizetype length = m.captured().toUtf8().size();
    return QByteArray(sheetXml).replace(start, length, tag.toUtf8());
}

QByteArray withNotedViewFlags(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    QByteArray xml = sheetXml;
    if (const auto gridlines = notes.value(QString::fromLatin1(gridlinesPropertyPrefix) + sheet))
        xml = withViewFlag(xml, "showGridLines", *gridlines != QLatin1String("0"));
    for (const DocumentFlag& flag : kDocumentFlags)
        if (const auto noted = notes.named(flag.prefix); !noted.isEmpty()) {
            const QString value = noted.value(sheet);
            xml = withViewFlag(xml, flag.attribute,
                               value.isEmpty() ? flag.byDefault : value != QLatin1String("0"));
        }
    return xml;
}

} // namespace xl::detail
