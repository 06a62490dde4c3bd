/*
 * Creates and reads PowerPoint decks by editing the XML parts of an Open XML package directly.
 * Presentation holds the package, while Slide, Shape, TextFrame, TextParagraph and TableShape are
 * light handles that point at nodes in its trees, so they must not outlive the presentation or the
 * nodes they stand for. A new slide is a part plus two relationships, one to its layout and one
 * from the presentation, and an entry in the slide list. Edits stay in memory until save. Many
 * steps follow the element order that the file format's schema prescribes, since PowerPoint may
 * refuse a file that breaks it.
 */
#include "data/export/pptx_presentation.h"

#include "app_config/environment.h"
#include "data/export/image_info.h"

#include <QDir>

#include <cmath>
#include <stdexcept>

namespace orv::pptx
{

namespace
{

const QString kPresentationPart = QStringLiteral("ppt/presentation.xml");
const QString kMasterPart = QStringLiteral("ppt/slideMasters/slideMaster1.xml");
const QString kSlideType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.slide+xml");
const QString kNamespaces[][2] = {
    {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"xmlns:p", "http://schemas.openxmlformats.org/presentationml/2006/main"},
};
// Child order of p:presentation, handed to ensureChild so that a newly made element lands in its
// proper place.
const QStringList kPresentationOrder = {
    "p:sldMasterIdLst", "p:notesMasterIdLst", "p:handoutMasterIdLst", "p:sldIdLst", "p:sldSz", "p:notesSz"};
// Properties come first in a paragraph, its end mark's properties last.
const QStringList kParagraphOrder = {"a:pPr", "a:r", "a:br", "a:fld", "a:endParaRPr"};

// Resolves a relationship target against the folder of its source part.
QString resolve(const QString& source, const QString& target)
{
    // From "ppt/slides/slide1.xml", the target "../slideLayouts/slideLayout2.xml" becomes
    // "ppt/slideLayouts/slideLayout2.xml"; cleanPath removes the "..".
    const QString folder = source.left(source.lastIndexOf(QLatin1Char('/')));
    return QDir::cleanPath(folder + QLatin1Char('/') + target);
}

// Adds a run in front of a:endParaRPr, which has to stay last. The paragraph must already have
// that element; setText sees to it.
XmlNode* addRun(XmlNode* p, const QString& text)
{
    XmlNode* r =
        p->insert(p->indexOf(p->child(QStringLiteral("a:endParaRPr"))), std::make_unique<XmlNode>("a:r"));
    // Created even though it holds little, because setFont later uses a run's a:rPr without
    // checking for it.
    r->append(QStringLiteral("a:rPr"))->setAttr("lang", "en-US")->setAttr("dirty", "0");
    r->append(QStringLiteral("a:t"))->setText(text);
    return r;
}

// The caller owns the returned node and wraps it in a unique_ptr at once. The a:endParaRPr gives
// later runs their insertion point.
XmlNode* newParagraph()
{
    auto p = std::make_unique<XmlNode>(QStringLiteral("a:p"));
    p->append(QStringLiteral("a:endParaRPr"))->setAttr("lang", "en-US")->setAttr("dirty", "0");
    return p.release();
}

void setRunFont(XmlNode* rPr, const QString& latin, double points, std::optional<bool> bold)
{
    // Sizes are stored in hundredths of a point: 10.5 becomes 1050.
    rPr->setAttr(QStringLiteral("sz"), QString::number(std::lround(points * 100)));
    // Without a value the attribute is left alone, so weight set before or inherited still
    // applies.
    if (bold)
        rPr->setAttr(QStringLiteral("b"), *bold ? QStringLiteral("1") : QStringLiteral("0"));
    static const QStringList order = {"a:ln",    "a:noFill", "a:solidFill", "a:effectLst", "a:highlight",
                                      "a:latin", "a:ea",     "a:cs",        "a:sym",       "a:hlinkClick"};
    rPr->ensureChild(QStringLiteral("a:latin"), order)->setAttr(QStringLiteral("typeface"), latin);
}

} // namespace

// ---- TextParagraph ----

void TextParagraph::setText(const QString& text)
{
    // Old runs and breaks go, but a:pPr stays, and with it the level and the default font. The new
    // runs carry no font of their own, so setFont belongs after this call.
    node_->removeChildren(QStringLiteral("a:r"));
    node_->removeChildren(QStringLiteral("a:br"));
    if (!node_->child(QStringLiteral("a:endParaRPr")))
        node_->append(QStringLiteral("a:endParaRPr"))->setAttr("lang", "en-US");
    QString pending;
    for (const QChar c : text) {
        // A vertical tab counts as a break too, because text() reports breaks that way; text read
        // from one paragraph can thus be written to another.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\v')) {
            // Empty stretches make no run: "a\n\nb" gives a run, two breaks and a run.
            if (!pending.isEmpty())
                addRun(node_, pending);
            pending.clear();
            XmlNode* br = node_->insert(node_->indexOf(node_->child(QStringLiteral("a:endParaRPr"))),
                                        std::make_unique<XmlNode>("a:br"));
            br->append(QStringLiteral("a:rPr"))->setAttr("lang", "en-US");
        } else {
            pending += c;
        }
    }
    if (!pending.isEmpty())
        addRun(node_, pending);
}

