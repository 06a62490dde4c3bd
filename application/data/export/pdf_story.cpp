/*
 * Collects a report in a QTextDocument and paints it page by page into a PDF held in memory. The
 * add methods write at the end of the document, and startBlock decides whether the next content
 * opens a new block or takes over an empty one that is already there. The flag first_block_
 * carries that choice from one call to the next. The document's page is only the area inside the
 * margins; the margins themselves come from the PDF writer's page layout. Callers pass points, and
 * the conversion to document units happens here.
 */
#include "data/export/pdf_story.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <stdexcept>

namespace orv
{

namespace
{

// Document units are tenths of a point, the PDF device is set to 720 dpi, so
// layout and page share one scale and nothing depends on the screen.
constexpr double kUnitsPerPoint = 10.0;
// 72 points to the inch times 10 units to the point; it has to change together with
// kUnitsPerPoint.
constexpr int kResolution = 720;
constexpr double kMargin = 72.0;
constexpr double kPadding = 6.0;

// Used for measuring as well as for writing, so that the document's pages and the PDF's pages have
// the same size.
QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
}

QFont fontOf(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setFamilies({family});
    // The size is given in pixels, which are document units here: 10.5 points become 105. The
    // floor of 1 is needed because Qt rejects a pixel size of zero.
    font.setPixelSize(std::max(1, int(std::lround(points * kUnitsPerPoint))));
    font.setBold(bold);
    // Without shaping of plain runs the PDF keeps a character map for every
    // glyph (shaped digits of CJK fonts lose theirs, and with it copy and search).
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return font;
}

QString withLineBreaks(const QString& text)
{
    QString out = text;
    // The pair goes first; replaced one by one, its two characters would give two breaks. A line
    // separator keeps the text in one block, whereas insertText turns a plain line feed into a new
    // block, which would repeat the paragraph's spacing.
    out.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    out.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return out;
}

} // namespace

PdfStory::PdfStory()
{
    const QRectF paint = pageLayout().paintRect(QPageLayout::Point);
    // A4 is 595 x 842 points, so 451 x 698 remain inside the margins and the page measures 4510 x
    // 6980 units.
    document_.setPageSize(QSizeF(paint.width() * kUnitsPerPoint, paint.height() * kUnitsPerPoint));
    document_.setDocumentMargin(kPadding * kUnitsPerPoint);
    document_.setUseDesignMetrics(true);
}

double PdfStory::textHeight() const
{
    // With A4 this is 842 - 144 - 12 = 686 points.
    return pageLayout().paintRect(QPageLayout::Point).height() - 2 * kPadding;
}

