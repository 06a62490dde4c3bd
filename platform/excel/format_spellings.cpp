#include "platform/excel/format_spellings.h"

#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

namespace xl::detail
{

namespace
{

// One section of a format as Excel reads it.
QString normalSection(const QString& section)
{
    // Shown as they are, as are the characters past ASCII ("€", "£").
    static const QString literal = QStringLiteral("$-+():!^&'~{}<>= ");
    QStringList brackets;
    qsizetype i = 0;
    while (i < section.size() && section[i] == QLatin1Char('[')) {
        const qsizetype close = section.indexOf(QLatin1Char(']'), i);
        if (close < 0)
            break;
        brackets << section.mid(i, close - i + 1).toLower();
        i = close + 1;
    }
    brackets.sort();
    bool digits = false;
    bool quoted = false;
    for (qsizetype j = i; j < section.size(); ++j) {
        if (section[j] == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && section[j] == QLatin1Char('\\'))
            ++j;
        else if (!quoted && QStringView(u"0#?").contains(section[j]))
            digits = true;
    }
    QString out = brackets.join(QString());
    quoted = false;
    for (; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\\') && i + 1 < section.size())
            out += QLatin1Char('\\') + section[++i];
        else if (literal.contains(c) || c.unicode() > 0x7f || (c == QLatin1Char(',') && !digits))
            out += QLatin1Char('\\') + c;
        else
            out += c.toLower();
    }
    return out;
}

} // namespace

QString normalFormat(const QString& code)
{
    QStringList sections;
    qsizetype from = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && code[i] == QLatin1Char('\\'))
            ++i;
        else if (!quoted && code[i] == QLatin1Char(';')) {
            sections << normalSection(code.mid(from, i - from));
            from = i + 1;
        }
    }
    sections << normalSection(code.mid(from));
    return sections.join(QLatin1Char(';'));
}

// Excel's spelling of its built-in formats that hold literal text, by their
// normal form.
const QHash<QString, QString>& excelBuiltInSpellings()
{
    static const QHash<QString, QString> spellings = [] {
        const QStringList codes = {
            QStringLiteral("\"$\"#,##0_);\\(\"$\"#,##0\\)"),
            QStringLiteral("\"$\"#,##0_);[Red]\\(\"$\"#,##0\\)"),
            QStringLiteral("\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"),
            QStringLiteral("\"$\"#,##0.00_);[Red]\\(\"$\"#,##0.00\\)"),
            QStringLiteral("#,##0_);\\(#,##0\\)"),
            QStringLiteral("#,##0_);[Red]\\(#,##0\\)"),
            QStringLiteral("#,##0.00_);\\(#,##0.00\\)"),
            QStringLiteral("#,##0.00_);[Red]\\(#,##0.00\\)"),
            QStringLiteral("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)"),
            QStringLiteral("_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)"),
            QStringLiteral("_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)"),
            QStringLiteral("_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"),
        };
        QHash<QString, QString> byNormal;
        for (const QString& code : codes)
            byNormal.insert(normalFormat(code), code);
        return byNormal;
    }();
    return spellings;
}

// A format of the styles part, or of a chart's axis or labels (`c:numFmt`).
const QRegularExpression& numFmtTag()
{
    static const QRegularExpression tag(QStringLiteral("<(?:c:)?numFmt\\b(?:[^>\"]|\"[^\"]*\")*>"));
    return tag;
}

void noteFormatSpellings(const BookState& book, const QByteArray& part)
{
    const QString xml = QString::fromUtf8(part);
    for (auto it = numFmtTag().globalMatch(xml); it.hasNext();) {
        const QString code = unescaped(attributeValue(it.next().captured(), QStringLiteral("formatCode")));
        book.formatSpellings.insert(normalFormat(code), code);
    }
}

