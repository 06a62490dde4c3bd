// The update package builder: compares an installed tree with the new
// version's tree and packs every new or changed file into one signed ZIP that
// the self-updater accepts. Files only the old tree has are never mentioned:
// an update adds and replaces, it does not remove.
//
// The archive is written beside its final name and renamed into place only
// when it is complete and signed, so a failed run leaves any earlier package
// as it was. Its signature goes to "<archive>.sig"; the report prints the
// digest and signature that the version service publishes with the version.
#pragma once

#include "tool/devtools/package_signer.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

namespace orv::devtools
{

// SHA-256 of the file's bytes as 64 lower-case hexadecimal digits, read in
// 8192-byte chunks; std::runtime_error when it cannot be read.
QString hash_file(const QString& filepath);

struct TreeFile {
    QString relative; // to the root, "/"-separated
    QString full;     // the root as given, joined with the relative path
};

// Every file under base_dir: each folder's own files before its subfolders,
// in the order the file system lists them. Links to folders are not walked;
// a missing root gives nothing.
std::vector<TreeFile> get_all_files(const QString& base_dir);

struct UpdatePackage {
    QString path;           // the archive, as the caller named it
    QString signature_path; // path + ".sig"
    QString sha256;         // of the archive's bytes
    QString signature;      // Base64 Ed25519 signature of the same bytes
    QStringList entries;    // in the archive's order
};

// Packs the files of new_tree that old_tree lacks or holds with other bytes;
// none (and nothing written) when there are none. std::runtime_error on any
// failure, after removing what this run wrote.
std::optional<UpdatePackage> build_update_zip(const QString& old_tree, const QString& new_tree,
                                              const PackageSigner& signer, std::ostream& out,
                                              const QString& output_zip = QStringLiteral("update.zip"));

} // namespace orv::devtools
