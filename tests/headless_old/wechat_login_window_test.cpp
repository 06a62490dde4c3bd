// The QR log-in trial window against the stand-in and a scripted development
// service: the code is drawn and polled without blocking, the state travels
// encoded, failures keep the window usable, and polling ends at success, at
// the service's expiry or at the window's own.
#include "platform/service/service_standin.h"
#include "platform/service/serve_in_thread.h"
#include "support/gui_test_base.h"
#include "tool/headless_old/login_trials/wechat_login_window.h"

#include "app_config/json.h"

namespace orv::test
{
using orv::Json;
}

#include "support/standin_accounts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using headless::WeChatLoginWindow;

QString text_of(QWidget* window, const char* name)
{
    return find<QLabel>(window, QString::fromLatin1(name))->text();
}

// A development service with a scripted state and status answer.
class DevService
{
  public:
    explicit DevService(std::string state) : state_(std::move(state))
    {
        // Both routes are registered before the port is bound and the thread starts, so no request
        // can arrive ahead of its handler. The state goes out exactly as given, with any special
        // characters left in.
        server_.Get(
            "/ext/wechat/api/open/login-url", [this](const httplib::Request&, httplib::Response& res) {
                res.set_content(Json{{"qr_url", "https://example.test/qr?x=1"}, {"state", state_}}.dump(),
                                "application/json");
            });
        // httplib matches the pattern against the decoded path but keeps the target as it was
        // sent, so recording the target shows whether the window encoded the state.
        server_.Get("/ext/wechat/api/open/login-status/.*",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        // The handler runs on a server thread while the test calls answer() and
                        // targets() from its own, so the status and the list are touched only
                        // under the lock.
                        const std::lock_guard lock(mutex_);
                        targets_.push_back(req.target);
                        res.set_content(status_, "application/json");
                    });
        // Binding comes before serving, so url() has the real port as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = orv::serve_in_thread(server_);
    }
    ~DevService()
    {
        // Stopping the server makes the serving thread return; without it the join would wait
        // forever.
        server_.stop();
        thread_.join();
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }
    void answer(std::string body)
    {
        const std::lock_guard lock(mutex_);
        status_ = std::move(body);
    }
    std::vector<std::string> targets()
    {
        const std::lock_guard lock(mutex_);
        // Returns a copy made under the lock, so the caller can count and index it while further
        // polls arrive.
        return targets_;
    }

  private:
    // Needs no lock: it is set before the server thread starts and only read afterwards.
    std::string state_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::string status_ = R"({"status": "waiting"})"; // guarded by mutex_
    std::vector<std::string> targets_;                // guarded by mutex_
};

using WeChatLoginWindowTest = GuiTest;

TEST_F(WeChatLoginWindowTest, AScannedCodeLogsInAndClosesTheWindow)
{
    ServiceStandin standin(alice_script());
    standin.start();
    // Created on the heap because WA_DeleteOnClose deletes the window when it closes; a window on
    // the stack would be destroyed twice. The QPointer turns null at that deletion, which the last
    // wait looks for.
    auto* window = new WeChatLoginWindow(QUrl(QString::fromStdString(standin.base_url())));
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<WeChatLoginWindow> alive(window);
    window->show();
    // Read before the event loop has run again, so the service's answer cannot have been handled
    // yet and the first text is still there.
    EXPECT_EQ(text_of(window, "label"), "Loading...");
    ASSERT_TRUE(wait_until([&] { return window->polling(); }));
    EXPECT_EQ(text_of(window, "label"), "Please scan the code to log in");
    EXPECT_EQ(window->windowTitle(), "WeChat QR log-in");
    const QPixmap code = find<QLabel>(window, "qr_label")->pixmap();
    ASSERT_FALSE(code.isNull());
    // At ten pixels a module the width is a multiple of ten: a bare code of 21 modules, for
    // example, is 210 pixels wide. A remainder would mean the code had been scaled unevenly or
    // cut.
    EXPECT_EQ(code.width() % 10, 0) << "ten pixels a module";
    save_screenshot(window, QStringLiteral("wechat_login_waiting"));

    // Scanning confirms the state's log-in at the service.
    httplib::Client service("127.0.0.1", standin.port());
    // This request plays the phone. The state is present because polling has begun, and the window
    // learns of the confirmation only through a later poll.
    ASSERT_TRUE(service.Get("/ext/wechat/api/open/confirm?token=" + window->login_state()->toStdString()));
    QMessageBox* box = nullptr;
    // The lambda assigns as it searches, so the wait ends with box pointing at the notice and the
    // lines below can use it.
    ASSERT_TRUE(wait_until([&] { return (box = window->findChild<QMessageBox*>("login_success_box")); }));
    EXPECT_EQ(box->text(), "Logged in!");
    EXPECT_EQ(text_of(window, "status_label"), "Logged in!");
    EXPECT_FALSE(window->polling());
    save_screenshot(window, QStringLiteral("wechat_login_success"));
    // Accepting the notice lets the window close, and closing deletes it.
    box->accept();
    EXPECT_TRUE(wait_until([&] { return alive.isNull(); })) << "the window closes after the notice";
    standin.stop();
}

