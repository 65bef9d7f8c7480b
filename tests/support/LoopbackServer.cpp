/*
 * Serves one fixed HTTP reply from a background thread. The constructor listens before it starts
 * the thread, so a client may connect as soon as it has the URL, and the destructor ends the
 * thread by shutting the socket down.
 */
#include "tests/support/LoopbackServer.h"

#include "engine/core/Error.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace Testing {

LoopbackServer::LoopbackServer(const std::string& status, const std::string& body)
    : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The port is still zero here, so bind picks a free one, and getsockname writes it back into
    // address for the URL.
    if (bind(_socket, name, size) != 0 || listen(_socket, 1) != 0 || getsockname(_socket, name, &size) != 0) {
        // The destructor does not run when a constructor throws.
        close(_socket);
        throw Engine::Error("The loopback address has no free port.");
    }
    setenv("no_proxy", "127.0.0.1", 1); // The machine's proxy could not reach this server.
    _url = fmt::format("http://127.0.0.1:{}/catalog", ntohs(address.sin_port));
    _thread = std::thread(&LoopbackServer::Serve, this,
                          fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

LoopbackServer::~LoopbackServer() {
    // This makes the blocked accept fail, which ends the loop in Serve; without it, join would
    // wait for ever.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

void LoopbackServer::Serve(const std::string& reply) const {
    for (int peer = 0; (peer = accept(_socket, nullptr, nullptr)) >= 0; close(peer)) {
        std::string request;
        // Reads byte by byte up to the blank line that ends the headers, or until the peer stops
        // sending.
        for (char next = 0; !request.ends_with("\r\n\r\n") && read(peer, &next, 1) == 1;) {
            request += next;
        }
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

} // namespace Testing