QString TextParagraph::text() const
{
    QString out;
    for (const auto& c : node_->children()) {
        // Fields such as slide numbers contribute the text last stored in them.
        if (c->name() == QLatin1String("a:r") || c->name() == QLatin1String("a:fld"))
            out += c->child(QStringLiteral("a:t")) ? c->child(QStringLiteral("a:t"))->text() : QString();
        else if (c->name() == QLatin1String("a:br"))
            out += QLatin1Char('\v');
    }
    return out;
}

void TextParagraph::setLevel(int level)
{
    // The format knows nine levels, 0 being the outermost; a bad value throws before the node is
    // touched.
    if (level < 0 || level > 8)
        throw std::invalid_argument("Paragraph level must be in range 0-8, got " + std::to_string(level));
    node_->ensureChild(QStringLiteral("a:pPr"), kParagraphOrder)->setAttr("lvl", QString::number(level));
}

int TextParagraph::level() const
{
    const XmlNode* pPr = node_->child(QStringLiteral("a:pPr"));
    return pPr ? pPr->attr(QStringLiteral("lvl")).toInt() : 0;
}

// Writes the font to the paragraph's defaults, to each present run and to the end mark. The
// getters below read only the defaults, while the runs carry the font themselves. Runs added
// afterwards do not receive it.
void TextParagraph::setFont(const QString& latin, double points, std::optional<bool> bold)
{
    XmlNode* pPr = node_->ensureChild(QStringLiteral("a:pPr"), kParagraphOrder);
    // Spacing elements have to precede a:defRPr, hence the order list.
    setRunFont(pPr->ensureChild(QStringLiteral("a:defRPr"), {"a:lnSpc", "a:spcBef", "a:spcAft", "a:defRPr"}),
               latin, points, bold);
    for (XmlNode* r : node_->childrenNamed(QStringLiteral("a:r")))
        setRunFont(r->child(QStringLiteral("a:rPr")), latin, points, bold);
    if (XmlNode* end = node_->child(QStringLiteral("a:endParaRPr")))
        setRunFont(end, latin, points, bold);
}

// Shared lookup for latin, size and bold. It is null when the paragraph has no default run
// properties, and the getters then answer nullopt; formatting set on single runs is not consulted.
static const XmlNode* defRPr(const XmlNode* p)
{
    const XmlNode* pPr = p->child(QStringLiteral("a:pPr"));
    return pPr ? pPr->child(QStringLiteral("a:defRPr")) : nullptr;
}

std::optional<QString> TextParagraph::latin() const
{
    const XmlNode* d = defRPr(node_);
    const XmlNode* l = d ? d->child(QStringLiteral("a:latin")) : nullptr;
    return l ? std::optional<QString>(l->attr(QStringLiteral("typeface"))) : std::nullopt;
}