TEST_F(WeChatLoginWindowTest, AnUnreachableServiceShowsTheFailureAndNeverPolls)
{
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused quickly and no state is ever received.
    WeChatLoginWindow window(QUrl(QStringLiteral("http://127.0.0.1:1")));
    ASSERT_TRUE(wait_until([&] { return text_of(&window, "label") == "The QR code could not be loaded"; }));
    EXPECT_FALSE(window.polling());
    EXPECT_FALSE(window.login_state());
}

TEST_F(WeChatLoginWindowTest, TheStateTravelsEncodedAndPollingEndsAtExpiry)
{
    // Sent raw, the slash would split the path, the dots would climb a folder and the question
    // mark would start a query.
    DevService dev("a b/../c?d");
    WeChatLoginWindow window(dev.url());
    ASSERT_TRUE(wait_until([&] { return window.polling(); }));
    // The second request proves the first answer, "waiting", did not end the polling.
    ASSERT_TRUE(wait_until([&] { return dev.targets().size() >= 2; }, 10000)) << "an unknown status polls on";
    // The space becomes %20, each slash %2F and the question mark %3F, while letters and dots stay
    // as they are, so the whole state is one path segment.
    EXPECT_EQ(dev.targets()[0], "/ext/wechat/api/open/login-status/a%20b%2F..%2Fc%3Fd");
    // A body that is not JSON is only a failed poll: the next tick asks again.
    dev.answer("not json");
    // Counted after the new body is set, so each later request receives that body. Two more are
    // awaited because only the second shows that polling outlived the first bad answer.
    const std::size_t before = dev.targets().size();
    ASSERT_TRUE(wait_until([&] { return dev.targets().size() >= before + 2; }, 10000));
    EXPECT_TRUE(window.polling());
    dev.answer(R"({"status": "expired"})");
    ASSERT_TRUE(wait_until([&] { return !window.polling(); }, 10000));
    EXPECT_EQ(text_of(&window, "status_label"), "The QR code has expired");
    save_screenshot(&window, QStringLiteral("wechat_login_expired"));
}

TEST_F(WeChatLoginWindowTest, TheWindowsOwnExpiryEndsPollingOfACodeNeverScanned)
{
    DevService dev("state-1");
    // The service answers "waiting" throughout, so only the window's own limit of 3 s can end the
    // polling.
    WeChatLoginWindow window(dev.url(), 3s);
    ASSERT_TRUE(wait_until([&] { return window.polling(); }));
    ASSERT_TRUE(wait_until([&] { return !window.polling(); }, 10000));
    EXPECT_EQ(text_of(&window, "status_label"), "The QR code has expired");
    const std::size_t polls = dev.targets().size();
    // qWait keeps the event loop running, so a poll timer left active could still fire and raise
    // the count.
    QTest::qWait(2500);
    EXPECT_EQ(dev.targets().size(), polls);
}

} // namespace
} // namespace orv::test
