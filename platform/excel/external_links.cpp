#include "platform/excel/external_links.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/DocumentEvent.hpp>
#include <com/sun/star/document/XDocumentEventBroadcaster.hpp>
#include <com/sun/star/document/XDocumentEventListener.hpp>
#include <com/sun/star/frame/theGlobalEventBroadcaster.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <cppuhelper/implbase1.hxx>

namespace xl::detail
{

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace
{

// Called by the engine as it creates or loads a document, before the macro
// that made it goes on.
class NewWorkbookLinks : public cppu::WeakImplHelper1<css::document::XDocumentEventListener>
{
  public:
    void SAL_CALL documentEventOccured(const css::document::DocumentEvent& event) override
    {
        if (event.EventName == "OnCreate" || event.EventName == "OnNew" || event.EventName == "OnLoadFinished")
            shutExternalLinks(event.Source);
    }
    void SAL_CALL disposing(const css::lang::EventObject&) override {}
};

} // namespace

void shutExternalLinks(const Reference<css::uno::XInterface>& document)
{
    if (!Reference<css::sheet::XSpreadsheetDocument>(document, UNO_QUERY).is())
        return;
    try {
        Reference<css::beans::XPropertySet>(document, css::uno::UNO_QUERY_THROW)
            ->setPropertyValue("IsExecuteLinkEnabled", Any(false));
    } catch (const css::uno::RuntimeException&) {
        // A document closing as it is told of: it loads nothing more.
    }
}

void shutExternalLinksOfNewWorkbooks(const Reference<css::uno::XComponentContext>& engine)
{
    css::frame::theGlobalEventBroadcaster::get(engine)->addDocumentEventListener(new NewWorkbookLinks);
}

} // namespace xl::detail
