#include "tests/support/web/web_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <system_error>

namespace web {
namespace {

constexpr std::chrono::milliseconds kPause{20};
constexpr int kSlowPieces = 8;
constexpr int kDefaultImageSize = 10'000;
constexpr qint64 kMostFlooded = 64 << 20;
constexpr std::chrono::seconds kLongestFlood{20};
constexpr qsizetype kFloodPiece = 64 << 10;

void useProxy(const QByteArray& url)
{
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        qputenv(name, url);
    for (const char* name : {"no_proxy", "NO_PROXY"})
        qunsetenv(name);
}

QByteArray headerValue(const QByteArray& head, const QByteArray& lowerCaseName)
{
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith(lowerCaseName + ':'))
            return line.mid(lowerCaseName.size() + 1).trimmed();
    return {};
}

QByteArray headOf(const Reply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    if (!reply.setCookie.isEmpty())
        head += "Set-Cookie: " + reply.setCookie + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    if (reply.delivery != Delivery::kFlood)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

} // namespace

void goOffline()
{
    useProxy("http://127.0.0.1:1");
}

Server::Server() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) ||
        getsockname(socket_, generic, &size))
        throw std::system_error(errno, std::generic_category(), "web server");

    serveFirmware(hexImage(kDefaultImageSize));
    serve(kNewsletterList, {"7\r\nindex.html\r\nbanner.svg\r\n"});
    serve(QString(kNewsletterFolder) + "index.html", {newsletterPage()});
    serve(QString(kNewsletterFolder) + "banner.svg", {newsletterPicture()});
    // Nothing newer than the simulated controller, so that no notice opens unasked.
    serve(kReleaseList, {"Tolvar #2.4% firmware #4.06%\r\nTolvar #2.3% firmware #4.02%\r\n"});
    serve(kLinkList, {"en http://www.tolvar.invalid/en/download\r\n"
                      "cn http://www.tolvar.invalid/cn/download\r\n"});
    useProxy("http://127.0.0.1:" + QByteArray::number(ntohs(address.sin_port)));
    acceptor_ = std::thread(&Server::acceptClients, this);
}

Server::~Server()
{
    stopping_ = true;
    acceptor_.join();
    close(socket_);
    goOffline();
}

void Server::serve(const QString& urlPart, const Reply& reply)
{
    const std::lock_guard lock(mutex_);
    std::erase_if(rules_, [&](const auto& rule) { return rule.first == urlPart; });
    rules_.emplace(rules_.begin(), urlPart, reply);
}

void Server::serveFirmware(const QByteArray& image)
{
    serve(kInformation, {Information::of(image).xml()});
    serve(kDownload, {image});
}

void Server::release()
{
    ++releases_;
}

std::vector<Request> Server::requests(const QString& urlPart) const
{
    const std::lock_guard lock(mutex_);
    std::vector<Request> found;
    std::ranges::copy_if(requests_, std::back_inserter(found), [&](const Request& request) {
        return request.url.toString().contains(urlPart);
    });
    return found;
}

void Server::forgetRequests()
{
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

void Server::acceptClients()
{
    // A future that goes joins its thread, and so gives back its stack.
    std::vector<std::future<void>> clients;
    while (waitReadable(socket_)) {
        std::erase_if(clients, [](const std::future<void>& answered) {
            return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
            clients.push_back(std::async(std::launch::async, &Server::answer, this, client));
    }
}

void Server::answer(int client)
{
    ++connections_;
    if (Request request; receive(client, request)) {
        // Read before the request is listed, so that a release() that follows it is never missed.
        const int releasesSeen = releases_;
        deliver(client, record(request), releasesSeen);
    }
    close(client);
    --connections_;
}

bool Server::receive(int client, Request& request) const
{
    QByteArray bytes;
    char chunk[4096];
    while (waitReadable(client)) {
        const ssize_t count = read(client, chunk, sizeof chunk);
        if (count <= 0)
            return false;
        bytes.append(chunk, count);
        const qsizetype headSize = bytes.indexOf("\r\n\r\n");
        if (headSize < 0)
            continue;
        const QByteArray head = bytes.left(headSize);
        const QByteArrayList words = head.split(' ');
        request = {words.value(0), QUrl::fromEncoded(words.value(1)),
                   headerValue(head, "content-type"), headerValue(head, "cookie"),
                   bytes.mid(headSize + 4)};
        if (request.body.size() >= headerValue(head, "content-length").toInt())
            return true;
    }
    return false;
}

Reply Server::record(const Request& request)
{
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    for (const auto& [urlPart, reply] : rules_)
        if (request.url.toString().contains(urlPart))
            return reply;
    return {"<html><body>Not found</body></html>\n", 404};
}

void Server::deliver(int client, const Reply& reply, int releasesSeen) const
{
    QByteArray rest = headOf(reply) + reply.body;
    const qsizetype firstHalf = rest.size() - (reply.body.size() + 1) / 2;
    const auto sendNext = [&](qsizetype count) {
        const QByteArray piece = rest.left(count);
        rest.remove(0, piece.size());
        send(client, piece.constData(), piece.size(), MSG_NOSIGNAL);
    };
    const auto holdBack = [&] {
        pollfd hangUp{client, POLLRDHUP, 0};
        while (!stopping_ && releases_ == releasesSeen && hangUp.revents == 0)
            poll(&hangUp, 1, kPause.count());
    };

    switch (reply.delivery) {
    case Delivery::kWhole:
        break;
    case Delivery::kSlow:
        for (int left = kSlowPieces; left > 1; --left) {
            sendNext(rest.size() / left);
            std::this_thread::sleep_for(kPause);
        }
        break;
    case Delivery::kStalled:
        sendNext(firstHalf);
        [[fallthrough]];
    case Delivery::kSilent:
        holdBack();
        break;
    case Delivery::kCutOff:
        sendNext(firstHalf);
        return;
    case Delivery::kHangUp:
        return;
    case Delivery::kFlood:
        sendNext(rest.size() - reply.body.size());
        flood(client, reply.body);
        return;
    }
    if (!stopping_)
        sendNext(rest.size());
}

void Server::flood(int client, const QByteArray& body) const
{
    // Whole repeats, so that the stream reads as the body again and again.
    const QByteArray unit = body.isEmpty() ? " " : body;
    const QByteArray piece = unit.repeated(std::max<qsizetype>(1, kFloodPiece / unit.size()));
    const auto end = std::chrono::steady_clock::now() + kLongestFlood;
    qsizetype at = 0;
    for (qint64 sent = 0; sent < kMostFlooded && std::chrono::steady_clock::now() < end;) {
        pollfd writable{client, POLLOUT, 0};
        if (stopping_ || poll(&writable, 1, kPause.count()) < 0 || writable.revents & ~POLLOUT)
            return;
        if (!writable.revents)
            continue;
        const ssize_t count =
            send(client, piece.constData() + at, piece.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN)
            return; // The client has hung up.
        if (count < 0)
            continue;
        sent += count;
        at = (at + count) % piece.size();
    }
}

bool Server::waitReadable(int socket) const
{
    pollfd watched{socket, POLLIN, 0};
    while (!stopping_)
        if (poll(&watched, 1, kPause.count()) > 0)
            return true;
    return false;
}

} // namespace web
