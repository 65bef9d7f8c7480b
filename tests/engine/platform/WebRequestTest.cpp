/*
 * Checks web requests from address to result: Get polls one request until it is done and hands
 * back its body and error, and the tests aim it at loopback servers. A request that went well has
 * an empty error, while a failed one has a text there and an empty body.
 */
#include "engine/platform/WebRequest.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace Testing {

namespace {

struct Outcome {
    std::string body;
    std::string error;
};

Outcome Get(const std::string& url) {
    Engine::WebRequest request(url);
    while (!request.Poll()) {
        std::this_thread::yield();
    }
    // A finished request must stay finished when it is polled again.
    EXPECT_TRUE(request.Poll());
    return {request.body(), request.error()};
}

TEST(WebRequestThreadTest, FollowsARedirectAndKeepsTheWholeBody) {
    const std::string body(100'000, 'x');
    const LoopbackServer target("200 OK", body);
    const LoopbackServer signpost("302 Found\r\nLocation: " + target.url(), "moved");
    const Outcome outcome = Get(signpost.url());
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.body == body);
}

TEST(WebRequestThreadTest, FailsOnAnErrorStatusAndOnEveryOtherProtocol) {
    const LoopbackServer missing("404 Not Found", "no such page");
    // The first address is an ordinary one, so the protocol has to be checked again on the address
    // that the redirect names.
    const LoopbackServer trap("302 Found\r\nLocation: file:///proc/self/status", "");
    for (const std::string& url : {missing.url(), trap.url(), std::string("file:///proc/self/status"), std::string()}) {
        const Outcome outcome = Get(url);
        EXPECT_NE(outcome.error, "") << url;
        EXPECT_EQ(outcome.body, "") << url;
    }
}

} // namespace

} // namespace Testing
