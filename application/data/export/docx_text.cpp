/*
 * Reads and writes the formatting, text and inline pictures of styles, runs and paragraphs
 * directly as WordprocessingML elements and attributes. Setters find or create a property
 * container (w:rPr or w:pPr), place the property element in it in schema order, then store the
 * value in the file format's own unit. Getters follow the same path without creating anything and
 * give an empty optional, an empty string or a documented default when an element is missing. The
 * handles hold only node pointers, so two handles on one node see each other's changes at once.
 * Runs and paragraphs turn to the Document for what lies outside their own subtree: style lookup,
 * link and image relationships, and picture ids.
 */
#include "data/export/docx_document.h"

#include "data/export/image_info.h"

#include <cmath>

namespace orv::docx
{

namespace
{

// The attribute in which most property elements keep their value; setters and getters have to
// agree on it.
const QString kVal = QStringLiteral("w:val");

// Schema order of the children of w:rPr and w:pPr (ECMA-376, WordprocessingML).
const QStringList kRunPropertyOrder = {"w:rStyle",
                                       "w:rFonts",
                                       "w:b",
                                       "w:bCs",
                                       "w:i",
                                       "w:iCs",
                                       "w:caps",
                                       "w:smallCaps",
                                       "w:strike",
                                       "w:dstrike",
                                       "w:outline",
                                       "w:shadow",
                                       "w:emboss",
                                       "w:imprint",
                                       "w:noProof",
                                       "w:snapToGrid",
                                       "w:vanish",
                                       "w:webHidden",
                                       "w:color",
                                       "w:spacing",
                                       "w:w",
                                       "w:kern",
                                       "w:position",
                                       "w:sz",
                                       "w:szCs",
                                       "w:highlight",
                                       "w:u",
                                       "w:effect",
                                       "w:bdr",
                                       "w:shd",
                                       "w:fitText",
                                       "w:vertAlign",
                                       "w:rtl",
                                       "w:cs",
                                       "w:em",
                                       "w:lang",
                                       "w:eastAsianLayout",
                                       "w:specVanish",
                                       "w:oMath"};
// w:spacing and w:shd occur here and in the run list as well, at different positions, so the list
// passed to ensureChild has to match the parent: w:spacing under w:pPr is line and paragraph
// spacing, under w:rPr it is character spacing.
const QStringList kParagraphPropertyOrder = {"w:pStyle",
                                             "w:keepNext",
                                             "w:keepLines",
                                             "w:pageBreakBefore",
                                             "w:framePr",
                                             "w:widowControl",
                                             "w:numPr",
                                             "w:suppressLineNumbers",
                                             "w:pBdr",
                                             "w:shd",
                                             "w:tabs",
                                             "w:suppressAutoHyphens",
                                             "w:kinsoku",
                                             "w:wordWrap",
                                             "w:overflowPunct",
                                             "w:topLinePunct",
                                             "w:autoSpaceDE",
                                             "w:autoSpaceDN",
                                             "w:bidi",
                                             "w:adjustRightInd",
                                             "w:snapToGrid",
                                             "w:spacing",
                                             "w:ind",
                                             "w:contextualSpacing",
                                             "w:mirrorIndents",
                                             "w:suppressOverlap",
                                             "w:jc",
                                             "w:textDirection",
                                             "w:textAlignment",
                                             "w:textboxTightWrap",
                                             "w:outlineLvl",
                                             "w:divId",
                                             "w:cnfStyle",
                                             "w:rPr",
                                             "w:sectPr",
                                             "w:pPrChange"};
// Order of the children of a w:style element. Unlike in a run or paragraph, the property
// containers come late here, after w:name and the other descriptive elements, with w:pPr ahead of
// w:rPr.
const QStringList kStyleChildOrder = {"w:name",          "w:aliases",
                                      "w:basedOn",       "w:next",
                                      "w:link",          "w:autoRedefine",
                                      "w:hidden",        "w:uiPriority",
                                      "w:semiHidden",    "w:unhideWhenUsed",
                                      "w:qFormat",       "w:locked",
                                      "w:personal",      "w:personalCompose",
                                      "w:personalReply", "w:rsid",
                                      "w:pPr",           "w:rPr",
                                      "w:tblPr",         "w:trPr",
                                      "w:tcPr",          "w:tblStylePr"};

// Finds or creates the property container of a run or paragraph. A new one goes in at index 0
// because the schema wants w:rPr and w:pPr ahead of all content; that lets a caller set formatting
// after text has been added. Not suitable for a w:style, whose w:name must come first: the Style
// setters use kStyleChildOrder instead.
XmlNode* propertiesOf(XmlNode* owner, const QString& name)
{
    if (XmlNode* existing = owner->child(name))
        return existing;
    return owner->insert(0, std::make_unique<XmlNode>(name));
}

// On/off properties: "false" is written as w:val="0" so that it switches the
// property off instead of on, and read back the same way.
void setToggle(XmlNode* props, const QString& name, bool on)
{
    XmlNode* node = props->ensureChild(name, kRunPropertyOrder);
    // An on/off element without w:val means on, so switching on only has to remove a "0" left by
    // an earlier call.
    if (on)
        node->removeAttr(kVal);
    else
        node->setAttr(kVal, QStringLiteral("0"));
}

// Three results: empty when the element is absent, so the value is inherited from the style or the
// defaults; false when it is explicitly switched off; true otherwise. Accepts a null container,
// which lets callers pass the result of child() straight in.
std::optional<bool> toggle(const XmlNode* props, const QString& name)
{
    const XmlNode* node = props ? props->child(name) : nullptr;
    if (!node)
        return std::nullopt;
    // The format allows several spellings of off. Everything else counts as on, including the bare
    // element that setToggle leaves behind.
    const QString val = node->attr(kVal);
    return !(val == QLatin1String("0") || val == QLatin1String("false") || val == QLatin1String("off"));
}

void setFonts(XmlNode* props, const QString& name)
{
    XmlNode* fonts = props->ensureChild(QStringLiteral("w:rFonts"), kRunPropertyOrder);
    // A theme font attribute takes precedence over the plain one beside it, so the new name would
    // have no visible effect if these stayed.
    fonts->removeAttr(QStringLiteral("w:asciiTheme"));
    fonts->removeAttr(QStringLiteral("w:hAnsiTheme"));
    // w:ascii and w:hAnsi cover Latin text. The East Asian and complex script fonts of the element
    // are left as they were.
    fonts->setAttr(QStringLiteral("w:ascii"), name)->setAttr(QStringLiteral("w:hAnsi"), name);
}

std::optional<QString> fonts(const XmlNode* props)
{
    const XmlNode* node = props ? props->child(QStringLiteral("w:rFonts")) : nullptr;
    // A w:rFonts that names its font only through a theme attribute has no w:ascii, and is
    // reported as having no font name.
    if (!node || !node->hasAttr(QStringLiteral("w:ascii")))
        return std::nullopt;
    return node->attr(QStringLiteral("w:ascii"));
}

// w:sz counts half points: 10.5 pt is stored as 21. Finer sizes are rounded, so 10.3 gives 20.6,
// is stored as 21 and reads back as 10.5.
void setHalfPoints(XmlNode* props, double points)
{
    props->ensureChild(QStringLiteral("w:sz"), kRunPropertyOrder)
        ->setAttr(kVal, QString::number(std::lround(points * 2)));
}

std::optional<double> halfPoints(const XmlNode* props)
{
    const XmlNode* node = props ? props->child(QStringLiteral("w:sz")) : nullptr;
    if (!node)
        return std::nullopt;
    return node->attr(kVal).toDouble() / 2.0;
}

} // namespace

// ---- Style ----

QString Style::name() const
{
    // The display name, by which Document::style looks a style up. Paragraphs refer to the style
    // by id() instead, and the two may differ.
    const XmlNode* n = node_->child(QStringLiteral("w:name"));
    return n ? n->attr(kVal) : QString();
}

QString Style::id() const
{
    return node_->attr(QStringLiteral("w:styleId"));
}

QString Style::type() const
{
    return node_->attr(QStringLiteral("w:type"));
}

void Style::setFontName(const QString& name)
{
    // Goes through ensureChild with the style order rather than propertiesOf, so that a new w:rPr
    // lands after w:name and w:pPr.
    setFonts(node_->ensureChild(QStringLiteral("w:rPr"), kStyleChildOrder), name);
}

std::optional<QString> Style::fontName() const
{
    return fonts(node_->child(QStringLiteral("w:rPr")));
}

void Style::setSize(double points)
{
    setHalfPoints(node_->ensureChild(QStringLiteral("w:rPr"), kStyleChildOrder), points);
}

std::optional<double> Style::size() const
{
    return halfPoints(node_->child(QStringLiteral("w:rPr")));
}

void Style::setBold(bool on)
{
    setToggle(node_->ensureChild(QStringLiteral("w:rPr"), kStyleChildOrder), QStringLiteral("w:b"), on);
}

std::optional<bool> Style::bold() const
{
    return toggle(node_->child(QStringLiteral("w:rPr")), QStringLiteral("w:b"));
}

void Style::setItalic(bool on)
{
    setToggle(node_->ensureChild(QStringLiteral("w:rPr"), kStyleChildOrder), QStringLiteral("w:i"), on);
}

std::optional<bool> Style::italic() const
{
    return toggle(node_->child(QStringLiteral("w:rPr")), QStringLiteral("w:i"));
}

// With the line rule "auto", w:line counts 240ths of a single line: 1.5 is stored as 360. The rule
// is written each time because under "exact" or "atLeast" the same number would be read as
// twentieths of a point.
void Style::setLineSpacing(double multiple)
{
    XmlNode* spacing = node_->ensureChild(QStringLiteral("w:pPr"), kStyleChildOrder)
                           ->ensureChild(QStringLiteral("w:spacing"), kParagraphPropertyOrder);
    spacing->setAttr(QStringLiteral("w:line"), QString::number(std::lround(multiple * 240)));
    spacing->setAttr(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
}

std::optional<double> Style::lineSpacing() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("w:pPr"));
    const XmlNode* spacing = pPr ? pPr->child(QStringLiteral("w:spacing")) : nullptr;
    if (!spacing || !spacing->hasAttr(QStringLiteral("w:line")))
        return std::nullopt;
    return spacing->attr(QStringLiteral("w:line")).toDouble() / 240.0;
}

