// orvantel-devconsole: the developer's small console utilities.
//   vba-code <answer.json>        the VBA code of a service answer
//   format-vba <file>             the code re-wrapped one token run per line
//   import-time [log]             the slowest module loads (../tmp/import_log.txt)
//   hash-password                 two Argon2 hashes of a typed password
//   verify-password <hash>        whether a typed password matches the hash
//   decrypt-config <file>         an encrypted configuration under a typed key
//   svg-uri <file>                an SVG file as a data URI
//   check-config-keys             the store's key and IV make an AES-256-CBC cipher
//   set-config <category> <key>   stores a JSON value read from the standard input
//                                 (typed without echo) in the data folder's configuration
//   show-config                   the data folder and the configuration in use, secrets masked
// Keys and passwords are typed at the prompt (no echo) and kept nowhere.
// --home DIR (or ORVANTEL_HOME) chooses the data folder.
#include "app_config/config_files.h"
#include "app_config/config_store.h"
#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/program_start.h"
#include "tool/devtools/config_decryption.h"
#include "tool/devtools/config_entry.h"
#include "tool/devtools/console_secret.h"
#include "tool/devtools/develop_module.h"
#include "tool/devtools/import_time_report.h"
#include "tool/devtools/password_hash.h"
#include "tool/devtools/svg_data_uri.h"
#include "tool/devtools/vba_code_tools.h"
#include "tool/utility/python_json.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>

#include <unistd.h>

namespace
{

using namespace orv::devtools;

QByteArray read_input(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    return file.readAll();
}

QString typed(const QString& prompt)
{
    const std::optional<QString> text = read_secret(prompt);
    if (!text)
        throw std::runtime_error("nothing was typed");
    return *text;
}

// A value typed at a terminal (without echo), or the whole piped input.
QString typed_or_piped(const QString& prompt)
{
    if (isatty(fileno(stdin)))
        return typed(prompt);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the standard input");
    return QString::fromUtf8(in.readAll());
}

struct Command {
    int arguments; // -1: zero or one
    std::function<int(const QStringList&)> run;
};

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table{
        {"vba-code",
         {1,
          [](const QStringList& a) {
              get_vba_code(orv::Json::parse(read_input(a[0]).toStdString()), std::cout);
              return 0;
          }}},
        {"format-vba",
         {1,
          [](const QStringList& a) {
              format_vba_code(QString::fromUtf8(read_input(a[0])), std::cout);
              return 0;
          }}},
        {"import-time",
         {-1,
          [](const QStringList& a) {
              if (a.isEmpty())
                  analyze_import_time(std::cout);
              else
                  analyze_import_time(std::cout, a[0]);
              return 0;
          }}},
        {"hash-password",
         {0,
          [](const QStringList&) {
              std::cout << reset_password(typed(QStringLiteral("password: ")), std::cout).toStdString()
                        << '\n';
              return 0;
          }}},
        {"verify-password",
         {1,
          [](const QStringList& a) {
              const bool match = verify_password(a[0], typed(QStringLiteral("password: ")));
              std::cout << (match ? "match" : "no match") << '\n';
              return match ? 0 : 1;
          }}},
        {"decrypt-config",
         {1,
          [](const QStringList& a) {
              const std::optional<QByteArray> key =
                  parse_typed_key(typed(QStringLiteral("key (hex or Base64): ")));
              if (!key)
                  throw std::runtime_error("the key must be 32 bytes: 64 hexadecimal digits or Base64");
              const orv::Json value = decrypt_config(QString::fromLatin1(read_input(a[0])), *key, std::cout);
              std::cout << value.dump(4) << '\n';
              return value.empty() ? 1 : 0;
          }}},
        {"svg-uri",
         {1,
          [](const QStringList& a) {
              std::cout << svg_to_base64(a[0]).toStdString() << '\n';
              return 0;
          }}},
        {"check-config-keys",
         {0,
          [](const QStringList&) {
              check_config_keys();
              return 0;
          }}},
        {"set-config",
         {2,
          [](const QStringList& a) {
              set_config_entry(a[0], a[1], typed_or_piped(QStringLiteral("value (JSON): ")));
              std::cout << "Saved " << a[0].toStdString() << '/' << a[1].toStdString() << " in "
                        << orv::CONFIG_FOLDER.toStdString() << '\n';
              return 0;
          }}},
        {"show-config",
         {0,
          [](const QStringList&) {
              std::cout << "Data folder: " << orv::DATA_DIR.toStdString() << '\n'
                        << orv::json_dumps(orv::with_masked_secrets(orv::config_snapshot()), 4) << '\n';
              return 0;
          }}},
    };
    return table;
}

int usage()
{
    std::cerr << "usage: orvantel-devconsole <command> [argument]; commands:";
    for (const auto& [name, command] : commands())
        std::cerr << ' ' << name.toStdString();
    std::cerr << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const auto command = commands().find(args[0]);
    const QStringList rest = args.mid(1);
    if (command == commands().end() ||
        (command->second.arguments >= 0 ? rest.size() != command->second.arguments : rest.size() > 1))
        return usage();
    try {
        // Relative paths on the command line are the caller's; the module's own
        // paths are the source tree's.
        QStringList absolute;
        for (const QString& arg : rest)
            absolute << (QFile::exists(arg) ? QFileInfo(arg).absoluteFilePath() : arg);
        // The command's output may be piped on: the configuration's start-up
        // lines go to the standard error.
        orv::print_lines_to_stderr();
        load_develop_module();
        return command->second.run(absolute);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
