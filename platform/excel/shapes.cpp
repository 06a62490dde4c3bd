/*
 * Reads and changes the drawing objects of a worksheet through the engine's UNO interfaces, in
 * Excel's terms: points, red-blue swapped colours, 1-based indexes and mso/xl constants. A Shape
 * holds just the sheet's shared state and a 0-based position on the sheet's draw page, so its
 * methods fetch the engine's object again on each call. That work goes through onShape, which
 * checks that the workbook is open and runs the lambda on the engine's main thread. Lambdas return
 * plain values or new Shape handles, not UNO references. Shapes finds, lists and creates shapes on
 * the same page.
 */
#include "platform/excel/shapes.h"

#include "platform/excel/access.h"
#include "platform/excel/color_order.h"
#include "platform/excel/engine_thread.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/drawing/LineStyle.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/GraphicCrop.hpp>
#include <com/sun/star/text/XText.hpp>

#include <cmath>
#include <cstring>

namespace xl
{

using namespace detail;

namespace
{

// The engine measures drawings in 1/100 mm, 2540 to the inch, and Excel in points, 72 to the inch:
// about 35.28 units to the point. Reading divides by this and writing multiplies, so 36 points are
// 1270 units.
constexpr double kHmmPerPoint = 2540.0 / 72.0;

// The document keeps one draw page per sheet in sheet order, so the sheet's own index picks its
// page. The queries throw when an interface is missing, so callers get a usable page without
// testing it.
Reference<css::drawing::XDrawPage> pageOf(const SheetState& sheet)
{
    const auto pages =
        Reference<css::drawing::XDrawPagesSupplier>(sheet.book->model, UNO_QUERY_THROW)->getDrawPages();
    return Reference<css::drawing::XDrawPage>(pages->getByIndex(sheetIndexOf(sheet.sheet)), UNO_QUERY_THROW);
}

// Turns a 0-based page position into the live shape. The position is all that a handle stores, so
// one beyond the present count is reported as a deleted shape. Call it inside onShape, and keep
// the reference no longer than that lambda.
Reference<css::drawing::XShape> shapeAt(const SheetState& sheet, int index)
{
    const auto page = pageOf(sheet);
    if (index < 0 || index >= page->getCount())
        throw ExcelError(QStringLiteral("The shape has been deleted"));
    return Reference<css::drawing::XShape>(page->getByIndex(index), UNO_QUERY_THROW);
}

Reference<css::beans::XPropertySet> propsAt(const SheetState& sheet, int index)
{
    return Reference<css::beans::XPropertySet>(shapeAt(sheet, index), UNO_QUERY_THROW);
}

// Kinds of shape differ in the properties they support, and getPropertyValue throws for an unknown
// one, so optional properties are tested here first.
bool has(const Reference<css::beans::XPropertySet>& props, const char* name)
{
    return props->getPropertySetInfo()->hasPropertyByName(OUString::createFromAscii(name));
}

// Reads a property without failing on shapes that lack it. The extraction leaves `value` alone
// when the stored type does not fit T, so the fallback also stands for an empty or mismatched
// value. T must be able to hold the engine's type: a 32-bit property is not extracted into a
// sal_Int16.
template <class T>
T read(const Reference<css::beans::XPropertySet>& props, const char* name, T fallback = T{})
{
    T value = fallback;
    if (has(props, name))
        props->getPropertyValue(OUString::createFromAscii(name)) >>= value;
    return value;
}

// The name shown to callers: the shape's own name or, when that is empty or the shape cannot be
// named, its PersistName. Lookup by name uses this too, so a shape can be found by the name it
// reports.
QString shapeName(const Reference<css::drawing::XShape>& shape)
{
    Reference<css::container::XNamed> named(shape, UNO_QUERY);
    QString name = named.is() ? toQ(named->getName()) : QString();
    if (name.isEmpty())
        name =
            toQ(read<OUString>(Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW), "PersistName"));
    return name;
}

// Maps the engine's services to an mso type. The loop does not stop at a match, so for a shape
// supporting several listed services the last one in the list decides; reordering the list can
// change the result.
int typeOf(const Reference<css::drawing::XShape>& shape)
{
    Reference<css::lang::XServiceInfo> info(shape, UNO_QUERY_THROW);
    QString service;
    for (const char* kind :
         {"OLE2Shape", "GraphicObjectShape", "TextShape", "LineShape", "ConnectorShape", "GroupShape",
          "ControlShape", "PolyPolygonShape", "ClosedBezierShape", "OpenBezierShape"})
        if (info->supportsService(OUString::createFromAscii("com.sun.star.drawing.") +
                                  OUString::createFromAscii(kind)))
            service = QString::fromLatin1(kind);
    if (service.endsWith(QLatin1String("OLE2Shape"))) {
        // Charts and other embedded objects share one service, and the class id tells them apart.
        // The comparison ignores case, as the hexadecimal digits may come in either.
        const QString clsid =
            toQ(read<OUString>(Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW), "CLSID"));
        return clsid.compare(QLatin1String("12dcae26-281f-416f-a234-c3086127382e"), Qt::CaseInsensitive) == 0
                   ? msoChart
                   : msoEmbeddedOLEObject;
    }
    if (service.endsWith(QLatin1String("GraphicObjectShape")))
        return msoPicture;
    if (service.endsWith(QLatin1String("TextShape")))
        return msoTextBox;
    if (service.endsWith(QLatin1String("LineShape")) || service.endsWith(QLatin1String("ConnectorShape")))
        return msoLine;
    if (service.endsWith(QLatin1String("GroupShape")))
        return msoGroup;
    if (service.endsWith(QLatin1String("ControlShape")))
        return msoFormControl;
    if (service.endsWith(QLatin1String("PolyPolygonShape")) ||
        service.endsWith(QLatin1String("ClosedBezierShape")) ||
        service.endsWith(QLatin1String("OpenBezierShape")))
        return msoFreeform;
    // No listed service matched, which is how rectangles and ellipses made by addShape end up as
    // AutoShapes.
    return msoAutoShape;
}