// Stored in twentieths of a point, so 6 pt becomes 120. The w:spacing element is shared with
// setLineSpacing; each setter touches only its own attributes and leaves the other's value in
// place.
void Style::setSpaceAfter(double points)
{
    node_->ensureChild(QStringLiteral("w:pPr"), kStyleChildOrder)
        ->ensureChild(QStringLiteral("w:spacing"), kParagraphPropertyOrder)
        ->setAttr(QStringLiteral("w:after"), QString::number(std::lround(points * 20)));
}

std::optional<double> Style::spaceAfter() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("w:pPr"));
    const XmlNode* spacing = pPr ? pPr->child(QStringLiteral("w:spacing")) : nullptr;
    // The element may exist for line spacing alone, so the attribute is checked as well as the
    // element.
    if (!spacing || !spacing->hasAttr(QStringLiteral("w:after")))
        return std::nullopt;
    return spacing->attr(QStringLiteral("w:after")).toDouble() / 20.0;
}

// ---- InlinePicture ----

qint64 InlinePicture::width() const
{
    // Needs the wp:extent child that Run::addPicture creates; it is dereferenced without a null
    // check.
    return node_->child(QStringLiteral("wp:extent"))->attr(QStringLiteral("cx")).toLongLong();
}

qint64 InlinePicture::height() const
{
    return node_->child(QStringLiteral("wp:extent"))->attr(QStringLiteral("cy")).toLongLong();
}

