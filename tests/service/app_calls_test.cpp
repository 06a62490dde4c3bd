// Status probe, resource bundle, bundle check, version query, streamed update
// download and failure reports.
#include "service_fixture.h"

#include "data/error_object/app_exception.h"
#include "platform/service/standin_codec.h"

#include <openssl/evp.h>

namespace orv::test
{
namespace
{

class AppCallTest : public ServiceFixture
{
};

// One scripted status answer with the outcome the probe must draw from it. The probe has two
// stages: the service's own status address, then a public address that tells a dead service from a
// dead network.
struct ProbeCase {
    const char* name;
    Json status;            // the stand-in's status answer
    bool service_reachable; // false: the service address points nowhere
    const char* internet;   // the fall-back's path under the stand-in
    bool reachable;
    // Empty for a plain success, even though that answer carries code 200 in its body, so a
    // present code means something other than success was reported.
    std::optional<int> code; // the answer's code, or the catalogue entry's when unreachable
};

class ProbeTest : public ServiceFixture, public testing::WithParamInterface<ProbeCase>
{
};

// Two codes separate the causes when the service gives no usable answer: 6004 when the fall-back
// address answers properly, 6003 when it answers but not as wanted. A 503 with "captcha" as the
// fall-back path therefore gives 6004, while an unreachable service with "nowhere" gives 6003.
TEST_P(ProbeTest, TellsServiceFromNetwork)
{
    const ProbeCase& c = GetParam();
    script([&](Json& s) { s["status"] = c.status; });
    configure([&](Json& tree) {
        if (!c.service_reachable)
            tree["service"]["url"] = text(unreachable_url());
        tree["service"]["internet_url"] = standin_->base_url() + c.internet;
    });
    const auto probe = llm_ops::request_status();
    EXPECT_EQ(probe.reachable, c.reachable);
    // The code sits in a different place on each side: in the probe itself when the service was
    // reached, in the error object when it was not. The null check is an ASSERT because the next
    // line dereferences the pointer.
    if (c.reachable) {
        EXPECT_EQ(probe.code, c.code);
        EXPECT_EQ(probe.error, nullptr);
    } else {
        ASSERT_NE(probe.error, nullptr);
        EXPECT_EQ(probe.error->code(), c.code);
    }
}

// A readable answer counts as reachable whatever it says: failure with code 7 is still reachable,
// and an empty object is reachable with code 0. An unreadable body such as "<html>" counts as
// unreachable even though the server replied.
INSTANTIATE_TEST_SUITE_P(
    Answers, ProbeTest,
    testing::Values(
        ProbeCase{"Success",
                  {{"body", {{"status", "success"}, {"code", 200}}}},
                  true,
                  "captcha",
                  true,
                  std::nullopt},
        ProbeCase{"FailureCode", {{"body", {{"status", "failure"}, {"code", 7}}}}, true, "captcha", true, 7},
        ProbeCase{"EmptyAnswer", {{"body", Json::object()}}, true, "captcha", true, 0},
        ProbeCase{"ServiceDownSiteUp",
                  {{"http_status", 503}, {"body", {{"detail", "x"}}}},
                  true,
                  "captcha",
                  false,
                  6004},
        ProbeCase{"NotJsonSiteUp", {{"raw_body", "<html>"}}, true, "captcha", false, 6004},
        ProbeCase{"UnreachableSiteDown", Json::object(), false, "nowhere", false, 6003}),
    [](const auto& info) { return std::string(info.param.name); });

// With both addresses dead there is no answer of any kind to judge, so the transport error passes
// through to the caller instead of becoming a 6003 result.
TEST_F(AppCallTest, ProbeRaisesWhenThePublicSiteCannotBeReachedEither)
{
    configure([&](Json& tree) {
        tree["service"]["url"] = text(unreachable_url());
        tree["service"]["internet_url"] = text(unreachable_url());
    });
    EXPECT_THROW(llm_ops::request_status(), TransportError);
}

// The bundle key and IV derived from the marked client identifier.
std::string derive(const std::string& text, std::size_t length)
{
    // Encodes to Base64 and then switches to the URL alphabet, where '+' becomes '-' and '/'
    // becomes '_'. The client must use the same alphabet, since one differing character gives
    // another key.
    std::string encoded = standin::base64_encode(text);
    for (char& c : encoded)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    // Pads with '0' only when the text is too short, because max keeps a longer text whole. A
    // 3-byte input encodes to 4 characters and gets 28 zeros for a length of 32; a 36-byte input
    // encodes to 48 and is merely cut.
    encoded.resize(std::max(encoded.size(), length), '0');
    return encoded.substr(0, length);
}

// Undoes AES-256-CBC and returns an empty string when the final block does not check out, so the
// caller tests for emptiness instead of an error code. The cipher reads exactly 32 key bytes and
// 16 IV bytes through the raw pointers, so both strings must be at least that long.
std::string decrypt(const std::string& cipher, const std::string& key, const std::string& iv)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The extra 16 bytes are one AES block, the margin OpenSSL asks for in the output buffer of a
    // decrypting update.
    std::string out(cipher.size() + 16, '\0');
    int n = 0, tail = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(cipher.data()), int(cipher.size()));
    // The final call writes behind the n bytes already produced and checks the padding. The plain
    // length is n + tail, known only after both calls, which is why the buffer is trimmed last.
    const bool ok = EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    out.resize(ok ? std::size_t(n + tail) : 0);
    return out;
}

