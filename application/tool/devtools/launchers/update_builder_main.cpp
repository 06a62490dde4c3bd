// orvantel-update-builder: the update package of a release.
//   orvantel-update-builder --key release.pem <old install> <new install> [update.zip]
// The key is the release key's Ed25519 private half (PEM); it is read for the
// run and kept nowhere. Publish the printed SHA-256 and signature with the version.
#include "app_config/program_start.h"
#include "tool/devtools/update_builder.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const qsizetype key_at = args.indexOf(QStringLiteral("--key"));
    if (key_at < 0 || key_at + 1 >= args.size()) {
        std::cerr
            << "usage: orvantel-update-builder --key <ed25519 private key.pem> <old folder> <new folder> "
               "[update.zip]\n";
        return 2;
    }
    const QString key_path = args.takeAt(key_at + 1);
    args.removeAt(key_at);
    if (args.size() < 2 || args.size() > 3) {
        std::cerr
            << "usage: orvantel-update-builder --key <ed25519 private key.pem> <old folder> <new folder> "
               "[update.zip]\n";
        return 2;
    }
    try {
        const auto signer = orv::devtools::PackageSigner::from_pem_file(key_path);
        orv::devtools::build_update_zip(args[0], args[1], signer, std::cout,
                                        args.size() == 3 ? args[2] : QStringLiteral("update.zip"));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