QTextCursor PdfStory::endCursor()
{
    QTextCursor cursor(&document_);
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

// Opens the block for the next content. insertBlock on an empty document, or right after a table,
// would leave a blank line above, so in those cases the existing empty block is reformatted
// instead.
void PdfStory::startBlock(const QTextBlockFormat& format, const QTextCharFormat& chars)
{
    QTextCursor cursor = endCursor();
    if (first_block_) {
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(chars);
        first_block_ = false;
    } else {
        cursor.insertBlock(format, chars);
    }
}

void PdfStory::addParagraph(const QString& text, const PdfParagraphStyle& style)
{
    QTextBlockFormat block;
    block.setTopMargin(style.space_before * kUnitsPerPoint);
    block.setBottomMargin(style.space_after * kUnitsPerPoint);
    block.setAlignment(style.alignment);
    block.setLeftMargin(style.left_indent * kUnitsPerPoint);
    QTextCharFormat chars;
    chars.setFont(fontOf(style.family, style.size, style.bold));
    startBlock(block, chars);
    endCursor().insertText(withLineBreaks(text), chars);
}

void PdfStory::addSpacer(double points)
{
    QTextBlockFormat block;
    // The block stays empty and its fixed line height makes the gap: 12 points give a line of 120
    // units.
    block.setLineHeight(points * kUnitsPerPoint, QTextBlockFormat::FixedHeight);
    QTextCharFormat chars;
    chars.setFont(fontOf(QStringLiteral("Helvetica"), 1, false));
    startBlock(block, chars);
}

void PdfStory::addTable(const std::vector<std::vector<QString>>& rows, const QString& family)
{
    std::size_t cols = 0;
    for (const auto& row : rows)
        cols = std::max(cols, row.size());
    // Rows that are all empty are refused as well, since insertTable returns null for zero columns
    // and its result is used unchecked below. The check precedes any change to the document.
    if (rows.empty() || cols == 0)
        throw std::invalid_argument("A table needs at least one cell");
    // The table hangs after an anchor block too thin to show.
    QTextBlockFormat anchor;
    anchor.setLineHeight(0.1, QTextBlockFormat::FixedHeight);
    startBlock(anchor, QTextCharFormat());
    QTextTableFormat format;
    format.setBorder(1.0 * kUnitsPerPoint);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setAlignment(Qt::AlignHCenter);
    format.setMargin(0);
    QTextTable* table = endCursor().insertTable(int(rows.size()), int(cols), format);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool header = r == 0;
        QTextCharFormat chars;
        chars.setFont(fontOf(family, 9, header));
        // Runs to the widest row's length, so the cells missing from a short row still get padding
        // and, in row 0, the grey background.
        for (std::size_t c = 0; c < cols; ++c) {
            QTextTableCell cell = table->cellAt(int(r), int(c));
            QTextCursor cursor = cell.firstCursorPosition();
            QTextBlockFormat block;
            block.setAlignment(Qt::AlignHCenter);
            cursor.setBlockFormat(block);
            if (c < rows[r].size())
                cursor.insertText(withLineBreaks(rows[r][c]), chars);
            // The cell's own format lives in its first block's character format,
            // so it is set once the text is in.
            QTextTableCellFormat cell_format = cell.format().toTableCellFormat();
            cell_format.setFont(chars.font());
            cell_format.setLeftPadding(6 * kUnitsPerPoint);
            cell_format.setRightPadding(6 * kUnitsPerPoint);
            cell_format.setTopPadding(3 * kUnitsPerPoint);
            cell_format.setBottomPadding(3 * kUnitsPerPoint);
            cell_format.setVerticalAlignment(QTextCharFormat::AlignBottom);
            if (header)
                cell_format.setBackground(QColor(0xD3, 0xD3, 0xD3));
            cell.setFormat(cell_format);
        }
    }
    // The empty block that follows the table takes the next block's content.
    first_block_ = true;
}

void PdfStory::addPicture(const QImage& image, double width_pt, double height_pt)
{
    // Thrown before anything is added, so the story stays as it was.
    if (image.isNull())
        throw std::invalid_argument("Picture data is not a readable image");
    // A picture taller than a page could be placed on no page: shrink it to fit,
    // with room left for its caption or the space after it.
    const double max_height = textHeight() * 0.9;
    // The limit is 686 * 0.9 = 617.4 points. A picture of 400 x 1000 is scaled by 0.6174 to about
    // 247 x 617.4. The width only follows the height and has no limit of its own.
    if (height_pt > max_height) {
        width_pt *= max_height / height_pt;
        height_pt = max_height;
    }
    // The document finds images by name, so each needs a new one; a reused name would replace the
    // earlier picture.
    const QUrl name(QStringLiteral("picture://%1").arg(++image_count_));
    document_.addResource(QTextDocument::ImageResource, name, image);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    startBlock(block, QTextCharFormat());
    QTextImageFormat picture;
    picture.setName(name.toString());
    // The explicit size overrides the image's own pixel dimensions.
    picture.setWidth(width_pt * kUnitsPerPoint);
    picture.setHeight(height_pt * kUnitsPerPoint);
    endCursor().insertImage(picture);
}

QByteArray PdfStory::render()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer is read, so the file is complete by
        // then. The painter is declared after the writer and so is destroyed before it.
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(pageLayout());
        writer.setCreator(QStringLiteral("Orvantel"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("Cannot start the PDF writer");
        const QSizeF page = document_.pageSize();
        const int pages = document_.pageCount();
        for (int i = 0; i < pages; ++i) {
            // The writer starts out with a first page; calling newPage for it as well would leave
            // a blank sheet in front.
            if (i > 0)
                writer.newPage();
            painter.save();
            // Slides the wanted strip of the document onto the page: for i = 2 everything moves up
            // by 2 * 6980 units. The clip below is in document coordinates because it is set after
            // this shift.
            painter.translate(0, -i * page.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * page.height(), page.width(), page.height());
            painter.setClipRect(context.clip);
            document_.documentLayout()->draw(&painter, context);
            // Undoes the shift and the clip, which would otherwise add up from page to page.
            painter.restore();
        }
        painter.end();
    }
    return buffer.data();
}

} // namespace orv