// The size is kept in two places, the wp:extent of the inline frame and the a:ext in the picture's
// transform, and both have to change together. The height is left alone, so a caller who wants to
// keep the proportions must set it too.
void InlinePicture::setWidth(qint64 emu)
{
    node_->child(QStringLiteral("wp:extent"))->setAttr(QStringLiteral("cx"), QString::number(emu));
    node_->descendants(QStringLiteral("a:ext")).front()->setAttr(QStringLiteral("cx"), QString::number(emu));
}

void InlinePicture::setHeight(qint64 emu)
{
    node_->child(QStringLiteral("wp:extent"))->setAttr(QStringLiteral("cy"), QString::number(emu));
    node_->descendants(QStringLiteral("a:ext")).front()->setAttr(QStringLiteral("cy"), QString::number(emu));
}

// ---- Run ----

XmlNode* Run::property(const QString& name)
{
    // Two ordered steps: w:rPr goes in front of the run's content, then the property takes its
    // schema place inside w:rPr. An existing element is returned with its attributes intact.
    return propertiesOf(node_, QStringLiteral("w:rPr"))->ensureChild(name, kRunPropertyOrder);
}

// Splits the text into w:t pieces with w:tab and w:br elements between them. "a\tb\r\nc" becomes
// w:t "a", w:tab, w:t "b", w:br, w:t "c". Repeated calls append to what the run already holds.
void Run::addText(const QString& text)
{
    QString pending;
    auto flush = [&] {
        // Avoids empty w:t elements when the text starts with a tab or break, or has several in a
        // row.
        if (pending.isEmpty())
            return;
        node_->append(QStringLiteral("w:t"))
            ->setAttr(QStringLiteral("xml:space"), QStringLiteral("preserve"))
            ->setText(pending);
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\t')) {
            flush();
            node_->append(QStringLiteral("w:tab"));
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A carriage return and line feed pair counts as one break, so the line feed is
            // skipped here. A lone carriage return is a break too.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            flush();
            node_->append(QStringLiteral("w:br"));
        } else {
            pending += c;
        }
    }
    // Writes what follows the last tab or break, or the whole text when there is none.
    flush();
}

