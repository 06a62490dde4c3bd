#include "platform/excel/note_boxes.h"

#include "platform/excel/address.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetAnnotationShapeSupplier.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace xl::detail
{

namespace
{

constexpr sal_Int32 kPoint = 2540 / 72; // in 1/100 mm

// The lengths of a VML style in 1/100 mm, by property: in points, pixels (at
// 96 an inch), inches, centimetres or millimetres.
QHash<QString, sal_Int32> lengthsOf(const QString& style)
{
    static const QHash<QString, double> perUnit{{QStringLiteral("pt"), 2540.0 / 72},
                                                {QStringLiteral("px"), 2540.0 / 96},
                                                {QStringLiteral("in"), 2540.0},
                                                {QStringLiteral("cm"), 1000.0},
                                                {QStringLiteral("mm"), 100.0}};
    QHash<QString, sal_Int32> lengths;
    for (const QString& declaration : style.split(u';')) {
        const QString value = declaration.section(u':', 1).trimmed();
        bool read = false;
        const double number = value.chopped(std::min<qsizetype>(2, value.size())).toDouble(&read);
        const auto unit = perUnit.constFind(value.right(2));
        // Up: the engine writes a box down to a twentieth of a point.
        if (read && unit != perUnit.constEnd())
            lengths.insert(declaration.section(u':', 0, 0).trimmed(), sal_Int32(std::ceil(number * *unit)));
    }
    return lengths;
}

// The number an element (of any namespace prefix) of a shape holds.
std::optional<int> numberIn(const QString& shape, const QRegularExpression& element)
{
    bool read = false;
    const int number = element.match(shape).captured(1).toInt(&read);
    return read ? std::optional<int>(number) : std::nullopt;
}

} // namespace

QStringList noteDrawingsOf(const ooxml::Package& package, const QString& sheetPart)
{
    QStringList drawings;
    for (const QString& target : package.relationships(sheetPart))
        if (target.endsWith(QLatin1String(".vml"), Qt::CaseInsensitive))
            drawings << target;
    return drawings;
}

void keepNoteBoxes(const Reference<css::sheet::XSpreadsheet>& sheet, const QByteArray& drawingXml,
                   const QByteArray& commentsXml)
{
    static const QRegularExpression styleAttribute(
        QStringLiteral("\\sstyle\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"));
    static const QRegularExpression note(QStringLiteral("ObjectType\\s*=\\s*[\"']Note[\"']"));
    static const QRegularExpression rowElement(QStringLiteral("<(?:\\w+:)?Row>\\s*(\\d+)\\s*<"));
    static const QRegularExpression columnElement(QStringLiteral("<(?:\\w+:)?Column>\\s*(\\d+)\\s*<"));
    // The cells the comments part gives notes: asking a cell without one for
    // its note's box would make one.
    static const QRegularExpression commentRef(
        QStringLiteral("<comment\\b[^>]*\\sref=\"([A-Za-z]+[0-9]+)\""));
    QSet<std::pair<int, int>> noted;
    for (auto it = commentRef.globalMatch(QString::fromUtf8(commentsXml)); it.hasNext();) {
        try {
            const CellBlock cell = parseAddress(it.next().captured(1), 1048576, 16384);
            noted.insert({cell.firstRow - 1, cell.firstColumn - 1});
        } catch (const std::exception&) {
        }
    }
    // The shapes, by their tags' own prefix ("v:" as Excel and the engine
    // write them), found as text: a drawing of many notes is large.
    static const QRegularExpression closing(QStringLiteral("</((?:\\w+:)?)shape>"));
    const QString drawing = QString::fromUtf8(drawingXml);
    const QString prefix = closing.match(drawing).captured(1);
    const QString open = u'<' + prefix + QStringLiteral("shape"),
                  close = QStringLiteral("</") + prefix + QStringLiteral("shape>");
    for (qsizetype at = drawing.indexOf(open); at >= 0 && !noted.isEmpty();
         at = drawing.indexOf(open, at + 1)) {
        const qsizetype tagEnd = drawing.indexOf(u'>', at);
        const qsizetype end = drawing.indexOf(close, at);
        if (tagEnd < 0 || end < 0)
            break;
        // a shape's type ("<v:shapetype") is none
        if (!drawing.at(std::min(at + open.size(), drawing.size() - 1)).isSpace())
            continue;
        const QStringView tag = QStringView(drawing).mid(at, tagEnd - at);
        const QString body = drawing.mid(tagEnd, end - tagEnd);
        if (!body.contains(note))
            continue;
        const auto styled = styleAttribute.match(tag);
        const auto lengths =
            lengthsOf(styled.captured(2).isEmpty() ? styled.captured(3) : styled.captured(2));
        const auto row = numberIn(body, rowElement);
        const auto column = numberIn(body, columnElement);
        const sal_Int32 width = lengths.value(QStringLiteral("width")),
                        height = lengths.value(QStringLiteral("height"));
        if (!row || !column || !noted.contains({*row, *column}) || width <= 0 || height <= 0)
            continue;
        try {
            const auto annotation = Reference<css::sheet::XSheetAnnotationAnchor>(
                                        sheet->getCellByPosition(*column, *row), UNO_QUERY_THROW)
                                        ->getAnnotation();
            const Reference<css::drawing::XShape> box(
                Reference<css::sheet::XSheetAnnotationShapeSupplier>(annotation, UNO_QUERY_THROW)
                    ->getAnnotationShape(),
                UNO_QUERY_THROW);
            // Within a point the box stays as the engine placed it: a box it
            // wrote itself comes back so, and a size set again would be
            // written a twentieth of a point smaller.
            const css::awt::Size size = box->getSize();
            if (std::abs(size.Width - width) > kPoint || std::abs(size.Height - height) > kPoint)
                box->setSize(css::awt::Size(width, height));
        } catch (const css::uno::Exception&) {
            // the box stays as the engine placed it
        }
    }
}

void keepingNoteBoxesInPlace(const Reference<css::sheet::XSpreadsheet>& sheet,
                             const std::function<void()>& change)
{
    const Reference<css::container::XIndexAccess> notes(
        Reference<css::sheet::XSheetAnnotationsSupplier>(sheet, UNO_QUERY_THROW)->getAnnotations(),
        UNO_QUERY_THROW);
    std::vector<std::pair<Reference<css::drawing::XShape>, css::awt::Point>> boxes;
    for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
        const Reference<css::drawing::XShape> box(
            Reference<css::sheet::XSheetAnnotationShapeSupplier>(notes->getByIndex(i), UNO_QUERY_THROW)
                ->getAnnotationShape(),
            UNO_QUERY);
        if (box.is())
            boxes.emplace_back(box, box->getPosition());
    }
    change();
    for (const auto& [box, place] : boxes) {
        const css::awt::Point now = box->getPosition();
        if (now.X != place.X || now.Y != place.Y)
            box->setPosition(place);
    }
}

} // namespace xl::detail
