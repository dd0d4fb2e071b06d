#include "tests/support/qt/gui.h"
#include "tests/support/web/web_server.h"
#include "updater/network.h"
#include "updater/version_checker_unility.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Brenlo;
using web::Delivery;

namespace {

const QString kReleaseUrl = QString("http://update.invalid:81") + web::kReleaseList;
const QString kLinkUrl = QString("http://www.invalid:82") + web::kLinkList;
constexpr const char* kNewer = "#2.5%#4.10%\n#2.4%#4.08%\n";

[[nodiscard]] bool waitUntilIdle(const QObject& client)
{
    return waitUntil([&] { return !client.findChild<QNetworkReply*>(); });
}

TEST(ReleaseList, IsReadLineByLineAndReportedWhenAnythingDiffers)
{
    // Running 2.4 with 4.06. Reported as: firmware for 2.4, latest software, latest firmware.
    const std::pair<QByteArray, const char*> cases[] = {
        {"#2.4%#4.06%\n#2.3%#4.02%\n", "nothing"},
        {"", "nothing"},
        {"#2.5%#4.10%", "nothing"},
        {kNewer, "4.08|2.5|4.10"},
        {"soft #2.5% firm #4.10% \r\nsoft #2.4% firm #4.06%\r\n", "4.06|2.5|4.10"},
        {"#2.3%#4.02%\n", "|2.3|4.02"},
        {"#2.4%#4.06%\n#2.4%#4.07%\n", "4.07|2.4|4.06"},
        {"#1%\n100% #1%#2%\n#1%#2%#3%\n#2.4%#4.08%#\n", "4.08|2.4|4.08"},
        {"# a#b %none%\n", "| a#b |"},
        {web::padded(kNewer, 1'048'576, "\n"), "4.08|2.5|4.10"},
        {web::padded(kNewer, 1'048'577, "\n"), "nothing"},
    };
    web::Server server;
    for (const auto& [list, expected] : cases) {
        server.serve(web::kReleaseList, {list});
        VersionChecker checker;
        QString reported = "nothing";
        QObject::connect(&checker, &VersionChecker::available,
                         [&](const QString& firmware, const QString& soft, const QString& firm) {
                             reported = firmware + '|' + soft + '|' + firm;
                         });
        checker.refresh(kReleaseUrl, "2.4", "4.06", 0);
        ASSERT_TRUE(waitUntilIdle(checker));
        EXPECT_EQ(reported, expected) << list.left(40).constData();
    }
}

// Plays the user: notes what each dialog shows and presses its OK.
class Updater : public testing::Test {
protected:
    Updater()
    {
        server.serve(web::kReleaseList, {kNewer});
        QObject::connect(&user, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                read(dialog);
        });
        user.start(1);
    }

    void read(QWidget* dialog)
    {
        EXPECT_EQ(clippedWidgets(dialog), QStringList());
        QStringList texts{dialog->windowTitle()};
        if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
            texts << box->text();
        } else {
            for (const char* name :
                 {"lbCurSoft", "lbCurFirm", "lbCurNewFirm", "lbNewSoft", "lbNewFirm"}) {
                texts << child<QLabel>(dialog, name)->text();
                EXPECT_EQ(child<QLabel>(dialog, name)->textFormat(), Qt::PlainText);
            }
            const auto* label = child<QLabel>(dialog, "lbLink");
            link = label->isVisible() ? label->text() : "hidden";
            screenshot(dialog, "update_notice_" + dialog->windowTitle());
        }
        shown << texts.join('|');
        dialog->findChild<QPushButton*>()->click();
    }

    QString check(VersionCheckerUnility& updater, const QString& key = {})
    {
        updater.checkUpdates(kReleaseUrl, "2.4", "4.06", kLinkUrl, key, 8080, -1);
        EXPECT_TRUE(waitUntilIdle(updater));
        return std::exchange(shown, {}).join(" then ");
    }

    web::Server server;
    QTimer user;
    QStringList shown;
    QString link;
};