std::optional<double> TextParagraph::size() const
{
    const XmlNode* d = defRPr(node_);
    // Reverses the conversion of setRunFont: 1050 reads back as 10.5.
    return d && d->hasAttr(QStringLiteral("sz"))
               ? std::optional<double>(d->attr(QStringLiteral("sz")).toDouble() / 100)
               : std::nullopt;
}

// Three answers are possible: bold, not bold, or nullopt when the paragraph itself says nothing
// about it.
std::optional<bool> TextParagraph::bold() const
{
    const XmlNode* d = defRPr(node_);
    return d && d->hasAttr(QStringLiteral("b"))
               ? std::optional<bool>(d->attr(QStringLiteral("b")) == QLatin1String("1"))
               : std::nullopt;
}

// ---- TextFrame ----

void TextFrame::clear()
{
    // Handles to the old paragraphs dangle from here on. One empty paragraph is put back because a
    // text body must contain at least one; the body's own properties are kept.
    node_->removeChildren(QStringLiteral("a:p"));
    node_->append(std::unique_ptr<XmlNode>(newParagraph()));
}

void TextFrame::setText(const QString& text)
{
    node_->removeChildren(QStringLiteral("a:p"));
    // Here a line feed starts a new paragraph, unlike in TextParagraph::setText, where it becomes
    // a break. Splitting an empty string still yields one empty line, so a paragraph is there in
    // that case too.
    for (const QString& line : text.split(QLatin1Char('\n')))
        addParagraph().setText(line);
}

TextParagraph TextFrame::addParagraph()
{
    return TextParagraph(node_->append(std::unique_ptr<XmlNode>(newParagraph())));
}

std::vector<TextParagraph> TextFrame::paragraphs() const
{
    std::vector<TextParagraph> found;
    for (XmlNode* p : node_->childrenNamed(QStringLiteral("a:p")))
        found.emplace_back(p);
    return found;
}

QString TextFrame::text() const
{
    QStringList lines;
    for (const TextParagraph& p : paragraphs())
        lines << p.text();
    // Paragraphs are separated by line feeds and breaks within one appear as vertical tabs, so the
    // two remain distinguishable.
    return lines.join(QLatin1Char('\n'));
}

// ---- Shape ----

TextFrame Shape::textFrame()
{
    XmlNode* body = node_->child(QStringLiteral("p:txBody"));
    // A shape without text gets a minimal body on first access, in schema order, so the call can
    // modify the shape even if nothing is written afterwards.
    if (!body) {
        body = node_->append(QStringLiteral("p:txBody"));
        body->append(QStringLiteral("a:bodyPr"));
        body->append(QStringLiteral("a:lstStyle"));
        body->append(std::unique_ptr<XmlNode>(newParagraph()));
    }
    return TextFrame(body);
}

// Tells placeholders from ordinary shapes: nullopt means there is no p:ph. An index that does not
// parse as a number reads as 0, which is also the format's default.
std::optional<int> Shape::placeholderIndex() const
{
    const XmlNode* nv = node_->child(QStringLiteral("p:nvSpPr"));
    const XmlNode* nvPr = nv ? nv->child(QStringLiteral("p:nvPr")) : nullptr;
    const XmlNode* ph = nvPr ? nvPr->child(QStringLiteral("p:ph")) : nullptr;
    if (!ph)
        return std::nullopt;
    return ph->attr(QStringLiteral("idx")).toInt();
}

// ---- TableShape ----

int TableShape::rowCount() const
{
    return int(node_->childrenNamed(QStringLiteral("a:tr")).size());
}

int TableShape::columnCount() const
{
    return int(node_->child(QStringLiteral("a:tblGrid"))->childrenNamed(QStringLiteral("a:gridCol")).size());
}

