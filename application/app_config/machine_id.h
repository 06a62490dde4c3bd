// The identifier of the computer the program runs on: the identity the operating
// system keeps for the machine, with a computed fallback when the system query
// fails. It keys the encrypted configuration file and identifies the machine to
// the service. Safe to call from any thread.
#pragma once

#include <QString>

#include "app_config/environment.h"

namespace orv {

// How the system identity is queried. Programs are started by absolute path and
// never run longer than timeout_ms. Tests point the query at stand-ins.
struct MachineIdQuery {
    QString os_type;          // "Linux", "Windows", "Darwin"; anything else queries nothing
    QString machine_id_file;  // Linux
    QString powershell;       // Windows
    QString ioreg;            // macOS
    int timeout_ms = 10000;

    static MachineIdQuery system_default();
};

// The kept system identity, or a fresh query of it. A non-empty answer is kept
// for the process; an empty answer is returned and not kept. A failed query
// prints one line on the standard output and returns get_unique_machine_id().
// None on an unsupported system or when macOS gives no identity line.
OptString get_stable_machine_id();

// SHA-256 (64 lower-case hex digits) of "<MAC as decimal>-<host>-<processor>".
QString get_unique_machine_id();

// The identity the configuration key is derived from. The first usable identity
// of the process is kept for its whole life, so a query that fails or answers
// empty later on never switches the key mid-process: a failed query counts with
// its fallback, an empty answer is replaced by the fallback (an empty text would
// give every such machine the same key). Throws std::runtime_error while the
// system gives no identity at all (unsupported system); nothing is kept then.
QString get_config_machine_id();

// Replaces the query and forgets every kept identity (start-up default: system_default()).
void set_machine_id_query(const MachineIdQuery& query);

// A form of an identity safe to print: its first four characters and asterisks.
QString mask_machine_id(const OptString& id);

} // namespace orv
