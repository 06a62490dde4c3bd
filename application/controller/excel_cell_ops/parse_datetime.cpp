/*
 * Reads a date, a time or both out of free text and turns strict matches into Qt values. The date
 * is found first and cut out of the text, the time is searched in what remains, and the strict
 * mode then checks that nothing meaningful is left over. Impossible dates or times make the whole
 * reading fail.
 */
#include "controller/excel_cell_ops/parse_datetime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace orv
{

namespace
{

// A month's English name or its three-letter abbreviation; 0 for any other word.
int monthOf(const QString& word)
{
    static const QStringList names = {
        QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
        QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
        QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
        QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    const QString w = word.toLower();
    for (int i = 0; i < names.size(); ++i) {
        // The four-letter "sept" is accepted beside the full name and "sep"; index 8 is September.
        if (w == names[i] || w == names[i].left(3) || (i == 8 && w == QStringLiteral("sept")))
            return i + 1;
    }
    return 0;
}

// Ties a pattern to the capture groups holding its parts. Exactly one of month and monthName is
// non-zero, because group 0 would be the whole match.
struct DateForm {
    QRegularExpression pattern;
    int year, month, day; // capture numbers; month 0 with monthName for a word
    int monthName;
    bool yearFirst;
};

const std::vector<DateForm>& dateForms()
{
    using R = QRegularExpression;
    // Order matters, as the first pattern that matches decides. The digit guards at the ends keep
    // a match from starting or stopping inside a longer number.
    static const std::vector<DateForm> forms = {
        {R(QStringLiteral("(?<!\\d)(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?!\\d)")), 1, 2, 3, 0, true},
        {R(QStringLiteral("(?<!\\d)(\\d{4})年(\\d{1,2})月(\\d{1,2})日")), 1, 2, 3, 0, true},
        // Month before day when a numeric date is ambiguous.
        {R(QStringLiteral("(?<!\\d)(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})(?!\\d)")), 3, 1, 2, 0, false},
        {R(QStringLiteral("\\b([A-Za-z]{3,9})\\.?\\s+(\\d{1,2})(?:st|nd|rd|th)?,?\\s+(\\d{4})(?!\\d)")), 3, 0,
         2, 1, false},
        {R(QStringLiteral("(?<!\\d)(\\d{1,2})(?:st|nd|rd|th)?\\s+([A-Za-z]{3,9})\\.?,?\\s+(\\d{4})(?!\\d)")),
         3, 0, 1, 2, false},
    };
    return forms;
}

} // namespace

std::optional<DateTimeParts> read_date_time_parts(const QString& text, bool fuzzy)
{
    // The guards also exclude colons, so 12:30:45:10 yields no time. A fraction is accepted only
    // after seconds.
    static const QRegularExpression timeForm(
        QStringLiteral("(?<![\\d:])(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,6}))?)?(?:\\s*([AaPp])\\.?[Mm]"
                       "\\.?)?(?![\\d:])"));
    DateTimeParts parts;
    QString rest = text;
    for (const DateForm& form : dateForms()) {
        const auto m = form.pattern.match(rest);
        if (!m.hasMatch())
            continue;
        const int month =
            form.monthName ? monthOf(m.captured(form.monthName)) : m.captured(form.month).toInt();
        const QDate date(m.captured(form.year).toInt(), month, m.captured(form.day).toInt());
        // No later form is tried: 13/02/2024 reads as month 13 and fails instead of being taken as
        // day first. An unknown month word gives month 0 and fails here too.
        if (!date.isValid())
            return std::nullopt;
        parts.date = date;
        parts.yearFirst = form.yearFirst;
        // The space keeps the neighbouring text apart and stops the date's digits from being read
        // again as a time.
        rest.replace(m.capturedStart(), m.capturedLength(), QStringLiteral(" "));
        break;
    }
    if (const auto m = timeForm.match(rest); m.hasMatch()) {
        int hour = m.captured(1).toInt();
        const QString half = m.captured(5).toLower();
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // The remainder turns 12 into 0 before the half day is added, so 12 AM is 0, 12 PM is
            // 12 and 3 PM is 15.
            hour = hour % 12 + (half == QStringLiteral("p") ? 12 : 0);
        }
        // Padded on the right because the digits are a fraction: .5 becomes 500 ms, and .123456 is
        // cut to 123 ms.
        const int ms =
            m.captured(4).isEmpty() ? 0 : m.captured(4).left(3).leftJustified(3, QLatin1Char('0')).toInt();
        const QTime time(hour, m.captured(2).toInt(), m.captured(3).toInt(), ms);
        if (!time.isValid())
            return std::nullopt;
        parts.time = time;
        rest.replace(m.capturedStart(), m.capturedLength(), QStringLiteral(" "));
    }
    if (!parts.date && !parts.time)
        return std::nullopt;
    if (!fuzzy) {
        // In 2024-03-05T14:30 only the T and spaces remain, which pass. Any other leftover word or
        // digit fails the strict reading.
        static const QRegularExpression filler(QStringLiteral("^[\\sT,]*$"));
        if (!filler.match(rest).hasMatch())
            return std::nullopt;
    }
    return parts;
}

// An invalid QVariant is returned for input that is not a string and for text the strict reading
// refuses.
QVariant parse_datetime(const QVariant& datetime_str)
{
    if (datetime_str.typeId() != QMetaType::QString)
        return {};
    const auto parts = read_date_time_parts(datetime_str.toString(), false);
    if (!parts)
        return {};
    // Midnight stands in when the text has no time, so 2024-03-05 becomes that day at 00:00.
    const QTime time = parts->time.value_or(QTime(0, 0));
    if (parts->date && parts->yearFirst)
        return QDateTime(*parts->date, time);
    return time;
}

} // namespace orv