// The cell under a point of the sheet (1/100 mm).
Reference<css::table::XCell> cellAt(const SheetState& sheet, const css::awt::Point& point)
{
    // Walks columns, then rows, adding up sizes until the sum passes the point. With columns 2000
    // wide and X at 5000, the sums 2000 and 4000 do not pass it and 6000 does, giving column 2,
    // counted from 0.
    Reference<css::table::XColumnRowRange> all(sheet.sheet, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> columns(all->getColumns(), UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> rows(all->getRows(), UNO_QUERY_THROW);
    sal_Int32 column = 0;
    // Stopping one short of the count leaves `column` on the last column when the point lies
    // beyond the sheet, so getCellByPosition below still gets a valid index. The row loop does the
    // same.
    for (sal_Int32 x = 0; column < columns->getCount() - 1; ++column) {
        x += read<sal_Int32>(
            Reference<css::beans::XPropertySet>(columns->getByIndex(column), UNO_QUERY_THROW), "Width");
        // The strict comparison puts a point exactly on a border into the cell after it: with a
        // first column 2000 wide, X at 2000 belongs to column 1.
        if (x > point.X)
            break;
    }
    sal_Int32 row = 0;
    for (sal_Int32 y = 0; row < rows->getCount() - 1; ++row) {
        y += read<sal_Int32>(Reference<css::beans::XPropertySet>(rows->getByIndex(row), UNO_QUERY_THROW),
                             "Height");
        if (y > point.Y)
            break;
    }
    return sheet.sheet->getCellByPosition(column, row);
}

// Shape work runs on the engine's main thread, holding the engine's lock from
// fetching a shape to its last use. The engine makes a new wrapper for a shape
// whose previous wrapper is being released, and the old wrapper's clean-up, when
// it comes later (releases arrive asynchronously over the bridge), cuts the new
// wrapper off its shape: it then reads empty or stale and ignores changes.
template <class F> auto onShape(const std::shared_ptr<SheetState>& sheet, F&& body)
{
    // A closed workbook is refused before anything is sent to the engine.
    ensureOpen(*sheet->book);
    // The body's result is passed back to the caller. Everything a body needs from a shape should
    // be taken within one call, since two calls do not hold the lock between them.
    return guarded(sheet->book->app.get(), [&] { return onEngineThread(*sheet->book->app, body); });
}

} // namespace

// ---- Shape ------------------------------------------------------------------

QString Shape::name() const
{
    return onShape(sheet_, [&] { return shapeName(shapeAt(*sheet_, index_)); });
}

void Shape::setName(const QString& name)
{
    onShape(sheet_, [&] {
        Reference<css::container::XNamed>(shapeAt(*sheet_, index_), UNO_QUERY_THROW)->setName(toOU(name));
    });
}

int Shape::type() const
{
    return onShape(sheet_, [&] { return typeOf(shapeAt(*sheet_, index_)); });
}

double Shape::left() const
{
    return onShape(sheet_, [&] { return shapeAt(*sheet_, index_)->getPosition().X / kHmmPerPoint; });
}

double Shape::top() const
{
    return onShape(sheet_, [&] { return shapeAt(*sheet_, index_)->getPosition().Y / kHmmPerPoint; });
}

double Shape::width() const
{
    return onShape(sheet_, [&] { return shapeAt(*sheet_, index_)->getSize().Width / kHmmPerPoint; });
}

double Shape::height() const
{
    return onShape(sheet_, [&] { return shapeAt(*sheet_, index_)->getSize().Height / kHmmPerPoint; });
}

// Office's three-state convention: -1 for true, 0 for false. A shape without the property counts
// as visible.
int Shape::visible() const
{
    return onShape(sheet_,
                   [&] { return read<sal_Bool>(propsAt(*sheet_, index_), "Visible", true) ? -1 : 0; });
}

bool Shape::locked() const
{
    return onShape(
        sheet_, [&] { return static_cast<bool>(read<sal_Bool>(propsAt(*sheet_, index_), "MoveProtect")); });
}

// Derived from two properties: what the shape is anchored to, and whether it resizes with its
// cell.
int Shape::placement() const
{
    return onShape(sheet_, [&] {
        const auto props = propsAt(*sheet_, index_);
        // The anchor is either a cell or the sheet itself. Only a cell answers this query, so a
        // sheet anchor, or none, leaves the reference empty and means free-floating.
        Reference<css::table::XCell> cell(read<Reference<css::uno::XInterface>>(props, "Anchor"), UNO_QUERY);
        if (!cell.is())
            return static_cast<int>(xlFreeFloating);
        return static_cast<int>(read<sal_Bool>(props, "ResizeWithCell") ? xlMoveAndSize : xlMove);
    });
}

void Shape::setPlacement(int placement)
{
    // Checked before the engine is called, so an unknown value changes nothing.
    if (placement != xlMoveAndSize && placement != xlMove && placement != xlFreeFloating)
        throw ExcelError(
            QStringLiteral("Unable to set the Placement property of the Shape class: %1").arg(placement));
    onShape(sheet_, [&] {
        const auto shape = shapeAt(*sheet_, index_);
        const auto props = Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW);
        // Both must be read before the anchor changes, as they are what gets restored at the end;
        // the position also chooses the cell to anchor to.
        const css::awt::Point position = shape->getPosition();
        const css::awt::Size size = shape->getSize();
        if (placement == xlFreeFloating) {
            // Anchoring to the sheet is what placement() later reads back as free-floating;
            // ResizeWithCell is left as it was, since it is not consulted for such a shape.
            props->setPropertyValue("Anchor", Any(Reference<css::uno::XInterface>(sheet_->sheet, UNO_QUERY)));
        } else {
            // The cell under the shape's top left corner becomes the anchor.
            props->setPropertyValue(
                "Anchor", Any(Reference<css::uno::XInterface>(cellAt(*sheet_, position), UNO_QUERY)));
            if (has(props, "ResizeWithCell"))
                props->setPropertyValue("ResizeWithCell", Any(placement == xlMoveAndSize));
        }
        // A new anchor must not move or resize the shape.
        shape->setPosition(position);
        shape->setSize(size);
    });
}