void Run::addBreak(BreakType type)
{
    // A w:br without w:type is a line break, so only the page break needs the attribute.
    XmlNode* br = node_->append(QStringLiteral("w:br"));
    if (type == BreakType::Page)
        br->setAttr(QStringLiteral("w:type"), QStringLiteral("page"));
}

InlinePicture Run::addPicture(const QByteArray& bytes, std::optional<qint64> width_emu,
                              std::optional<qint64> height_emu)
{
    // The image is inspected before the package or the run is changed, since its size is needed
    // for the defaults below.
    const ImageInfo info = inspectImage(bytes);
    const QString rid = doc_->addImagePart(bytes);
    // Each dimension falls back to its natural size on its own: with only a width given, the
    // height stays natural and is not scaled. An image 2 inches wide gets 2 * 914400 = 1828800
    // EMU.
    const qint64 cx = width_emu.value_or(std::llround(info.widthInches() * kEmuPerInch));
    const qint64 cy = height_emu.value_or(std::llround(info.heightInches() * kEmuPerInch));
    // Taken from a counter in the Document, so pictures in different runs get different ids and
    // names.
    const int id = doc_->nextShapeId();
    const QString name = QStringLiteral("Picture %1").arg(id);

    // The elements below are added with plain append, so the order of the statements is the order
    // in the file and has to stay as the DrawingML schema demands: extent, docPr, frame
    // properties, graphic.
    XmlNode* inl = node_->append(QStringLiteral("w:drawing"))->append(QStringLiteral("wp:inline"));
    for (const char* d : {"distT", "distB", "distL", "distR"})
        inl->setAttr(QLatin1String(d), QStringLiteral("0"));
    inl->append(QStringLiteral("wp:extent"))
        ->setAttr("cx", QString::number(cx))
        ->setAttr("cy", QString::number(cy));
    inl->append(QStringLiteral("wp:docPr"))->setAttr("id", QString::number(id))->setAttr("name", name);
    inl->append(QStringLiteral("wp:cNvGraphicFramePr"))
        ->append(QStringLiteral("a:graphicFrameLocks"))
        ->setAttr("noChangeAspect", "1");
    // The uri tells the reader what kind of content the generic graphic frame holds; it has to
    // match the pic:pic child.
    XmlNode* data = inl->append(QStringLiteral("a:graphic"))
                        ->append(QStringLiteral("a:graphicData"))
                        ->setAttr("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
    XmlNode* pic = data->append(QStringLiteral("pic:pic"));
    XmlNode* nv = pic->append(QStringLiteral("pic:nvPicPr"));
    nv->append(QStringLiteral("pic:cNvPr"))->setAttr("id", "0")->setAttr("name", name);
    nv->append(QStringLiteral("pic:cNvPicPr"));
    XmlNode* fill = pic->append(QStringLiteral("pic:blipFill"));
    // Links the picture to its media part through the relationship id; the bytes themselves are
    // not in the XML tree.
    fill->append(QStringLiteral("a:blip"))->setAttr("r:embed", rid);
    // Stretches the image over the whole shape, so a given size that differs from the natural
    // proportions distorts the picture rather than cropping it.
    fill->append(QStringLiteral("a:stretch"))->append(QStringLiteral("a:fillRect"));
    XmlNode* sp = pic->append(QStringLiteral("pic:spPr"));
    XmlNode* xfrm = sp->append(QStringLiteral("a:xfrm"));
    xfrm->append(QStringLiteral("a:off"))->setAttr("x", "0")->setAttr("y", "0");
    // Same values as wp:extent above; InlinePicture's setters look this element up again to keep
    // the two equal.
    xfrm->append(QStringLiteral("a:ext"))
        ->setAttr("cx", QString::number(cx))
        ->setAttr("cy", QString::number(cy));
    sp->append(QStringLiteral("a:prstGeom"))->setAttr("prst", "rect")->append(QStringLiteral("a:avLst"));
    // The handle wraps the wp:inline node, the common ancestor of both size elements.
    return InlinePicture(inl);
}

// The reverse of addText: tabs and breaks turn back into characters. A page break also reads as a
// line feed, and a carriage return given to addText comes back as one. Other children, such as
// w:rPr and w:drawing, add nothing.
QString Run::text() const
{
    QString out;
    for (const auto& c : node_->children()) {
        if (c->name() == QLatin1String("w:t"))
            out += c->text();
        else if (c->name() == QLatin1String("w:tab"))
            out += QLatin1Char('\t');
        else if (c->name() == QLatin1String("w:br") || c->name() == QLatin1String("w:cr"))
            out += QLatin1Char('\n');
    }
    return out;
}

void Run::setBold(bool on)
{
    setToggle(propertiesOf(node_, QStringLiteral("w:rPr")), QStringLiteral("w:b"), on);
}

std::optional<bool> Run::bold() const
{
    return toggle(node_->child(QStringLiteral("w:rPr")), QStringLiteral("w:b"));
}

void Run::setItalic(bool on)
{
    setToggle(propertiesOf(node_, QStringLiteral("w:rPr")), QStringLiteral("w:i"), on);
}

std::optional<bool> Run::italic() const
{
    return toggle(node_->child(QStringLiteral("w:rPr")), QStringLiteral("w:i"));
}

void Run::setUnderline(bool on)
{
    // w:u names a line style and is not an on/off element, so off is written as "none". That also
    // overrides an underline coming from the style, which removing the element would not do.
    property(QStringLiteral("w:u"))->setAttr(kVal, on ? QStringLiteral("single") : QStringLiteral("none"));
}

std::optional<bool> Run::underline() const
{
    const XmlNode* props = node_->child(QStringLiteral("w:rPr"));
    const XmlNode* u = props ? props->child(QStringLiteral("w:u")) : nullptr;
    if (!u)
        return std::nullopt;
    // Any line style other than "none", such as "double", counts as underlined.
    return u->attr(kVal) != QLatin1String("none");
}

void Run::setStrike(bool on)
{
    setToggle(propertiesOf(node_, QStringLiteral("w:rPr")), QStringLiteral("w:strike"), on);
}

std::optional<bool> Run::strike() const
{
    return toggle(node_->child(QStringLiteral("w:rPr")), QStringLiteral("w:strike"));
}

// Superscript and subscript share one w:vertAlign element, so the last call wins, and switching
// either off resets the run to the baseline even if the other was set.
void Run::setSuperscript(bool on)
{
    property(QStringLiteral("w:vertAlign"))
        ->setAttr(kVal, on ? QStringLiteral("superscript") : QStringLiteral("baseline"));
}

void Run::setSubscript(bool on)
{
    property(QStringLiteral("w:vertAlign"))
        ->setAttr(kVal, on ? QStringLiteral("subscript") : QStringLiteral("baseline"));
}

QString Run::verticalAlign() const
{
    const XmlNode* props = node_->child(QStringLiteral("w:rPr"));
    const XmlNode* v = props ? props->child(QStringLiteral("w:vertAlign")) : nullptr;
    // An empty string means that the run sets nothing itself; "baseline" means that it was reset
    // explicitly.
    return v ? v->attr(kVal) : QString();
}

void Run::setFontName(const QString& name)
{
    setFonts(propertiesOf(node_, QStringLiteral("w:rPr")), name);
}

std::optional<QString> Run::fontName() const
{
    return fonts(node_->child(QStringLiteral("w:rPr")));
}

void Run::setSize(double points)
{
    setHalfPoints(propertiesOf(node_, QStringLiteral("w:rPr")), points);
}

std::optional<double> Run::size() const
{
    return halfPoints(node_->child(QStringLiteral("w:rPr")));
}

void Run::setColor(const QColor& color)
{
    // QColor::name() gives "#rrggbb" without alpha; the file format wants the digits alone, so
    // orange "#ff8000" is stored as "FF8000".
    property(QStringLiteral("w:color"))->setAttr(kVal, color.name().mid(1).toUpper());
}

std::optional<QColor> Run::color() const
{
    const XmlNode* props = node_->child(QStringLiteral("w:rPr"));
    const XmlNode* c = props ? props->child(QStringLiteral("w:color")) : nullptr;
    if (!c)
        return std::nullopt;
    return QColor(QLatin1Char('#') + c->attr(kVal));
}

void Run::setHighlight(const QString& value)
{
    // Written as given, without a check. The format expects one of its fixed color names here,
    // such as "yellow", not a hex value.
    property(QStringLiteral("w:highlight"))->setAttr(kVal, value);
}

QString Run::highlight() const
{
    const XmlNode* props = node_->child(QStringLiteral("w:rPr"));
    const XmlNode* h = props ? props->child(QStringLiteral("w:highlight")) : nullptr;
    return h ? h->attr(kVal) : QString();
}

// ---- Paragraph ----

Run Paragraph::addRun(const QString& text)
{
    // The run is created even for empty text, so that the caller can format it or put a picture or
    // break in it.
    Run run(node_->append(QStringLiteral("w:r")), doc_);
    if (!text.isEmpty())
        run.addText(text);
    return run;
}

Run Paragraph::addHyperlink(const QString& url, const QString& text)
{
    XmlNode* link = node_->append(QStringLiteral("w:hyperlink"));
    // The address is kept in a relationship and the link element carries only its id.
    link->setAttr(QStringLiteral("r:id"), doc_->relateHyperlink(url));
    // The run sits inside w:hyperlink and not directly in the paragraph, so runs() does not return
    // it while text() does include it.
    Run run(link->append(QStringLiteral("w:r")), doc_);
    // The link look is set directly on the run, so it does not depend on the document having a
    // hyperlink style.
    run.property(QStringLiteral("w:color"))->setAttr(kVal, QStringLiteral("0000EE"));
    run.property(QStringLiteral("w:u"))->setAttr(kVal, QStringLiteral("single"));
    run.addText(text);
    return run;
}

std::vector<Run> Paragraph::runs() const
{
    std::vector<Run> found;
    // Direct children only; runs nested in links are left out.
    for (XmlNode* r : node_->childrenNamed(QStringLiteral("w:r")))
        found.emplace_back(r, doc_);
    return found;
}

QString Paragraph::text() const
{
    QString out;
    // Walks the children in document order so that link text stays in its place between the plain
    // runs.
    for (const auto& c : node_->children()) {
        if (c->name() == QLatin1String("w:r"))
            out += Run(c.get(), doc_).text();
        else if (c->name() == QLatin1String("w:hyperlink"))
            for (XmlNode* r : c->childrenNamed(QStringLiteral("w:r")))
                out += Run(r, doc_).text();
    }
    return out;
}

XmlNode* Paragraph::property(const QString& name)
{
    // As in Run::property, but with w:pPr and the paragraph order.
    return propertiesOf(node_, QStringLiteral("w:pPr"))->ensureChild(name, kParagraphPropertyOrder);
}

void Paragraph::setStyle(const QString& name)
{
    // The lookup throws for an unknown name, and the type check follows before anything is
    // written, so a failed call leaves the paragraph as it was.
    const Style style = doc_->style(name);
    if (style.type() != QLatin1String("paragraph"))
        throw std::invalid_argument("Style '" + name.toStdString() + "' is not a paragraph style");
    // The paragraph stores the style's id, not the name the caller passed; styleName() maps it
    // back.
    property(QStringLiteral("w:pStyle"))->setAttr(kVal, style.id());
}

QString Paragraph::styleName() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("w:pPr"));
    const XmlNode* ps = pPr ? pPr->child(QStringLiteral("w:pStyle")) : nullptr;
    // A paragraph without w:pStyle uses the default paragraph style, reported here as "Normal".
    return ps ? doc_->styleNameOfId(ps->attr(kVal)) : QStringLiteral("Normal");
}

