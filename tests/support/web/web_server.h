#pragma once

#include "tests/support/web/web_content.h"

#include <QUrl>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace web {

struct Request {
    QByteArray method;
    QUrl url;
    QByteArray contentType;
    QByteArray cookie;
    QByteArray body;
};

enum class Delivery {
    kWhole,
    kSlow,    // in eight pieces, with pauses
    kSilent,  // nothing until release()
    kStalled, // half the body, and the rest after release()
    kCutOff,  // half the body, then the connection closes
    kHangUp,  // the connection closes without a byte, as with no network
    // The body over and over, without a length, until the client hangs up. So that a test that
    // goes wrong still ends, at most 64 MiB in 20 s.
    kFlood,
};

struct Reply {
    QByteArray body{};
    int status = 200;
    Delivery delivery = Delivery::kWhole;
    QByteArray setCookie{};
    QByteArray location{}; // where a redirect points
};

// Points this process, and those it starts, at a loopback port on which nobody listens. Every HTTP
// request then fails at once, without a name being looked up.
void goOffline();

// Stands in for all the maker's servers. While it lives it is the HTTP proxy of this process and of
// those it starts, so it sees every request with its whole URL. It answers on threads of its own,
// and 404 to what it does not know. Any thread may call it.
class Server {
public:
    Server();
    ~Server();

    // Answers every URL that contains the part. The latest rule that fits holds.
    void serve(const QString& urlPart, const Reply& reply);
    // Announces the image with its size and MD5, and offers it on both mirrors.
    void serveFirmware(const QByteArray& image);
    // Lets the replies go on that are being held back now.
    void release();

    // The requests so far whose URL contains the part, oldest first.
    std::vector<Request> requests(const QString& urlPart = {}) const;
    // A long run keeps no list of what it has asked.
    void forgetRequests();
    // Those that are being answered or held back, and whose client has not hung up.
    int connections() const { return connections_; }

private:
    void acceptClients();
    void answer(int client);
    bool receive(int client, Request& request) const;
    Reply record(const Request& request);
    void deliver(int client, const Reply& reply, int releasesSeen) const;
    void flood(int client, const QByteArray& body) const;
    bool waitReadable(int socket) const;

    int socket_ = -1;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> releases_ = 0;
    std::atomic<int> connections_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<QString, Reply>> rules_;
    std::vector<Request> requests_;
    std::thread acceptor_;
};

} // namespace web
