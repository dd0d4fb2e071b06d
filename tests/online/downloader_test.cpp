#include "online/downloader.h"
#include "tests/support/qt/gui.h"
#include "tests/support/web/request_timers.h"
#include "tests/support/web/web_server.h"

#include <gtest/gtest.h>

using web::Delivery;

namespace {

constexpr const char* kAnswer =
    "<a><msg>ok</msg><server>1</server><latest>5.18</latest><info>note</info><size>5</size></a>";

TEST(PostData, JoinsEncodedValuesInAFixedOrder)
{
    CPostData query;
    EXPECT_EQ(query.toQuery().replace(TOLVAR_CLIENT_CODE, "CODE"),
              "request=&code=CODE&sn=&hardware=&software=&firmware=&time=");
    query.setFirmware(1, 2, 300);
    query.setSoftware("2.4");
    query.setHardware("a&b=c d");
    query.setSn("first");
    query.setSn("42");
    query.setCode("X");
    query.setRequest(CPostData::ERequest(2));
    EXPECT_EQ(query.toQuery(), "request=unkown&code=X&sn=42&hardware=a%26b%3Dc%20d&software=2.4"
                               "&firmware=1.2.300&time=");
}

class Downloader : public testing::Test {
protected:
    Downloader()
    {
        QObject::connect(&downloader, &CDownloader::downloadFinished, [this](int kind) {
            outcome += kind == 0 ? "version" : "file " + downloader.fileReply()->readAll();
        });
        QObject::connect(&downloader, &CDownloader::downloadFailed,
                         [this] { outcome += "failed"; });
        QObject::connect(&downloader, &CDownloader::sendServerStatus,
                         [this](int status) { outcome += QString("status %1").arg(status); });
        QObject::connect(&downloader, &CDownloader::HexBinaryDownloadProgress,
                         [this](qint64 done) { received = done; });
        for (const char* url : {"http://a.invalid/", "http://b.invalid/", "http://c.invalid/"})
            downloader.addMirror(url);
    }

    QString run(void (CDownloader::*request)())
    {
        (downloader.*request)();
        EXPECT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
        return std::exchange(outcome, {});
    }

    // The first letter of each host that was asked.
    QString attempts() const
    {
        QString letters;
        for (const web::Request& request : server.requests())
            letters += request.url.host().front();
        return letters;
    }

    web::Server server;
    CDownloader downloader;
    QString outcome;
    qint64 received = -1;
};

TEST_F(Downloader, MovesOnFromBadMirrorsAndFetchesTheFileFromTheGoodOne)
{
    downloader.addMirror("http://d.invalid/");
    server.serve("//a.", {kAnswer, 500});
    server.serve("//b.", {"not XML"});
    // Were it followed, the redirect would lead to the good mirror.
    server.serve("//c.", {.body = kAnswer, .status = 303, .location = "http://d.invalid/"});
    server.serve("//d.", {kAnswer});
    EXPECT_EQ(run(&CDownloader::requestVersion), "version");
    EXPECT_EQ(downloader.latestVersion() + ' ' + downloader.releaseNote(), "5.18 note");
    EXPECT_EQ(downloader.fileSize(), 5);
    EXPECT_EQ(received, -1);

    server.serve("//d.", {"image"});
    EXPECT_EQ(run(&CDownloader::requestFile), "file image");
    EXPECT_EQ(received, 5);
    EXPECT_EQ(attempts(), "aaabbbcccdd");
    EXPECT_TRUE(server.requests().front().body.startsWith("request=version&"));
    EXPECT_TRUE(server.requests().back().body.startsWith("request=file&"));
}

TEST_F(Downloader, GivesEachQueryThreeAttemptsAndKeepsTheMirrorForAFile)
{
    server.serve("//a.", {kAnswer, 200, Delivery::kSilent});
    downloader.requestVersion();
    ASSERT_TRUE(waitUntil([&] { return attempts() == "a"; }));
    server.serve("//a.", {kAnswer});
    web::tickRequestTimers(downloader, 1);
    server.release();
    ASSERT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
    EXPECT_EQ(std::exchange(outcome, {}), "version");

    server.serve("//a.", {"image", 404});
    EXPECT_EQ(run(&CDownloader::requestFile), "failed");
    EXPECT_EQ(attempts(), "aaaaa");
}

TEST_F(Downloader, StopsAnAnswerBeyondOneMiBAndAFileBeyondItsAnnouncedSize)
{
    const auto answerOf = [](qsizetype size) {
        return web::padded(QByteArray(kAnswer).chopped(4), size, "</a>");
    };
    server.serve("//a.", {answerOf(1'048'577)});
    server.serve("//b.", {answerOf(1'048'576)});
    EXPECT_EQ(run(&CDownloader::requestVersion), "version");
    server.serve("//b.", {"images"});
    EXPECT_EQ(run(&CDownloader::requestFile), "failed");
    EXPECT_EQ(attempts(), "aaabbbb");
}

TEST_F(Downloader, ReportsAServerOutOfServiceAndFailsWithNoMirrorLeft)
{
    server.serve("//a.", {"<a><server>0</server><latest>5.18</latest></a>"});
    EXPECT_EQ(run(&CDownloader::requestVersion), "status 0");
    EXPECT_EQ(downloader.latestVersion(), "");

    server.serve("//a.", {"", 503});
    EXPECT_EQ(run(&CDownloader::requestVersion), "failed");
    EXPECT_EQ(run(&CDownloader::requestFile), "failed");
    EXPECT_EQ(attempts(), "aaaabbbccc");
    EXPECT_EQ(downloader.fileSize(), -1);
    EXPECT_EQ(downloader.fileReply(), nullptr);
}

} // namespace
