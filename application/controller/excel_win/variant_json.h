// Values that come back from the Excel stand-in (QVariant) as Json: numbers,
// texts, booleans, lists; date-times as ISO texts, error values as their
// texts ("#N/A"), nothing as null.
#pragma once

#include "app_config/json.h"

#include <QVariant>

namespace orv
{

Json variant_to_json(const QVariant& value);

} // namespace orv
