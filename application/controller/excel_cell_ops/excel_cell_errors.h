// Excel's cell error values as the data checks report them: the error text a
// cell shows, its fixed description, and the lookups from a text to a value.
#pragma once

#include <QString>
#include <QVariant>

#include <span>

namespace orv
{

class ExcelCellErrors
{
  public:
    struct ErrorType {
        const char* name; // the member's identifier, e.g. "xlErrorDiv0"
        QString code;     // the text a cell in error shows
        QString desc;     // fixed description
        bool operator==(const ErrorType& other) const { return code == other.code; }
    };

    static const ErrorType& xlErrorUnknown();
    static const ErrorType& xlWarnNone();
    // All fourteen, in their fixed order.
    static std::span<const ErrorType> members();

    // The member for an error text; xlErrorUnknown for any other text.
    static const ErrorType& get_error_info(const QString& error_value);
    // True exactly when value is one of the fourteen error texts.
    static bool is_error(const QVariant& value);
};

using ErrorType = ExcelCellErrors::ErrorType;

} // namespace orv
