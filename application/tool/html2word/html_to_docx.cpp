/*
 * Builds Word content from a stream of HTML events. Each entry point first resets the state for
 * its target, then parses the markup into a tree, gathers the tables and sends start tags, text
 * and end tags to the handlers. Start tags open paragraphs and record their attributes; text
 * becomes a run in the current paragraph, formatted from the tags and spans open at that moment;
 * end tags take those records away again. The current paragraph and run are shared by nearly all
 * the handlers, so the order in which they are set matters.
 */
#include "tool/html2word/html_to_docx.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace orv
{

namespace
{

enum class FontStyle { Bold, Italic, Underline, Strike, Superscript, Subscript };

std::optional<FontStyle> fontStyleOf(const QString& tag)
{
    static const QMap<QString, FontStyle> styles = {
        {"b", FontStyle::Bold},    {"strong", FontStyle::Bold},     {"th", FontStyle::Bold},
        {"em", FontStyle::Italic}, {"i", FontStyle::Italic},        {"u", FontStyle::Underline},
        {"s", FontStyle::Strike},  {"sup", FontStyle::Superscript}, {"sub", FontStyle::Subscript},
    };
    const auto it = styles.find(tag);
    return it == styles.end() ? std::nullopt : std::optional<FontStyle>(*it);
}

std::optional<QString> fontNameOf(const QString& tag)
{
    if (tag == QLatin1String("code") || tag == QLatin1String("pre"))
        return QStringLiteral("Courier");
    return std::nullopt;
}

const QString LIST_BULLET = QStringLiteral("List Bullet");
const QString LIST_NUMBER = QStringLiteral("List Number");

bool isHeadingTag(const QString& tag)
{
    static const QRegularExpression heading(QStringLiteral("^h[1-9]$"));
    return heading.match(tag).hasMatch();
}

// A missing entry or one that is not an object becomes an empty object, so each lookup on it falls
// back to its default.
Json objectOr(const Json& parent, const char* key)
{
    if (!parent.is_object() || !parent.contains(key) || !parent[key].is_object())
        return Json::object();
    return parent[key];
}

void formatStyles(docx::Document& document, const Json& params)
{
    const Json font = objectOr(params, "font");
    const Json table = objectOr(params, "table");
    const QString main = QString::fromStdString(font.value("main", std::string("微软雅黑")));
    const double size = font.value("size", 10.5);
    const double line_spacing = font.value("line_spacing", 1.5);
    const double space_after = font.value("space_after", 12.0);
    const QString table_style = QString::fromStdString(table.value("style", std::string("Table Grid")));
    const double table_size = table.value("font_size", 9.0);

    docx::Style normal = document.style(QStringLiteral("Normal"));
    normal.setFontName(main);
    normal.setSize(size);
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("Heading %1").arg(i);
        // Heading and list styles are optional in the document and are passed over when absent;
        // Normal is taken without a check.
        if (!document.hasStyle(name))
            continue;
        docx::Style heading = document.style(name);
        heading.setFontName(main);
        // Sizes fall by half a point per level: with the default 10.5, Heading 1 gets 14 and
        // Heading 9 gets 10.
        heading.setSize(size + 4 - 0.5 * i);
        heading.setBold(true);
    }
    for (const QString& name : {LIST_BULLET, LIST_NUMBER}) {
        if (!document.hasStyle(name))
            continue;
        docx::Style list = document.style(name);
        list.setFontName(main);
        list.setSize(size);
    }
    if (document.hasStyle(table_style)) {
        docx::Style style = document.style(table_style);
        style.setFontName(main);
        style.setSize(table_size);
    }
    // Spacing goes to every style that has paragraph formatting, headings and lists included. List
    // items still end up single-spaced, because handle_li sets the spacing on the paragraph
    // itself.
    for (docx::Style style : document.styles()) {
        if (!style.hasParagraphFormatting())
            continue;
        style.setLineSpacing(line_spacing);
        style.setSpaceAfter(space_after);
    }
}

} // namespace

void delete_paragraph(const docx::Paragraph& paragraph)
{
    if (docx::XmlNode* parent = paragraph.node()->parent())
        parent->take(paragraph.node());
}

// Only the two style names are copied; the options of this converter stay as they are.
void HtmlToDocx::copy_settings_from(const HtmlToDocx& other)
{
    table_style = other.table_style;
    paragraph_style = other.paragraph_style;
}

