/*
 * Sorts Excel type names into the short kind names used by callers. The constructor fills a list
 * that pairs each of two kinds with its type names, and the lookup tries "Range", then a fixed
 * list of plain names, then that list of pairs. A name found nowhere is logged and gives no value.
 */
#include "controller/excel_ops/object_type.h"

#include "app_config/logger.h"

namespace orv
{

ObjectType::ObjectType()
{
    // The kind strings are default member initializers, so they are already set when this body
    // runs and copies them into the pairs.
    components.push_back(
        {chart,
         {QStringLiteral("Axis"), QStringLiteral("AxisTitle"), QStringLiteral("ChartArea"),
          QStringLiteral("ChartTitle"), QStringLiteral("DataLabels"), QStringLiteral("Floor"),
          QStringLiteral("Gridlines"), QStringLiteral("Legend"), QStringLiteral("PlotArea"),
          QStringLiteral("Point"), QStringLiteral("Pyramid"), QStringLiteral("Series"),
          QStringLiteral("TickLabels"), QStringLiteral("Trendlines"), QStringLiteral("Walls")}});
    components.push_back({shape,
                          {QStringLiteral("Callout"),
                           QStringLiteral("Can"),
                           QStringLiteral("Cube"),
                           QStringLiteral("Donut"),
                           QStringLiteral("Down Arrow"),
                           QStringLiteral("Explosion 1"),
                           QStringLiteral("Flowchart: Decision"),
                           QStringLiteral("Flowchart: Process"),
                           QStringLiteral("Flowchart: Terminator"),
                           QStringLiteral("Folded Corner"),
                           QStringLiteral("Heart"),
                           QStringLiteral("Left Arrow"),
                           QStringLiteral("Left-Right Arrow"),
                           QStringLiteral("Lightning Bolt"),
                           QStringLiteral("Line"),
                           QStringLiteral("Oval"),
                           QStringLiteral("Rectangle"),
                           QStringLiteral("Right Arrow"),
                           QStringLiteral("Rounded Rectangle"),
                           QStringLiteral("Smiley Face"),
                           QStringLiteral("Star: 5 Point"),
                           QStringLiteral("TextBox"),
                           QStringLiteral("Up Arrow")}});
}

// The steps run from the most specific to the most general and the first match wins. Comparison is
// case-sensitive, so "range" is not recognised although "Range" is.
std::optional<QString> ObjectType::get_obj_type(const QString& obj_type) const
{
    // Built once on the first call and shared by all instances, as it depends on no member.
    static const QStringList plain{QStringLiteral("WorkSheet"), QStringLiteral("Picture"),
                                   QStringLiteral("Shape"),     QStringLiteral("TextBox"),
                                   QStringLiteral("Button"),    QStringLiteral("PivotTable"),
                                   QStringLiteral("PivotChart")};
    if (obj_type == QLatin1String("Range"))
        return QStringLiteral("range");
    // This test comes before the sets, so "TextBox", which is also in the shape set, gives
    // "textbox" and not "shape".
    if (plain.contains(obj_type))
        return obj_type.toLower();
    // Here the answer is the kind, not the name: "Legend" gives "chart" and "Oval" gives "shape".
    for (const auto& [kind, names] : components)
        if (names.contains(obj_type))
            return kind;
    setupLogger().warning(QStringLiteral("Unidentified object type: ") + obj_type);
    return std::nullopt;
}

} // namespace orv
