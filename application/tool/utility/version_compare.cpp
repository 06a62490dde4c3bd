/*
 * Compares dotted versions part by part, as signed whole numbers held in text form so that no
 * length overflows. Each version is split at its dots and parsed into numbers, the shorter list is
 * padded with zeros, and the first unequal pair decides. The comparisons rely on parse_part having
 * removed leading zeros and the sign of zero.
 */
#include "tool/utility/version_compare.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace orv
{

namespace
{

// A whole number of any length: its sign and its digits without leading zeros
// (zero is positive with no digits), so that numbers compare exactly.
struct WholeNumber {
    bool negative = false;
    QString digits;
};

// " -007 " becomes negative with the digits "7"; "-0" becomes positive with no digits, so that it
// equals "0".
WholeNumber parse_part(const QString& part)
{
    QString text = part.trimmed();
    WholeNumber number;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        number.negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    // The empty test is needed because all_of is true for an empty range. Only one sign was
    // removed, so "+-1" fails here.
    const bool all_digits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!all_digits)
        throw std::invalid_argument(
            QStringLiteral("invalid literal for int() with base 10: '%1'").arg(part).toStdString());
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char('0'))
        ++first;
    number.digits = text.mid(first);
    if (number.digits.isEmpty())
        number.negative = false;
    return number;
}

int compare_magnitude(const QString& a, const QString& b)
{
    // Without leading zeros the longer number is the larger: "10" beats "9", which a text
    // comparison would reverse.
    if (a.size() != b.size())
        return a.size() > b.size() ? 1 : -1;
    // Digits of equal length sort as text in the same order as by value.
    const int order = a.compare(b);
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

int compare_numbers(const WholeNumber& a, const WholeNumber& b)
{
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    const int magnitude = compare_magnitude(a.digits, b.digits);
    // Among negative numbers the larger magnitude is the smaller number: -12 comes before -3.
    return a.negative ? -magnitude : magnitude;
}

std::vector<WholeNumber> parse_version(const QString& version)
{
    std::vector<WholeNumber> numbers;
    for (const QString& part : version.split(QLatin1Char('.')))
        numbers.push_back(parse_part(part));
    return numbers;
}

} // namespace

int compare_versions(const QString& version1, const QString& version2)
{
    // Both versions are parsed in full before comparing, so a bad part throws even when an earlier
    // part would have decided.
    std::vector<WholeNumber> first = parse_version(version1);
    std::vector<WholeNumber> second = parse_version(version2);
    const size_t length = std::max(first.size(), second.size());
    // A default WholeNumber is zero, which makes the missing parts count as 0.
    first.resize(length);
    second.resize(length);
    for (size_t i = 0; i < length; ++i) {
        if (const int order = compare_numbers(first[i], second[i]))
            return order;
    }
    return 0;
}

} // namespace orv