void HtmlToDocx::add_html_to_document(const QString& html, docx::Document& document, const Json& params)
{
    formatStyles(document, params);
    set_initial_attrs(document.body());
    run_process(html);
}

std::unique_ptr<docx::Document> HtmlToDocx::parse_html_string(const QString& html)
{
    set_initial_attrs(std::nullopt);
    run_process(html);
    // Ownership passes to the caller, and owned_ is null until a later conversion creates another
    // document.
    return std::move(owned_);
}

void HtmlToDocx::parse_html_file(const QString& filename_html, const QString& filename_docx)
{
    QFile file(filename_html);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + filename_html.toStdString());
    // The bytes are read as UTF-8, whatever charset the markup declares.
    const QString html = QString::fromUtf8(file.readAll());
    set_initial_attrs(std::nullopt);
    run_process(html);
    QString name = filename_docx;
    if (name.isEmpty()) {
        const QFileInfo info(filename_html);
        // The input's own extension stays in the default name: "a/b.html" gives
        // "a/new_docx_file_b.html", and the suffix step below makes it
        // "a/new_docx_file_b.html.docx".
        name = filename_html.contains(QLatin1Char('/'))
                   ? QStringLiteral("%1/new_docx_file_%2").arg(info.path(), info.fileName())
                   : QStringLiteral("new_docx_file_%1").arg(info.fileName());
    }
    if (!name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        name += QStringLiteral(".docx");
    owned_->save(name);
}

void HtmlToDocx::set_initial_attrs(std::optional<docx::BlockContainer> target)
{
    tags_.clear();
    span_stack_.clear();
    list_stack_.clear();
    ol_numbering_.clear();
    // Without a target the converter creates a document of its own and writes into its body.
    if (!target) {
        owned_ = std::make_unique<docx::Document>();
        target = owned_->body();
    }
    // doc_ is where new paragraphs go; document_ keeps the conversion's target, so that doc_ can
    // be set back to it when a table ends.
    doc_ = target;
    document_ = target;
    include_images_ = options.images;
    include_styles_ = options.styles;
    paragraph_.reset();
    run_.reset();
    skip_ = false;
    skip_tag_.clear();
    instances_to_skip_ = 0;
}

void HtmlToDocx::run_process(const QString& html)
{
    // The tree is always built, because tables are read from it; the option only
    // decides whether the handlers see the repaired tree or the original markup.
    soup_ = std::make_unique<HtmlTree>(html);
    get_tables();
    if (options.fix_html)
        walk(soup_->root());
    else
        feed(html);
}

bool HtmlToDocx::hasTag(const QString& name) const
{
    return std::any_of(tags_.begin(), tags_.end(), [&](const auto& e) { return e.first == name; });
}

docx::Paragraph& HtmlToDocx::current_paragraph()
{
    // Text outside any block element still needs a paragraph, so one is added on demand. Resetting
    // paragraph_ is therefore enough to make the next text start a new one.
    if (!paragraph_) {
        paragraph_ = doc_->addParagraph();
        apply_paragraph_style();
    }
    return *paragraph_;
}

void HtmlToDocx::apply_paragraph_style()
{
    if (!paragraph_style || !paragraph_)
        return;
    try {
        paragraph_->setStyle(*paragraph_style);
    } catch (const std::exception&) {
        // The error is thrown again with the style's name in it, so the caller can tell which
        // setting was wrong.
        throw std::invalid_argument("Unable to apply style " + paragraph_style->toStdString() + ".");
    }
}

