/*
 * Runs checkUpdate over a real HTTP exchange on loopback and checks what the player is asked,
 * which page opens and whether the game may start. A served case builds a VersionServer, passes
 * its url in the options and calls checkUpdate, which returns true to start the game and false to
 * end. The browser, and in all but the last test the message box, are replaced by functions that
 * write to shared vectors, which SetUp clears before each test.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/UpdateCheck.h"
#include "kit/shell.h"

namespace {
// A small HTTP server on loopback: answers every request with one status and body, or never answers.
class VersionServer {
  public:
    VersionServer(int status, std::string body, bool silent = false)
        : status(status), body(std::move(body)), silent(silent) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname then reads back the chosen one for
        // url(). The socket already listens when the thread starts, so a client may connect as
        // soon as the constructor returns.
        addr.sin_port = 0;
        bind(listener, (sockaddr*)&addr, sizeof addr);
        listen(listener, 4);
        socklen_t len = sizeof addr;
        getsockname(listener, (sockaddr*)&addr, &len);
        port = ntohs(addr.sin_port);
        worker = std::thread([this] { serve(); });
    }
    ~VersionServer() {
        // The order matters: the flag ends the worker's loops, join waits for it, and only then is
        // the listener closed, so the worker never polls a closed descriptor.
        stopping = true;
        worker.join();
        close(listener);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::string lastRequest() {
        std::lock_guard<std::mutex> lock(mutex);
        return request;
    }

  private:
    void serve() {
        while (!stopping) {
            pollfd p{listener, POLLIN, 0};
            // The wait is cut into 20 ms slices so that the loop sees the stopping flag even when
            // no client comes.
            if (poll(&p, 1, 20) <= 0) continue;
            int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string got;
            char buf[2048];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers. A client that stays quiet for a second or hangs up ends the
            // reading early, and what came so far is kept.
            while (got.find("\r\n\r\n") == std::string::npos) {
                pollfd c{client, POLLIN, 0};
                if (poll(&c, 1, 1000) <= 0) break;
                ssize_t n = recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                got.append(buf, (size_t)n);
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Stored before the reply goes out, so a test that has received the answer finds
                // its request in lastRequest(). The lock is needed because the test reads it from
                // another thread.
                request = got;
            }
            if (silent) {
                while (!stopping) usleep(10000);  // the client gives up first
            } else {
                std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                    " X\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + body;
                // MSG_NOSIGNAL turns a write to a client that has hung up into an error return; a
                // SIGPIPE would end the whole test program.
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            close(client);
        }
    }

    int status;
    std::string body;
    bool silent;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    // Started in the constructor's body, not in the initializer list: the mutex and the request
    // declared below it must exist before serve() runs.
    std::thread worker;
    std::mutex mutex;
    std::string request;
};

// The question box and the browser, recorded.
struct Asked {
    std::string text, caption;
    int kind;
};
std::vector<Asked> asked;
std::vector<std::string> opened;
int answer = ANSWER_NO;

int fakeAsk(const char* text, const char* caption, int kind) {
    asked.push_back({text, caption, kind});
    // A plain OK box can only be answered OK; any other kind gets the answer the test has set.
    return kind == MESSAGE_OK ? ANSWER_OK : answer;
}
void fakeOpen(const char* url) { opened.push_back(url); }

class UpdateCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        asked.clear();
        opened.clear();
        answer = ANSWER_NO;
    }
    // A server that answers gets time enough on a loaded machine; only the silent one waits it out.
    UpdateCheckOptions options(const std::string& server, long timeoutMs = 10000) {
        UpdateCheckOptions o;
        o.serverUrl = server;
        o.downloadServerUrl = "";
        o.timeoutMs = timeoutMs;
        o.ask = fakeAsk;
        o.openPage = fakeOpen;
        return o;
    }
};
}  // namespace

TEST_F(UpdateCheck, NewerVersionAsksAndNoStartsTheGame) {
    // Compared as numbers, 0.10.0 is newer than 0.9.6, while a comparison of the text "0.10.0"
    // with "0.9.6" would call it older. The message drops the leading zeros of "00.10.00".
    VersionServer server(200, "00.10.00");
    EXPECT_TRUE(checkUpdate(options(server.url())));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              "最新バージョンがあります。更新しますか？\n　　　v0.9.6\n　　　↓\n　　　v0.10.0");
    EXPECT_EQ(asked[0].caption, "更新情報");
    EXPECT_EQ(asked[0].kind, MESSAGE_YES_NO | MESSAGE_ICON_QUESTION);
    EXPECT_TRUE(opened.empty());
    // The request: the fixed path, our user agent, never from a cache.
    std::string request = server.lastRequest();
    EXPECT_EQ(request.rfind("GET /Talvesk/version/version.txt HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("User-Agent: TEST\r\n"), std::string::npos);
    EXPECT_NE(request.find("Cache-Control: no-cache\r\n"), std::string::npos);
}

TEST_F(UpdateCheck, YesOpensTheDownloadPageAndEnds) {
    VersionServer server(200, "01.00.00");
    answer = ANSWER_YES;
    // The server url ends in a slash here, yet the opened address must hold just one slash before
    // "Talvesk".
    UpdateCheckOptions o = options(server.url() + "/");
    EXPECT_FALSE(checkUpdate(o));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], server.url() + "/Talvesk/download.html");
    // A download page on another server.
    opened.clear();
    o.downloadServerUrl = "http://downloads.example";
    EXPECT_FALSE(checkUpdate(o));
    EXPECT_EQ(opened, std::vector<std::string>{"http://downloads.example/Talvesk/download.html"});
}

TEST_F(UpdateCheck, EqualOrOlderVersionsStartQuietly) {
    // The running version is 0.9.6, so the first two bodies are equal to it, with and without
    // leading zeros, and the last two are older.
    for (const char* body : {"00.09.06", "0.9.6", "00.09.05", "0.0.0"}) {
        VersionServer server(200, body);
        EXPECT_TRUE(checkUpdate(options(server.url()))) << body;
        EXPECT_TRUE(asked.empty()) << body;
    }
}

TEST_F(UpdateCheck, AnythingButThreeNumbersIsReportedThenStarts) {
    // The first body would be a newer version but for its line break, so trailing characters are
    // not forgiven. The one with a zero byte is given its length, 6, since a string built from the
    // bare literal would end at that byte; the literal is split because "\01" would be read as one
    // octal escape.
    const std::string bodies[] = {"00.09.07\n",
                                  "1.2",
                                  "1.2.3.4",
                                  "",
                                  "<html>Not here</html>",
                                  std::string("\0"
                                              "1.2.3",
                                              6),
                                  std::string(5000, '9')};
    for (const std::string& body : bodies) {
        asked.clear();
        VersionServer server(200, body);
        EXPECT_TRUE(checkUpdate(options(server.url()))) << body;
        ASSERT_EQ(asked.size(), 1u) << body;
        EXPECT_EQ(asked[0].text, "更新確認でエラーが発生しました");
        EXPECT_EQ(asked[0].caption, "更新確認");
        EXPECT_EQ(asked[0].kind, MESSAGE_OK);
    }
}

TEST_F(UpdateCheck, FailuresStartWithoutAWord) {
    {  // the server answers with an error status
        VersionServer server(404, "00.10.00");
        EXPECT_TRUE(checkUpdate(options(server.url())));
    }
    {  // the server never answers: the short timeout ends the wait
        VersionServer server(200, "", true);
        EXPECT_TRUE(checkUpdate(options(server.url(), 400)));
    }
    {  // nobody listens on the port
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, (sockaddr*)&addr, sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(s, (sockaddr*)&addr, &len);
        // The system picked this port as free, and closing the socket leaves it without a
        // listener, so the connection is refused.
        close(s);
        EXPECT_TRUE(checkUpdate(options("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)))));
    }
    // Not an address at all, a scheme we never speak, and no server configured.
    EXPECT_TRUE(checkUpdate(options("not a url")));
    EXPECT_TRUE(checkUpdate(options("file:///etc")));
    EXPECT_TRUE(checkUpdate(options("")));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheck, HeadlessKitAnswersNo) {
    // Through the kit's own message box: headless, the question is answered No.
    VersionServer server(200, "00.10.00");
    UpdateCheckOptions o = options(server.url());
    o.ask = nullptr;
    o.openPage = fakeOpen;
    // With a display the real box would wait for someone to answer it, so the test runs only
    // headless.
    if (!IsHeadless()) GTEST_SKIP() << "a display is present";
    EXPECT_TRUE(checkUpdate(o));
    EXPECT_TRUE(opened.empty());
}
