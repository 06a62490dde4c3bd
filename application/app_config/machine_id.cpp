/*
 * Works out one identity string for the computer and keeps it for the process. The identity comes
 * from a per-platform system query, or from a hash over the network address, host name and
 * processor when that query fails or, for the configuration key, answers empty. The kept answers,
 * the active query and the fallback address share one state object behind one mutex. That mutex is
 * not recursive, so it is released before the slow query and before calling another function here
 * that locks it.
 */
#include "app_config/machine_id.h"

#include "app_config/console.h"
#include "app_config/crypto.h"

#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QSysInfo>

#include <mutex>
#include <optional>
#include <stdexcept>

namespace orv {

namespace {

struct IdentityState {
    std::mutex mutex;
    // Copied out under the lock before use, so a replaced query never changes one that is already
    // running.
    MachineIdQuery query = MachineIdQuery::system_default();
    // Holds only non-empty answers, so an empty one leads to a new query on the next call.
    OptString stable;                   // STABLE_MACHINE_ID
    OptString config_identity;          // latched key identity
    // Survives a change of query, so the fallback address does not change within the process.
    std::optional<quint64> random_node; // stand-in hardware address, chosen once
};

// Constructed on first use, and the language makes that construction thread-safe. The members
// still need the mutex.
IdentityState& state()
{
    static IdentityState s;
    return s;
}

// The error flag is known only once the bytes have been converted, so the check follows the
// conversion. Without it, malformed bytes would turn into replacement characters and still be
// taken as an identity.
QString decode_utf8_strict(const QByteArray& bytes, const char* what)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw std::runtime_error(std::string(what) + " is not valid UTF-8");
    return text;
}

// Waits for the start and for the end with the full timeout each, and turns every failure into an
// exception, which get_stable_machine_id answers with the fallback.
QByteArray run_program(const QString& program, const QStringList& arguments, int timeout_ms)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeout_ms))
        throw std::runtime_error(QStringLiteral("cannot start %1: %2").arg(program, process.errorString()).toStdString());
    if (!process.waitForFinished(timeout_ms)) {
        // The short second wait lets the killed child end before the QProcess leaves scope.
        process.kill();
        process.waitForFinished(1000);
        throw std::runtime_error(QStringLiteral("%1 did not answer within %2 ms").arg(program).arg(timeout_ms).toStdString());
    }
    // Tested before the exit code, because that code has no meaning after a crash.
    if (process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(QStringLiteral("%1 crashed").arg(program).toStdString());
    if (process.exitCode() != 0)
        throw std::runtime_error(
            QStringLiteral("%1 returned non-zero exit status %2").arg(program).arg(process.exitCode()).toStdString());
    return process.readAllStandardOutput();
}

// One query of the system. Returns none when the system has no answer to give
// (nothing to keep), the trimmed answer otherwise; throws on a failure.
OptString query_system(const MachineIdQuery& query)
{
    if (query.os_type == QLatin1String("Windows")) {
        const QByteArray out = run_program(query.powershell,
                                           {QStringLiteral("-Command"),
                                            QStringLiteral("(Get-CimInstance Win32_ComputerSystemProduct).UUID")},
                                           query.timeout_ms);
        return decode_utf8_strict(out, "the PowerShell answer").trimmed();
    }
    if (query.os_type == QLatin1String("Linux")) {
        // A missing or unreadable file throws and so leads to the fallback, while an empty file
        // returns an empty text.
        QFile file(query.machine_id_file);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QStringLiteral("%1: %2").arg(query.machine_id_file, file.errorString()).toStdString());
        return decode_utf8_strict(file.readAll(), "the machine id file").trimmed();
    }
    if (query.os_type == QLatin1String("Darwin")) {
        const QByteArray out = run_program(
            query.ioreg, {QStringLiteral("-rd1"), QStringLiteral("-c"), QStringLiteral("IOPlatformExpertDevice")},
            query.timeout_ms);
        QString text = decode_utf8_strict(out, "the ioreg answer");
        // The pair is replaced first. Otherwise one Windows line end would become two line breaks.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!line.contains(QLatin1String("IOPlatformUUID")))
                continue;
            // A line such as "IOPlatformUUID" = "AB-12" splits at its four quotes into five
            // pieces. The last is what follows the closing quote, so the value AB-12 is the one
            // before it.
            const QStringList pieces = line.split(QLatin1Char('"'));
            if (pieces.size() < 2)
                throw std::runtime_error("the IOPlatformUUID line holds no quoted value");
            return pieces.at(pieces.size() - 2);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Packs six hexadecimal bytes into one number, first byte highest: 00:00:00:00:01:02 becomes 258.
// Loopback interfaces, addresses without six parts and all-zero addresses are passed over. It
// locks the state mutex when no interface qualifies, so callers must not hold it.
quint64 hardware_address()
{
    quint64 best = 0;
    int best_index = -1;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QStringList parts = iface.hardwareAddress().split(QLatin1Char(':'));
        if (parts.size() != 6)
            continue;
        quint64 value = 0;
        bool ok = true;
        for (const QString& part : parts)
            value = (value << 8) | part.toUInt(&ok, 16);
        if (!ok || value == 0)
            continue;
        // The lowest interface index is the most stable choice across starts.
        if (best_index < 0 || iface.index() < best_index) {
            best = value;
            best_index = iface.index();
        }
    }
    if (best_index >= 0)
        return best;

    std::lock_guard lock(state().mutex);
    if (!state().random_node) {
        // Cut to 48 bits, the size of a hardware address. The bit set below marks group addresses,
        // so the number cannot equal the address of an ordinary adapter.
        const quint64 random = QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull;
        state().random_node = random | (quint64(1) << 40); // multicast bit of the first byte
    }
    return *state().random_node;
}

} // namespace