double Shape::rotation() const
{
    return onShape(sheet_, [&] { return read<sal_Int32>(propsAt(*sheet_, index_), "RotateAngle") / 100.0; });
}

// The engine counts from 0 at the back and Excel from 1. Without the property, the shape's
// position on the page stands in, so the first shape still gives 1.
int Shape::zOrderPosition() const
{
    return onShape(sheet_, [&] { return read<sal_Int32>(propsAt(*sheet_, index_), "ZOrder", index_) + 1; });
}

bool Shape::hasText() const
{
    // An empty text frame and a shape that cannot hold text both give false; text() tells them
    // apart by throwing for the latter.
    return onShape(sheet_, [&] {
        Reference<css::text::XText> text(shapeAt(*sheet_, index_), UNO_QUERY);
        return text.is() && !text->getString().isEmpty();
    });
}

ShapeText Shape::text() const
{
    return onShape(sheet_, [&] {
        const auto shape = shapeAt(*sheet_, index_);
        Reference<css::text::XText> text(shape, UNO_QUERY);
        if (!text.is())
            throw ExcelError(QStringLiteral("The shape has no text frame"));
        // The font values are read from the shape as a whole, not from single runs of its text. A
        // missing property leaves an empty name or a zero.
        const auto props = Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW);
        ShapeText result;
        result.text = toQ(text->getString());
        result.fontName = toQ(read<OUString>(props, "CharFontName"));
        result.fontSize = read<float>(props, "CharHeight");
        // The mask keeps the 24 colour bits before the swap, so a negative or flagged engine value
        // cannot spill into the result. Engine red 0xFF0000 becomes Excel's 0x0000FF. The other
        // colour getters do the same.
        result.fontColor = swapRedBlue(read<sal_Int32>(props, "CharColor") & 0xFFFFFF);
        return result;
    });
}

