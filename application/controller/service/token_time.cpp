/*
 * Converts between ISO 8601 texts and UTC instants in microseconds. Parsing matches the whole
 * trimmed text, checks the ranges that the pattern leaves open and then takes out the offset;
 * formatting writes the instant back for the log.
 */
#include "controller/service/token_time.h"

#include <QRegularExpression>

namespace orv::llm_ops
{

std::optional<TimePoint> parse_iso_utc(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(m.captured(1).toInt()), month(unsigned(m.captured(2).toInt())),
                              day(unsigned(m.captured(3).toInt()))};
    // Groups that did not take part in the match read as 0, so "2026-12-17" means midnight.
    const int h = m.captured(4).toInt(), min = m.captured(5).toInt(), s = m.captured(6).toInt();
    // The pattern counts digits only, so 2026-02-30 or 24:00 gets this far and is turned away
    // here.
    if (!date.ok() || h > 23 || min > 59 || s > 59)
        return std::nullopt;
    // Padding on the right makes ".5" 500000 microseconds, not 5; digits past the sixth are cut
    // off.
    const QString fraction = m.captured(7).leftJustified(6, QLatin1Char('0')).left(6);
    TimePoint when =
        sys_days(date) + hours(h) + minutes(min) + seconds(s) + microseconds(fraction.toLongLong());

    const QString offset = m.captured(8);
    if (!offset.isEmpty() && offset != QLatin1String("Z")) {
        // "+08:00" and "+0800" both become "0800", that is 8 hours and 0 minutes.
        const QString digits = QString(offset.mid(1)).remove(QLatin1Char(':'));
        const int oh = digits.left(2).toInt(), om = digits.mid(2, 2).toInt();
        if (oh > 23 || om > 59)
            return std::nullopt;
        const minutes shift = hours(oh) + minutes(om);
        // Local clock time minus its offset is UTC.
        when += offset.startsWith(QLatin1Char('+')) ? -shift : shift;
    }
    return when;
}

QString format_utc(TimePoint when)
{
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day stays non-negative even before 1970.
    const sys_days day_point = floor<days>(when);
    const year_month_day date(day_point);
    const hh_mm_ss<microseconds> time(when - day_point);
    return QString::asprintf("%04d-%02u-%02u %02lld:%02lld:%02lld.%06lld+00:00", int(date.year()),
                             unsigned(date.month()), unsigned(date.day()), (long long)time.hours().count(),
                             (long long)time.minutes().count(), (long long)time.seconds().count(),
                             (long long)time.subseconds().count());
}

} // namespace orv::llm_ops
