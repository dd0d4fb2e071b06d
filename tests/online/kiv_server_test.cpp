#include "online/kiv_hex_server.h"
#include "online/kiv_newsletter.h"
#include "online/kiv_upgrade_server.h"
#include "tests/support/qt/gui.h"
#include "tests/support/web/request_timers.h"
#include "tests/support/web/web_server.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using web::Delivery;

namespace {

constexpr uint kTimedOut = 0xDEAD;
using web::kElsewhere;
using web::padded;

template <typename Client>
class ClientTest : public testing::Test {
protected:
    ClientTest()
    {
        client.SetUrl("http://host.invalid/page");
        listen();
    }

    void listen()
    {
        QObject::connect(&client, &KivServer::finished, [this](uint code) { outcomes << code; });
        QObject::connect(&client, &KivServer::requestTimeout, [this] { outcomes << kTimedOut; });
    }

    uint nextOutcome()
    {
        return waitUntil([&] { return !outcomes.empty(); }) ? outcomes.takeFirst() : 1;
    }

    void waitForRequests(size_t count)
    {
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == count; }));
    }

    QTimer& timer() { return *client.template findChild<QTimer*>(); }

    web::Server server;
    QList<uint> outcomes;
    Client client;
};

using UpgradeServer = ClientTest<KivUpgradeServer>;
using HexServer = ClientTest<KivHexServer>;
using Newsletter = ClientTest<KivNewsletter>;

TEST_F(UpgradeServer, PostsTheFormWithoutOldCookiesAndReadsEveryField)
{
    server.serve("/page", {.body = "<r><msg>m</msg><latest>1.2</latest><info>新 &lt;b></info>"
                                   "<size>512</size><md5>ab</md5><file>f</file><time>t</time>"
                                   "<user>u</user><pass>p</pass></r>",
                           .setCookie = "id=1"});
    client.SetPort(8080);
    for (int round = 0; round < 2; ++round) {
        client.RequestInfo("2.4 a&b");
        EXPECT_EQ(timer().interval(), 5000);
        ASSERT_EQ(nextOutcome(), 8507u);
    }

    const web::Request request = server.requests().at(1);
    EXPECT_EQ(request.method + ' ' + request.url.toString(), "POST http://host.invalid:8080/page");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "software=2.4%20a%26b");
    EXPECT_EQ(request.cookie, "");
    const auto& [latest, info, size, md5, file, time, user, pass] = client.Info();
    EXPECT_EQ(QStringList({latest, info, md5, file, time, user, pass}).join('|'),
              "1.2|新 <b>|ab|f|t|u|p");
    EXPECT_EQ(size, 512);
    EXPECT_FALSE(timer().isActive());
}

TEST_F(UpgradeServer, TellsABadAnswerFromAFailedNetworkAndKeepsTheRecord)
{
    const QByteArray other = "<r><latest>9.9</latest></r>";
    server.serve(kElsewhere, {other});
    const std::pair<web::Reply, uint> cases[] = {
        {{"<any><latest>1.2</latest><size>many</size></any>"}, 8507},
        {{padded("<any><latest>1.2</latest>", 1'048'576, "</any>")}, 8507},
        {{padded("<any><latest>9.9</latest>", 1'048'577, "</any>")}, kTimedOut},
        {{other, 200, Delivery::kFlood}, kTimedOut},
        {{"Database down"}, 8508},
        {{""}, 8508},
        {{other, 500}, 8508},
        {{.body = other, .status = 302, .location = kElsewhere}, 8508},
        {{other, 200, Delivery::kCutOff}, kTimedOut},
        {{other, 200, Delivery::kHangUp}, kTimedOut},
    };
    for (const auto& [reply, outcome] : cases) {
        server.serve("/page", reply);
        client.RequestInfo("2.4");
        EXPECT_EQ(nextOutcome(), outcome) << reply.body.left(40).constData();
        EXPECT_FALSE(timer().isActive());
        EXPECT_EQ(client.Info().latest, "1.2");
        EXPECT_EQ(client.Info().size, 0);
    }
    EXPECT_TRUE(server.requests(kElsewhere).empty());
}

TEST_F(UpgradeServer, TimesOutOnTheFourthTickOfEachRequestAndStillTakesALateAnswer)
{
    server.serve("/page", {"<r/>", 200, Delivery::kSilent});
    for (size_t request = 1; request <= 2; ++request) {
        client.RequestInfo("2.4");
        web::tickRequestTimers(client, 3);
        EXPECT_TRUE(outcomes.empty());
    }
    web::tickRequestTimers(client, 1);
    EXPECT_EQ(std::exchange(outcomes, {}), QList{kTimedOut});
    EXPECT_FALSE(timer().isActive());

    ASSERT_TRUE(waitUntil([&] {
        server.release();
        return !outcomes.empty();
    }));
    EXPECT_EQ(outcomes, QList{8507u});
}

