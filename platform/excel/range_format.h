// Excel's formatting members of a Range: Font, Interior, Borders (by
// XlBordersIndex, or the whole collection), NumberFormat, the horizontal and
// vertical alignment, and Rows/Columns.AutoFit. Colours are Excel's colour
// numbers (red + 256 green + 65536 blue).
#pragma once

#include "platform/excel/range.h"

#include <QColor>
#include <QString>

#include <optional>

namespace xl
{

enum XlHAlign {
    xlHAlignGeneral = 1,
    xlHAlignLeft = -4131,
    xlHAlignCenter = -4108,
    xlHAlignRight = -4152,
    xlHAlignJustify = -4130,
};

enum XlVAlign {
    xlVAlignTop = -4160,
    xlVAlignCenter = -4108,
    xlVAlignBottom = -4107,
    xlVAlignJustify = -4130,
};

enum XlBordersIndex {
    xlEdgeLeft = 7,
    xlEdgeTop = 8,
    xlEdgeBottom = 9,
    xlEdgeRight = 10,
    xlInsideVertical = 11,
    xlInsideHorizontal = 12,
};

enum XlLineStyle {
    xlContinuous = 1,
    xlDash = -4115,
    xlDot = -4118,
    xlDouble = -4119,
    xlDashDot = 4,
    xlDashDotDot = 5,
    xlSlantDashDot = 13,
    xlLineStyleNone = -4142,
};

enum XlBorderWeight {
    xlHairline = 1,
    xlThin = 2,
    xlMedium = -4138,
    xlThick = 4,
};

class Font
{
  public:
    explicit Font(Range range) : range_(std::move(range)) {}
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    double size() const;
    void setSize(double points);
    QString name() const;
    void setName(const QString& name);
    int color() const;
    void setColor(int color);

  private:
    Range range_;
};

class Interior
{
  public:
    explicit Interior(Range range) : range_(std::move(range)) {}
    int color() const; // 16777215 (white) when the cells have no fill, as Excel reads it
    void setColor(int color);
    bool hasFill() const;
    // The fill as a colour, or nothing when the cells have no fill.
    std::optional<QColor> fill() const;
    void setNone(); // Interior.ColorIndex = xlNone

  private:
    Range range_;
};

// One border line (index 7 to 12) of a range, or, with index 0, all of them
// as Range.Borders itself.
class Border
{
  public:
    Border(Range range, int index) : range_(std::move(range)), index_(index) {}
    int lineStyle() const;
    void setLineStyle(int style);
    int weight() const;
    void setWeight(int weight);
    int color() const;
    void setColor(int color);
    int colorIndex() const; // the nearest entry of Excel's default palette
    void setColorIndex(int index);

  private:
    Range range_;
    int index_;
};

class Borders
{
  public:
    explicit Borders(Range range) : range_(std::move(range)) {}
    Border item(int index) const { return Border(range_, index); }
    Border all() const { return Border(range_, 0); }

  private:
    Range range_;
};

// Range.NumberFormat: the code as it was written (locale tag included), or
// nothing when the cells' formats differ.
std::optional<QString> numberFormat(const Range& range);
void setNumberFormat(const Range& range, const QString& format);
int horizontalAlignment(const Range& range);
void setHorizontalAlignment(const Range& range, int alignment);
int verticalAlignment(const Range& range);
void setVerticalAlignment(const Range& range, int alignment);
// Range.Rows.AutoFit and Range.Columns.AutoFit.
void autoFitRows(const Range& range);
void autoFitColumns(const Range& range);

// Excel's default 56-colour palette: ColorIndex 1 to 56 to colour numbers.
int paletteColor(int colorIndex);

} // namespace xl
