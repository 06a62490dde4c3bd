// What every report exporter shares: its parameters and the report font.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <optional>

namespace orv
{

class BaseExporter
{
  public:
    // `params` may be null or a map; throws std::invalid_argument when its
    // "font" entry is present but not a map.
    explicit BaseExporter(const Json& params = Json());
    virtual ~BaseExporter() = default;

    // Nothing to check on this platform; kept as the exporters' first step.
    void check_system_requirements() {}

    Json params;       // never changed by the exporters
    QString font_name; // the report font: params["font"]["main"], default "微软雅黑"

  protected:
    // The "main" entry of a params' font map, when it has one.
    static std::optional<QString> main_font_of(const Json& params);
};

} // namespace orv
