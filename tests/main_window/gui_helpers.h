// Small helpers of the main window's GUI tests.
#pragma once

#include <QString>

class QWidget;

namespace orv::test
{

// Writes widget's picture to the review folder gui/main_window/<name>.png.
void screenshot(QWidget& widget, const QString& name);

// Clicks the named button of the shared question box as soon as it asks;
// the question's text goes to asked when given.
void answer_next_question(const QString& button_name, QString* asked = nullptr);

} // namespace orv::test