void Shape::setText(const QString& value)
{
    onShape(sheet_, [&] {
        Reference<css::text::XText> text(shapeAt(*sheet_, index_), UNO_QUERY);
        if (!text.is())
            throw ExcelError(QStringLiteral("The shape has no text frame"));
        text->setString(toOU(value));
    });
}

bool Shape::fillVisible() const
{
    return onShape(sheet_, [&] {
        // Any style but NONE counts as a visible fill, so gradients, hatches and bitmaps do too.
        return read<css::drawing::FillStyle>(propsAt(*sheet_, index_), "FillStyle",
                                             css::drawing::FillStyle_NONE) != css::drawing::FillStyle_NONE;
    });
}

int Shape::fillColor() const
{
    return onShape(sheet_, [&] {
        return swapRedBlue(read<sal_Int32>(propsAt(*sheet_, index_), "FillColor") & 0xFFFFFF);
    });
}

double Shape::fillTransparency() const
{
    // The engine stores whole percent and Excel a fraction: 25 becomes 0.25.
    return onShape(sheet_,
                   [&] { return read<sal_Int16>(propsAt(*sheet_, index_), "FillTransparence") / 100.0; });
}

void Shape::setFillVisible(bool on)
{
    onShape(sheet_, [&] {
        propsAt(*sheet_, index_)
            ->setPropertyValue("FillStyle",
                               Any(on ? css::drawing::FillStyle_SOLID : css::drawing::FillStyle_NONE));
    });
}

void Shape::setFillColor(int color)
{
    onShape(sheet_, [&] {
        const auto props = propsAt(*sheet_, index_);
        // The colour shows only with a solid fill, so setting it also turns on a fill that was off
        // and replaces a gradient or bitmap.
        props->setPropertyValue("FillStyle", Any(css::drawing::FillStyle_SOLID));
        props->setPropertyValue("FillColor", Any(static_cast<sal_Int32>(swapRedBlue(color & 0xFFFFFF))));
    });
}

bool Shape::lineVisible() const
{
    return onShape(sheet_, [&] {
        return read<css::drawing::LineStyle>(propsAt(*sheet_, index_), "LineStyle",
                                             css::drawing::LineStyle_NONE) != css::drawing::LineStyle_NONE;
    });
}

int Shape::lineColor() const
{
    return onShape(sheet_, [&] {
        return swapRedBlue(read<sal_Int32>(propsAt(*sheet_, index_), "LineColor") & 0xFFFFFF);
    });
}

double Shape::lineWeight() const
{
    return onShape(sheet_, [&] {
        const sal_Int32 width = read<sal_Int32>(propsAt(*sheet_, index_), "LineWidth");
        // A missing LineWidth also reads as 0 and so gives 0.75. Otherwise the width is converted:
        // 106 units are about 3 points.
        return width == 0 ? 0.75 : width / kHmmPerPoint; // a hairline shows as Excel's thinnest line
    });
}

int Shape::lineDashStyle() const
{
    return onShape(sheet_, [&] {
        const auto style = read<css::drawing::LineStyle>(propsAt(*sheet_, index_), "LineStyle",
                                                         css::drawing::LineStyle_SOLID);
        // The engine's exact dash pattern is not examined: any dashed line reports the same value,
        // and a shape with no line reports solid.
        return style == css::drawing::LineStyle_DASH ? 4 : 1; // msoLineDash, msoLineSolid
    });
}

