/*
 * Runs the HTTP layer against small servers on the same machine. Requests sent through Http are
 * carried out by the fixture's client, which delivers replies only when it is polled, so each test
 * sends first and then calls Finish. Replies gather in one list; the blocking form returns its
 * response directly and needs no polling.
 */
#include "platform/net/Http.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

class HttpTest : public testing::Test, public Tracked {
protected:
    // The reply is tied to the fixture as its owner, which is why the fixture is Tracked.
    Http::Reply Keep() {
        return {this, [this](const HttpResponse& response) { replies.push_back(response); }};
    }

    void Finish() {
        // Polls once before asking whether the client is busy, and sleeps briefly between rounds
        // so as not to spin.
        for (client.Poll(); client.Busy(); client.Poll()) std::this_thread::sleep_for(1ms);
    }

    HttpResponse Fetch(HttpRequest request) {
        // Earlier replies are dropped so that the first entry is the answer to this request.
        replies.clear();
        Http::Send(std::move(request), Keep());
        // A callback that ran inside Send would reach callers before they had finished their own
        // setup.
        EXPECT_TRUE(replies.empty()) << "answered from inside the request";
        Finish();
        return replies.at(0);
    }

    HttpClient client;
    std::vector<HttpResponse> replies;
};

TEST_F(HttpTest, PostsAFormEscapedAndInOrder) {
    const LoopbackServer server(Reply{.body = "thanks"});
    Http::PostForm(server.Url() + "/users?id=" + Http::Escape("a/b"), {{"name", "Lê &=+"}, {"icon", "0"}},
                   Keep());
    Finish();
    Http::PostForm(server.Url() + "/empty", {}, Keep());
    Finish();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/users?id=a%2Fb");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus sign, and the letter ê becomes its two UTF-8 bytes. The
    // separators & and = are escaped inside the value, so decoding restores the text.
    EXPECT_EQ(requests[0].body, "name=L%C3%AA%20%26%3D%2B&icon=0");
    EXPECT_EQ(Http::DecodeFields(requests[0].body).at("name"), "Lê &=+");
    // Joining method and body checks both at once: an empty form is still a POST, with nothing in
    // its body.
    EXPECT_EQ(requests[1].method + requests[1].body, "POST");
    EXPECT_TRUE(replies.at(0).Ok());
    EXPECT_EQ(replies.at(0).body, "thanks");
}

TEST_F(HttpTest, EveryKindOfBadPeerIsAFailureWithAReason) {
    const LoopbackServer failing(Reply{.status = 503});
    const LoopbackServer slow(Reply{.delay = 1min});
    // Three mebibytes, more than a reply may hold.
    const LoopbackServer enormous(Reply{.body = std::string(3 << 20, 'x')});
    // The address given is http, but the redirect leads to a local file. The scheme has to be
    // checked on redirects too, not just on the first address.
    const LoopbackServer sly(Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    const std::vector<std::pair<HttpRequest, std::string>> cases{
        {{.url = failing.Url()}, "HTTP 503"},
        {{.url = slow.Url(), .timeout = 50ms}, "Timeout"},
        {{.url = enormous.Url()}, "too large"},
        {{.url = sly.Url()}, "protocol"},
        {{.url = LoopbackServer::DeadUrl()}, "connect"},
        {{.url = "file:///etc/passwd"}, "Not an http"},
    };
    for (const auto& [request, reason] : cases) {
        // Both ways of sending must report the same failure, with an empty body even where the
        // server sent one.
        for (const HttpResponse& response : {Fetch(request), Http::SendBlocking(request)}) {
            EXPECT_FALSE(response.Ok()) << reason;
            EXPECT_EQ(response.body, "");
            EXPECT_THAT(response.error, testing::HasSubstr(reason));
        }
    }
}

TEST_F(HttpTest, ARedirectedWriteKeepsItsBody) {
    const LoopbackServer home(Reply{});
    const LoopbackServer moved(Reply{.status = 301, .headers = {{"Location", home.Url()}}});
    EXPECT_TRUE(Fetch({.method = HttpRequest::Method::Put, .url = moved.Url(), .body = "record"}).Ok());
    // Checked at the second server, where a write that had turned into a GET or lost its body
    // would show.
    EXPECT_EQ(home.Requests().at(0).method + home.Requests().at(0).body, "PUTrecord");
}

TEST_F(HttpTest, AReplyWhoseOwnerHasGoneIsDropped) {
    const LoopbackServer server(Reply{});
    {
        // The owner dies before the first poll, so the callback must not run, although the request
        // itself still reaches the server.
        Tracked owner;
        Http::Get(server.Url(), {&owner, [](const HttpResponse&) { FAIL(); }});
    }
    Finish();
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(HttpTest, AnEmbeddedServiceAnswersItsOwnAddressesOnly) {
    struct Echo : EmbeddedService {
        HttpResponse Answer(const HttpRequest& request) override {
            return {.status = 200, .body = request.url};
        }
    };
    Http::Serve("embedded://scores", std::make_shared<Echo>());
    EXPECT_EQ(Fetch({.url = "embedded://scores/week"}).body, "embedded://scores/week");
    // The registered address is no plain text prefix: scoresheet begins with scores but is a
    // different host.
    EXPECT_FALSE(Fetch({.url = "embedded://scoresheet/week"}).Ok());
}

}  // namespace
}  // namespace morvane
