#include "updater/network.h"

#include "updater/http.h"

#include <cstdio>

namespace Brenlo {
namespace {

constexpr const char* kProbeUrl = "http://test.tolvar.invalid/sourceversion/sample.php";
constexpr const char* kProbeBody = "abc=ddd&dabc=dedd";
constexpr int kProbePort = 8080;

} // namespace

Network::Network() = default;

void Network::requestRemoteServer(const QString& url, const QByteArray& body, int port)
{
    QNetworkRequest request = requestFor(url, port);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = mManager.post(request, body);
    // A form's answer is as short as the lists are.
    reply_limits::stopBeyond(reply, reply_limits::kList);
    connect(reply, &QNetworkReply::errorOccurred, this, &Network::replyError);
    connect(reply, &QNetworkReply::finished, this, &Network::replyFinished);
}

void Network::stop()
{
    disconnect();
}

bool Network::isNetworkReplySuccess(QNetworkReply::NetworkError code)
{
    return code == QNetworkReply::NoError;
}

void Network::replyFinished()
{
    const FinishedReply reply(qobject_cast<QNetworkReply*>(sender()));
    if (!reply)
        return;
    const auto failure = reply_limits::failureOf(*reply);
    // Qt reports every failure but a redirect as it happens.
    if (failure != reply->error())
        emit requestError(failure);
    QByteArray body = reply->readAll();
    emit requestCompleted(body, failure);
}

void Network::replyError(QNetworkReply::NetworkError code)
{
    emit requestError(code);
}

NetworkTest::NetworkTest() = default;

void NetworkTest::doRequest(Network* network)
{
    connect(network, &Network::requestCompleted, this, &NetworkTest::readData,
            Qt::UniqueConnection);
    network->requestRemoteServer(kProbeUrl, kProbeBody, kProbePort);
    std::printf("Post to server  :%s\n", kProbeBody);
}

void NetworkTest::readData(QByteArray& result, QNetworkReply::NetworkError)
{
    std::printf("Recv from server:%s\n", result.constData());
}

} // namespace Brenlo
