/*
 * Keeps a package as a map from part name to content, loaded from a folder or a zip and written
 * back as a zip. A part holds raw bytes until xml() parses it; from then on the tree is what gets
 * written. Content types and relationships are ordinary entries of the same map, which setXml,
 * addMedia and relate keep up to date. Part names carry no leading slash; the Override entries add
 * one.
 */
#include "data/export/ooxml_package.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <stdexcept>

namespace orv::ooxml
{

namespace
{

const QString kContentTypes = QStringLiteral("[Content_Types].xml");
const QString kRelsNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

QString mediaType(const QString& ext)
{
    if (ext == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (ext == QLatin1String("jpeg") || ext == QLatin1String("jpg"))
        return QStringLiteral("image/jpeg");
    if (ext == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    if (ext == QLatin1String("bmp"))
        return QStringLiteral("image/bmp");
    return QStringLiteral("application/octet-stream");
}

} // namespace

Package Package::fromFolder(const QString& folder)
{
    Package package;
    // QDir::Hidden is needed for _rels/.rels, whose leading dot makes it a hidden file on Unix.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read template part " + path.toStdString());
        package.parts_[root.relativeFilePath(path)].bytes = file.readAll();
    }
    if (!package.has(kContentTypes))
        throw std::runtime_error("No document template in " + folder.toStdString());
    return package;
}

Package Package::fromZip(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("Cannot open package " + path.toStdString());
    Package package;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_file_t* file = nullptr;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 ||
            !(file = zip_fopen_index(archive, zip_uint64_t(i), 0))) {
            zip_close(archive);
            throw std::runtime_error("Cannot read an entry of " + path.toStdString());
        }
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, bytes.data(), st.size);
        zip_fclose(file);
        // Catches both a short read and the -1 that zip_fread returns on error.
        if (read != zip_int64_t(st.size)) {
            zip_close(archive);
            throw std::runtime_error("Truncated entry in " + path.toStdString());
        }
        package.parts_[QString::fromUtf8(st.name)].bytes = bytes;
    }
    zip_close(archive);
    if (!package.has(kContentTypes))
        throw std::runtime_error(path.toStdString() + " is not an Office Open XML package");
    return package;
}

bool Package::has(const QString& part) const
{
    return parts_.count(part) > 0;
}

// The package owns the tree. The pointer stays good while other parts are added, since std::map
// does not move its entries, but setXml or setBytes on the same part destroys the tree.
XmlNode* Package::xml(const QString& part)
{
    auto it = parts_.find(part);
    if (it == parts_.end())
        throw std::runtime_error("Package has no part " + part.toStdString());
    if (!it->second.xml)
        it->second.xml = XmlNode::parse(it->second.bytes);
    return it->second.xml.get();
}

// Replaces the part and any earlier tree of it. With an empty content type nothing is registered,
// which relate() uses for relationship parts; otherwise an Override is added unless one for that
// name is there already.
void Package::setXml(const QString& part, std::unique_ptr<XmlNode> root, const QString& content_type)
{
    parts_[part] = Part{{}, std::move(root)};
    if (content_type.isEmpty())
        return;
    XmlNode* types = contentTypes();
    const QString name = QLatin1Char('/') + part;
    for (XmlNode* o : types->childrenNamed(QStringLiteral("Override")))
        if (o->attr(QStringLiteral("PartName")) == name)
            return;
    types->append(QStringLiteral("Override"))
        ->setAttr(QStringLiteral("PartName"), name)
        ->setAttr(QStringLiteral("ContentType"), content_type);
}

void Package::setBytes(const QString& part, const QByteArray& bytes)
{
    // The null tree matters: zipped() prefers a tree to the bytes, so a leftover one would hide
    // the new content.
    parts_[part] = Part{bytes, nullptr};
}

