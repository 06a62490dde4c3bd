// The resource bundle against the service stand-in: the client identifier's
// file, the enciphered cache, refreshes, and what a failure leaves behind.
#include "service/service_fixture.h"

#include "app_config/crypto.h"
#include "app_config/safe_file.h"
#include "data/source_manager/source_manager.h"

namespace orv::test
{
namespace
{

namespace sm = source_manager;

class SourceManagerTest : public ServiceFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first because configure edits the configuration that it prepares.
        ServiceFixture::SetUp();
        configure([](Json& tree) {
            tree["app"]["general"] = {{"source_file_key", "Orvantel+19970322orQXTWorks!6640"},
                                      {"source_file_iv", "Ok_wonderful1893"}};
        });
        sm::SOURCES.reset();
        sm::BEAUTIFY_SHEET_FORMAT.reset();
        sm::BEAUTIFY_CHART_FORMAT.reset();
        sm::AGENT_COMMANDS.reset();
    }

    void serve_bundle(const Json& bundle)
    {
        script([&](Json& s) { s["source"]["bundle"] = bundle; });
    }

    std::size_t downloads() const { return standin_->requests_to("/app/get-source").size(); }

    static Json sync_time() { return getConfig("source_sync_time", "app/general"); }
};

// Three of the keys have a published table of their own, while "other" can only be read through
// load_source. The word "calm" also serves as the marker that is searched for in the cache file.
// Json::array keeps the command list an array, where plain braces around name and value pairs
// would make an object.
const Json first_bundle{{"beautify_sheet_format", {{"calm", {{"category", "plain"}}}}},
                        {"beautify_chart_format", {{"bars", {{"category", "chart"}}}}},
                        {"agent_commands", {{"format", Json::array({{{"name", "bold"}}})}}},
                        {"other", 1}};