void HtmlToDocx::handleStartTag(const QString& tag, const HtmlAttributes& attrs)
{
    if (skip_)
        return;
    // From here until the matching end tag all events are dropped, so a title or style sheet in
    // the head does not become text.
    if (tag == QLatin1String("head")) {
        skip_ = true;
        skip_tag_ = tag;
        instances_to_skip_ = 0;
        return;
    }
    if (tag == QLatin1String("body"))
        return;

    AttrMap current;
    for (const auto& [name, value] : attrs)
        current[name] = value;

    if (tag == QLatin1String("span")) {
        // Spans nest and each may carry its own style, so every open one is kept, unlike other
        // tags, which have one entry per name.
        span_stack_.push_back(current);
        return;
    }
    if (tag == QLatin1String("ol") || tag == QLatin1String("ul")) {
        list_stack_ << tag;
        // Zero means that no numbering has been made yet; the first li of this list asks for it.
        if (tag == QLatin1String("ol"))
            ol_numbering_.push_back(0);
        return;
    }
    if (tag == QLatin1String("br")) {
        if (!run_)
            run_ = current_paragraph().addRun();
        run_->addBreak();
        return;
    }

    auto entry = std::find_if(tags_.begin(), tags_.end(), [&](const auto& e) { return e.first == tag; });
    // A tag name has at most one entry. Opening it again replaces the attributes but keeps the
    // entry's place in the order.
    if (entry != tags_.end())
        entry->second = current;
    else
        tags_.emplace_back(tag, current);

    if (tag == QLatin1String("p") || tag == QLatin1String("pre")) {
        paragraph_ = doc_->addParagraph();
        apply_paragraph_style();
    } else if (tag == QLatin1String("li")) {
        handle_li();
    } else if (tag == QLatin1String("hr")) {
        paragraph_ = doc_->addParagraph();
        add_bottom_border();
    } else if (isHeadingTag(tag)) {
        const int level = tag.mid(1).toInt();
        // Headings are added through the document, which would put them outside a cell, so inside
        // a cell a plain paragraph is used. The level is the digit after the h: "h2" gives 2.
        paragraph_ = doc_->isCell() ? doc_->addParagraph() : doc_->document()->addHeading(QString(), level);
    } else if (tag == QLatin1String("img")) {
        handle_img(current);
        return;
    } else if (tag == QLatin1String("table")) {
        handle_table();
        return;
    }

    // The empty run replaces the one from the previous paragraph. Without it, a br before any text
    // would put its break into that earlier paragraph.
    if (tag == QLatin1String("p") || tag == QLatin1String("li") || tag == QLatin1String("pre"))
        run_ = paragraph_->addRun();

    // This comes after the branches above so that it acts on the paragraph they just opened; a
    // margin-left on an li thus overrides the list indent. The styles option controls only this
    // step here: handleData applies span styles either way.
    if (include_styles_ && current.contains(QStringLiteral("style")) && paragraph_)
        add_styles_to_paragraph(parse_dict_string(current.value(QStringLiteral("style"))));
}

void HtmlToDocx::handleEndTag(const QString& tag)
{
    if (skip_) {
        if (tag != skip_tag_)
            return;
        if (instances_to_skip_ > 0) {
            --instances_to_skip_;
            return;
        }
        skip_ = false;
        skip_tag_.clear();
        // Text after the head starts in a new paragraph.
        paragraph_.reset();
    }

    if (tag == QLatin1String("span")) {
        // A stray end tag leaves the stack as it is.
        if (!span_stack_.empty())
            span_stack_.pop_back();
        return;
    }
    if (tag == QLatin1String("ol") || tag == QLatin1String("ul")) {
        // The numbering is popped only when an ol was really open, so a stray end tag cannot take
        // away the entry of another list. A closing ul leaves the numberings alone.
        if (remove_last_occurence(list_stack_, tag) && tag == QLatin1String("ol") && !ol_numbering_.empty())
            ol_numbering_.pop_back();
        return;
    }
    if (tag == QLatin1String("table")) {
        ++table_no_;
        // What follows the table goes to the conversion's target again, in a new paragraph below
        // the table.
        doc_ = document_;
        paragraph_.reset();
    }
    std::erase_if(tags_, [&](const auto& e) { return e.first == tag; });
}

void HtmlToDocx::handleData(const QString& raw)
{
    if (skip_)
        return;
    // Inside pre, line feeds and runs of blanks are content and stay as they are.
    const QString data = hasTag(QStringLiteral("pre")) ? raw : remove_whitespace(raw, true, true);
    // Called before the link check so that a paragraph exists for a link as well.
    docx::Paragraph& paragraph = current_paragraph();

    for (const auto& [name, attrs] : tags_) {
        if (name == QLatin1String("a") && attrs.contains(QStringLiteral("href"))) {
            // Link text is handed over whole, and the span and tag formatting below is not applied
            // to it.
            handle_link(attrs.value(QStringLiteral("href")), data);
            return;
        }
    }

    run_ = paragraph.addRun(data);
    // Outer spans come first, so where two of them set a colour the inner one is applied last and
    // wins.
    for (const AttrMap& span : span_stack_)
        if (span.contains(QStringLiteral("style")))
            add_styles_to_run(parse_dict_string(span.value(QStringLiteral("style"))));
    for (const auto& [name, attrs] : tags_) {
        if (const auto style = fontStyleOf(name)) {
            switch (*style) {
            case FontStyle::Bold:
                run_->setBold(true);
                break;
            case FontStyle::Italic:
                run_->setItalic(true);
                break;
            case FontStyle::Underline:
                run_->setUnderline(true);
                break;
            case FontStyle::Strike:
                run_->setStrike(true);
                break;
            case FontStyle::Superscript:
                run_->setSuperscript(true);
                break;
            case FontStyle::Subscript:
                run_->setSubscript(true);
                break;
            }
        }
        if (const auto font = fontNameOf(name))
            run_->setFontName(*font);
    }
}