TEST_F(HexServer, CountsOnlyTheWholeAnnouncedImage)
{
    const char* md5 = "900150983CD24FB0D6963F7D28E17F72"; // of "abc"
    server.serve(kElsewhere, {"abc"});
    const struct {
        web::Reply reply;
        FirmwareInfo announced;
        bool counts;
    } cases[] = {
        {{"abc"}, {.size = 3, .md5 = md5}, true},
        {{"abc", 404}, {.size = 3, .md5 = md5}, false},
        {{.body = "abc", .status = 307, .location = kElsewhere}, {.size = 3, .md5 = md5}, false},
        {{"abd"}, {.size = 3, .md5 = md5}, false},
        {{"abcd"}, {.size = 3}, false},
        {{"ab"}, {.size = 3}, false},
        {{"abcdef", 200, Delivery::kCutOff}, {.size = 3}, false},
        {{""}, {.size = 0}, false},
        {{"abd", 200, Delivery::kSlow}, {.size = 3}, true},
    };
    for (const auto& [reply, announced, counts] : cases) {
        server.serve("/page", reply);
        client.AcquireHexFile({"a&b", "p=+é", "mc.hex", announced.size});
        ASSERT_EQ(nextOutcome(), 8518u);
        EXPECT_EQ(client.HasImage(announced), counts) << reply.body.constData() << reply.status;
    }
    EXPECT_EQ(server.requests().at(0).body,
              "username=a%26b&password=p%3D%2B%C3%A9&filename=mc.hex");

    client.Stop();
    EXPECT_EQ(client.ReplyDevice().readAll(), "abd");
    EXPECT_EQ(client.ReplyDevice().readAll(), "abd") << "a second transfer needs it again";
}

TEST_F(HexServer, StopsAnImageBeyondItsAnnouncedSizeOrWhatATransferCarries)
{
    const struct {
        web::Reply reply;
        qint64 announced;
        qint64 kept;
    } cases[] = {
        {{"abc"}, 3, 3},
        {{"abcd"}, 3, 0},
        {{"a"}, 0, 0},
        {{"a"}, -1, 0},
        {{"abc", 200, Delivery::kFlood}, 3, 0},
        {{QByteArray(16'776'960, 'x')}, 16'776'960, 16'776'960}, // 65535 blocks of 256 bytes
        {{QByteArray(16'776'961, 'x')}, 16'776'961, 0},
        {{"abc", 200, Delivery::kFlood}, 100'000'000, 0},
    };
    for (const auto& [reply, announced, kept] : cases) {
        server.serve("/page", reply);
        client.AcquireHexFile({.size = announced});
        ASSERT_EQ(nextOutcome(), 8518u);
        EXPECT_EQ(client.ReplyDevice().size(), kept) << reply.body.left(4).constData() << announced;
    }
}

TEST_F(HexServer, ProgressPutsOffTheTimeOut)
{
    server.serve("/page", {web::hexImage(1000), 200, Delivery::kStalled});
    const QSignalSpy progress(&client, &KivServer::progress);
    client.AcquireHexFile({.size = 1000});
    web::tickRequestTimers(client, 3);
    // Qt holds back reports that come too soon after the request, so ask for one.
    waitForRequests(1);
    emit client.findChild<QNetworkReply*>()->downloadProgress(500, 1000);
    ASSERT_FALSE(progress.empty());

    web::tickRequestTimers(client, 3);
    EXPECT_TRUE(outcomes.empty());
    web::tickRequestTimers(client, 1);
    EXPECT_EQ(outcomes, QList{kTimedOut});
}

TEST_F(HexServer, DropsAndFreesStoppedAndSupersededRequests)
{
    server.serve("/page", {"stale", 200, Delivery::kSilent});
    client.AcquireHexFile({});
    waitForRequests(1);
    client.Stop();
    EXPECT_FALSE(timer().isActive());
    EXPECT_TRUE(waitUntil([&] { return server.connections() == 0; }));
    listen();
    client.AcquireHexFile({});
    waitForRequests(2);

    server.serve("/page", {"fresh", 200, Delivery::kSlow});
    client.AcquireHexFile({.size = 5});
    server.release();
    ASSERT_TRUE(waitUntil([&] { return !client.findChild<QNetworkReply*>(); }));
    EXPECT_EQ(outcomes, QList{8518u});
    EXPECT_EQ(client.ReplyDevice().readAll(), "fresh");
}

