/*
 * Tests form input against regular expressions that are built once on first use: the e-mail
 * address and the phone number must match as a whole, while the password is only searched for a
 * letter and a digit.
 */
#include "tool/utility/validators.h"

#include <QRegularExpression>

namespace orv
{

namespace
{

// "\d" means any decimal digit, as in the patterns these checks are written in.
constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;

} // namespace

bool is_valid_email(const QString& email)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,})")));
    return pattern.match(email).hasMatch();
}

bool is_valid_password(const QString& password)
{
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression digit(QStringLiteral(R"(\d)"), unicode);
    // Counted in UCS-4 because size() counts UTF-16 units, where one emoji would pass as two
    // characters.
    if (password.toUcs4().size() < 8)
        return false;
    return password.contains(letter) && password.contains(digit);
}

bool is_valid_phone(const QString& phone)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(1[3-9]\d{9})")), unicode);
    return pattern.match(phone.trimmed()).hasMatch();
}

} // namespace orv
