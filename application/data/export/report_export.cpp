/*
 * Routes a report to the Word, PowerPoint or PDF exporter. Each call builds its own exporter from
 * `params`, so no document state carries over from one export to the next. The Word and PDF
 * entries check the shape of the content before they create an exporter; the PowerPoint entry
 * hands it on unchecked.
 */
#include "data/export/report_export.h"

#include "data/export/pdf_exporter.h"
#include "data/export/powerpoint_exporter.h"
#include "data/export/report_content.h"

#include <stdexcept>

namespace orv
{

void export_word(const QString& title_text, const Json& content, const QString& output_path,
                 const Json& params)
{
    // A string without markup matches neither branch and ends in the throw, as does a map that
    // lacks the "sections" key.
    if (content.is_string() && is_html_content(content)) {
        export_word_html(title_text, QString::fromStdString(content.get<std::string>()), output_path, {},
                         params);
        return;
    }
    if (content.is_object() && content.contains("sections")) {
        WordExporter exporter(params);
        exporter.export_content(title_text, content, output_path, params);
        return;
    }
    throw std::invalid_argument("content_dict必须是HTML字符串或包含'sections'键的字典");
}

void export_ppt(const QString& title_text, const Json& content_dict, const QString& output_path,
                const Json& params)
{
    PowerPointExporter exporter(params);
    exporter.export_content(title_text, content_dict, output_path);
}

bool export_pdf(const QString& title_text, const Json& content, const QString& output_path,
                const Json& params)
{
    Json report = content;
    // The PDF exporter is given a map in either case: an HTML string is wrapped as a single level
    // 1 section that repeats the report title as its own, and a map with "sections" passes through
    // unchanged.
    if (content.is_string() && is_html_content(content))
        report = Json{
            {"sections",
             Json::array({Json{{"title", title_text.toStdString()}, {"level", 1}, {"content", content}}})}};
    else if (!content.is_object() || !content.contains("sections"))
        throw std::invalid_argument("content必须是HTML字符串或包含'sections'键的字典");
    PDFExporter exporter(params);
    return exporter.export_to(title_text, report, output_path, params);
}

void export_word_html(const QString& title_text, const QString& content_html, const QString& output_path,
                      const std::vector<Picture>& pictures, const Json& params)
{
    WordExporter exporter(params);
    exporter.export_html(title_text, content_html, output_path, pictures, params);
}

} // namespace orv
