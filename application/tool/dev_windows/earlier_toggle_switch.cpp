/*
 * Turns a list of separate constructor arguments into the options object of the shared switch,
 * which supplies the behaviour.
 */
#include "tool/dev_windows/earlier_toggle_switch.h"

namespace orv::dev
{

// Options not named here keep the base's defaults. Designated initialisers must follow the order
// in which the options are declared, so a new one has to go in its place.
IconToggleSwitch::IconToggleSwitch(int width, int height, const QString& on_icon_path,
                                   const QString& off_icon_path, const QString& on_color,
                                   const QString& off_color, const QString& knob_color,
                                   const QString& border_color, int duration, QWidget* parent)
    : orv::IconToggleSwitch({.width = width,
                             .height = height,
                             .on_icon_path = on_icon_path,
                             .off_icon_path = off_icon_path,
                             .on_color = on_color,
                             .off_color = off_color,
                             .knob_color = knob_color,
                             .border_color = border_color,
                             .duration = duration,
                             .knob_outline = QColor(Qt::gray)},
                            parent)
{
    // With tracking off, move events arrive only while a mouse button is held.
    setMouseTracking(false);
}

} // namespace orv::dev