void HtmlToDocx::handle_li()
{
    const auto depth = list_stack_.size();
    // The innermost open list decides the kind. An li outside any list becomes a bullet item with
    // an indent of 0.
    const QString type = list_stack_.isEmpty() ? QStringLiteral("ul") : list_stack_.back();
    paragraph_ = doc_->addParagraph(QString(), type == QLatin1String("ol") ? LIST_NUMBER : LIST_BULLET);
    // Two open levels give 1.0 inch; twelve would give 6.0 and are held at 5.5.
    paragraph_->setLeftIndent(std::min(double(depth) * LIST_INDENT, MAX_INDENT));
    paragraph_->setLineSpacing(1.0);
    // Each numbered list counts from 1 instead of going on from the last one.
    if (type == QLatin1String("ol") && !ol_numbering_.empty()) {
        // The numbering is made once, at the first item, and shared by the later items of the same
        // ol. When a nested ol closes, its entry is popped and the outer list goes on with its own
        // count. If no positive number comes back, the item keeps what its list style gives it.
        if (ol_numbering_.back() == 0)
            ol_numbering_.back() = doc_->document()->restartNumbering(LIST_NUMBER);
        if (ol_numbering_.back() > 0)
            paragraph_->setNumbering(ol_numbering_.back());
    }
}

// Draws the line of an hr as the bottom border of an empty paragraph. paragraph_ has to be set
// beforehand, as the hr branch does.
void HtmlToDocx::add_bottom_border()
{
    docx::XmlNode* bottom =
        paragraph_->property(QStringLiteral("w:pBdr"))->append(QStringLiteral("w:bottom"));
    bottom->setAttr("w:val", "single")
        ->setAttr("w:sz", "6")
        ->setAttr("w:space", "1")
        ->setAttr("w:color", "auto");
}

void HtmlToDocx::add_styles_to_paragraph(const StyleMap& style)
{
    // Values other than these three, left among them, do not change the alignment.
    if (const auto align = style_value(style, QStringLiteral("text-align"))) {
        if (*align == QLatin1String("center"))
            paragraph_->setAlignment(docx::Align::Center);
        else if (*align == QLatin1String("right"))
            paragraph_->setAlignment(docx::Align::Right);
        else if (*align == QLatin1String("justify"))
            paragraph_->setAlignment(docx::Align::Justify);
    }
    if (const auto margin = style_value(style, QStringLiteral("margin-left"))) {
        static const QRegularExpression digits(QStringLiteral("[0-9]"));
        static const QRegularExpression lower(QStringLiteral("[a-z]"));
        QString unit = *margin;
        unit.remove(digits);
        // What remains without the digits must be exactly "px", so "2em", "2.5px" and "-20px" are
        // ignored. The second test turns away a bare "px".
        if (unit == QLatin1String("px") && margin->contains(digits)) {
            QString number = *margin;
            number.remove(lower);
            const int px = int(number.toDouble());
            // The integer division drops the part below 10 px: "25px" gives 2 steps, or 0.5 inch,
            // and "5px" gives 0. "300px" would be 7.5 inches and is capped at 5.5.
            paragraph_->setLeftIndent(std::min(double(px / 10) * INDENT, MAX_INDENT));
        }
    }
}

void HtmlToDocx::add_styles_to_run(const StyleMap& style)
{
    if (const auto color = style_value(style, QStringLiteral("color"))) {
        // A colour that cannot be read leaves the run's colour as it is.
        if (const auto parsed = parse_css_color(*color))
            run_->setColor(*parsed);
    }
    // The value itself is not read: any background colour becomes the same light grey highlight.
    if (style_value(style, QStringLiteral("background-color")))
        run_->setHighlight(QStringLiteral("lightGray"));
}

} // namespace orv