// Rows and cells are counted on each call, so the bounds follow the table as it is now. The cell
// count is taken from the chosen row and not from the grid.
TextFrame TableShape::cell(int row, int col) const
{
    const auto rows = node_->childrenNamed(QStringLiteral("a:tr"));
    if (row < 0 || row >= int(rows.size()))
        throw std::out_of_range("Table has no row " + std::to_string(row));
    const auto cells = rows[std::size_t(row)]->childrenNamed(QStringLiteral("a:tc"));
    if (col < 0 || col >= int(cells.size()))
        throw std::out_of_range("Table row " + std::to_string(row) + " has no column " + std::to_string(col));
    return TextFrame(cells[std::size_t(col)]->child(QStringLiteral("a:txBody")));
}

// ---- Slide ----

XmlNode* Slide::tree() const
{
    return root_->child(QStringLiteral("p:cSld"))->child(QStringLiteral("p:spTree"));
}

// Looks through nested shapes as well, since ids must be unique on the whole slide. The shape
// tree's own id counts too: with 1, 2 and 3 in use the result is 4.
int Slide::nextShapeId() const
{
    int highest = 0;
    for (XmlNode* c : tree()->descendants(QStringLiteral("p:cNvPr")))
        highest = std::max(highest, c->attr(QStringLiteral("id")).toInt());
    return highest + 1;
}

std::vector<Shape> Slide::placeholders() const
{
    std::vector<Shape> found;
    for (XmlNode* sp : tree()->childrenNamed(QStringLiteral("p:sp")))
        if (Shape(sp).placeholderIndex())
            found.emplace_back(sp);
    return found;
}

// Searches by the placeholder's idx, not by its position on the slide; indexes may have gaps.
Shape Slide::placeholder(int idx) const
{
    for (const Shape& s : placeholders())
        if (s.placeholderIndex() == idx)
            return s;
    throw std::out_of_range("Slide has no placeholder with index " + std::to_string(idx));
}

// Position and size are written unchanged and so must be in EMU, 914400 to the inch. The result is
// a handle to the a:tbl element, not to the frame around it.
TableShape Slide::addTable(int rows, int cols, qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    // Taken before the frame is appended. On a slide whose highest id is 3 the table gets id 4 and
    // the name "Table 3".
    const int id = nextShapeId();
    XmlNode* frame = tree()->append(QStringLiteral("p:graphicFrame"));
    XmlNode* nv = frame->append(QStringLiteral("p:nvGraphicFramePr"));
    nv->append(QStringLiteral("p:cNvPr"))
        ->setAttr("id", QString::number(id))
        ->setAttr("name", QStringLiteral("Table %1").arg(id - 1));
    nv->append(QStringLiteral("p:cNvGraphicFramePr"))
        ->append(QStringLiteral("a:graphicFrameLocks"))
        ->setAttr("noGrp", "1");
    nv->append(QStringLiteral("p:nvPr"));
    XmlNode* xfrm = frame->append(QStringLiteral("p:xfrm"));
    xfrm->append(QStringLiteral("a:off"))->setAttr("x", QString::number(x))->setAttr("y", QString::number(y));
    xfrm->append(QStringLiteral("a:ext"))
        ->setAttr("cx", QString::number(cx))
        ->setAttr("cy", QString::number(cy));
    XmlNode* tbl = frame->append(QStringLiteral("a:graphic"))
                       ->append(QStringLiteral("a:graphicData"))
                       ->setAttr("uri", "http://schemas.openxmlformats.org/drawingml/2006/table")
                       ->append(QStringLiteral("a:tbl"));
    // These flags switch on the header row and banded rows of the table style named below.
    XmlNode* pr = tbl->append(QStringLiteral("a:tblPr"))->setAttr("firstRow", "1")->setAttr("bandRow", "1");
    pr->append(QStringLiteral("a:tableStyleId"))
        ->setText(QStringLiteral("{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"));
    XmlNode* grid = tbl->append(QStringLiteral("a:tblGrid"));
    // Integer division drops the remainder, so the columns can be a few EMU narrower in total than
    // cx: 100 over 3 columns gives 33 each. Row heights are divided the same way.
    for (int c = 0; c < cols; ++c)
        grid->append(QStringLiteral("a:gridCol"))->setAttr("w", QString::number(cx / cols));
    for (int r = 0; r < rows; ++r) {
        XmlNode* tr = tbl->append(QStringLiteral("a:tr"))->setAttr("h", QString::number(cy / rows));
        for (int c = 0; c < cols; ++c) {
            XmlNode* tc = tr->append(QStringLiteral("a:tc"));
            XmlNode* body = tc->append(QStringLiteral("a:txBody"));
            body->append(QStringLiteral("a:bodyPr"));
            body->append(QStringLiteral("a:lstStyle"));
            // Each cell needs a paragraph to be valid, even when it stays empty.
            body->append(std::unique_ptr<XmlNode>(newParagraph()));
            tc->append(QStringLiteral("a:tcPr"));
        }
    }
    return TableShape(tbl);
}

