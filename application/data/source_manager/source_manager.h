// The resource bundle: one document the service prepares per installation and
// locale, holding the sheet themes, the chart themes and the agent commands.
// It is downloaded, proven by decrypting it, cached enciphered in the
// configuration folder (the plain bundle never touches the disk) and published
// as the three tables below. The installation's client identifier, kept in its
// own enciphered file, is what the service enciphers the bundle for; the
// bundle's key and IV are derived from it at each use and never stored.
// GUI thread only.
#pragma once

#include "app_config/json.h"
#include "data/source_manager/source_themes.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

namespace orv::source_manager
{

// Category to list of command records; absent until the first bundle loads.
inline std::optional<Json> AGENT_COMMANDS;

// The decrypted bundle of the last init; none after a failed one.
inline std::optional<Json> SOURCES;

// Loads the bundle (from the cache, or downloaded when refresh is set or no
// usable cache exists) and publishes its tables; false when none could be
// had, the published tables then keep what they held.
bool init(const QString& locale, bool refresh = false);

// The bundle's value under key, or an empty object.
Json load_source(const std::string& key);

// The installation's identifier and its marked form, read from the client-id
// file or made and written there when the file is missing. A file that cannot
// be read or deciphered is kept aside and replaced by a new identifier. Throws
// std::runtime_error when the file cannot be moved aside or written.
struct ClientIdentity {
    QString client_id;
    QString encrypt_id;
};
ClientIdentity get_or_create_client_id();

// AES-256-CBC under the client-id file's key and IV (settings).
QByteArray encrypt(const QByteArray& data);
QByteArray decrypt(const QByteArray& data);

// The bundle's key (32 bytes) and IV (16 bytes) for a marked identifier.
std::pair<QByteArray, QByteArray> get_key_iv(const QString& encrypt_id);

// Deciphers and parses a bundle; throws on any step that fails.
Json decrypt_bundle(const QByteArray& data, const QByteArray& key, const QByteArray& iv);

// A cipher setting of app/general as bytes; throws std::runtime_error unless
// it is a text of exactly length characters.
QByteArray setting_bytes(const char* key, int length);

QString key_file();
QString bin_file();

} // namespace orv::source_manager
