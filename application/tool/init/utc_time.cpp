/*
 * Formats the clock's UTC time, padding milliseconds to six digits with zeros.
 */
#include "tool/init/utc_time.h"

#include <QDateTime>

namespace orv
{

QString utc_now_iso()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000+00:00"));
}

} // namespace orv