// Stores the image as a media part, relates the slide to it and then builds the shape that shows
// it. Coordinates are EMU, as in addTable, and the picture is drawn at exactly cx by cy, so the
// caller has to keep the proportions.
XmlNode* Slide::addPicture(const QByteArray& bytes, qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    const ImageInfo info = inspectImage(bytes);
    ooxml::Package& package = deck_->package();
    const QString media =
        package.addMedia(QStringLiteral("ppt/media"), QStringLiteral("image"), info.extension, bytes);
    // mid(4) cuts off the leading "ppt/": "ppt/media/image1.png" becomes "../media/image1.png", as
    // seen from the slide's folder.
    const QString rid = package.relate(part_, ooxml::rel::kImage, QStringLiteral("../") + media.mid(4));
    const int id = nextShapeId();
    XmlNode* pic = tree()->append(QStringLiteral("p:pic"));
    XmlNode* nv = pic->append(QStringLiteral("p:nvPicPr"));
    nv->append(QStringLiteral("p:cNvPr"))
        ->setAttr("id", QString::number(id))
        ->setAttr("name", QStringLiteral("Picture %1").arg(id - 1));
    // Concerns later resizing by hand in PowerPoint; it does not correct the size given here.
    nv->append(QStringLiteral("p:cNvPicPr"))
        ->append(QStringLiteral("a:picLocks"))
        ->setAttr("noChangeAspect", "1");
    nv->append(QStringLiteral("p:nvPr"));
    XmlNode* fill = pic->append(QStringLiteral("p:blipFill"));
    // The r: prefix relies on the namespace declared on the slide's root element, which addSlide
    // does for new slides.
    fill->append(QStringLiteral("a:blip"))->setAttr("r:embed", rid);
    fill->append(QStringLiteral("a:stretch"))->append(QStringLiteral("a:fillRect"));
    XmlNode* sp = pic->append(QStringLiteral("p:spPr"));
    XmlNode* xfrm = sp->append(QStringLiteral("a:xfrm"));
    xfrm->append(QStringLiteral("a:off"))->setAttr("x", QString::number(x))->setAttr("y", QString::number(y));
    xfrm->append(QStringLiteral("a:ext"))
        ->setAttr("cx", QString::number(cx))
        ->setAttr("cy", QString::number(cy));
    sp->append(QStringLiteral("a:prstGeom"))->setAttr("prst", "rect")->append(QStringLiteral("a:avLst"));
    return pic;
}

std::vector<TableShape> Slide::tables() const
{
    std::vector<TableShape> found;
    // Tables sit several levels down inside a graphic frame, so direct children would not be
    // enough.
    for (XmlNode* t : tree()->descendants(QStringLiteral("a:tbl")))
        found.emplace_back(t);
    return found;
}

std::vector<XmlNode*> Slide::pictures() const
{
    // Direct children only; a picture inside a group is not listed.
    return tree()->childrenNamed(QStringLiteral("p:pic"));
}