void Paragraph::setAlignment(Align align)
{
    // Indexed by the enum value, so the order must follow Align. Justified text is called "both"
    // in the file format.
    static const char* names[] = {"left", "center", "right", "both"};
    property(QStringLiteral("w:jc"))->setAttr(kVal, QLatin1String(names[int(align)]));
}

std::optional<Align> Paragraph::alignment() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("w:pPr"));
    const XmlNode* jc = pPr ? pPr->child(QStringLiteral("w:jc")) : nullptr;
    if (!jc)
        return std::nullopt;
    const QString v = jc->attr(kVal);
    if (v == QLatin1String("center"))
        return Align::Center;
    if (v == QLatin1String("right"))
        return Align::Right;
    if (v == QLatin1String("both"))
        return Align::Justify;
    // "left" and every value not matched above read as Left.
    return Align::Left;
}

void Paragraph::setLeftIndent(double inches)
{
    // Twips are 1440 to the inch: half an inch is stored as 720. Other attributes of w:ind, such
    // as a first line indent, are kept.
    property(QStringLiteral("w:ind"))
        ->setAttr(QStringLiteral("w:left"), QString::number(std::lround(inches * kTwipsPerInch)));
}

std::optional<double> Paragraph::leftIndent() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("w:pPr"));
    const XmlNode* ind = pPr ? pPr->child(QStringLiteral("w:ind")) : nullptr;
    if (!ind || !ind->hasAttr(QStringLiteral("w:left")))
        return std::nullopt;
    return ind->attr(QStringLiteral("w:left")).toDouble() / kTwipsPerInch;
}

