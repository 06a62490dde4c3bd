// Feedback (URL-encoded, or multipart with the compressed workbook), uploads of
// xz-compressed files that the stand-in decompresses, and keyed requests.
#include "service_fixture.h"

#include "platform/service/standin_codec.h"

namespace orv::test
{
namespace
{

class FeedbackTest : public ServiceFixture
{
  protected:
    // Writes the bytes under the given name and returns the full path. The name matters to the
    // callers, because the upload's file name is derived from it.
    QString make_file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        write_file(path, bytes);
        return path;
    }
};

// The form type depends on whether a file path is given. Without one, the four values go as plain
// parameters, and the negative status has to survive as the text "-1".
TEST_F(FeedbackTest, WithoutAFileSendsAnUrlEncodedFormOfFourFields)
{
    const Json run_result = {{"type", "VBA"}, {"status", "failure"}, {"message", "除数为零"}};
    const Json answer =
        llm_ops::call_feedback(QStringLiteral("R-9"), run_result, -1, QStringLiteral("not useful"));
    EXPECT_EQ(answer["status"], "success");

    const RecordedRequest sent = standin_->requests_to("/core/call-feedback").back();
    EXPECT_THAT(sent.header("Content-Type"), testing::StartsWith("application/x-www-form-urlencoded"));
    EXPECT_TRUE(sent.parts.empty());
    EXPECT_EQ(sent.params.size(), 4u);
    EXPECT_EQ(sent.param("request_id"), "R-9");
    EXPECT_EQ(sent.param("status"), "-1");
    EXPECT_EQ(sent.param("feedback"), "not useful");
    // The run result travels as JSON text with its Chinese characters unescaped.
    EXPECT_NE(sent.param("run_result").find("除数为零"), std::string::npos);
    // Parsing the parameter again proves that URL encoding and decoding left the JSON intact,
    // which the substring search alone would not show.
    EXPECT_EQ(Json::parse(sent.param("run_result")), run_result);
    EXPECT_TRUE(sent.has_header("Authorization"));
    EXPECT_TRUE(is_uuid4(sent.header("X-Request-ID")));
}

// Adding a path switches the same call to a multipart form with a fifth part, the compressed
// workbook. The expected attachment size of 5000 is the size before compression.
TEST_F(FeedbackTest, WithAFileSendsTheCompressedWorkbookInAMultipartForm)
{
    QByteArray workbook;
    for (int i = 0; i < 5000; ++i)
        workbook.append(char(i % 251));
    const QString path = make_file(QStringLiteral("Sales.xlsx"), workbook);
    const Json answer = llm_ops::call_feedback(QStringLiteral("R-10"), {{"status", "failure"}}, 4010,
                                               QStringLiteral("macro failed"), path);
    EXPECT_EQ(answer["result"]["attachment_size"], 5000) << answer.dump();

    const RecordedRequest sent = standin_->requests_to("/core/call-feedback").back();
    EXPECT_THAT(sent.header("Content-Type"), testing::StartsWith("multipart/form-data; boundary="));
    std::vector<std::string> names;
    for (const auto& part : sent.parts)
        names.push_back(part.name);
    // The order is part of the check: the text fields come first and the file last.
    EXPECT_THAT(names, testing::ElementsAre("request_id", "run_result", "status", "feedback", "file"));
    const auto* file = sent.part("file");
    EXPECT_EQ(file->filename, "Sales.xlsx.lzma");
    EXPECT_EQ(file->content_type, "application/x-lzma");
    // The content is an xz stream although the name ends in .lzma, so its first six bytes are
    // compared. The explicit length is needed because the sixth byte is zero; without it the
    // string would end after five and the comparison would fail.
    EXPECT_EQ(file->content.substr(0, 6), std::string("\xFD\x37\x7A\x58\x5A\x00", 6));
    EXPECT_EQ(standin::xz_decompress(file->content), workbook.toStdString());
    EXPECT_EQ(sent.part("status")->content, "4010");
}

// The file is read before the form is sent, so a missing one ends the call with 6004. Only the
// feedback path is checked, as a token request may already have gone out.
TEST_F(FeedbackTest, MissingAttachmentFailsBeforeAnythingIsSent)
{
    const Json answer =
        llm_ops::call_feedback(QStringLiteral("R-11"), Json::object(), 4010, QStringLiteral("x"),
                               dir_.filePath(QStringLiteral("gone.xlsx")));
    EXPECT_EQ(answer["code"], 6004);
    EXPECT_TRUE(standin_->requests_to("/core/call-feedback").empty());
}

TEST_F(FeedbackTest, UnreachableServiceGivesTheConnectionFailure)
{
    configure([](Json& tree) { tree["service"]["url"] = text(unreachable_url()); });
    const Json answer = llm_ops::call_feedback(QStringLiteral("R"), Json::object(), 1, QStringLiteral("ok"));
    EXPECT_EQ(answer["code"], 6004);
    EXPECT_EQ(answer["category"], "sys");
}

TEST_F(FeedbackTest, UploadArrivesCompressedUnderItsNameAndRestoresExactly)
{
    const QByteArray words = "teh\nrecieve\nplain\n";
    const QString path = make_file(QStringLiteral("words.txt"), words);
    const Json answer = llm_ops::upload_file(path);
    ASSERT_EQ(answer["status"], "success") << answer.dump();

    const RecordedRequest sent = standin_->requests_to("/core/upload-file").back();
    ASSERT_EQ(sent.parts.size(), 1u); // no file_type field without a kind
    EXPECT_EQ(sent.parts[0].name, "file");
    EXPECT_EQ(sent.parts[0].filename, "words.txt.lzma");
    EXPECT_EQ(sent.parts[0].content_type, "application/x-lzma");
    // Later calls must use the name the service assigned, not the local one.
    const std::string stored = answer["result"]["file_name"].get<std::string>();
    EXPECT_EQ(standin_->uploads().at(stored), words.toStdString());

    // The remote spelling check names the stored file in its operation call.
    const Json spelled = llm_ops::call_service(
        QStringLiteral("check-spell"), QStringLiteral("check spell request"), {{"content_file", stored}});
    EXPECT_EQ(spelled["result"], (Json{{"1", "the"}, {"2", "receive"}}));
}

// The kind is sent as an ordinary form field, which the empty file name confirms; a part with a
// file name would count as a second file.
TEST_F(FeedbackTest, UploadKindTravelsAsAField)
{
    const QString path = make_file(QStringLiteral("report.txt"), "verified");
    llm_ops::upload_file(path, QStringLiteral("report"));
    const RecordedRequest sent = standin_->requests_to("/core/upload-file").back();
    ASSERT_NE(sent.part("file_type"), nullptr);
    EXPECT_EQ(sent.part("file_type")->content, "report");
    EXPECT_TRUE(sent.part("file_type")->filename.empty());
}

// The deciding point is whether the answer carries a code. The 6005 answer does and is returned as
// it is; the HTTP 500 body has only a detail text and is replaced by 6004.
TEST_F(FeedbackTest, UploadFailureAnswerIsReturnedAndOneWithoutCodeIsAConnectionFailure)
{
    const QString path = make_file(QStringLiteral("a.txt"), "a");
    script([](Json& s) {
        s["upload"] = {{"status", "failure"}, {"code", 6005}, {"message", "File handle error"}};
    });
    EXPECT_EQ(llm_ops::upload_file(path)["code"], 6005);
    script([](Json& s) { s["upload"] = {{"http_status", 500}, {"body", {{"detail", "boom"}}}}; });
    EXPECT_EQ(llm_ops::upload_file(path)["code"], 6004);
}

// A key is first looked up in the configured paths, so "notices" leads to /app/notice. A key
// without an entry, such as "app/config", is itself used as the path. The method is POST unless
// the caller names another.
TEST_F(FeedbackTest, KeyedRequestsGoToTheMappedPathOrTheKeyItself)
{
    const Json mapped = llm_ops::request_data(QStringLiteral("notices"));
    EXPECT_EQ(mapped["result"], (Json{{"notices", Json::array()}}));
    EXPECT_EQ(standin_->requests().back().path, "/app/notice");
    EXPECT_EQ(standin_->requests().back().method, "POST");

    const Json direct = llm_ops::request_data(QStringLiteral("app/config"), QStringLiteral("GET"));
    EXPECT_EQ(direct["result"]["general_token_limit"], 5000);
    const RecordedRequest sent = standin_->requests().back();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/app/config");
    // The stand-in's server does not read GET bodies; the length shows the "{}" that went out.
    EXPECT_EQ(sent.header("Content-Length"), "2");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
}

TEST_F(FeedbackTest, KeyedRequestFailuresBecomeTheConnectionFailure)
{
    script([](Json& s) {
        s["data"]["forbidden"] = {{"http_status", 403}, {"status", "failure"}, {"code", 1030}};
        s["data"]["refused"] = {{"status", "failure"}, {"code", 3004}, {"message", "no"}};
    });
    // The HTTP status outranks the body here: with 403 the code 1030 inside the answer is dropped
    // for 6004. The next request is refused without an HTTP error status, so its code 3004
    // survives.
    EXPECT_EQ(llm_ops::request_data(QStringLiteral("forbidden"))["code"], 6004);
    EXPECT_EQ(llm_ops::request_data(QStringLiteral("refused"))["code"], 3004);
    EXPECT_EQ(llm_ops::request_data(QStringLiteral("not/there"))["code"], 6004);

    // With the path table removed altogether, even a key that would otherwise serve as its own
    // path fails with 6004.
    configure([](Json& tree) { tree["service"].erase("paths"); });
    EXPECT_EQ(llm_ops::request_data(QStringLiteral("app/config"))["code"], 6004);
}

} // namespace
} // namespace orv::test
