// The theme thumbnail renderer: one picture per sheet theme and per chart
// theme of the loaded theme tables, at the gallery's sizes, named after the
// theme's key: what the theme gallery shows. Each theme styles a freshly
// opened copy of a sample workbook the renderer made itself, so no theme
// shows another's leftovers, and every workbook it opens is closed without
// saving, whatever happens. Runs on the GUI thread and drives the engine.
#pragma once

#include "tool/devtools/theme_samples.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace orv::devtools
{

struct RenderOptions {
    QString output_folder; // empty: the format folder's pic (sheet) or pic/chart (chart)
    bool is_add = false;   // only themes without a picture yet
    int pause_ms = 1000;   // between two rendered themes, so the engine settles
    HandlerFactory open = platform_handler_factory();
};

struct RenderReport {
    QStringList written; // picture paths, in table order
    QStringList skipped; // keys whose picture was there already (is_add)
    QStringList failed;  // keys whose sheet picture could not be made (logged)
};

// `type` "sheet" or "chart"; std::invalid_argument otherwise. A chart theme
// that fails ends the run with its error; a sheet theme that fails is
// logged and the run goes on.
RenderReport save_beautify_image(const QString& type, const RenderOptions& options = {});

// One line per theme of the table: "主题名：<name>, 类别:  <category>, 描述: <desc>";
// std::runtime_error at the first theme that lacks one of them.
void get_beautify_list(const QString& type, std::ostream& out);

} // namespace orv::devtools