// Rebuilds the key and IV independently from the script's markers and the client identifier, then
// decrypts what the call returned. A change to the derivation on one side alone shows up here as
// an empty or unparsable bundle.
TEST_F(AppCallTest, BundleIsEncryptedForTheClientIdentifier)
{
    const std::string client_id = "3f2b8c1e-9d4a-4e7b-8a6c-1d2e3f4a5b6c";
    const auto result = llm_ops::request_source(QString::fromStdString(client_id), QStringLiteral("en_US"));
    ASSERT_TRUE(std::holds_alternative<QByteArray>(result));
    // The bundle arrives as Base64 text and has to be turned into raw bytes before decryption.
    const std::string cipher = QByteArray::fromBase64(std::get<QByteArray>(result)).toStdString();

    const Json source = standin_->script()["source"];
    const std::string marked =
        source["markers"][0].get<std::string>() + client_id + source["markers"][1].get<std::string>();
    const std::string plain =
        decrypt(cipher, derive(marked, 32), derive(marked + source["iv_suffix"].get<std::string>(), 16));
    // Decryption failure yields an empty string, so this stops the test before the JSON parser
    // throws on it.
    ASSERT_FALSE(plain.empty());
    const Json bundle = Json::parse(plain);
    EXPECT_TRUE(bundle.contains("beautify_sheet_format"));
    EXPECT_TRUE(bundle.contains("agent_commands"));

    const Json body = Json::parse(standin_->requests_to("/app/get-source").back().body);
    EXPECT_EQ(body,
              (Json{{"client_id", client_id}, {"locale", "en_US"}, {"version", APP_VERSION.toStdString()}}));
}

// When no token can be obtained in the first place, the bundle request throws code 1001 instead of
// returning a failure map, and the bundle address is not contacted. FAIL returns from the test, so
// it cannot be caught by the handler below it.
TEST_F(AppCallTest, BundleWithoutATokenRaisesTheInvalidTokenError)
{
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 401}, {"detail", "no"}}; });
    try {
        llm_ops::request_source(QStringLiteral("id"), QStringLiteral("en"));
        FAIL() << "no exception";
    } catch (const AppException& e) {
        EXPECT_EQ(e.code(), 1001);
    }
    EXPECT_TRUE(standin_->requests_to("/app/get-source").empty());
}

TEST_F(AppCallTest, RefusedBundleRequestGivesTheConnectionFailure)
{
    // The token is refused, and so is its renewal.
    llm_ops::request_token();
    // The client already holds a token at this point; expiring it on the service side forces the
    // refusal to occur on the bundle request itself. That path returns a failure map with 6004,
    // unlike a token that was missing from the start.
    standin_->expire_tokens();
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 401}, {"detail", "Bad credentials"}}; });
    const auto result = llm_ops::request_source(QStringLiteral("id"), QStringLiteral("en"));
    ASSERT_TRUE(std::holds_alternative<Json>(result));
    EXPECT_EQ(std::get<Json>(result)["code"], 6004);
}

