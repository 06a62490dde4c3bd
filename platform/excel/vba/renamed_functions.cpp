#include "platform/excel/vba/renamed_functions.h"

#include <algorithm>

namespace xl::vba
{

namespace
{

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$';
}

QString renamedCalls(const QString& formula, bool toEngine)
{
    const auto& names = functionsNamedOtherwise();
    const bool any = std::any_of(names.begin(), names.end(), [&](const auto& pair) {
        return formula.contains(toEngine ? pair.first : pair.second, Qt::CaseInsensitive);
    });
    if (!any && !formula.contains(QLatin1String("TRUE"), Qt::CaseInsensitive) &&
        !formula.contains(QLatin1String("FALSE"), Qt::CaseInsensitive))
        return formula;
    QString out;
    out.reserve(formula.size() + 8);
    qsizetype i = 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (c == u'"' || c == u'\'') {
            // Text, or a sheet's name, with its doubled quotes.
            qsizetype end = i + 1;
            while (end < formula.size() &&
                   !(formula[end] == c && (end + 1 >= formula.size() || formula[end + 1] != c)))
                end += formula[end] == c ? 2 : 1;
            out += QStringView(formula).mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        if (!isNameCharacter(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < formula.size() && isNameCharacter(formula[end]))
            ++end;
        const QStringView word = QStringView(formula).mid(i, end - i);
        QString renamed;
        const bool call = end < formula.size() && formula[end] == u'(';
        if (call)
            for (const auto& [excel, engine] : names)
                if (word.compare(toEngine ? excel : engine, Qt::CaseInsensitive) == 0)
                    renamed = toEngine ? engine : excel;
        // Excel's logical constants are the engine's calls TRUE() and FALSE().
        const bool logical = word.compare(u"TRUE", Qt::CaseInsensitive) == 0 ||
                             word.compare(u"FALSE", Qt::CaseInsensitive) == 0;
        if (logical && toEngine && !call && (end >= formula.size() || formula[end] != u'!'))
            renamed = word.toString().toUpper() + QStringLiteral("()");
        if (logical && !toEngine && QStringView(formula).mid(end).startsWith(u"()")) {
            renamed = word.toString().toUpper();
            end += 2;
        }
        out += renamed.isEmpty() ? word.toString() : renamed;
        i = end;
    }
    return out;
}

} // namespace

const std::vector<std::pair<QString, QString>>& functionsNamedOtherwise()
{
    static const std::vector<std::pair<QString, QString>> names = {
        {QStringLiteral("EFFECT"), QStringLiteral("EFFECTIVE")},
        {QStringLiteral("RRI"), QStringLiteral("ZGZ")},
        {QStringLiteral("SKEW.P"), QStringLiteral("SKEWP")},
        {QStringLiteral("FORMULATEXT"), QStringLiteral("FORMULA")},
        {QStringLiteral("FORECAST.ETS"), QStringLiteral("FORECAST.ETS.ADD")},
    };
    return names;
}

QString withEngineFunctionNames(const QString& formula)
{
    return renamedCalls(formula, true);
}

QString withExcelFunctionNames(const QString& formula)
{
    return renamedCalls(formula, false);
}

} // namespace xl::vba
