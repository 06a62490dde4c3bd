// Plain value types and Excel's enumeration values shared by the stand-in's
// public headers: cell values travel as QVariant (double, QDateTime, QString,
// bool, CellError; an invalid QVariant for an empty cell), blocks as rows.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cmath>
#include <vector>

namespace xl
{

using Row = std::vector<QVariant>;
using Rows = std::vector<Row>;

// Excel's error values (CVErr numbers) as a cell reads them.
enum XlCVError {
    xlErrNull = 2000,
    xlErrDiv0 = 2007,
    xlErrValue = 2015,
    xlErrRef = 2023,
    xlErrName = 2029,
    xlErrNum = 2036,
    xlErrNA = 2042,
};

struct CellError {
    int code = xlErrNA;
    QString text() const; // "#DIV/0!" and the like
    bool operator==(const CellError& other) const { return code == other.code; }
};

enum XlCalculation {
    xlCalculationAutomatic = -4105,
    xlCalculationManual = -4135,
    xlCalculationSemiautomatic = 2,
};

enum MsoAutomationSecurity {
    msoAutomationSecurityLow = 1,
    msoAutomationSecurityByUI = 2,
    msoAutomationSecurityForceDisable = 3,
};

enum XlSheetVisibility {
    xlSheetVisible = -1,
    xlSheetHidden = 0,
    xlSheetVeryHidden = 2,
};

enum XlChartType {
    xlXYScatter = -4169,
    xlRadar = -4151,
    xlDoughnut = -4120,
    xlArea = 1,
    xlLine = 4,
    xlPie = 5,
    xlColumnClustered = 51,
    xlColumnStacked = 52,
    xlColumnStacked100 = 53,
    xlBarClustered = 57,
    xlBarStacked = 58,
    xlBarStacked100 = 59,
    xlLineMarkers = 65,
    xlAreaStacked = 76,
};

enum vbext_ComponentType {
    vbext_ct_StdModule = 1,
};

// Excel's colour number of a red, green and blue triple: r + 256 g + 65536 b.
constexpr int rgbColor(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// Points per 1/100 mm, the engine's length unit.
constexpr double kPointsPerHmm = 72.0 / 2540.0;

// A length in points as the engine's whole 1/100 mm.
inline int hmmOfPoints(double points)
{
    return int(std::lround(points / kPointsPerHmm));
}

} // namespace xl

Q_DECLARE_METATYPE(xl::CellError)
