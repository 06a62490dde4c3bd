// The ways into document export: check the report content, create the exporter
// of the requested kind for one export and hand the content on.
#pragma once

#include "app_config/json.h"
#include "data/export/word_exporter.h"

#include <QString>

#include <vector>

namespace orv
{

// `content` is an HTML text or a report_content map. Throws std::invalid_argument
// for other content; exporter failures reach the caller and write no file.
void export_word(const QString& title_text, const Json& content, const QString& output_path,
                 const Json& params = Json());
void export_ppt(const QString& title_text, const Json& content_dict, const QString& output_path,
                const Json& params = Json());
// True when the PDF was written; the exporter logs its own failures.
bool export_pdf(const QString& title_text, const Json& content, const QString& output_path,
                const Json& params = Json());
void export_word_html(const QString& title_text, const QString& content_html, const QString& output_path,
                      const std::vector<Picture>& pictures = {}, const Json& params = Json());

} // namespace orv
