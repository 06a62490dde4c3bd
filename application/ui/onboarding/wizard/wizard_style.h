// The wizard's looks: the style sheet of the dialog and its pages, and the
// bottom bar buttons' own sheets.
#pragma once

#include <QString>

namespace orv
{

QString wizard_style_sheet();
// White bold text on normal; hover, pressed and (when given) disabled backgrounds.
QString bar_button_style(const QString& normal, const QString& hover, const QString& pressed,
                         const QString& disabled = {});

} // namespace orv
