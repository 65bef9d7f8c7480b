#pragma once

#include <memory>
#include <string>

namespace Engine {

/// A GET request over http or https whose body goes into memory. It advances only while it is polled, on the
/// caller's thread, and is abandoned when it is dropped.
class WebRequest {
public:
    explicit WebRequest(const std::string& url);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Does what can be done without waiting, and tells whether the request has ended.
    bool Poll();

    /// Why the request has failed, a status from 400 on included; else empty.
    const std::string& error() const { return _error; }
    const std::string& body() const { return _body; }

private:
    struct Transfer;

    std::string _error;
    std::string _body;
    std::unique_ptr<Transfer> _transfer; // Null once the request has ended.
};

} // namespace Engine