// Without a known sync time the answer can only be "sync needed", so it is built locally. Both an
// absent value and a null string count as unknown, and not even a token is requested.
TEST_F(AppCallTest, BundleCheckWithoutSyncTimeSendsNothing)
{
    const Json expected = {{"status", "success"}, {"result", {{"need_sync", true}}}};
    EXPECT_EQ(llm_ops::check_source(std::nullopt), expected);
    EXPECT_EQ(llm_ops::check_source(QString()), expected);
    EXPECT_TRUE(standin_->requests().empty());
}

// Covers the default answer, a service failure, an HTTP error and a malformed success in turn. A
// failure map from the service keeps its own code 2010, an HTTP error uses its status 502 as the
// code, and a body without status or result map becomes 500.
TEST_F(AppCallTest, BundleCheckAnswersComeBackUnchangedOrAsShortFailures)
{
    const QString time = QStringLiteral("2026-12-01T08:00:00.123456+00:00");
    EXPECT_EQ(llm_ops::check_source(time)["result"]["need_sync"], false);
    EXPECT_EQ(Json::parse(standin_->requests_to("/app/check-source").back().body)["source_sync_time"],
              text(time));

    script([](Json& s) {
        s["source"]["check"] = {{"status", "failure"}, {"code", 2010}, {"message", "none"}};
    });
    EXPECT_EQ(llm_ops::check_source(time)["code"], 2010);

    script([](Json& s) { s["source"]["check"] = {{"http_status", 502}, {"raw_body", "down"}}; });
    EXPECT_EQ(llm_ops::check_source(time),
              (Json{{"status", "failure"}, {"code", 502}, {"message", "检查源文件同步状态失败"}}));

    script([](Json& s) { s["source"]["check"] = {{"body", {{"need_sync", true}}}}; });
    EXPECT_EQ(llm_ops::check_source(time)["code"], 500);
}

// The installed version is sent as a parameter and also appears in the result, so a caller can
// compare both versions from one map. The query goes out without an Authorization header and so
// does not depend on a token.
TEST_F(AppCallTest, VersionQueryAddsTheCurrentVersion)
{
    const Json answer = llm_ops::check_version();
    ASSERT_EQ(answer["status"], "success") << answer.dump();
    EXPECT_EQ(answer["result"]["current_version"], APP_VERSION.toStdString());
    EXPECT_EQ(answer["result"]["file_hash"].get<std::string>().size(), 64u);

    const RecordedRequest sent = standin_->requests().back();
    // The path is compared literally, double slash included, so a change in how the address and
    // path are joined fails here.
    EXPECT_EQ(sent.path, "//app/version");
    EXPECT_EQ(sent.param("version"), APP_VERSION.toStdString());
    EXPECT_EQ(sent.param("os_info"), OS_INFO.toStdString());
    EXPECT_FALSE(sent.has_header("Authorization"));

    script([](Json& s) {
        s["version"]["answer"] = {{"http_status", 404}, {"body", {{"detail", "Not Found"}}}};
    });
    EXPECT_EQ(llm_ops::check_version(),
              (Json{{"status", "failure"}, {"code", 404}, {"message", "检查更新失败"}}));
    // A result that is not a map leaves no place for the current version, so it is turned into
    // code 500.
    script([](Json& s) { s["version"]["answer"] = {{"result", "not a map"}}; });
    EXPECT_EQ(llm_ops::check_version()["code"], 500);
}