// word/document.xml gives word/_rels/document.xml.rels, and an empty source gives _rels/.rels, the
// relationships of the package itself.
QString Package::relsPathOf(const QString& part)
{
    const QString folder = folderOf(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + file +
           QStringLiteral(".rels");
}

QString Package::relate(const QString& source, const QString& type, const QString& target, bool external)
{
    const QString rels_path = relsPathOf(source);
    if (!has(rels_path)) {
        auto root = std::make_unique<XmlNode>(QStringLiteral("Relationships"));
        root->setAttr(QStringLiteral("xmlns"), kRelsNs);
        setXml(rels_path, std::move(root), {});
    }
    XmlNode* rels = xml(rels_path);
    // New ids go one above the highest number in use: rId2 and rId7 lead to rId8, and the gap
    // stays. An id whose rest is not a number counts as 0.
    int highest = 0;
    for (XmlNode* r : rels->childrenNamed(QStringLiteral("Relationship"))) {
        // A relationship without TargetMode counts as internal. The mode is part of the match, so
        // an internal and an external relationship with the same target text stay separate.
        const bool same_mode =
            (r->attr(QStringLiteral("TargetMode")) == QLatin1String("External")) == external;
        if (same_mode && r->attr(QStringLiteral("Type")) == type &&
            r->attr(QStringLiteral("Target")) == target)
            return r->attr(QStringLiteral("Id"));
        const QString id = r->attr(QStringLiteral("Id"));
        if (id.startsWith(QLatin1String("rId")))
            highest = std::max(highest, id.mid(3).toInt());
    }
    const QString id = QStringLiteral("rId%1").arg(highest + 1);
    XmlNode* r = rels->append(QStringLiteral("Relationship"));
    r->setAttr(QStringLiteral("Id"), id)
        ->setAttr(QStringLiteral("Type"), type)
        ->setAttr(QStringLiteral("Target"), target);
    if (external)
        r->setAttr(QStringLiteral("TargetMode"), QStringLiteral("External"));
    return id;
}

// The map sorts ids as text, so rId10 comes before rId2; the order is not that of the part. A
// source without a relationship part gives an empty map.
std::map<QString, QString> Package::relationships(const QString& source, const QString& type)
{
    std::map<QString, QString> found;
    const QString rels_path = relsPathOf(source);
    if (!has(rels_path))
        return found;
    for (XmlNode* r : xml(rels_path)->childrenNamed(QStringLiteral("Relationship")))
        if (r->attr(QStringLiteral("Type")) == type)
            found[r->attr(QStringLiteral("Id"))] = r->attr(QStringLiteral("Target"));
    return found;
}

// Takes the first gap: with image1.png and image3.png present it gives image2.png. The name is not
// reserved, so a second call before the part is stored returns the same one.
QString Package::freePartName(const QString& prefix, const QString& suffix) const
{
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n) + suffix;
        if (!has(name))
            return name;
    }
}

// Equal bytes added twice become two parts, since content is not compared. The number is sought
// per extension, so image1.png and image1.jpeg can stand side by side.
QString Package::addMedia(const QString& folder, const QString& stem, const QString& ext,
                          const QByteArray& bytes)
{
    const QString name = freePartName(folder + QLatin1Char('/') + stem, QLatin1Char('.') + ext);
    setBytes(name, bytes);
    ensureDefault(ext, mediaType(ext));
    return name;
}

XmlNode* Package::contentTypes()
{
    return xml(kContentTypes);
}

void Package::ensureDefault(const QString& ext, const QString& content_type)
{
    XmlNode* types = contentTypes();
    for (XmlNode* d : types->childrenNamed(QStringLiteral("Default")))
        if (d->attr(QStringLiteral("Extension")).compare(ext, Qt::CaseInsensitive) == 0)
            return;
    auto node = std::make_unique<XmlNode>(QStringLiteral("Default"));
    node->setAttr(QStringLiteral("Extension"), ext)->setAttr(QStringLiteral("ContentType"), content_type);
    // Placed in front, ahead of the Overrides that setXml appends.
    types->insert(0, std::move(node));
}

QByteArray Package::zipped() const
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty memory buffer stands in for the archive file. Once opened, the archive takes over
    // this reference; if opening fails it stays here and must be freed.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (buffer)
            zip_source_free(buffer);
        throw std::runtime_error("Cannot start the package: " + reason);
    }
    zip_error_fini(&error);
    // Takes a second reference, as zip_close and zip_discard release the archive's own. Each way
    // out below therefore frees the buffer once.
    zip_source_keep(buffer); // read back after the archive is closed
    // The content types part comes first, as readers that sniff the package expect.
    std::vector<std::pair<QString, QByteArray>> entries;
    for (const auto& [name, part] : parts_) {
        QByteArray bytes = part.xml ? part.xml->serialize() : part.bytes;
        if (name == kContentTypes)
            entries.insert(entries.begin(), {name, std::move(bytes)});
        else
            entries.emplace_back(name, std::move(bytes));
    }
    // The archive reads the entries' bytes when it is closed, so they must live until then.
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // zip_file_add takes over the source only when it succeeds, so a rejected one is freed
        // here.
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            zip_source_free(buffer);
            throw std::runtime_error("Cannot add " + name.toStdString() + " to the package");
        }
    }
    if (zip_close(archive) != 0) {
        // The message belongs to the archive, so it is copied before zip_discard. A failed
        // zip_close leaves the archive open, hence the discard.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error("Cannot finish the package: " + reason);
    }
    // Failure to open, measure or fully read the buffer leaves bytes empty, which the check below
    // turns into one error.
    QByteArray bytes;
    zip_stat_t st;
    if (zip_source_open(buffer) == 0) {
        if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            bytes.resize(qsizetype(st.size));
            if (zip_source_read(buffer, bytes.data(), st.size) != zip_int64_t(st.size))
                bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (bytes.isEmpty())
        throw std::runtime_error("Cannot read the finished package");
    return bytes;
}

void Package::save(const QString& path) const
{
    // Built before the file is opened, so an error in zipped() leaves the disk untouched.
    const QByteArray bytes = zipped();
    // Written aside and renamed over the target only when complete: a failed
    // save leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

} // namespace orv::ooxml