void Shape::setLineVisible(bool on)
{
    onShape(sheet_, [&] {
        propsAt(*sheet_, index_)
            ->setPropertyValue("LineStyle",
                               Any(on ? css::drawing::LineStyle_SOLID : css::drawing::LineStyle_NONE));
    });
}

bool Shape::shadowVisible() const
{
    return onShape(sheet_,
                   [&] { return static_cast<bool>(read<sal_Bool>(propsAt(*sheet_, index_), "Shadow")); });
}

int Shape::shadowColor() const
{
    return onShape(sheet_, [&] {
        return swapRedBlue(read<sal_Int32>(propsAt(*sheet_, index_), "ShadowColor") & 0xFFFFFF);
    });
}

double Shape::shadowTransparency() const
{
    return onShape(sheet_,
                   [&] { return read<sal_Int16>(propsAt(*sheet_, index_), "ShadowTransparence") / 100.0; });
}

double Shape::shadowBlur() const
{
    return onShape(sheet_,
                   [&] { return read<sal_Int32>(propsAt(*sheet_, index_), "ShadowBlur") / kHmmPerPoint; });
}

double Shape::shadowOffsetX() const
{
    // The distance is signed, so a shadow to the left of its shape gives a negative offset.
    return onShape(
        sheet_, [&] { return read<sal_Int32>(propsAt(*sheet_, index_), "ShadowXDistance") / kHmmPerPoint; });
}

double Shape::shadowOffsetY() const
{
    return onShape(
        sheet_, [&] { return read<sal_Int32>(propsAt(*sheet_, index_), "ShadowYDistance") / kHmmPerPoint; });
}

std::optional<QString> Shape::hyperlink() const
{
    return onShape(sheet_, [&]() -> std::optional<QString> {
        // A shape without a link and one without the property both read as an empty string, which
        // becomes nullopt.
        const QString link = toQ(read<OUString>(propsAt(*sheet_, index_), "Hyperlink"));
        if (link.isEmpty())
            return std::nullopt;
        return link;
    });
}

void Shape::setHyperlink(const QString& address)
{
    onShape(sheet_, [&] { propsAt(*sheet_, index_)->setPropertyValue("Hyperlink", Any(toOU(address))); });
}

int Shape::pictureFormatType() const
{
    return onShape(sheet_, [&] {
        // The type is tested and the crop read in one engine call, so both concern the same shape.
        if (typeOf(shapeAt(*sheet_, index_)) != msoPicture)
            throw ExcelError(
                QStringLiteral("Unable to get the PictureFormat property: the shape is no picture"));
        return 1; // msoPictureAutomatic
    });
}

ShapeCrop Shape::pictureCrop() const
{
    return onShape(sheet_, [&] {
        if (typeOf(shapeAt(*sheet_, index_)) != msoPicture)
            throw ExcelError(
                QStringLiteral("Unable to get the PictureFormat property: the shape is no picture"));
        // The crop amounts are lengths in 1/100 mm, not fractions of the picture. Without the
        // property the default structure gives zero on all four sides.
        const auto crop = read<css::text::GraphicCrop>(propsAt(*sheet_, index_), "GraphicCrop");
        return ShapeCrop{crop.Left / kHmmPerPoint, crop.Right / kHmmPerPoint, crop.Top / kHmmPerPoint,
                         crop.Bottom / kHmmPerPoint};
    });
}

// ---- Shapes -----------------------------------------------------------------

int Shapes::count() const
{
    return onShape(sheet_, [&] { return static_cast<int>(pageOf(*sheet_)->getCount()); });
}

Shape Shapes::item(int index) const
{
    // Callers count from 1 as in Excel, while a Shape stores the page position from 0: item(1)
    // holds index 0.
    if (index < 1 || index > count())
        throw ExcelError(QStringLiteral("The item with the specified name wasn't found: %1").arg(index));
    return Shape(sheet_, index - 1);
}

