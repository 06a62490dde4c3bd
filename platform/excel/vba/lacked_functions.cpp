#include "platform/excel/vba/lacked_functions.h"

#include <QRegularExpression>

namespace xl::vba
{

const QStringList& functionsTheEngineLacks()
{
    static const QStringList names = {
        // dynamic arrays and lookups
        QStringLiteral("XLOOKUP"), QStringLiteral("XMATCH"), QStringLiteral("FILTER"), QStringLiteral("SORT"),
        QStringLiteral("SORTBY"), QStringLiteral("UNIQUE"), QStringLiteral("SEQUENCE"),
        QStringLiteral("RANDARRAY"), QStringLiteral("GROUPBY"), QStringLiteral("PIVOTBY"),
        QStringLiteral("PERCENTOF"), QStringLiteral("TRIMRANGE"),
        // array shaping
        QStringLiteral("VSTACK"), QStringLiteral("HSTACK"), QStringLiteral("TAKE"), QStringLiteral("DROP"),
        QStringLiteral("CHOOSECOLS"), QStringLiteral("CHOOSEROWS"), QStringLiteral("EXPAND"),
        QStringLiteral("TOCOL"), QStringLiteral("TOROW"), QStringLiteral("WRAPCOLS"), QStringLiteral("WRAPROWS"),
        // names and LAMBDA
        QStringLiteral("LET"), QStringLiteral("LAMBDA"), QStringLiteral("MAP"), QStringLiteral("REDUCE"),
        QStringLiteral("SCAN"), QStringLiteral("BYROW"), QStringLiteral("BYCOL"), QStringLiteral("MAKEARRAY"),
        QStringLiteral("ISOMITTED"),
        // text
        QStringLiteral("TEXTSPLIT"), QStringLiteral("TEXTBEFORE"), QStringLiteral("TEXTAFTER"),
        QStringLiteral("ARRAYTOTEXT"), QStringLiteral("VALUETOTEXT"), QStringLiteral("REGEXTEST"),
        QStringLiteral("REGEXEXTRACT"), QStringLiteral("REGEXREPLACE"), QStringLiteral("DETECTLANGUAGE"),
        QStringLiteral("TRANSLATE"),
        // online data
        QStringLiteral("IMAGE"), QStringLiteral("STOCKHISTORY"), QStringLiteral("FIELDVALUE"),
        QStringLiteral("COPILOT")};
    return names;
}

QString functionTheEngineLacks(const QString& formula)
{
    // A call: the name (Excel's file prefixes allowed) not inside a longer
    // name, then "(".
    static const QRegularExpression call(
        QStringLiteral("(?<![\\w.])(?:_xlfn\\.)?(?:_xlws\\.)?(%1)\\s*\\(").arg(functionsTheEngineLacks().join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = call.match(formulaOutsideQuotes(formula));
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

QString formulaOutsideQuotes(const QString& formula)
{
    QString outside = formula;
    bool quoted = false;
    for (QChar& ch : outside) {
        if (ch == u'"')
            quoted = !quoted;
        else if (quoted)
            ch = u' ';
    }
    return outside;
}

QString lackedFunctionMessage(const QString& function)
{
    return QStringLiteral("The worksheet function %1 (Excel 365) is not supported on this engine: its formula "
                          "would read #NAME?; write the formula with the functions of Excel 2019")
        .arg(function);
}

} // namespace xl::vba
