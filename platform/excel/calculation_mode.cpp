#include "platform/excel/calculation_mode.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/saved_marks.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace xl::detail
{

namespace
{

const QRegularExpression& calcPrTag()
{
    static const QRegularExpression tag(tagPattern("calcPr"));
    return tag;
}

Reference<css::sheet::XCalculatable> calculatable(const BookState& book)
{
    return Reference<css::sheet::XCalculatable>(book.model, UNO_QUERY);
}

} // namespace

void keepCalculationMode(const BookState& book, const ooxml::Package& package)
{
    const QString xml =
        QString::fromUtf8(package.part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()));
    const QString tag = calcPrTag().match(xml).captured();
    book.fileCalculatesByHand = attributeValue(tag, QStringLiteral("calcMode")) == QLatin1String("manual");
    book.fileSkipsCalculationOnSave = isFalseValue(attributeValue(tag, QStringLiteral("calcOnSave")));
    book.fileNamesNoIterationChange = attributeValue(tag, QStringLiteral("iterateDelta")).isEmpty();
}

void takeCalculationMode(AppState& app, const BookState& book)
{
    for (const auto& other : app.books)
        if (!other->closed && other.get() != &book)
            return;
    if (book.fileCalculatesByHand)
        app.calculation = xlCalculationManual;
    else if (app.calculation == xlCalculationManual)
        app.calculation = xlCalculationAutomatic;
}

bool calculatesAutomatically(const BookState& book)
{
    const auto calc = calculatable(book);
    return !calc.is() || calc->isAutomaticCalculationEnabled();
}

void calculateBeforeSave(const BookState& book)
{
    if (calculatesAutomatically(book) || book.fileSkipsCalculationOnSave)
        return;
    // Computing is no change of the user's: the workbook stays as saved as it was.
    const Reference<css::util::XModifiable> modifiable(book.model, UNO_QUERY);
    const bool wasModified = modifiable.is() && modifiable->isModified();
    calculatable(book)->calculate();
    if (!wasModified)
        markSaved(book, true);
}

std::optional<QByteArray> withCalculationMode(const BookState& book, const QByteArray& workbookXml)
{
    const bool byHand = !calculatesAutomatically(book);
    const QString xml = QString::fromUtf8(workbookXml);
    const auto m = calcPrTag().match(xml);
    QString tag = m.hasMatch() ? m.captured() : QStringLiteral("<calcPr/>");
    tag = byHand ? withAttribute(tag, QStringLiteral("calcMode"), QStringLiteral("manual"))
                 : withoutAttribute(tag, QStringLiteral("calcMode"));
    if (book.fileSkipsCalculationOnSave)
        tag = withAttribute(tag, QStringLiteral("calcOnSave"), QStringLiteral("0"));
    // A file without a change between iterations has the format's default,
    // 0.001; the engine took its own, 0.0001, which it saved. (Giving the
    // document 0.001 instead would compute the workbook again, and the
    // engine's errors would replace the values of functions it lacks.)
    if (book.fileNamesNoIterationChange &&
        attributeValue(tag, QStringLiteral("iterateDelta")).toDouble() == 0.0001)
        tag = withAttribute(tag, QStringLiteral("iterateDelta"), QStringLiteral("0.001"));
    if (!m.hasMatch() && !byHand && !book.fileSkipsCalculationOnSave)
        return std::nullopt;
    QString repaired = xml;
    if (m.hasMatch()) {
        repaired.replace(m.capturedStart(), m.capturedLength(), tag);
    } else {
        // Its place among the workbook's children: after the names and sheets.
        qsizetype at = -1;
        for (const char* before :
             {"<oleSize", "<customWorkbookViews", "<pivotCaches", "<smartTagPr", "<smartTagTypes",
              "<webPublishing", "<fileRecoveryPr", "<webPublishObjects", "<extLst", "</workbook>"})
            if ((at = repaired.indexOf(QLatin1String(before))) >= 0)
                break;
        if (at < 0)
            return std::nullopt;
        repaired.insert(at, tag);
    }
    if (repaired == xml)
        return std::nullopt;
    return repaired.toUtf8();
}

} // namespace xl::detail