TEST_F(Updater, ShowsWhatASilentAndAManualCheckFound)
{
    const QString newer = "Check For Updates|2.4|4.06|4.08|2.5|4.10";
    const QString error = "Network Error|Can't connect to server!\nNetwork Error:";
    const web::Reply links{"en http://a.invalid/\n"};
    server.serve(web::kElsewhere, {kNewer});
    const struct {
        web::Reply links, releases;
        QString silent, manual;
    } cases[] = {
        {links, {kNewer}, newer, newer},
        {links, {"#2.4%#4.06%\n"}, "", "Check For Updates|2.4|4.06|4.06|2.4|4.06"},
        {links, {kNewer, 500}, "", error + "401"},
        {{links.body, 404}, {kNewer}, "", error + "203"},
        {links, {.body = kNewer, .status = 302, .location = web::kElsewhere}, "", error + "10"},
        {{.body = links.body, .status = 301, .location = web::kElsewhere},
         {kNewer},
         "",
         error + "10"},
        {links, {kNewer, 200, Delivery::kFlood}, "", error + "5"},
        {{links.body, 200, Delivery::kFlood}, {kNewer}, "", error + "5"},
        {{""}, {kNewer}, error + "0 then " + newer, error + "0 then " + newer},
    };
    for (const auto& row : cases) {
        server.serve(web::kLinkList, row.links);
        server.serve(web::kReleaseList, row.releases);
        VersionCheckerUnility updater;
        EXPECT_EQ(check(updater), row.silent);
        updater.enableErrorShow();
        updater.enableErrorShow();
        updater.mChecker.enableNotify(true);
        EXPECT_EQ(check(updater), row.manual);
    }
    EXPECT_EQ(link, "hidden");
    EXPECT_EQ(server.requests().at(0).url.port(), 82);
    EXPECT_EQ(server.requests().at(1).url.port(), 8080);
}

TEST_F(Updater, LinksToTheLanguagesWebAddressOnly)
{
    const char* both = "en http://e/\r\n \tcn \t https://c/ \r\n";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {both, "en", "http://e/"},
        {both, "cn", "https://c/"},
        {both, "", "https://c/"},
        {"en http://old/\nen HTTP://new/\nen http://cut", "en", "HTTP://new/"},
        {"en http://e/?a&b=\"><img>%2\n", "en", "http://e/?a&amp;b=&quot;&gt;&lt;img&gt;%2"},
        {"en file:///bin/sh\n", "en", nullptr},
        {"en javascript:http://e/\n", "en", nullptr},
        {"en\ncn http://c/\n", "en", nullptr},
    };
    for (const auto& [list, key, href] : cases) {
        server.serve(web::kLinkList, {list});
        VersionCheckerUnility updater;
        check(updater, key);
        const QString anchor = "<a href=\"%1\">Click here to download latest Tolvar</a>";
        EXPECT_EQ(link, href ? anchor.arg(href) : "hidden") << list;
    }
}

TEST_F(Updater, SpeaksChineseUntilSwitchedBack)
{
    VersionCheckerUnility updater;
    updater.translateToChinese();
    updater.translateToChinese();
    EXPECT_TRUE(check(updater).startsWith("检测最新版本|"));
    EXPECT_TRUE(link.contains("下载最新调参软件"));

    updater.enableErrorShow();
    server.serve(web::kLinkList, {"", 404});
    EXPECT_EQ(check(updater), "网络错误|无法连接到服务器!\n网络错误:203");
    updater.translateToEnglish();
    EXPECT_TRUE(check(updater).startsWith("Network Error|Can't"));
}

TEST_F(Updater, CanDoWithoutTheLinkOrTheDialog)
{
    VersionCheckerUnility withoutLink(true, false);
    check(withoutLink);
    EXPECT_EQ(link, "hidden");

    VersionCheckerUnility withoutDialog(false);
    testing::internal::CaptureStdout();
    const QString dialogs = check(withoutDialog);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Current Firmware :4.08\nLatest Software  :2.5\nLatest Firmware  :4.10\n");
    EXPECT_EQ(dialogs, "");
}

TEST(UpdaterNetwork, PostsKeepsCookiesAndReportsUntilStopped)
{
    web::Server server;
    server.serve("/sourceversion/sample.php", {.body = "hello", .setCookie = "id=1; Path=/"});
    Network network;
    NetworkTest probe;
    testing::internal::CaptureStdout();
    probe.doRequest(&network);
    EXPECT_TRUE(waitUntilIdle(network));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Post to server  :abc=ddd&dabc=dedd\nRecv from server:hello\n");

    QStringList heard;
    QObject::connect(&network, &Network::requestError,
                     [&](int code) { heard << QString::number(code); });
    QObject::connect(&network, &Network::requestCompleted, [&](QByteArray& body, int code) {
        heard << body.left(8) + QString::number(code);
    });
    server.serve("/gone", {"gone", 404});
    server.serve("/moved", {.body = "moved", .status = 307, .location = web::kElsewhere});
    server.serve(web::kElsewhere, {"elsewhere"});
    server.serve("/flood", {"flood", 200, Delivery::kFlood});
    for (const char* page : {"moved", "gone", "flood"}) {
        network.requestRemoteServer(QString("http://test.tolvar.invalid/") + page, "x=1", 8080);
        ASSERT_TRUE(waitUntilIdle(network));
    }
    network.stop();
    network.requestRemoteServer("http://test.tolvar.invalid/gone", "x=1", 8080);
    ASSERT_TRUE(waitUntilIdle(network));
    EXPECT_EQ(heard.join(' '), "10 moved10 203 gone203 5 5");
    EXPECT_EQ(server.requests().back().cookie, "id=1");
    EXPECT_EQ(server.requests().back().body, "x=1");
}

} // namespace
