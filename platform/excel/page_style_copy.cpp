#include "platform/excel/page_style_copy.h"

#include "platform/excel/page_styles.h"

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>

namespace xl::detail
{

void copyPageStyle(const BookState& source, const Reference<css::sheet::XSpreadsheet>& original,
                   const BookState& target, const Reference<css::sheet::XSpreadsheet>& copy)
{
    const auto sheetName = Reference<css::container::XNamed>(original, UNO_QUERY_THROW)->getName();
    const auto sourceStyle = getProp<OUString>(original, "PageStyle");
    const Reference<css::beans::XPropertySet> from(pageStyles(source)->getByName(sourceStyle), UNO_QUERY_THROW);
    const auto styles = pageStyles(target);
    // The target's style of that name takes the values unless a sheet prints
    // with it (the sheet a copy replaces, or the copy, which comes in on the
    // target's default): then the copy gets a style of its own.
    OUString name = sourceStyle;
    if (styles->hasByName(name) && printsWith(target, name))
        for (int n = 1; styles->hasByName(name); ++n)
            name = "PageStyle_" + sheetName + (n > 1 ? " (" + OUString::number(n) + ")" : OUString());
    if (!styles->hasByName(name)) {
        Reference<css::lang::XMultiServiceFactory> factory(target.model, UNO_QUERY_THROW);
        styles->insertByName(name, Any(factory->createInstance(OUString("com.sun.star.style.PageStyle"))));
    }
    const Reference<css::beans::XPropertySet> to(styles->getByName(name), UNO_QUERY_THROW);
    // Some values only take once another is set (a header's content once the
    // header is on): a second pass settles them.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& property : from->getPropertySetInfo()->getProperties()) {
            if (property.Attributes & css::beans::PropertyAttribute::READONLY)
                continue;
            try {
                to->setPropertyValue(property.Name, from->getPropertyValue(property.Name));
            } catch (const css::lang::IllegalArgumentException&) {
                // A value this style cannot take (an object of the other document).
            } catch (const css::beans::PropertyVetoException&) {
            } catch (const css::beans::UnknownPropertyException&) {
            }
        }
    setProp(copy, "PageStyle", Any(name));
}

void copyPrintRanges(const Reference<css::sheet::XSpreadsheet>& original,
                     const Reference<css::sheet::XSpreadsheet>& copy)
{
    const Reference<css::sheet::XPrintAreas> from(original, UNO_QUERY_THROW), to(copy, UNO_QUERY_THROW);
    const sal_Int16 sheet = sheetIndexOf(copy);
    auto areas = from->getPrintAreas();
    for (sal_Int32 i = 0; i < areas.getLength(); ++i)
        areas.getArray()[i].Sheet = sheet;
    if (areas.hasElements())
        to->setPrintAreas(areas);
    if (from->getPrintTitleRows()) {
        auto rows = from->getTitleRows();
        rows.Sheet = sheet;
        to->setTitleRows(rows);
        to->setPrintTitleRows(true);
    }
    if (from->getPrintTitleColumns()) {
        auto columns = from->getTitleColumns();
        columns.Sheet = sheet;
        to->setTitleColumns(columns);
        to->setPrintTitleColumns(true);
    }
}

} // namespace xl::detail