// The target lies two folders deep in a directory that does not have them yet, so the download has
// to create the path. The size is asserted before the digests, and a content mismatch then prints
// two digests rather than 300000 bytes.
TEST_F(AppCallTest, UpdatePackageIsStreamedIntoANewFolder)
{
    script([](Json& s) { s["downloads"]["big.zip"] = {{"size", 300000}}; });
    const QString target = dir_.filePath(QStringLiteral("update/nested/big.zip"));
    const Json answer = llm_ops::download_update(base() + QStringLiteral("download/big.zip"), target);
    EXPECT_EQ(answer, (Json{{"status", "success"}, {"result", {{"save_path", text(target)}}}}));
    const QByteArray bytes = read_file(target);
    ASSERT_EQ(bytes.size(), 300000);
    EXPECT_EQ(standin::sha256_hex(bytes.toStdString()), standin::sha256_hex(std::string([] {
                  std::string b(300000, '\0');
                  for (std::size_t i = 0; i < b.size(); ++i)
                      b[i] = char((i * 31 + i / 251) & 0xff);
                  return b;
              }())));
}

// The folder and file must be created only after the service has accepted the request: a 404
// leaves neither behind. An empty package is still a success and produces a file of zero bytes,
// while a connection that cannot be made gives 500 because there is no HTTP status to report.
TEST_F(AppCallTest, MissingPackageCreatesNoFileAndAnEmptyOneIsWritten)
{
    const QString missing = dir_.filePath(QStringLiteral("none/pkg.zip"));
    EXPECT_EQ(llm_ops::download_update(base() + QStringLiteral("download/none.zip"), missing),
              (Json{{"status", "failure"}, {"code", 404}, {"message", "下载新版本失败"}}));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).absolutePath()));

    script([](Json& s) { s["downloads"]["empty.zip"] = {{"text", ""}}; });
    const QString empty = dir_.filePath(QStringLiteral("empty.zip"));
    EXPECT_EQ(llm_ops::download_update(base() + QStringLiteral("download/empty.zip"), empty)["status"],
              "success");
    EXPECT_TRUE(QFileInfo::exists(empty));
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    EXPECT_EQ(llm_ops::download_update(unreachable_url() + QStringLiteral("x.zip"), empty)["code"], 500);
}

TEST_F(AppCallTest, FailureReportCarriesTheLastHundredLinesOfTheLog)
{
    // The report reads the log through this global, so it must be redirected before the call.
    LOG_FILE = dir_.filePath(QStringLiteral("report.log"));
    QByteArray log;
    for (int i = 1; i <= 150; ++i)
        log += "line " + QByteArray::number(i) + "\n";
    write_file(LOG_FILE, log);

    const Json answer = llm_ops::report_failure(QStringLiteral("Traceback: boom"));
    EXPECT_EQ(answer["status"], "success") << answer.dump();
    const Json body = Json::parse(standin_->requests_to("/app/report-failure").back().body);
    const std::string content = body["log_content"].get<std::string>();
    EXPECT_THAT(content, testing::StartsWith("line 51\n"));
    EXPECT_THAT(content, testing::EndsWith("line 150\n"));
    // Collects the names in the order they were sent, which works because Json keeps insertion
    // order. The exact match also fails on an additional field.
    std::vector<std::string> keys;
    for (const auto& item : body.items())
        keys.push_back(item.key());
    EXPECT_THAT(keys, testing::ElementsAre("error_message", "app_version", "log_content", "machine_id",
                                           "os_type", "os_version"));

    // A log that does not exist must not stop the report; it goes out with an empty text instead.
    LOG_FILE = dir_.filePath(QStringLiteral("absent.log"));
    llm_ops::report_failure(QStringLiteral("again"));
    EXPECT_EQ(Json::parse(standin_->requests_to("/app/report-failure").back().body)["log_content"], "");
}

// Reporting a failure must not raise another one. An HTTP error gives its status as the code, and
// an unreachable service gives 500.
TEST_F(AppCallTest, FailureReportFailuresAreShortResults)
{
    script([](Json& s) { s["report"] = {{"http_status", 503}, {"raw_body", "busy"}}; });
    EXPECT_EQ(llm_ops::report_failure(QStringLiteral("x")),
              (Json{{"status", "failure"}, {"code", 503}, {"message", "报告失败失败"}}));
    configure([](Json& tree) { tree["service"]["url"] = text(unreachable_url()); });
    EXPECT_EQ(llm_ops::report_failure(QStringLiteral("x"))["code"], 500);
}

} // namespace
} // namespace orv::test
