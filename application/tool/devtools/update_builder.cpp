/*
 * Compares two folder trees and turns the difference into a signed archive. build_update_zip
 * drives the run: it collects the changed files, checks their names, writes the archive under a
 * temporary name, reads it back to hash and sign it, and only then renames archive and signature
 * into place. Every failure travels as an exception, and an AsideFiles guard removes the temporary
 * files on the way out. The report is printed last, once both files carry their final names.
 */
#include "tool/devtools/update_builder.h"

#include "tool/init/update_package.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace orv::devtools
{

namespace
{

namespace fs = std::filesystem;

// Uses the same Qt name encoding as the libzip calls below, so both are given the same bytes for a
// file.
fs::path native(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

std::uintmax_t size_of(const QString& path)
{
    std::error_code error;
    // The overload with an error code lets the exception below carry the path in this file's own
    // wording.
    const std::uintmax_t size = fs::file_size(native(path), error);
    if (error)
        throw std::runtime_error("cannot take the size of " + path.toStdString() + ": " + error.message());
    return size;
}

// `folder` is `relative` under the root ("" for the root itself).
void walk(const QString& folder, const QString& relative, std::vector<TreeFile>& files)
{
    const QDir dir(folder);
    // The root's own files get no leading slash: "a.txt" under "" stays "a.txt", and under "bin"
    // becomes "bin/a.txt".
    const auto under = [&relative](const QString& name) {
        return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
    };
    // Links to files count as their files; broken links and special files are
    // listed too, so that packing them fails loudly instead of skipping them.
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::NoSort)) {
        if (!entry.isDir())
            files.push_back({under(entry.fileName()), dir.filePath(entry.fileName())});
    }
    // Leaving out links to folders also keeps the recursion finite when a link points back to a
    // parent folder.
    for (const QFileInfo& sub :
         dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort))
        walk(dir.filePath(sub.fileName()), under(sub.fileName()), files);
}

std::map<QString, QString> file_map(const std::vector<TreeFile>& files)
{
    std::map<QString, QString> map;
    for (const TreeFile& file : files)
        map.emplace(file.relative, file.full);
    return map;
}

std::vector<TreeFile> changed_files(const QString& old_tree, const QString& new_tree)
{
    // A missing old tree gives an empty map, so every file of the new tree then counts as changed.
    const std::map<QString, QString> old_files = file_map(get_all_files(old_tree));
    std::vector<TreeFile> changes;
    for (const TreeFile& file : get_all_files(new_tree)) {
        const auto old = old_files.find(file.relative);
        // Cheapest test first: a file absent from the old tree is never looked up there, and both
        // files are hashed only when their sizes are equal. The order also keeps old->second from
        // being used when nothing was found.
        if (old == old_files.end() || size_of(old->second) != size_of(file.full) ||
            hash_file(old->second) != hash_file(file.full))
            changes.push_back(file);
    }
    return changes;
}

QString zip_error_text(zip_t* zip)
{
    return QString::fromUtf8(zip_strerror(zip));
}

// Writes the archive at `path`; every member is read whole when the archive closes.
void write_archive(const QString& path, const std::vector<TreeFile>& changes)
{
    int code = 0;
    // ZIP_EXCL makes an existing file an error, so the members are never added to an archive that
    // is already there.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!zip) {
        // Without an archive handle the reason is only in the code, which needs a zip_error_t of
        // its own to become text.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot create " + path.toStdString() + ": " + text);
    }
    // The message is taken before zip_discard, which frees the handle along with its error.
    // Discarding drops the pending members without writing them. It always throws, so the code
    // after a call can rely on the tested condition.
    const auto fail = [zip](const QString& what) {
        const std::string text = (what + QStringLiteral(": ") + zip_error_text(zip)).toStdString();
        zip_discard(zip);
        throw std::runtime_error(text);
    };
    for (const TreeFile& file : changes) {
        // Links are followed here, so a link to a regular file passes, while the broken links and
        // special files that walk lists end the run.
        if (!fs::is_regular_file(native(file.full)))
            fail(QStringLiteral("cannot read ") + file.full + QStringLiteral(" as a file"));
        // Offset 0 and length -1 stand for the whole file.
        zip_source_t* source = zip_source_file(zip, QFile::encodeName(file.full).constData(), 0, -1);
        if (!source)
            fail(QStringLiteral("cannot read ") + file.full);
        const zip_int64_t index =
            zip_file_add(zip, file.relative.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // The archive owns the source once it has been added; only after a failed add is it still
        // ours to free.
        if (index < 0) {
            zip_source_free(source);
            fail(QStringLiteral("cannot add ") + file.relative);
        }
        const time_t modified = QFileInfo(file.full).lastModified().toSecsSinceEpoch();
        if (zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0 ||
            zip_file_set_mtime(zip, zip_uint64_t(index), modified, 0) != 0)
            fail(QStringLiteral("cannot add ") + file.relative);
    }
    // The compression and the writing happen in this call. When it fails, the handle stays open,
    // so fail can still discard it.
    if (zip_close(zip) != 0)
        fail(QStringLiteral("cannot write ") + path);
}