TEST_F(SourceManagerTest, ClientIdFileIsMadeOnceAndReadBack)
{
    const auto made = sm::get_or_create_client_id();
    // The sizes fit together: a UUID has 36 characters, five marks at each end make 46, and
    // padding to 16-byte blocks makes 48 in the file.
    EXPECT_EQ(made.client_id.size(), 36);
    EXPECT_EQ(made.encrypt_id.size(), 46);
    EXPECT_TRUE(is_uuid4(made.client_id.toStdString()));
    const QByteArray file = read_whole_file(sm::key_file());
    EXPECT_EQ(file.size(), 48);
    // The mask picks out the read bits of the group and of others, both of which must be off.
    EXPECT_EQ(QFile::permissions(sm::key_file()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    const auto read = sm::get_or_create_client_id();
    EXPECT_EQ(read.client_id, made.client_id);
    EXPECT_EQ(read.encrypt_id, made.encrypt_id);
    // The second call must leave the file's bytes as they were, not write the same identifier
    // again.
    EXPECT_EQ(read_whole_file(sm::key_file()), file);
}

// Five characters are cut from each end: "12345some-other-id67890" gives "some-other-id". The text
// between the marks is taken as it is and need not be a UUID.
TEST_F(SourceManagerTest, ClientIdIsTheFileTextWithoutItsMarks)
{
    write_file_atomically(sm::key_file(), sm::encrypt("12345some-other-id67890"));
    EXPECT_EQ(sm::get_or_create_client_id().client_id, QStringLiteral("some-other-id"));
}

TEST_F(SourceManagerTest, UnreadableClientIdFileIsKeptAsideAndReplaced)
{
    // 47 bytes are no whole number of 16-byte blocks, so the file can't decipher whatever random
    // bytes are drawn.
    const QByteArray damaged = crypto::random_bytes(47);
    write_file_atomically(sm::key_file(), damaged);
    const auto made = sm::get_or_create_client_id();
    EXPECT_TRUE(is_uuid4(made.client_id.toStdString()));
    // Reading again gives the same identifier, so the replacement was written to the file and not
    // just returned.
    EXPECT_EQ(sm::get_or_create_client_id().client_id, made.client_id);
    const QStringList aside = QFileInfo(sm::key_file()).dir().entryList({QStringLiteral("source_file.bin.broken-*")});
    // Looked up after both calls, so a single file also shows that the second call set nothing
    // aside. It must hold the damaged bytes unchanged.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(read_whole_file(QFileInfo(sm::key_file()).dir().filePath(aside.first())), damaged);
}

TEST_F(SourceManagerTest, FileKeyComesFromTheSettings)
{
    // The general section is assigned as a whole, which leaves a five-character key and no IV.
    // Encrypting must then throw and not fall back on the pair from the set-up.
    configure([](Json& tree) { tree["app"]["general"] = {{"source_file_key", "short"}}; });
    EXPECT_THROW(sm::encrypt("x"), std::runtime_error);
}

TEST_F(SourceManagerTest, FirstLoadDownloadsCachesEncipheredAndPublishes)
{
    serve_bundle(first_bundle);
    ASSERT_TRUE(sm::init(QStringLiteral("en_US")));
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(*sm::BEAUTIFY_SHEET_FORMAT, first_bundle["beautify_sheet_format"]);
    EXPECT_EQ(*sm::BEAUTIFY_CHART_FORMAT, first_bundle["beautify_chart_format"]);
    EXPECT_EQ(*sm::AGENT_COMMANDS, first_bundle["agent_commands"]);
    // A key without a published table is still available by name after the load.
    EXPECT_EQ(sm::load_source("other"), 1);

    const QByteArray cache = read_whole_file(sm::bin_file());
    EXPECT_FALSE(cache.contains("calm")) << "the plain bundle must never reach the disk";
    EXPECT_EQ(QFile::permissions(sm::bin_file()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // The sync time is stored as text in UTC with its offset written out, and it must parse as an
    // ISO date and time.
    const QString time = QString::fromStdString(sync_time().get<std::string>());
    EXPECT_TRUE(time.endsWith(QStringLiteral("+00:00"))) << time.toStdString();
    EXPECT_TRUE(QDateTime::fromString(time, Qt::ISODateWithMs).isValid()) << time.toStdString();
}

TEST_F(SourceManagerTest, CacheServesWithoutRequestAndWithTheServiceDown)
{
    serve_bundle(first_bundle);
    ASSERT_TRUE(sm::init(QStringLiteral("en_US")));
    const QByteArray cache = read_whole_file(sm::bin_file());
    standin_->stop();
    // Clearing one table shows that the next init publishes it again from the cache and doesn't
    // merely find it still set.
    sm::BEAUTIFY_SHEET_FORMAT.reset();

    // The service is stopped and the language differs from the first call, yet the cached bundle
    // is accepted and its file is not rewritten.
    ASSERT_TRUE(sm::init(QStringLiteral("ja_JP")));
    EXPECT_EQ(*sm::BEAUTIFY_SHEET_FORMAT, first_bundle["beautify_sheet_format"]);
    EXPECT_EQ(read_whole_file(sm::bin_file()), cache);
}

TEST_F(SourceManagerTest, RefreshReplacesTheCacheAndTheTables)
{
    serve_bundle(first_bundle);
    ASSERT_TRUE(sm::init(QStringLiteral("en_US")));
    const QByteArray first_cache = read_whole_file(sm::bin_file());

    // An empty bundle is a valid answer. Its missing sections become empty objects, so the old
    // tables don't survive a successful refresh.
    serve_bundle(Json::object());
    // The second argument forces a download although the cache is usable, which is why two
    // requests are counted.
    ASSERT_TRUE(sm::init(QStringLiteral("en_US"), true));
    EXPECT_EQ(downloads(), 2u);
    EXPECT_NE(read_whole_file(sm::bin_file()), first_cache);
    EXPECT_EQ(*sm::BEAUTIFY_SHEET_FORMAT, Json::object());
    EXPECT_EQ(*sm::AGENT_COMMANDS, Json::object());
}

// A refresh that fails, for any reason, changes nothing that was there.
struct FailedRefreshCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    Json source_answer; // replaces the stand-in's "get_source" behaviour
};

// Takes its set-up from SourceManagerTest, so the cases don't share tables.
class FailedRefreshTest : public SourceManagerTest, public testing::WithParamInterface<FailedRefreshCase>
{
};

TEST_P(FailedRefreshTest, KeepsCacheTimeAndTables)
{
    // A successful load comes first, so that there is a cache, a sync time and a set of tables for
    // the failed refresh to leave alone.
    serve_bundle(first_bundle);
    ASSERT_TRUE(sm::init(QStringLiteral("en_US")));
    const QByteArray cache = read_whole_file(sm::bin_file());
    const Json time = sync_time();

    const Json& answer = GetParam().source_answer;
    if (answer.is_null())
        standin_->stop();
    else
        script([&](Json& s) { s["source"]["markers"] = answer; });

    EXPECT_FALSE(sm::init(QStringLiteral("en_US"), true));
    EXPECT_EQ(read_whole_file(sm::bin_file()), cache);
    // An unchanged time means that the failed attempt isn't recorded as a sync.
    EXPECT_EQ(sync_time(), time);
    // SOURCES must be empty after the failure, while the published tables keep their earlier
    // values.
    EXPECT_FALSE(sm::SOURCES.has_value());
    EXPECT_EQ(*sm::BEAUTIFY_SHEET_FORMAT, first_bundle["beautify_sheet_format"]);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedRefreshTest,
                         testing::Values(FailedRefreshCase{"ServiceDown", nullptr},
                                         // Enciphered for another marking: decodes, does not decipher.
                                         FailedRefreshCase{"WrongCipher", Json::array({"XXXX<", ">XXXX"})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SourceManagerTest, CacheThatNoLongerDeciphersIsFetchedAgain)
{
    serve_bundle(first_bundle);
    // 64 bytes are four whole blocks, so the length alone doesn't give the damage away; it shows
    // only when the content is deciphered.
    write_file_atomically(sm::bin_file(), crypto::random_bytes(64));
    // No refresh is asked for. The unreadable cache alone leads to the one download, and init
    // still succeeds.
    ASSERT_TRUE(sm::init(QStringLiteral("en_US")));
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(*sm::AGENT_COMMANDS, first_bundle["agent_commands"]);
}

TEST_F(SourceManagerTest, CacheThatNoLongerDeciphersStaysWhenTheFetchFails)
{
    const QByteArray broken = crypto::random_bytes(64);
    write_file_atomically(sm::bin_file(), broken);
    standin_->stop();
    EXPECT_FALSE(sm::init(QStringLiteral("en_US")));
    // The unreadable cache is neither deleted nor set aside when nothing can replace it, unlike a
    // damaged client identifier file, which is moved away.
    EXPECT_EQ(read_whole_file(sm::bin_file()), broken);
    // The table was cleared in the set-up and must stay unset, since a failed first load publishes
    // nothing.
    EXPECT_FALSE(sm::AGENT_COMMANDS.has_value());
}

} // namespace
} // namespace orv::test
