#include "platform/excel/filter_export.h"

#include "platform/excel/engine_thread.h"
#include "platform/excel/ooxml/package.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/XExporter.hpp>
#include <com/sun/star/document/XFilter.hpp>
#include <com/sun/star/io/XOutputStream.hpp>
#include <com/sun/star/io/XStream.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/ucb/SimpleFileAccess.hpp>
#include <com/sun/star/util/XModifiable2.hpp>

#include <mutex>
#include <vector>

namespace xl::detail
{

namespace
{

const OUString kOfficeOpenXmlFilter("com.sun.star.comp.oox.xls.ExcelFilter");

// The engine's filters by name, as its configuration describes them.
Reference<css::container::XNameAccess> filterFactory(const AppState& app)
{
    return Reference<css::container::XNameAccess>(
        app.context->getServiceManager()->createInstanceWithContext(
            OUString("com.sun.star.document.FilterFactory"), app.context),
        UNO_QUERY_THROW);
}

// The export filter's service, as the engine's filter configuration names it;
// empty for a format the document writes itself. Asked once per format.
OUString exportService(const AppState& app, const QString& filterName)
{
    const std::lock_guard lock(app.exportServicesMutex);
    if (const auto known = app.exportServices.constFind(filterName); known != app.exportServices.constEnd())
        return toOU(*known);
    Sequence<css::beans::PropertyValue> properties;
    filterFactory(app)->getByName(toOU(filterName)) >>= properties;
    OUString service;
    for (const auto& property : properties)
        if (property.Name == "FilterService")
            property.Value >>= service;
    app.exportServices.insert(filterName, toQ(service));
    return service;
}

// Writing a chart touches its model: as in the document's own store, the
// export leaves the workbook's modified state as it was.
class ModifiedStateKept
{
  public:
    explicit ModifiedStateKept(const Reference<css::frame::XModel>& model)
        : modifiable_(model, UNO_QUERY_THROW), wasEnabled_(modifiable_->isSetModifiedEnabled())
    {
        // Asked apart: the answers of disableSetModified differ between the
        // interface's description and the engine.
        if (wasEnabled_)
            modifiable_->disableSetModified();
    }
    ~ModifiedStateKept()
    {
        try {
            if (wasEnabled_)
                modifiable_->enableSetModified();
        } catch (const css::uno::Exception&) {
            // The engine has gone: there is no state left to keep.
        }
    }
    ModifiedStateKept(const ModifiedStateKept&) = delete;
    ModifiedStateKept& operator=(const ModifiedStateKept&) = delete;

  private:
    Reference<css::util::XModifiable2> modifiable_;
    bool wasEnabled_; // else disabled by a caller already: theirs to enable
};

} // namespace

bool exportThroughFilter(const BookState& book, const FileFilter& filter, const QString& path)
{
    const AppState& app = *book.app;
    // The workbook formats of Office Open XML (.xlsx, .xlsm); the others are
    // written by the document.
    if (exportService(app, filter.name) != kOfficeOpenXmlFilter)
        return false;
    // Made by the filters' factory, the filter knows its format's settings as
    // the document's own store gives them (a macro workbook's VBA project).
    const Reference<css::document::XExporter> exporter(
        Reference<css::lang::XMultiServiceFactory>(filterFactory(app), UNO_QUERY_THROW)
            ->createInstance(toOU(filter.name)),
        UNO_QUERY_THROW);
    exporter->setSourceDocument(Reference<css::lang::XComponent>(book.model, UNO_QUERY_THROW));
    const OUString url = toOU(fileUrl(path));
    // The filter writes a package through a stream it can seek in.
    const auto stream = css::ucb::SimpleFileAccess::create(app.context)->openFileReadWrite(url);
    std::vector<css::beans::PropertyValue> args{prop("FilterName", Any(toOU(filter.name))),
                                                prop("StreamForOutput", Any(stream)), prop("URL", Any(url))};
    if (!filter.options.isEmpty())
        args.push_back(prop("FilterOptions", Any(toOU(filter.options))));
    const ModifiedStateKept kept(book.model);
    bool written = false;
    try {
        // On the engine's main thread: unlike the document's store, the filter
        // takes no lock of the engine's, and writing notes and charts changes
        // their drawing objects, which raced the engine's idle work and
        // corrupted its memory (it crashed, or hung closing the workbook).
        written = onEngineThread(app, [&] {
            return Reference<css::document::XFilter>(exporter, UNO_QUERY_THROW)
                ->filter(Sequence<css::beans::PropertyValue>(args.data(), sal_Int32(args.size())));
        });
    } catch (...) {
        try {
            stream->getOutputStream()->closeOutput();
        } catch (const css::uno::Exception&) {
            // The export's own failure is the one to report.
        }
        throw;
    }
    stream->getOutputStream()->closeOutput();
    // The filter's package can report success over a write that failed (a
    // full disk): only a package that opens whole is a copy.
    const auto package = written ? ooxml::Package::open(path) : std::nullopt;
    if (!package || !package->part(QStringLiteral("xl/workbook.xml")))
        throw ExcelError(QStringLiteral("The spreadsheet engine could not write '%1'").arg(path));
    return true;
}

} // namespace xl::detail
