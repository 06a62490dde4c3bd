/*
 * Makes one open workbook's defined names match another's: names the other lacks are removed,
 * missing ones added and shared ones changed in place. Both workbooks must be open, and only the
 * one called on is changed.
 */
#include "platform/excel/workbook.h"

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XNamedRange.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

namespace xl
{

using namespace detail;

namespace
{

Reference<css::sheet::XNamedRanges> namesOf(const BookState& book)
{
    return Reference<css::sheet::XNamedRanges>(
        getProp<Reference<css::uno::XInterface>>(book.document, "NamedRanges"), UNO_QUERY_THROW);
}

} // namespace

void Workbook::takeNamesFrom(const Workbook& copy) const
{
    ensureOpen(*book_);
    ensureOpen(*copy.book_);
    guarded(book_->app.get(), [&] {
        const auto own = namesOf(*book_);
        // A second interface to the same container: XNamedRanges adds and removes, XNameAccess
        // looks up.
        const Reference<css::container::XNameAccess> ownNames(own, UNO_QUERY_THROW);
        const Reference<css::container::XNameAccess> theirs(namesOf(*copy.book_), UNO_QUERY_THROW);
        // getElementNames returns a list of its own, so removing names while walking it is safe.
        for (const OUString& name : ownNames->getElementNames())
            if (!theirs->hasByName(name))
                own->removeByName(name);
        for (const OUString& name : theirs->getElementNames()) {
            const Reference<css::sheet::XNamedRange> from(theirs->getByName(name), UNO_QUERY_THROW);
            css::table::CellAddress base = from->getReferencePosition();
            // Relative to the sheet of the same name; the first where there is none.
            base.Sheet = sameSheetIn(*copy.book_, base.Sheet, *book_).value_or(0);
            if (!ownNames->hasByName(name)) {
                own->addNewByName(name, from->getContent(), base, from->getType());
                continue;
            }
            // Given anew in place: a name removed and made again leaves the
            // formulas using it without it.
            const Reference<css::sheet::XNamedRange> to(ownNames->getByName(name), UNO_QUERY_THROW);
            // Content, type and position are each written only when they differ, so a name that
            // already matches is left untouched.
            if (to->getContent() != from->getContent())
                to->setContent(from->getContent());
            if (to->getType() != from->getType())
                to->setType(from->getType());
            // Compared with the base after its sheet was translated, so a differing sheet order
            // alone does not count as a change.
            const auto at = to->getReferencePosition();
            if (at.Sheet != base.Sheet || at.Column != base.Column || at.Row != base.Row)
                to->setReferencePosition(base);
        }
    });
}

} // namespace xl
