// A caller's callback endpoint on loopback: keeps each callback's raw body
// (to check its signature), its form fields and its file.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace orv::test
{

struct ReceivedCallback {
    std::string body; // as sent, for its signature
    std::string signature;
    std::string authorization;
    std::map<std::string, std::string> fields;
    std::string file_name;
    std::string file_content;
};

class CallbackReceiver
{
  public:
    CallbackReceiver();
    ~CallbackReceiver();
    int port() const { return port_; }
    std::string url(const std::string& path = "/cb/") const;
    // Waits until at least `count` callbacks came; the ones that came.
    std::vector<ReceivedCallback> wait_for(std::size_t count, std::chrono::seconds limit);

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<ReceivedCallback> received_;
};

} // namespace orv::test
