#include "platform/excel/uno_bridge.h"

#include "platform/excel/engine_message.h"

#include <QDateTime>
#include <QUrl>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/uno/TypeClass.hpp>

#include <cmath>

namespace xl
{

QString CellError::text() const
{
    switch (code) {
    case xlErrNull:
        return QStringLiteral("#NULL!");
    case xlErrDiv0:
        return QStringLiteral("#DIV/0!");
    case xlErrValue:
        return QStringLiteral("#VALUE!");
    case xlErrRef:
        return QStringLiteral("#REF!");
    case xlErrName:
        return QStringLiteral("#NAME?");
    case xlErrNum:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

} // namespace xl

namespace xl::detail
{

css::beans::PropertyValue prop(const char* name, const Any& value)
{
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

Sequence<css::beans::PropertyValue> props(std::initializer_list<css::beans::PropertyValue> list)
{
    return Sequence<css::beans::PropertyValue>(list.begin(), static_cast<sal_Int32>(list.size()));
}

QString fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString localPath(const OUString& url)
{
    return QUrl(toQ(url)).toLocalFile();
}

sal_Int16 sheetIndexOf(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    return Reference<css::sheet::XCellRangeAddressable>(sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet;
}

std::optional<sal_Int16> sameSheetIn(const BookState& from, sal_Int32 index, const BookState& to)
{
    const Reference<css::container::XIndexAccess> sheets(from.document->getSheets(), UNO_QUERY_THROW);
    if (index < 0 || index >= sheets->getCount())
        return std::nullopt;
    const OUString name =
        Reference<css::container::XNamed>(sheets->getByIndex(index), UNO_QUERY_THROW)->getName();
    if (!to.document->getSheets()->hasByName(name))
        return std::nullopt;
    return sheetIndexOf(
        Reference<css::sheet::XSpreadsheet>(to.document->getSheets()->getByName(name), UNO_QUERY_THROW));
}

css::table::CellAddress usedAreaEnd(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const auto end = Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    return {end.Sheet, end.EndColumn, end.EndRow};
}

void ensureAlive(const AppState& app)
{
    if (!app.alive())
        throw DisconnectedError(
            QStringLiteral("The spreadsheet engine has gone away: %1").arg(app.endReport()), app.endOutput());
}

void ensureOpen(const BookState& book)
{
    ensureAlive(*book.app);
    if (book.closed || !book.model.is())
        throw DisconnectedError(QStringLiteral("The workbook '%1' has been closed.").arg(book.name));
}

void rethrowEngineError(const AppState* app)
{
    try {
        throw;
    } catch (const css::lang::DisposedException& e) {
        // The bridge itself reports its end this way before the process is reaped.
        if (app && e.Message.indexOf("URP bridge") >= 0) {
            app->bridgeBroken = true;
            throw DisconnectedError(QStringLiteral("The spreadsheet engine has gone away during a call: %1")
                                        .arg(app->endReport()),
                                    app->endOutput());
        }
        throw DisconnectedError(QStringLiteral("The object has gone away: %1").arg(toQ(e.Message)));
    } catch (const css::uno::RuntimeException& e) {
        // A broken bridge surfaces as a plain RuntimeException.
        if (app && e.Message.indexOf("URP bridge") >= 0)
            app->bridgeBroken = true;
        if (app && !app->alive())
            throw DisconnectedError(QStringLiteral("The spreadsheet engine has gone away: %1 (%2)")
                                        .arg(app->endReport(), toQ(e.Message)),
                                    app->endOutput());
        throw ExcelError(engineMessage(toQ(e.Message), QStringLiteral("RuntimeException")));
    } catch (const css::uno::Exception& e) {
        const Any caught = cppu::getCaughtException();
        throw ExcelError(engineMessage(toQ(e.Message), toQ(caught.getValueTypeName())));
    } catch (const std::exception& e) {
        throw ExcelError(QString::fromLocal8Bit(e.what()));
    }
}

double toSerial(const QDateTime& value)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const QDateTime local(value.date(), value.time(), Qt::UTC);
    return static_cast<double>(epoch.msecsTo(local)) / 86400000.0;
}

QDateTime fromSerial(double serial)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    // Round to whole milliseconds so 0.5 days reads as 12:00:00 exactly.
    const qint64 msecs = std::llround(serial * 86400000.0);
    const QDateTime utc = epoch.addMSecs(msecs);
    return QDateTime(utc.date(), utc.time());
}

QVariant fromAny(const Any& value)
{
    switch (value.getValueTypeClass()) {
    case css::uno::TypeClass_VOID:
        return {};
    case css::uno::TypeClass_BOOLEAN:
        return QVariant(*static_cast<const sal_Bool*>(value.getValue()) != 0);
    case css::uno::TypeClass_STRING: {
        OUString s;
        value >>= s;
        return toQ(s);
    }
    case css::uno::TypeClass_BYTE:
    case css::uno::TypeClass_SHORT:
    case css::uno::TypeClass_UNSIGNED_SHORT:
    case css::uno::TypeClass_LONG:
    case css::uno::TypeClass_UNSIGNED_LONG:
    case css::uno::TypeClass_HYPER:
    case css::uno::TypeClass_UNSIGNED_HYPER:
    case css::uno::TypeClass_FLOAT:
    case css::uno::TypeClass_DOUBLE: {
        double d = 0;
        value >>= d;
        if (value.getValueTypeClass() == css::uno::TypeClass_DOUBLE ||
            value.getValueTypeClass() == css::uno::TypeClass_FLOAT)
            return d;
        sal_Int64 n = 0;
        value >>= n;
        return QVariant(static_cast<qlonglong>(n));
    }
    case css::uno::TypeClass_SEQUENCE: {
        // Element types vary with the values (a string array is a string
        // sequence), so take every sequence as a sequence of Any.
        Sequence<Any> items;
        if (!(value >>= items)) {
            Sequence<OUString> strings;
            Sequence<double> numbers;
            Sequence<sal_Int32> longs;
            Sequence<sal_Int16> shorts;
            Sequence<sal_Bool> flags;
            QVariantList list;
            if (value >>= strings) {
                for (const auto& s : strings)
                    list.append(toQ(s));
            } else if (value >>= numbers) {
                for (double d : numbers)
                    list.append(d);
            } else if (value >>= longs) {
                for (auto n : longs)
                    list.append(static_cast<qlonglong>(n));
            } else if (value >>= shorts) {
                for (auto n : shorts)
                    list.append(static_cast<qlonglong>(n));
            } else if (value >>= flags) {
                for (auto b : flags)
                    list.append(b != 0);
            } else {
                Sequence<Sequence<Any>> nested;
                if (value >>= nested)
                    for (const auto& row : nested)
                        list.append(fromAny(Any(row)));
            }
            return list;
        }
        QVariantList list;
        for (const Any& item : items)
            list.append(fromAny(item));
        return list;
    }
    default:
        return {};
    }
}

Any toAny(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Any(OUString());
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return Any(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return Any(value.toDouble());
    case QMetaType::QDateTime:
        return Any(toSerial(value.toDateTime()));
    case QMetaType::QDate:
        return Any(toSerial(QDateTime(value.toDate(), QTime(0, 0))));
    default:
        break;
    }
    if (value.canConvert<CellError>())
        return Any(toOU(value.value<CellError>().text()));
    return Any(toOU(value.toString()));
}

} // namespace xl::detail
