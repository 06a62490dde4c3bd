#include "platform/excel/page_defaults.h"

#include "platform/excel/page_styles.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace xl::detail
{

namespace
{

const OUString kDefaultStyle("Default");

// Excel's margins, in the engine's 1/100 mm.
constexpr sal_Int32 kSideMargin = 1778;   // 0.7"
constexpr sal_Int32 kTopAndBottom = 1905; // 0.75"
constexpr sal_Int32 kHeaderEdge = 762;    // 0.3"

bool anySheetPrintsWith(const BookState& book, const OUString& style)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
        if (getProp<OUString>(Reference<css::beans::XPropertySet>(sheets->getByIndex(i), UNO_QUERY_THROW),
                              "PageStyle") == style)
            return true;
    return false;
}

// Empties a header's or footer's three parts: switched off, it is still read.
void clearContent(const Reference<css::beans::XPropertySet>& style, const char* property)
{
    const Reference<css::sheet::XHeaderFooterContent> content(
        getProp<Reference<css::uno::XInterface>>(style, property), UNO_QUERY_THROW);
    content->getLeftText()->setString(OUString());
    content->getCenterText()->setString(OUString());
    content->getRightText()->setString(OUString());
    setProp(style, property, Any(content));
}

// Excel's margins: the engine's header takes room below its top margin,
// Excel's sits within the margin, so the margin ends at the header's edge.
void setExcelMargins(const Reference<css::beans::XPropertySet>& style)
{
    setProp(style, "LeftMargin", Any(kSideMargin));
    setProp(style, "RightMargin", Any(kSideMargin));
    if (getProp<bool>(style, "HeaderIsOn")) {
        setProp(style, "HeaderIsDynamicHeight", Any(false));
        setProp(style, "HeaderHeight", Any(kTopAndBottom - kHeaderEdge));
        setProp(style, "TopMargin", Any(kHeaderEdge));
    } else {
        setProp(style, "TopMargin", Any(kTopAndBottom));
    }
    if (getProp<bool>(style, "FooterIsOn")) {
        setProp(style, "FooterIsDynamicHeight", Any(false));
        setProp(style, "FooterHeight", Any(kTopAndBottom - kHeaderEdge));
        setProp(style, "BottomMargin", Any(kHeaderEdge));
    } else {
        setProp(style, "BottomMargin", Any(kTopAndBottom));
    }
}

} // namespace

void excelPageDefaults(const BookState& book)
{
    const auto styles = pageStyles(book);
    if (anySheetPrintsWith(book, kDefaultStyle) || !styles->hasByName(kDefaultStyle))
        return;
    const Reference<css::beans::XPropertySet> style(styles->getByName(kDefaultStyle), UNO_QUERY_THROW);
    Reference<css::util::XModifiable> modifiable(book.model, UNO_QUERY_THROW);
    const bool wasModified = modifiable->isModified();
    setProp(style, "HeaderIsOn", Any(false));
    setProp(style, "FooterIsOn", Any(false));
    for (const char* content : {"RightPageHeaderContent", "LeftPageHeaderContent", "RightPageFooterContent",
                                "LeftPageFooterContent"})
        clearContent(style, content);
    setExcelMargins(style);
    if (!wasModified)
        modifiable->setModified(false);
}

void excelMargins(const BookState& book, const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const auto name = getProp<OUString>(sheet, "PageStyle");
    setExcelMargins(Reference<css::beans::XPropertySet>(pageStyles(book)->getByName(name), UNO_QUERY_THROW));
}

} // namespace xl::detail