Shape Shapes::item(const QString& name) const
{
    // A linear search in page order that returns the first match, so with duplicate names the
    // shape furthest back wins. The comparison is exact, including case. It all runs in one engine
    // call, so the page stays locked during the search.
    return onShape(sheet_, [&] {
        const auto page = pageOf(*sheet_);
        for (sal_Int32 i = 0; i < page->getCount(); ++i)
            if (shapeName(shapeAt(*sheet_, i)) == name)
                return Shape(sheet_, i);
        throw ExcelError(QStringLiteral("The item with the specified name wasn't found: %1").arg(name));
    });
}

std::vector<Shape> Shapes::all() const
{
    std::vector<Shape> shapes;
    // The count is taken once, and building the handles needs no engine call. They hold positions,
    // not objects, so get a fresh list after adding or removing shapes.
    const int n = count();
    for (int i = 0; i < n; ++i)
        shapes.push_back(Shape(sheet_, i));
    return shapes;
}

// Shared by the public add methods: creates the service from the document's own factory, puts it
// on the page, then places and names it. The left, top, width and height are in points.
Shape Shapes::added(const char* service, double left, double top, double width, double height) const
{
    return onShape(sheet_, [&] {
        Reference<css::lang::XMultiServiceFactory> factory(sheet_->book->model, UNO_QUERY_THROW);
        Reference<css::drawing::XShape> shape(factory->createInstance(OUString::createFromAscii(service)),
                                              UNO_QUERY_THROW);
        const auto page = pageOf(*sheet_);
        page->add(shape);
        // Rounded to the nearest unit rather than cut off: 10 points are 352.8 units and become
        // 353.
        shape->setPosition(
            css::awt::Point(std::lround(left * kHmmPerPoint), std::lround(top * kHmmPerPoint)));
        shape->setSize(css::awt::Size(std::lround(width * kHmmPerPoint), std::lround(height * kHmmPerPoint)));
        // Relies on the page appending new shapes, so the one just added is the last. On a page
        // that held two shapes the index is 2, and a picture is named "Picture 3".
        const int index = static_cast<int>(page->getCount()) - 1;
        // Excel names a new shape by its kind and the next number.
        Reference<css::container::XNamed>(shape, UNO_QUERY_THROW)
            ->setName(toOU(QStringLiteral("%1 %2")
                               .arg(QString::fromLatin1(std::strstr(service, "Graphic") ? "Picture"
                                                        : std::strstr(service, "Text")  ? "TextBox"
                                                                                        : "Rectangle"))
                               .arg(index + 1)));
        return Shape(sheet_, index);
    });
}

Shape Shapes::addShape(int type, double left, double top, double width, double height) const
{
    // Only these two types have an engine service chosen below; others are refused before a shape
    // is created.
    if (type != msoShapeRectangle && type != msoShapeOval)
        throw ExcelError(QStringLiteral("Unsupported AutoShape type %1").arg(type));
    return added(type == msoShapeOval ? "com.sun.star.drawing.EllipseShape"
                                      : "com.sun.star.drawing.RectangleShape",
                 left, top, width, height);
}

Shape Shapes::addTextbox(double left, double top, double width, double height) const
{
    return added("com.sun.star.drawing.TextShape", left, top, width, height);
}

Shape Shapes::addPicture(const QString& path, double left, double top, double width, double height) const
{
    // Creates the frame first, at the size the caller gave, then loads the image into it in a
    // second engine call; the picture's own size is not consulted.
    Shape shape = added("com.sun.star.drawing.GraphicObjectShape", left, top, width, height);
    onShape(sheet_, [&] {
        // The provider comes from the engine's context and takes a URL rather than a path, hence
        // the conversion. An empty result means that no graphic could be read from the file.
        const auto provider = css::graphic::GraphicProvider::create(sheet_->book->app->context);
        const auto graphic = provider->queryGraphic(props({prop("URL", Any(toOU(fileUrl(path))))}));
        if (!graphic.is())
            throw ExcelError(QStringLiteral("Unable to read the picture '%1'").arg(path));
        propsAt(*sheet_, shape.index_)->setPropertyValue("Graphic", Any(graphic));
    });
    return shape;
}

Shapes shapes(const Worksheet& sheet)
{
    // The returned collection shares ownership of the sheet's state, so it and the shapes it hands
    // out stay usable after the Worksheet object is gone. Later calls check again that the
    // workbook is open.
    const auto& state = Access::sheet(sheet);
    ensureOpen(*state->book);
    return Shapes(state);
}

} // namespace xl
