// A flowing A4 document for the PDF report: paragraphs in named styles, fixed
// vertical spaces, tables and pictures, laid out top to bottom over as many
// pages as they need (QTextDocument) and written as one PDF (QPdfWriter), with
// the fonts embedded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace orv
{

struct PdfParagraphStyle {
    QString family;     // the family to draw with
    double size = 10.5; // points
    double space_before = 0;
    double space_after = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bold = false;
    double left_indent = 0; // points
};

class PdfStory
{
  public:
    // A4 portrait, 72 pt margins, 6 pt frame padding inside them.
    PdfStory();

    // Line feeds in the text become line breaks; the text is never read as markup.
    void addParagraph(const QString& text, const PdfParagraphStyle& style);
    void addSpacer(double points);
    // Row 0 is the header row (grey, bold); short rows are completed with empty cells.
    void addTable(const std::vector<std::vector<QString>>& rows, const QString& family);
    // Centred at the given size; a picture taller than a page is shrunk to fit.
    void addPicture(const QImage& image, double width_pt, double height_pt);

    double textHeight() const; // points

    // Lays the story out and returns the PDF file's bytes.
    QByteArray render();

  private:
    QTextCursor endCursor();
    void startBlock(const QTextBlockFormat& format, const QTextCharFormat& chars);

    QTextDocument document_;
    bool first_block_ = true;
    int image_count_ = 0;
};

} // namespace orv
