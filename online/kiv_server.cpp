#include "online/kiv_server.h"

#include "common/reply_limits.h"
#include "online/http_form.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPostTick = 5000ms;
constexpr auto kGetTick = 1000ms;
// Silent ticks that are tolerated; the next one is the time-out.
constexpr int kTickLimit = 3;

} // namespace

KivServer::KivServer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &KivServer::OnTimeout);
}

void KivServer::Stop()
{
    timer_.stop();
    reply_.reset();
    disconnect();
}

void KivServer::Post(const QString& body, int port)
{
    watch(postForm(manager_, urlWithPort(port), body), kPostTick);
}

void KivServer::Get(int port)
{
    forgetCookies(manager_);
    watch(manager_.get(reply_limits::request(urlWithPort(port))), kGetTick);
}

bool KivServer::HandleTick(QTimer* timer)
{
    if (tickCount_++ < kTickLimit)
        return false;
    tickCount_ = 0;
    timer->stop();
    emit requestTimeout();
    return true;
}

void KivServer::OnReplyFinished()
{
    // Taken out first, because a receiver may start the next request.
    const PendingReply reply = std::move(reply_);
    HandleReply(reply.get());
}

void KivServer::OnDownloadProgress(qint64 done, qint64 total)
{
    tickCount_ = 0;
    emit progress(done, total);
}

void KivServer::OnTimeout()
{
    HandleTick(&timer_);
}

QUrl KivServer::urlWithPort(int port) const
{
    QUrl url(url_);
    if (port != -1)
        url.setPort(port);
    return url;
}

void KivServer::watch(QNetworkReply* reply, std::chrono::milliseconds tick)
{
    reply_.reset(reply);
    reply_limits::stopBeyond(reply, ReplyCeiling());
    connect(reply, &QNetworkReply::finished, this, &KivServer::OnReplyFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, &KivServer::OnDownloadProgress);
    tickCount_ = 0;
    timer_.start(tick);
}