void Paragraph::setNumbering(int num_id)
{
    XmlNode* numPr = property(QStringLiteral("w:numPr"));
    // Level 0 is the outermost list level. The schema wants w:ilvl ahead of w:numId, hence the
    // small order list in both calls.
    numPr->ensureChild(QStringLiteral("w:ilvl"), {"w:ilvl", "w:numId"})->setAttr(kVal, QStringLiteral("0"));
    numPr->ensureChild(QStringLiteral("w:numId"), {"w:ilvl", "w:numId"})
        ->setAttr(kVal, QString::number(num_id));
}

int Paragraph::numbering() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("w:pPr"));
    const XmlNode* numPr = pPr ? pPr->child(QStringLiteral("w:numPr")) : nullptr;
    const XmlNode* id = numPr ? numPr->child(QStringLiteral("w:numId")) : nullptr;
    // 0 means that the paragraph has no numbering of its own; numbering that comes from its style
    // is not looked up.
    return id ? id->attr(kVal).toInt() : 0;
}

// Same unit and rule as Style::setLineSpacing, but set on this paragraph, where it overrides the
// style. Space before and after in the same element stays unchanged.
void Paragraph::setLineSpacing(double multiple)
{
    XmlNode* spacing = property(QStringLiteral("w:spacing"));
    spacing->setAttr(QStringLiteral("w:line"), QString::number(std::lround(multiple * 240)));
    spacing->setAttr(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
}

} // namespace orv::docx
