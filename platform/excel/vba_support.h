// Private: the workbook's Basic library that holds VBA modules, in the
// engine's VBA compatibility mode, and running a procedure through it.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QStringList>
#include <QVariantList>

#include <com/sun/star/container/XNameContainer.hpp>

namespace xl::detail
{

inline const QString kVbaSupportLine = QStringLiteral("Option VBASupport 1");

// The library of VBA modules ("Standard"), created and loaded when missing,
// with VBA compatibility mode switched on.
Reference<css::container::XNameContainer> vbaLibrary(const BookState& book);
void insertModule(const BookState& book, const QString& name, const QString& source);
// Before the document is stored at `path`: a format that keeps every Basic
// library (the engine's own) gets none of the program's run library.
void keepRunLibraryOut(const BookState& book, const QString& path);

// Runs `procedure` of `book` with `args`; throws VbaError as Application.Run describes.
QVariant runProcedure(const BookState& book, const QString& procedure, const QVariantList& args);

} // namespace xl::detail
