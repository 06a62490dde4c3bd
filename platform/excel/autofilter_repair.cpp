/*
 * Carries AutoFilters with dynamic or date-group criteria from the file that was loaded into the
 * file that is saved, and cleans up other filter traces in saved parts. After a load,
 * keepDynamicFilters() stores such an element in a property of the document, next to a short text
 * of the conditions the engine made of it. At a save, withKeptAutoFilter() puts the element back
 * if the engine's conditions still give the same text. Sheet parts are edited as text by regular
 * expressions, and functions that find nothing to do hand their input back unchanged.
 */
#include "platform/excel/autofilter_repair.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeReferrer.hpp>
#include <com/sun/star/sheet/XSheetFilterDescriptor3.hpp>
#include <com/sun/star/sheet/XSheetFilterable.hpp>
#include <com/sun/star/sheet/XUnnamedDatabaseRanges.hpp>

namespace xl::detail
{

namespace
{

// 0-based, as the engine counts its sheets, with the name compared exactly; -1 when no sheet has
// it.
int sheetIndex(const BookState& book, const QString& name)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
        if (toQ(Reference<css::container::XNamed>(sheets->getByIndex(i), UNO_QUERY_THROW)->getName()) == name)
            return i;
    return -1;
}

// The engine's unnamed database range of the sheet, which holds its filter;
// null without one.
Reference<css::beans::XPropertySet> unnamedRange(const BookState& book, const QString& sheet)
{
    const int index = sheetIndex(book, sheet);
    if (index < 0)
        return {};
    Reference<css::beans::XPropertySet> document(book.model, UNO_QUERY_THROW);
    Reference<css::sheet::XUnnamedDatabaseRanges> ranges(
        document->getPropertyValue(OUString("UnnamedDatabaseRanges")), UNO_QUERY_THROW);
    if (!ranges->hasByTable(sal_Int16(index)))
        return {};
    return Reference<css::beans::XPropertySet>(ranges->getByTable(sal_Int16(index)), UNO_QUERY_THROW);
}

// The conditions of the sheet's filter by field, operator and connection, as
// the VBA layer writes them; nothing when the sheet has no filter.
std::optional<QString> conditionsOf(const BookState& book, const QString& sheet)
{
    const auto range = unnamedRange(book, sheet);
    if (!range.is())
        return std::nullopt;
    Reference<css::sheet::XCellRangeReferrer> referrer(range, UNO_QUERY_THROW);
    Reference<css::sheet::XSheetFilterable> cells(referrer->getReferredCells(), UNO_QUERY_THROW);
    // The false asks for a descriptor filled with the filter in force; true would give an empty
    // one.
    Reference<css::sheet::XSheetFilterDescriptor3> descriptor(cells->createFilterDescriptor(false),
                                                              UNO_QUERY_THROW);
    QString text;
    // A condition on field 1 with operator 0 and connection 0 adds "1:0:0;". A range without
    // conditions gives an empty text, which is not the same as the missing value for a sheet
    // without a range.
    for (const auto& field : descriptor->getFilterFields3())
        text += QStringLiteral("%1:%2:%3;").arg(field.Field).arg(field.Operator).arg(int(field.Connection));
    return text;
}

// An autoFilter element rebuilt from `text`, attributes and text escaped;
// empty when `text` is no such element or holds prefixed names.
QString rebuiltElement(const QString& text)
{
    // Copies the element token by token. Comments and blank text between the tags are dropped on
    // the way.
    QXmlStreamReader reader(text);
    QString out;
    QXmlStreamWriter writer(&out);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The text is a piece cut out of a larger document, so a prefix would have lost its
            // namespace declaration. The outermost element must be autoFilter itself.
            if (reader.qualifiedName() != reader.name() ||
                (depth == 0 && reader.name() != QLatin1String("autoFilter")))
                return {};
            writer.writeStartElement(reader.name().toString());
            for (const auto& attribute : reader.attributes()) {
                if (attribute.qualifiedName() != attribute.name())
                    return {};
                writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
            }
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            // Depth 0 means that the outermost element is closed, and whatever follows it is not
            // read. For an autoFilter with one empty filterColumn the depth runs 1, 2, 1, 0.
            if (--depth == 0)
                return reader.hasError() ? QString() : out;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // Reached when the text ends or breaks off before the outermost element is closed.
    return {};
}

// Matches a self-closed element or one with content up to its end tag, across line breaks. As
// [^>]* cannot leave the opening tag, a self-closed child inside does not end the match early.
const QRegularExpression& autoFilterElement()
{
    static const QRegularExpression element(QStringLiteral("<autoFilter\\b[^>]*?(?:/>|>.*?</autoFilter>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return element;
}

// The sheet part with `element` as its autoFilter, in the place the schema gives it.
QByteArray withAutoFilter(const QByteArray& sheetXml, const QString& element)
{
    QString text = QString::fromUtf8(sheetXml);
    if (const auto found = autoFilterElement().match(text); found.hasMatch())
        return text.replace(found.capturedStart(), found.capturedLength(), element).toUtf8();
    // The elements that come after autoFilter in a worksheet. Those that may stand between
    // sheetData and autoFilter, such as sheetProtection, are not listed, so the insertion goes
    // behind them; the end tag of the worksheet serves when none of the listed ones is present.
    static const QRegularExpression later(QStringLiteral(
        "<(?:sortState|dataConsolidate|customSheetViews|mergeCells|phoneticPr|conditionalFormatting|"
        "dataValidations|hyperlinks|printOptions|pageMargins|pageSetup|headerFooter|rowBreaks|colBreaks|"
        "customProperties|cellWatches|ignoredErrors|smartTags|drawing|legacyDrawing|legacyDrawingHF|picture|"
        "oleObjects|controls|webPublishItems|tableParts|extLst)\\b|</worksheet>"));
    // The search starts at the end of the cells. An empty sheet may be written as a self-closed
    // sheetData, so the opening tag is the second choice.
    qsizetype from = text.indexOf(QLatin1String("</sheetData>"));
    if (from < 0)
        from = text.indexOf(QLatin1String("<sheetData"));
    const auto next = later.match(text, std::max<qsizetype>(from, 0));
    if (from < 0 || !next.hasMatch())
        return sheetXml;
    return text.insert(next.capturedStart(), element).toUtf8();
}

// The sheet said to be filtered (`filterMode`), as Excel says of a sheet whose
// AutoFilter has criteria: the engine said so of some of the filters it
// cannot save and not of others, and Excel's ActiveSheet.FilterMode read
// False over the hidden rows, so a macro's ShowAllData was skipped.
QByteArray withFilterMode(const QByteArray& sheetXml)
{
    static const QRegularExpression properties(QStringLiteral("<sheetPr\\b[^>]*>"));
    static const QRegularExpression worksheet(QStringLiteral("<worksheet\\b[^>]*>"));
    // Just the part before the cells is decoded and searched, which spares converting all the cell
    // data.
    const QString head = QString::fromUtf8(sheetXml.left(sheetXml.indexOf("<sheetData")));
    if (const auto found = properties.match(head); found.hasMatch()) {
        const QString tag =
            withAttribute(found.captured(), QStringLiteral("filterMode"), QStringLiteral("true"));
        // The match counts UTF-16 units while the part is UTF-8 bytes, so the text before the
        // match is encoded to get its byte offset. An "é" ahead of it counts as 1 in the match but
        // as 2 in the part.
        return QByteArray(sheetXml).replace(head.left(found.capturedStart()).toUtf8().size(),
                                            found.captured().toUtf8().size(), tag.toUtf8());
    }
    const auto start = worksheet.match(head);
    if (!start.hasMatch())
        return sheetXml;
    // Inserted right behind the worksheet's opening tag, because sheetPr has to be its first
    // child.
    return QByteArray(sheetXml).insert(head.left(start.capturedEnd()).toUtf8().size(),
                                       R"(<sheetPr filterMode="true"/>)");
}

} // namespace

// The package must be the one the book was loaded from, and the call belongs before any change to
// the filters: the conditions noted here are what a later save compares with.
void keepDynamicFilters(const BookState& book, const ooxml::Package& package)
{
    for (const auto& [name, partName] : package.sheets()) {
        const QString text = QString::fromUtf8(package.part(partName).value_or(QByteArray()));
        const auto found = autoFilterElement().match(text);
        if (!found.hasMatch() || !(found.captured().contains(QLatin1String("<dynamicFilter")) ||
                                   found.captured().contains(QLatin1String("<dateGroupItem"))))
            continue;
        const QString element = rebuiltElement(found.captured());
        const auto conditions = conditionsOf(book, name);
        if (element.isEmpty() || !conditions)
            continue;
        // The conditions consist of numbers, colons and semicolons, so the first line break is
        // sure to be the one that separates them from the element.
        setOwnProperty(book.model, QString::fromLatin1(autoFilterPropertyPrefix) + name,
                       *conditions + QLatin1Char('\n') + element);
    }
}

QByteArray withKeptAutoFilter(const BookState& book, const OwnNotes& notes, const QString& sheet,
                              const QByteArray& sheetXml)
{
    const auto kept = notes.value(QString::fromLatin1(autoFilterPropertyPrefix) + sheet);
    if (!kept)
        return sheetXml;
    const QString& stored = *kept;
    const qsizetype split = stored.indexOf(QLatin1Char('\n'));
    // A filter changed since (by the engine's own AutoFilter) is the engine's to save.
    if (split < 0 || conditionsOf(book, sheet) != stored.left(split))
        return sheetXml;
    const QString element = rebuiltElement(stored.mid(split + 1));
    if (element.isEmpty())
        return sheetXml;
    const QByteArray filtered = withAutoFilter(sheetXml, element);
    // An element without a filterColumn has buttons but no criteria, so the sheet is not marked as
    // filtered.
    return element.contains(QLatin1String("<filterColumn")) ? withFilterMode(filtered) : filtered;
}

QByteArray withoutAdvancedFilterButtons(const BookState& book, const QString& sheet,
                                        const QByteArray& sheetXml)
{
    // Tested on the raw bytes first, so a sheet without the element costs no calls to the engine.
    if (!sheetXml.contains("<autoFilter"))
        return sheetXml;
    const auto range = unnamedRange(book, sheet);
    // The element is removed when the engine's range exists and says that it shows no buttons.
    // Without a range there is no such statement, and the part stays as it is.
    if (!range.is() || range->getPropertyValue(OUString("AutoFilter")).get<bool>())
        return sheetXml;
    return QString::fromUtf8(sheetXml).remove(autoFilterElement()).toUtf8();
}

bool dropBrokenCriteriaNames(ooxml::Package& package)
{
    // The reference must end in #REF! directly before the end tag: Sheet1!#REF! is removed,
    // Sheet1!$A$1:$B$2 stays.
    static const QRegularExpression brokenCriteria(
        QStringLiteral("<definedName\\b[^>]*\\bname=\"_xlnm\\.Criteria\"[^>]*>[^<]*#REF!</definedName>"),
        QRegularExpression::CaseInsensitiveOption);
    const QString part = QStringLiteral("xl/workbook.xml");
    QString text = QString::fromUtf8(package.part(part).value_or(QByteArray()));
    const qsizetype before = text.size();
    text.remove(brokenCriteria);
    // Removal can only shorten the text, so an equal size means no match. A package without this
    // part gives an empty text and ends here too, with nothing replaced.
    if (text.size() == before)
        return false;
    // If the removed names were the only ones, their emptied container goes as well.
    text.remove(QStringLiteral("<definedNames></definedNames>"));
    package.replace(part, text.toUtf8());
    return true;
}

} // namespace xl::detail
