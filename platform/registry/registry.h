// The Windows registry values that start-up reads and writes (the installed
// Office versions, the per-user trust of programmatic access to the VBA
// project), in a small file-backed store: one JSON file of keys to named
// DWORD values. Reads and writes tell not-found, access-denied and other
// errors apart, as the registry functions do.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace registry
{

enum class Status { Ok, NotFound, AccessDenied, OtherError };

struct DwordValue {
    Status status = Status::NotFound;
    std::uint32_t value = 0;
    QString message; // the failure's text
};

class Registry
{
  public:
    // The store at `path`; the default is the per-user file in the
    // configuration folder (ORV_REGISTRY_FILE overrides it).
    explicit Registry(const QString& path = defaultPath());
    static QString defaultPath();

    DwordValue queryDword(const QString& key, const QString& valueName) const;
    Status setDword(const QString& key, const QString& valueName, std::uint32_t value,
                    QString* message = nullptr);
    // Names of the direct sub-keys of `key`.
    QStringList subKeys(const QString& key) const;

  private:
    QString path_;
};

inline const QString kOfficeKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Office");

// Office versions installed here ("16.0"): the spreadsheet engine is this
// platform's Excel, so its presence is the installed version.
QStringList installedOfficeVersions();
// HKEY_CURRENT_USER\Software\Microsoft\Office\<version>\Excel\Security
QString excelSecurityKey(const QString& version);
inline const QString kAccessVbom = QStringLiteral("AccessVBOM");

} // namespace registry
