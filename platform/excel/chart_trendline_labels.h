// Private: the labels of trend lines that show their equation or R squared.
// The engine reads a file's label font but not its number format or place
// (and a trend line without dispEq or dispRSqr as showing both), and
// saves no label at all (`c:trendlineLbl`), so a label's font, format and place
// were lost by every save, a macro's as well as a file's. A load gives each
// label the file's number format and its place from the chart's corner, and
// notes a place off the label's automatic one, Excel's own kind
// ("OrvTrendlineLabelPlaces:<engine's chart name>": per trend line in the
// chart's order, "x,y,xMode,yMode" or empty, parted by ";"); every save writes
// each label from the engine's own: the place a macro gave it (from the chart's
// corner) or else the noted one, its number format and the characters set on it.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* trendlineLabelPlacesPropertyPrefix = "OrvTrendlineLabelPlaces:";

// A trend line's label as the engine has it.
struct TrendlineLabel {
    bool shown = false;
    // The manual layout's content where the label was placed, else empty.
    QString place;
    // The label's number format and characters, as the label's elements.
    QString look;
};

// The labels of the chart `chartModel`'s trend lines, in the chart's order.
QList<TrendlineLabel> trendlineLabels(const Reference<css::uno::XInterface>& chartModel);

// Gives the chart's trend lines' labels what the chart part `chartXml` shows
// of them (the equation, R squared), their number formats and their places
// from the chart's corner, and notes those off their automatic places, for
// the chart the engine names `chartName`.
void keepTrendlineLabels(const Reference<css::uno::XInterface>& book,
                         const Reference<css::uno::XInterface>& chartModel, const QString& chartName,
                         const QByteArray& chartXml);

// The saved chart part with its trend lines' labels; nothing when none changes.
std::optional<QByteArray> withTrendlineLabels(const OwnNotes& notes, const QString& chartName,
                                              const QList<TrendlineLabel>& labels,
                                              const QByteArray& chartXml);

} // namespace xl::detail
