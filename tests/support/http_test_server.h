// A small HTTP server on 127.0.0.1 for tests of the downloads. It listens on
// a free port from construction to destruction; routes may be added at any
// time. Besides plain answers it can answer slowly (headers at once, the body
// after a delay) and cut an answer off part-way.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace apronis_test {

class HttpTestServer {
 public:
  // One request as the server received it.
  struct Request {
    std::string path;
    std::string userAgent;
  };

  HttpTestServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("HttpTestServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~HttpTestServer() {
    stopping_.store(true);
    server_.stop();
    thread_.join();
  }

  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Answers GET `path` with `status` and `body`.
  void Serve(const std::string& path, std::string body, int status = 200,
             std::string contentType = "text/plain") {
    Route r;
    r.body = std::move(body);
    r.status = status;
    r.contentType = std::move(contentType);
    Add(path, std::move(r));
  }

  // Sends the headers at once and the body after `delay`.
  void ServeSlow(const std::string& path, std::string body, std::chrono::milliseconds delay) {
    Route r;
    r.body = std::move(body);
    r.delay = delay;
    Add(path, std::move(r));
  }

  // Announces the whole length of `body` but sends only its first `sent`
  // bytes, then drops the connection.
  void ServeCutOff(const std::string& path, std::string body, std::size_t sent) {
    Route r;
    r.body = std::move(body);
    r.cutAfter = sent;
    Add(path, std::move(r));
  }

  // Redirects GET `path` to `location` with status 302.
  void Redirect(const std::string& path, std::string location) {
    Route r;
    r.status = 302;
    r.location = std::move(location);
    Add(path, std::move(r));
  }

  // The requests received so far, in order.
  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  struct Route {
    std::string body;
    int status = 200;
    std::string contentType = "text/plain";
    std::string location;
    std::chrono::milliseconds delay{0};
    std::size_t cutAfter = std::string::npos;
  };

  void Add(const std::string& path, Route route) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(route);
  }

  // Sleeps in short slices so that a stopping server or a client that gave
  // up ends the wait early. False when the wait was cut short.
  bool Wait(std::chrono::milliseconds delay, httplib::DataSink& sink) {
    const auto end = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < end) {
      if (stopping_.load() || !sink.is_writable()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  void Dispatch(const httplib::Request& req, httplib::Response& res) {
    Route route;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back({req.path, req.get_header_value("User-Agent")});
      auto it = routes_.find(req.path);
      if (it == routes_.end()) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
      }
      route = it->second;
    }
    res.status = route.status;
    if (!route.location.empty()) {
      res.set_header("Location", route.location);
      return;
    }
    if (route.delay.count() == 0 && route.cutAfter == std::string::npos) {
      res.set_content(route.body, route.contentType);
      return;
    }
    const std::size_t length = route.body.size();
    res.set_content_provider(
        length, route.contentType,
        [this, route = std::move(route)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          if (offset == 0 && route.delay.count() > 0 && !Wait(route.delay, sink)) return false;
          const std::size_t end = route.cutAfter < route.body.size() ? route.cutAfter : route.body.size();
          if (offset < end) sink.write(route.body.data() + offset, end - offset);
          // Returning false drops the connection before the announced length.
          return end == route.body.size();
        });
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<Request> requests_;
};

// A port on 127.0.0.1 where nothing listens, for refused connections.
// (Bound without listening and closed again.)
inline int UnusedLocalPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("UnusedLocalPort: no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  if (port == 0) throw std::runtime_error("UnusedLocalPort: no port");
  return port;
}

}  // namespace apronis_test