QByteArray read_whole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    return file.readAll();
}

void replace_file(const QString& from, const QString& to)
{
    std::error_code error;
    // An existing file at the target is replaced, which is how a new package takes the place of an
    // earlier one.
    fs::rename(native(from), native(to), error);
    if (error)
        throw std::runtime_error("cannot move " + from.toStdString() + " to " + to.toStdString() + ": " +
                                 error.message());
}

// Removes the files it holds when the run does not get to the end.
class AsideFiles
{
  public:
    // Registers the path before the file exists, so a half-written file is removed as well.
    // Removing a path that was never created does no harm. The path is returned so that it can be
    // named and registered in one expression.
    QString add(const QString& path)
    {
        paths_ << path;
        return path;
    }
    // Call it once the files have been renamed; the destructor then has nothing left to remove.
    void release() { paths_.clear(); }
    ~AsideFiles()
    {
        for (const QString& path : paths_)
            QFile::remove(path);
    }

  private:
    QStringList paths_;
};

} // namespace

QString hash_file(const QString& filepath)
{
    QFile file(filepath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + filepath.toStdString() + ": " +
                                 file.errorString().toStdString());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    char chunk[8192];
    qint64 read = 0;
    // read gives 0 at the end of the file and -1 on an error. Both end the loop, so the sign is
    // tested afterwards; otherwise a partly read file would get a digest.
    while ((read = file.read(chunk, sizeof chunk)) > 0)
        digest.addData(QByteArrayView(chunk, read));
    if (read < 0)
        throw std::runtime_error("cannot read " + filepath.toStdString() + ": " +
                                 file.errorString().toStdString());
    return QString::fromLatin1(digest.result().toHex());
}

std::vector<TreeFile> get_all_files(const QString& base_dir)
{
    std::vector<TreeFile> files;
    if (QFileInfo(base_dir).isDir())
        walk(base_dir, QString(), files);
    return files;
}

std::optional<UpdatePackage> build_update_zip(const QString& old_tree, const QString& new_tree,
                                              const PackageSigner& signer, std::ostream& out,
                                              const QString& output_zip)
{
    // An empty result returns before any file is created, so an earlier package stays in place.
    const std::vector<TreeFile> changes = changed_files(old_tree, new_tree);
    if (changes.empty()) {
        out << "没有需要更新的文件。\n";
        return std::nullopt;
    }
    // The updater refuses such names; refuse them here before anything is written.
    for (const TreeFile& file : changes)
        if (!is_safe_package_entry_name(file.relative))
            throw std::runtime_error("a file name the updater would refuse: " + file.relative.toStdString());

    UpdatePackage package{output_zip, output_zip + QStringLiteral(".sig"), {}, {}, {}};
    // Twelve hexadecimal digits of a fresh UUID keep the temporary names of two runs apart; both
    // files are opened in modes that refuse an existing name.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    // Declared before signature_file, hence destroyed after it: the signature file is closed by
    // the time the guard removes it.
    AsideFiles aside;
    const QString zip_aside = aside.add(output_zip + QLatin1Char('.') + tag + QStringLiteral(".part"));
    const QString signature_aside =
        aside.add(package.signature_path + QLatin1Char('.') + tag + QStringLiteral(".part"));
    write_archive(zip_aside, changes);

    // The finished archive is read back once, so that the digest and the signature cover the same
    // bytes.
    const QByteArray bytes = read_whole(zip_aside);
    package.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    package.signature = signer.sign(bytes);
    QFile signature_file(signature_aside);
    const QByteArray signature_line = package.signature.toLatin1() + '\n';
    if (!signature_file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        signature_file.write(signature_line) != signature_line.size() || !signature_file.flush())
        throw std::runtime_error("cannot write " + signature_aside.toStdString());
    // Closed before the rename, since Windows does not move a file that Qt still holds open.
    signature_file.close();

    replace_file(zip_aside, output_zip);
    replace_file(signature_aside, package.signature_path);
    aside.release();

    for (const TreeFile& file : changes) {
        package.entries << file.relative;
        out << "添加：" << QDir::toNativeSeparators(file.relative).toStdString() << '\n';
    }
    out << "\n更新包已生成：" << output_zip.toStdString() << '\n';
    out << "SHA-256：" << package.sha256.toStdString() << '\n';
    out << "签名：" << package.signature.toStdString() << '\n';
    // Installs check packages with this half of the key: without it in their
    // settings they refuse every package.
    out << "Public key (app/version update_public_key): " << signer.public_key_base64().toStdString() << '\n';
    return package;
}

} // namespace orv::devtools
