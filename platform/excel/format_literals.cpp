#include "platform/excel/format_literals.h"

#include <QXmlStreamReader>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellFormatRangesSupplier.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <map>
#include <vector>

namespace xl::detail
{

namespace
{

// "[$-1009]d\-mmm\-yy;@" -> "[$-1009]d"-"mmm"-"yy;@"; the code itself when it
// has no locale or no escaped separator.
QString withQuotedSeparators(const QString& code)
{
    if (!code.startsWith(QLatin1String("[$-")))
        return code;
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('\\') && i + 1 < code.size() &&
            QStringLiteral("-/.").contains(code[i + 1])) {
            out += QLatin1Char('"') + code[++i] + QLatin1Char('"');
            continue;
        }
        out += c;
        if (!quoted && c == QLatin1Char('\\') && i + 1 < code.size())
            out += code[++i];
    }
    return out;
}

QStringList fileFormatCodes(const ooxml::Package& package)
{
    QStringList codes;
    QXmlStreamReader xml(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("numFmt"))
            codes << xml.attributes().value(QLatin1String("formatCode")).toString();
        else if (xml.name() == QLatin1String("cellStyleXfs") || xml.name() == QLatin1String("cellXfs"))
            break; // the number formats come first
    }
    return codes;
}

} // namespace

void keepLiteralSeparators(const BookState& book, const ooxml::Package& package)
{
    // The engine's own text of each such format (its locale dropped, the
    // separators plain) -> the quoted form.
    std::map<QString, QString> wanted;
    for (const QString& code : fileFormatCodes(package)) {
        const QString quoted = withQuotedSeparators(code);
        if (quoted == code)
            continue;
        QString plain = code.mid(code.indexOf(QLatin1Char(']')) + 1);
        for (const char* separator : {"\\-", "\\/", "\\."})
            plain.replace(QLatin1String(separator), QLatin1String(separator + 1));
        wanted[plain.toUpper()] = quoted;
    }
    if (wanted.empty())
        return;
    const Reference<css::util::XNumberFormats> formats(
        Reference<css::util::XNumberFormatsSupplier>(book.model, UNO_QUERY_THROW)->getNumberFormats());
    // Format codes in the file are in Excel's (US English) notation.
    const css::lang::Locale english(OUString("en"), OUString("US"), OUString());
    std::map<sal_Int32, sal_Int32> replacements; // a key as read -> the quoted form's key, or -1
    const auto replacement = [&](sal_Int32 key) {
        const auto known = replacements.find(key);
        if (known != replacements.end())
            return known->second;
        OUString text;
        formats->getByKey(key)->getPropertyValue(OUString("FormatString")) >>= text;
        sal_Int32 kept = -1;
        if (const auto found = wanted.find(toQ(text).toUpper()); found != wanted.end()) {
            kept = formats->queryKey(toOU(found->second), english, false);
            if (kept < 0)
                kept = formats->addNew(toOU(found->second), english);
        }
        return replacements[key] = kept;
    };
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
        Reference<css::sheet::XCellFormatRangesSupplier> supplier(sheets->getByIndex(s), UNO_QUERY_THROW);
        // Collected first: the list follows the formats as they change.
        const auto ranges = supplier->getCellFormatRanges();
        std::vector<std::pair<Reference<css::beans::XPropertySet>, sal_Int32>> changes;
        for (sal_Int32 i = 0; i < ranges->getCount(); ++i) {
            Reference<css::beans::XPropertySet> range(ranges->getByIndex(i), UNO_QUERY_THROW);
            sal_Int32 key = 0;
            range->getPropertyValue(OUString("NumberFormat")) >>= key;
            if (const sal_Int32 kept = replacement(key); kept >= 0)
                changes.emplace_back(range, kept);
        }
        for (const auto& [range, kept] : changes)
            range->setPropertyValue(OUString("NumberFormat"), Any(kept));
    }
}

} // namespace xl::detail
