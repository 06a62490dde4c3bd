// The environment of a test executable: one scratch folder for the run, which
// is the run's data folder (ORVANTEL_HOME, so also that of every program a
// test starts), the program's environment values pointed into it, the process
// log written there and readable from an offset, and, where a suite asks for
// them, a configuration folder and the English translation. Registered once per
// executable by environment_registration.cpp, which the test CMake adds for a
// suite that names an ENVIRONMENT; the file helpers serve every suite.
#pragma once

#include <QByteArray>
#include <QString>

namespace orv::test
{

struct EnvironmentOptions {
    // The configuration files under the scratch folder without the shipped
    // defaults (use_config_folder), and a fixed machine identity, for the whole run.
    bool config_folder = false;
    // The English translation installed for the whole run.
    bool translator = false;
};

// Registers the environment with GoogleTest. Returns true, so that a
// namespace-scope constant can register it before main runs.
bool use_suite_environment(const EnvironmentOptions& options);

// The run's scratch folder; TMP_FOLDER is its "tmp" folder.
QString scratch_folder();

// The process log of the run, its size now, and what was written from offset on.
QString log_path();
qint64 log_size();
QString log_since(qint64 offset);

// Makes base the data folder: the configuration folder's files (plain and
// encrypted configuration, token, bookmarks) in base/conf, which is made. The
// defaults are base/defaults/config.json, missing unless a test writes it, so
// that a test's configuration is only what it writes. The run mode is "dev".
void use_config_folder(const QString& base);

// The whole file, or nothing when it cannot be read.
QByteArray read_file(const QString& path);
// Writes the file whole, making its folder; fails the test when it cannot.
void write_file(const QString& path, const QByteArray& bytes);

// Copies tests/data/workbooks/<workbook> into folder, under copy_name or its
// own name, replacing an earlier copy, writable by the owner; returns the
// copy's path.
QString copy_test_workbook(const QString& workbook, const QString& folder, const QString& copy_name = {});

} // namespace orv::test