TEST_F(Newsletter, EachListReplacesTheQueue)
{
    for (const char* list : {"2\r\nold.html\r\n", "3\r\na.html\r\nb.png\r\n"}) {
        server.serve("/page", {list});
        client.RequestVersion();
        EXPECT_EQ(timer().interval(), 1000);
        EXPECT_EQ(nextOutcome(), uint(list[0] - '0'));
    }
    QString name;
    EXPECT_TRUE(client.PeekNextFile(name) && name == "a.html");
    EXPECT_TRUE(client.TakeNextFile(name) && name == "a.html");
    EXPECT_TRUE(client.TakeNextFile(name) && name == "b.png");
    EXPECT_FALSE(client.TakeNextFile(name));
}

TEST_F(Newsletter, AFailedOrEmptyReplyEndsInTheTimeOut)
{
    const QSignalSpy contents(&client, &KivNewsletter::SignalRecvContext);
    const QByteArray list = "5\r\na\r\n";
    server.serve(kElsewhere, {list});
    const web::Reply replies[] = {{""},
                                  {list, 404},
                                  {list, 200, Delivery::kCutOff},
                                  {.body = list, .status = 301, .location = kElsewhere}};
    for (const auto request : {&KivNewsletter::RequestVersion, &KivNewsletter::RequestContent}) {
        for (const web::Reply& reply : replies) {
            server.serve("/page", reply);
            (client.*request)();
            ASSERT_TRUE(waitUntil([&] { return !client.findChild<QNetworkReply*>(); }));
            web::tickRequestTimers(client);
            EXPECT_EQ(std::exchange(outcomes, {}), QList{kTimedOut});
        }
    }
    EXPECT_TRUE(contents.empty());
}

TEST_F(Newsletter, StopsAListBeyondOneMiBAndAFileBeyondSixteen)
{
    QObject::connect(&client, &KivNewsletter::SignalRecvContext,
                     [this](const QByteArray& content) { outcomes << uint(content.size()); });
    const QByteArray list = "5\r\na\r\n";
    const std::tuple<void (KivNewsletter::*)(), web::Reply, uint> cases[] = {
        {&KivNewsletter::RequestVersion, {padded(list, 1'048'576, "b\r\n")}, 5},
        {&KivNewsletter::RequestVersion, {padded(list, 1'048'577, "b\r\n")}, kTimedOut},
        {&KivNewsletter::RequestVersion, {list, 200, Delivery::kFlood}, kTimedOut},
        {&KivNewsletter::RequestContent, {QByteArray(16'777'216, 'x')}, 16'777'216},
        {&KivNewsletter::RequestContent, {QByteArray(16'777'217, 'x')}, kTimedOut},
        {&KivNewsletter::RequestContent, {list, 200, Delivery::kFlood}, kTimedOut},
    };
    for (const auto& [request, reply, outcome] : cases) {
        server.serve("/page", reply);
        (client.*request)();
        ASSERT_TRUE(waitUntil([&] { return !client.findChild<QNetworkReply*>(); }));
        web::tickRequestTimers(client);
        EXPECT_EQ(std::exchange(outcomes, {}), QList{outcome}) << reply.body.size();
    }
}

TEST(InformationReply, AFieldIsTheWholeTextOfTheRootsFirstChildOfThatName)
{
    const QByteArray deep =
        QByteArray("<b>").repeated(300'000) + "deep" + QByteArray("</b>").repeated(300'000);
    const std::pair<QByteArray, const char*> cases[] = {
        {"<r><a><info>0</info></a>\n<info>1</info>x<info>2</info></r>", "1"},
        {"<r><info>a &amp; <x:b>b</x:b><!-- c --><![CDATA[<d>]]></info></r>", "a & b<d>"},
        {"<r><info>" + deep + "</info></r>", "deep"},
        {"<r><info>1</info>", "malformed"},
        {"<r><info>1</info></r><r/>", "malformed"},
    };
    for (const auto& [body, text] : cases) {
        const auto reply = parseInformationReply(body);
        EXPECT_EQ(reply ? reply->firmware.info : "malformed", text) << body.left(80).constData();
    }
}

TEST(NewsletterList, KeepsOnlyNamesThatStayInTheFolder)
{
    const std::tuple<QByteArray, uint, const char*> cases[] = {
        {" 3 \r\na.html\r\nimg/b.png\r\n", 3, "a.html|img/b.png"},
        {"4\na.html\n\nlast", 4, "a.html|last"},
        {"soon\r\n..a\r\n", 0, "..a"},
        {"5\n/etc/passwd\n../Tolvar\nimg/../../x\n..\n.\nimg/..\n:/x\n.\r./x\nok\n", 5, "ok"},
        {QByteArray("6\n..\0/x\n", 8), 6, ""},
    };
    for (const auto& [body, version, files] : cases) {
        const NewsletterList list = parseNewsletterList(body);
        EXPECT_EQ(list.version, version);
        EXPECT_EQ(list.files.join('|'), files);
    }
}

} // namespace
