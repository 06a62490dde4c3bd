// Style sheets of the built-in style "default", by "<widget class>.<container>".
// Read by the style manager; constant.
#pragma once

#include <QMap>
#include <QString>

namespace orv::default_style
{

inline const QMap<QString, QString>& styl_sheets()
{
    // Qt ignores "opacity" and "transition" on tool buttons: the buttons stay visible, unanimated.
    static const QMap<QString, QString> sheets{
        {QStringLiteral("MessageWidget.mini_button"), QStringLiteral(R"(
            QToolButton {
                border: none;
                opacity: 0;
                transition: opacity 0.2s ease;
                padding: 0px;
                margin: 0px;
            }
            QToolButton:hover {
                background-color: rgba(0, 0, 0, 0.1);
                border-radius: 4px;
            }
            QToolTip {
                background-color: #FFFFFF;
                color: #333333;
                border: 1px solid #d0dce7;
                border-radius: 4px;
                padding: 2px 4px;
            }
        )")},
    };
    return sheets;
}

} // namespace orv::default_style