QString Slide::layoutName() const
{
    const auto layouts = deck_->package().relationships(part_, ooxml::rel::kSlideLayout);
    // Without a layout relationship the name is empty. Otherwise the first one is used, as a slide
    // has a single layout.
    if (layouts.empty())
        return {};
    XmlNode* layout = deck_->package().xml(resolve(part_, layouts.begin()->second));
    return layout->child(QStringLiteral("p:cSld"))->attr(QStringLiteral("name"));
}

// ---- Presentation ----

Presentation::Presentation()
    : Presentation(ooxml::Package::fromFolder(path_join(SYS_RESOURCES_PATH, QStringLiteral("template/pptx"))))
{
}

Presentation::Presentation(ooxml::Package package) : package_(std::move(package)) {}

// The deck is returned through a pointer and so keeps one address, which matters because its Slide
// handles store a pointer to it.
std::unique_ptr<Presentation> Presentation::open(const QString& path)
{
    return std::unique_ptr<Presentation>(new Presentation(ooxml::Package::fromZip(path)));
}

// In EMU: a 13.333 inch wide slide gives 12192000. The presentation part must contain p:sldSz.
qint64 Presentation::slideWidth()
{
    return package_.xml(kPresentationPart)
        ->child(QStringLiteral("p:sldSz"))
        ->attr(QStringLiteral("cx"))
        .toLongLong();
}

qint64 Presentation::slideHeight()
{
    return package_.xml(kPresentationPart)
        ->child(QStringLiteral("p:sldSz"))
        ->attr(QStringLiteral("cy"))
        .toLongLong();
}

void Presentation::setSlideSize(qint64 cx, qint64 cy)
{
    package_.xml(kPresentationPart)
        ->ensureChild(QStringLiteral("p:sldSz"), kPresentationOrder)
        ->setAttr("cx", QString::number(cx))
        ->setAttr("cy", QString::number(cy))
        ->removeAttr(QStringLiteral("type"));
}

QStringList Presentation::layoutParts()
{
    QStringList parts;
    const auto layouts = package_.relationships(kMasterPart, ooxml::rel::kSlideLayout);
    XmlNode* list = package_.xml(kMasterPart)->child(QStringLiteral("p:sldLayoutIdLst"));
    // The master's own list sets the order that layout_index counts in; relationship ids need not
    // follow it. An id without a relationship makes at() throw.
    for (XmlNode* entry : list->childrenNamed(QStringLiteral("p:sldLayoutId")))
        parts << resolve(kMasterPart, layouts.at(entry->attr(QStringLiteral("r:id"))));
    return parts;
}