QHash<QString, QString> macroFormatSpellings(const QString& source)
{
    // A string literal set as a format: `.NumberFormat = "…"`, `NumberFormatLocal`,
    // `NumberFormat:="…"` as an argument; its doubled quotes are one.
    static const QRegularExpression literal(
        QStringLiteral("\\bNumberFormat(?:Local)?\\s*:?=\\s*\"((?:[^\"\\n]|\"\")*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QString> spellings;
    for (auto it = literal.globalMatch(source); it.hasNext();) {
        const QString code = it.next().captured(1).replace(QLatin1String("\"\""), QLatin1String("\""));
        if (!code.isEmpty())
            spellings.insert(normalFormat(code), code);
    }
    return spellings;
}

void noteMacroFormatSpellings(const BookState& book, const QString& source)
{
    // Excel takes a format alike one of its built-in ones as that one.
    const auto spellings = macroFormatSpellings(source);
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it)
        if (!book.formatSpellings.contains(it.key()) && !excelBuiltInSpellings().contains(it.key()))
            book.formatSpellings.insert(it.key(), it.value());
}

QByteArray withFormatSpellings(const QByteArray& part, const QHash<QString, QString>& spellings)
{
    const QString xml = QString::fromUtf8(part);
    const QString out = withMatchesEdited(xml, numFmtTag(), [&](const QRegularExpressionMatch& m) {
        const QString tag = m.captured();
        const QString code = unescaped(attributeValue(tag, QStringLiteral("formatCode")));
        const auto spelling = spellings.constFind(normalFormat(code));
        if (spelling == spellings.cend() || *spelling == code)
            return tag;
        return withAttribute(tag, QStringLiteral("formatCode"), *spelling);
    });
    return out == xml ? part : out.toUtf8();
}

QByteArray withBuiltInFormatIds(const QByteArray& styles)
{
    // Excel's built-in formats (en-US) that the engine saves as formats of
    // their own, by their normal form.
    static const QHash<QString, int> builtIns = [] {
        const std::pair<int, const char*> codes[] = {
            {0, "General"},    {1, "0"},         {2, "0.00"},           {3, "#,##0"},
            {4, "#,##0.00"},   {9, "0%"},        {10, "0.00%"},         {11, "0.00E+00"},
            {12, "# ?/?"},     {13, "# ?\?/??"}, {14, "m/d/yyyy"},      {15, "d-mmm-yy"},
            {16, "d-mmm"},     {17, "mmm-yy"},   {18, "h:mm AM/PM"},    {19, "h:mm:ss AM/PM"},
            {20, "h:mm"},      {21, "h:mm:ss"},  {22, "m/d/yyyy h:mm"}, {45, "mm:ss"},
            {46, "[h]:mm:ss"}, {47, "mmss.0"},   {48, "##0.0E+0"},      {49, "@"},
        };
        QHash<QString, int> byNormal;
        for (const auto& [id, code] : codes)
            byNormal.insert(normalFormat(QString::fromUtf8(code)), id);
        return byNormal;
    }();
    const QString xml = QString::fromUtf8(styles);
    QHash<QString, QString> ids; // the engine's id -> the built-in one
    for (auto it = numFmtTag().globalMatch(xml); it.hasNext();) {
        const QString tag = it.next().captured();
        const auto builtIn =
            builtIns.constFind(normalFormat(unescaped(attributeValue(tag, QStringLiteral("formatCode")))));
        if (builtIn != builtIns.cend())
            ids.insert(attributeValue(tag, QStringLiteral("numFmtId")), QString::number(*builtIn));
    }
    if (ids.isEmpty())
        return styles;
    // The cells' formats and the cell styles' take the built-in id; the
    // format itself stays, for the pivot tables and the rules that name it.
    static const QRegularExpression formatLists(QStringLiteral("<(cellXfs|cellStyleXfs)\\b.*?</\\1>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    const QString out = withMatchesEdited(xml, formatLists, [&](const QRegularExpressionMatch& list) {
        return withTagsEdited(list.captured(), "xf", [&](const QString& tag) {
            const auto id = ids.constFind(attributeValue(tag, QStringLiteral("numFmtId")));
            return id == ids.cend() ? tag : withAttribute(tag, QStringLiteral("numFmtId"), *id);
        });
    });
    return out == xml ? styles : out.toUtf8();
}

QHash<QString, QString> savedFormatSpellings(const BookState& book)
{
    // The file's own spelling first (and a macro's), then Excel's, then what
    // the program wrote.
    QHash<QString, QString> spellings;
    for (const QString& code : book.writtenFormats)
        spellings.insert(normalFormat(code), code);
    spellings.insert(excelBuiltInSpellings());
    for (auto it = book.formatSpellings.cbegin(); it != book.formatSpellings.cend(); ++it)
        spellings.insert(it.key(), it.value());
    return spellings;
}

bool writeFormatSpellings(const QHash<QString, QString>& spellings, ooxml::Package& package)
{
    const auto styles = package.part(QStringLiteral("xl/styles.xml"));
    if (!styles)
        return false;
    const QByteArray spelled = withBuiltInFormatIds(withFormatSpellings(*styles, spellings));
    if (spelled == *styles)
        return false;
    package.replace(QStringLiteral("xl/styles.xml"), spelled);
    return true;
}

void noteChartFormatSpellings(const BookState& book, const ooxml::Package& package)
{
    for (const QString& name : package.partNames())
        if (name.startsWith(QLatin1String("xl/charts/chart")) && name.endsWith(QLatin1String(".xml")))
            noteFormatSpellings(book, package.part(name).value_or(QByteArray()));
}

} // namespace xl::detail