// Maps Qt's kernel names to the names query_system compares with. Any other kernel name is kept as
// it is, matches no branch there and so gives no identity.
MachineIdQuery MachineIdQuery::system_default()
{
    MachineIdQuery query;
    const QString kernel = QSysInfo::kernelType();
    query.os_type = kernel == QLatin1String("linux")    ? QStringLiteral("Linux")
                    : kernel == QLatin1String("darwin") ? QStringLiteral("Darwin")
                    : kernel == QLatin1String("winnt")  ? QStringLiteral("Windows")
                                                        : kernel;
    query.machine_id_file = QStringLiteral("/etc/machine-id");
    const QString system_root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    query.powershell = system_root + QStringLiteral("\\System32\\WindowsPowerShell\\v1.0\\powershell.exe");
    query.ioreg = QStringLiteral("/usr/sbin/ioreg");
    return query;
}

OptString get_stable_machine_id()
{
    MachineIdQuery query;
    {
        std::lock_guard lock(state().mutex);
        if (state().stable && !state().stable->isEmpty())
            return state().stable;
        // The query can take seconds, so it runs on a copy with the mutex free. Two first callers
        // may therefore both query.
        query = state().query;
    }
    try {
        const OptString answer = query_system(query);
        if (answer && !answer->isEmpty()) {
            std::lock_guard lock(state().mutex);
            state().stable = answer;
        }
        return answer;
    } catch (const std::exception& e) {
        print_line(QStringLiteral("Failed to get stable machine ID due to %1, using unique ID instead.")
                       .arg(QString::fromUtf8(e.what())));
        return get_unique_machine_id();
    }
}

// The order, the dashes and the decimal address are part of the identity, so changing any of them
// changes the hash and the key derived from it. The three-argument arg call fills all places in
// one pass, so a percent sign in the host name is not taken for a place marker.
QString get_unique_machine_id()
{
    const QString text = QStringLiteral("%1-%2-%3")
                             .arg(QString::number(hardware_address()), QSysInfo::machineHostName(),
                                  QSysInfo::currentCpuArchitecture());
    return QString::fromLatin1(crypto::sha256(text.toUtf8()).toHex());
}

QString get_config_machine_id()
{
    {
        std::lock_guard lock(state().mutex);
        if (state().config_identity)
            return *state().config_identity;
    }
    // Called unlocked, since it takes the same mutex. If the first query fails, its fallback hash
    // is latched below, and a later successful query does not replace it.
    OptString identity = get_stable_machine_id();
    if (!identity)
        throw std::runtime_error("the system gives no machine identity");
    if (identity->isEmpty())
        identity = get_unique_machine_id();
    std::lock_guard lock(state().mutex);
    if (!state().config_identity) // a racing first call may have latched already
        state().config_identity = identity;
    return *state().config_identity;
}

// Both identities go together with the query that produced them, so the next get_config_machine_id
// call may return a different key identity.
void set_machine_id_query(const MachineIdQuery& query)
{
    std::lock_guard lock(state().mutex);
    state().query = query;
    state().stable.reset();
    state().config_identity.reset();
}

// The number of asterisks is fixed, so the output does not show the length: abcdef12 prints as
// abcd****.
QString mask_machine_id(const OptString& id)
{
    if (!id)
        return QStringLiteral("None");
    return id->left(4) + QStringLiteral("****");
}

} // namespace orv
