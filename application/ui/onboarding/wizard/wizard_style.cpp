/*
 * Two functions build Qt style sheet text and hold no state. One returns the shared sheet for a
 * dialog and its child widgets, with the picture folder filled in; the other makes a small sheet
 * for a single push button from the colours it is given. When the second is set on a button inside
 * a dialog that carries the first, its properties win and the rest, such as the rounded border,
 * still comes from the dialog.
 */
#include "ui/onboarding/wizard/wizard_style.h"

#include "app_config/environment.h"

namespace orv
{

QString wizard_style_sheet()
{
    // Both %1 markers are filled by the one arg() call, which replaces each occurrence of the
    // lowest marker; a literal percent sign followed by a digit would be taken for a marker too.
    return QStringLiteral(R"(
QDialog { background-color: rgb(245, 249, 253); border: 2px solid #ccc; border-radius: 10px; }
QLabel { color: #333333; font-size: 14px; background: transparent; }
QPushButton { background-color: #ffffff; color: #2c3e50; border: 1px solid #d0dce7; border-radius: 6px;
              padding: 8px 16px; font-size: 14px; min-width: 100px; }
QPushButton:hover { background-color: #e6f0fa; border-color: #a9cbe6; }
QPushButton:pressed { background-color: #d9e9f6; }
QLineEdit { padding: 8px; border: 2px solid #eef6fd; border-radius: 4px; background: white; font-size: 14px;
            min-height: 20px; }
QLineEdit:focus { border: 2px solid #3498db; }
QTabWidget::pane { border: none; background: transparent; }
QTabBar::tab { background: transparent; color: #666666; padding: 8px 16px; border: none;
               border-bottom: 2px solid transparent; font-size: 14px; }
QTabBar::tab:selected { color: #3498db; border-bottom: 2px solid #3498db; font-weight: bold; }
QTabBar::tab:hover:!selected { color: #2980b9; }
QCheckBox { font-size: 14px; color: #333333; background: transparent; }
QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid #d0dce7; border-radius: 3px;
                       background: white; }
QCheckBox::indicator:checked { background: #3498db; border-color: #3498db; image: url(%1/checkmark.svg); }
QStackedWidget { background: transparent; }
QSplitter { background: transparent; }
QSplitter::handle { background: #d0dce7; }
QToolButton { background: transparent; border: none; }
QComboBox { font-size: 14px; border: 2px solid #eef6fd; border-radius: 4px; padding: 2px 4px;
            background: #eef6fd; color: #333333; }
QComboBox::drop-down { border: none; width: 20px; }
QComboBox::down-arrow { image: url(%1/down_arrow.svg); width: 14px; height: 14px; }
)")
        .arg(SYS_RESOURCES_PIC_PATH);
}

QString bar_button_style(const QString& normal, const QString& hover, const QString& pressed,
                         const QString& disabled)
{
    // The pressed padding of 9 and 7 adds up to the same 16 as the dialog sheet's 8 and 8, so the
    // caption drops by a pixel without the button changing height.
    QString sheet = QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold; "
                                   "min-width: 100px; }"
                                   "QPushButton:hover { background-color: %2; }"
                                   "QPushButton:pressed { background-color: %3; padding-top: 9px; "
                                   "padding-bottom: 7px; }")
                        .arg(normal, hover, pressed);
    // Without a disabled colour no rule is added, and a disabled button keeps the normal
    // background.
    if (!disabled.isEmpty())
        sheet += QStringLiteral("QPushButton:disabled { background-color: %1; }").arg(disabled);
    return sheet;
}

} // namespace orv
