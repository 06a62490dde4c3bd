// Workbooks never load other files: the engine would load any file an
// external reference names (='file:///etc/passwd'#$passwd.A1 read its first
// line into the cell), so the service's formulas and macros could read the
// machine. A workbook's own external references keep the values saved with it.
#pragma once

#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/uno/XInterface.hpp>

namespace xl::detail
{

// Shuts the external links of one workbook (any other document is left).
void shutExternalLinks(const css::uno::Reference<css::uno::XInterface>& document);

// Shuts them for every workbook the engine creates or opens from now on, as a
// macro's Workbooks.Add or a sheet copied into a new workbook do.
void shutExternalLinksOfNewWorkbooks(const css::uno::Reference<css::uno::XComponentContext>& engine);

} // namespace xl::detail
