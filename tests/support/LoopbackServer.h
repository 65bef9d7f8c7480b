#pragma once

#include <string>
#include <thread>

namespace Testing {

/// A web server on the loopback address that answers every request with the same reply.
class LoopbackServer {
public:
    /// `status` is as in "200 OK"; header lines may follow it, each after a "\r\n".
    LoopbackServer(const std::string& status, const std::string& body);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    const std::string& url() const { return _url; }

private:
    void Serve(const std::string& reply) const;

    int _socket;
    std::string _url;
    std::thread _thread;
};

} // namespace Testing
