// Small helpers of the main window's GUI tests.
#pragma once

#include <QString>
#include <QStringList>

namespace orv::test
{

// Clicks the named button of the shared question box as soon as it asks;
// the question's text goes to asked and the texts of its shown buttons to
// buttons when given.
void answer_next_question(const QString& button_name, QString* asked = nullptr,
                          QStringList* buttons = nullptr);

} // namespace orv::test
