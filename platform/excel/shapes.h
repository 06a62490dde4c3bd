// Excel's Shapes of a worksheet over the sheet's drawing page: every drawing
// object (charts, pictures, text boxes, autoshapes) with its name, type
// (MsoShapeType), place and size in points, state, Placement (XlPlacement),
// text, fill, line, shadow, hyperlink and picture cropping; AddShape,
// AddTextbox and AddPicture.
#pragma once

#include "platform/excel/worksheet.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

namespace detail
{
struct SheetState;
}

enum MsoShapeType {
    msoAutoShape = 1,
    msoChart = 3,
    msoFreeform = 5,
    msoGroup = 6,
    msoFormControl = 8,
    msoLine = 9,
    msoEmbeddedOLEObject = 7,
    msoPicture = 13,
    msoTextBox = 17,
};

enum XlPlacement {
    xlMoveAndSize = 1,
    xlMove = 2,
    xlFreeFloating = 3,
};

enum MsoAutoShapeType {
    msoShapeRectangle = 1,
    msoShapeOval = 9,
};

struct ShapeText {
    QString text;
    QString fontName;
    double fontSize = 0;
    int fontColor = 0;
};

struct ShapeCrop {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

class Shape
{
  public:
    QString name() const;
    void setName(const QString& name);
    int type() const; // MsoShapeType
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    int visible() const; // MsoTriState: -1 true, 0 false
    bool locked() const;
    int placement() const;
    void setPlacement(int placement);
    double rotation() const;
    int zOrderPosition() const; // 1-based

    bool hasText() const; // TextFrame2.HasText
    ShapeText text() const;
    void setText(const QString& text);

    bool fillVisible() const;
    int fillColor() const;
    double fillTransparency() const;
    void setFillVisible(bool on);
    void setFillColor(int color);

    bool lineVisible() const;
    int lineColor() const;
    double lineWeight() const;
    int lineDashStyle() const;
    void setLineVisible(bool on);

    bool shadowVisible() const;
    int shadowColor() const;
    double shadowTransparency() const;
    double shadowBlur() const;
    double shadowOffsetX() const;
    double shadowOffsetY() const;

    std::optional<QString> hyperlink() const; // Shape.Hyperlink.Address
    void setHyperlink(const QString& address);

    int pictureFormatType() const; // ExcelError for a shape that is no picture
    ShapeCrop pictureCrop() const;

  private:
    friend class Shapes;
    Shape(std::shared_ptr<detail::SheetState> sheet, int index) : sheet_(std::move(sheet)), index_(index) {}
    std::shared_ptr<detail::SheetState> sheet_;
    int index_; // 0-based place on the drawing page
};

class Shapes
{
  public:
    int count() const;
    Shape item(int index) const; // 1-based
    Shape item(const QString& name) const;
    std::vector<Shape> all() const;
    Shape addShape(int type, double left, double top, double width, double height) const;
    Shape addTextbox(double left, double top, double width, double height) const;
    Shape addPicture(const QString& path, double left, double top, double width, double height) const;

  private:
    friend Shapes shapes(const Worksheet& sheet);
    explicit Shapes(std::shared_ptr<detail::SheetState> sheet) : sheet_(std::move(sheet)) {}
    Shape added(const char* service, double left, double top, double width, double height) const;
    std::shared_ptr<detail::SheetState> sheet_;
};

Shapes shapes(const Worksheet& sheet);

} // namespace xl