// Builds the slide's tree, hands it to the package and then links it in both directions. The index
// is checked first, so a bad one leaves the deck unchanged.
Slide Presentation::addSlide(int layout_index)
{
    const QStringList layouts = layoutParts();
    if (layout_index < 0 || layout_index >= layouts.size())
        throw std::out_of_range("The deck template has no slide layout " + std::to_string(layout_index));
    const QString layout = layouts[layout_index];
    const QString part = package_.freePartName(QStringLiteral("ppt/slides/slide"), QStringLiteral(".xml"));

    auto root = std::make_unique<XmlNode>(QStringLiteral("p:sld"));
    for (const auto& ns : kNamespaces)
        root->setAttr(ns[0], ns[1]);
    XmlNode* tree = root->append(QStringLiteral("p:cSld"))->append(QStringLiteral("p:spTree"));
    // The shape tree is itself a group and must open with these group properties. It takes id 1,
    // so the placeholders are numbered from 2.
    XmlNode* nv = tree->append(QStringLiteral("p:nvGrpSpPr"));
    nv->append(QStringLiteral("p:cNvPr"))->setAttr("id", "1")->setAttr("name", "");
    nv->append(QStringLiteral("p:cNvGrpSpPr"));
    nv->append(QStringLiteral("p:nvPr"));
    tree->append(QStringLiteral("p:grpSpPr"));
    // The slide gets an empty copy of every placeholder of its layout, which
    // then inherits position and look from the layout.
    int id = 1;
    XmlNode* layout_tree =
        package_.xml(layout)->child(QStringLiteral("p:cSld"))->child(QStringLiteral("p:spTree"));
    for (XmlNode* sp : layout_tree->childrenNamed(QStringLiteral("p:sp"))) {
        const XmlNode* ph = sp->child(QStringLiteral("p:nvSpPr"))
                                ->child(QStringLiteral("p:nvPr"))
                                ->child(QStringLiteral("p:ph"));
        // Plain shapes of the layout, such as decoration, are not copied; they show through from
        // the layout anyway.
        if (!ph)
            continue;
        XmlNode* copy = tree->append(QStringLiteral("p:sp"));
        XmlNode* nvsp = copy->append(QStringLiteral("p:nvSpPr"));
        nvsp->append(QStringLiteral("p:cNvPr"))
            ->setAttr("id", QString::number(++id))
            ->setAttr("name", sp->child(QStringLiteral("p:nvSpPr"))
                                  ->child(QStringLiteral("p:cNvPr"))
                                  ->attr(QStringLiteral("name")));
        nvsp->append(QStringLiteral("p:cNvSpPr"))->append(QStringLiteral("a:spLocks"))->setAttr("noGrp", "1");
        XmlNode* ph_copy = nvsp->append(QStringLiteral("p:nvPr"))->append(QStringLiteral("p:ph"));
        // Type and index are what ties the copy to its layout placeholder, so they are carried
        // over only where the layout has them.
        for (const char* key : {"type", "idx"})
            if (ph->hasAttr(QLatin1String(key)))
                ph_copy->setAttr(QLatin1String(key), ph->attr(QLatin1String(key)));
        copy->append(QStringLiteral("p:spPr"));
        // Called for its side effect: it gives the copy an empty text body.
        Shape(copy).textFrame();
    }
    root->append(QStringLiteral("p:clrMapOvr"))->append(QStringLiteral("a:masterClrMapping"));
    // The raw pointer is taken before the tree moves into the package; the returned handle needs
    // it.
    XmlNode* slide_root = root.get();
    package_.setXml(part, std::move(root), kSlideType);
    package_.relate(part, ooxml::rel::kSlideLayout, QStringLiteral("../") + layout.mid(4));

    // The presentation part lies in "ppt/", so "ppt/slides/slide3.xml" is addressed as
    // "slides/slide3.xml".
    const QString rid = package_.relate(kPresentationPart, ooxml::rel::kSlide, part.mid(4));
    XmlNode* list =
        package_.xml(kPresentationPart)->ensureChild(QStringLiteral("p:sldIdLst"), kPresentationOrder);
    // The format reserves slide ids below 256. With 256 and 260 in the list the next is 261, so
    // gaps are not filled.
    int next_id = 256;
    for (XmlNode* s : list->childrenNamed(QStringLiteral("p:sldId")))
        next_id = std::max(next_id, s->attr(QStringLiteral("id")).toInt() + 1);
    // The list entry puts the slide at the end of the deck; without it the part would exist but
    // not be shown.
    list->append(QStringLiteral("p:sldId"))->setAttr("id", QString::number(next_id))->setAttr("r:id", rid);
    return Slide(slide_root, part, this);
}

// Follows the slide list, which is the order of presentation, and not the numbers in the part
// names. A deck that has no list yet gives an empty result.
std::vector<Slide> Presentation::slides()
{
    std::vector<Slide> found;
    const auto targets = package_.relationships(kPresentationPart, ooxml::rel::kSlide);
    XmlNode* list = package_.xml(kPresentationPart)->child(QStringLiteral("p:sldIdLst"));
    if (!list)
        return found;
    for (XmlNode* s : list->childrenNamed(QStringLiteral("p:sldId"))) {
        const QString part = resolve(kPresentationPart, targets.at(s->attr(QStringLiteral("r:id"))));
        found.emplace_back(package_.xml(part), part, this);
    }
    return found;
}

void Presentation::save(const QString& path) const
{
    // Writes the package as it stands; the deck can be edited and saved again afterwards.
    package_.save(path);
}

} // namespace orv::pptx
