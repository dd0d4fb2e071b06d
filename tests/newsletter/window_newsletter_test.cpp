#include "app/app_settings.h"
#include "online/newsletter_folder.h"
#include "tests/newsletter/empty_newsletter_folder.h"
#include "tests/support/web/request_timers.h"
#include "tests/support/web/web_server.h"
#include "tests/support/window/window_rig.h"

#include <QNetworkReply>
#include <QWebEngineView>

namespace {

class WindowNewsletter : public WindowTest {
protected:
    // Runs the program, without a controller, until the newsletter's requests have ended.
    void run()
    {
        quit();
        launch();
        click(child(splash(), "pushButton_SKIP"));
        ASSERT_TRUE(waitUntil([this] { return !window()->findChild<QNetworkReply*>(); }));
        web::tickRequestTimers(*window());
    }

    void read(const QString& title, const std::function<void(QDialog*)>& look = {})
    {
        whenDialog("KivNewsletterDialog", [&](QDialog* viewer) {
            const auto* view = child<QWebEngineView>(viewer, "webView");
            EXPECT_TRUE(waitUntil([&] { return view->title() == title; }));
            if (look)
                look(viewer);
            click(child(viewer, "pushButton"));
        });
        click("DTB_NEWSLETTER");
    }

    QColor textColour() const { return find("DTB_NEWSLETTER")->palette().buttonText().color(); }
    bool blinks() const { return child<QTimer>(window(), "newsletterTimer")->isActive(); }

    QString stored(const QString& name) const
    {
        QFile file(folder.dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
    }

    int versionSeen() const
    {
        unsigned version = 0;
        return AppSettings(cfg.productKey).newsletterVersion(version) ? int(version) : -1;
    }

    EmptyNewsletterFolder folder;
    // Not the rig's, which has no newsletter.
    web::Server newsServer;
};

TEST_F(WindowNewsletter, ANewOneIsFetchedAndBlinksUntilItIsRead)
{
    run();
    EXPECT_EQ(newsServer.requests().at(0).url.port(), 8080);
    EXPECT_EQ(stored("index.html"), web::newsletterPage());
    ASSERT_TRUE(waitUntil([this] { return textColour() == Qt::green; }));
    screenshot(window(), "newsletter_unread");
    EXPECT_EQ(versionSeen(), -1);

    read("Tolvar news", [](QDialog* viewer) {
        const QColor banner("#1f7ae0");
        EXPECT_TRUE(
            waitUntil([&] { return viewer->grab().toImage().pixelColor(20, 20) == banner; }));
        screenshot(viewer, "newsletter_viewer");
    });
    EXPECT_EQ(versionSeen(), 7);
    EXPECT_EQ(textColour(), Qt::white);
    EXPECT_FALSE(blinks());
}

TEST_F(WindowNewsletter, AnUnchangedOneIsFetchedOnlyWhenItsPageIsMissing)
{
    AppSettings(cfg.productKey).setNewsletterVersion(7);
    for (int round = 0; round < 2; ++round) {
        run();
        EXPECT_EQ(newsServer.requests("banner.svg").size(), 1u);
        EXPECT_TRUE(find("DTB_NEWSLETTER")->isVisible());
        EXPECT_FALSE(blinks());
    }
}

TEST_F(WindowNewsletter, WithoutAServerOnlyAStoredOneIsOffered)
{
    AppSettings(cfg.productKey).setNewsletterVersion(6);
    web::goOffline();
    run();
    EXPECT_FALSE(find("DTB_NEWSLETTER")->isVisible());

    newsletter_folder::store("index.html", "<title>old</title>");
    run();
    ASSERT_TRUE(find("DTB_NEWSLETTER")->isVisible());
    read("old");
    EXPECT_EQ(versionSeen(), 6);
    EXPECT_EQ(messages, QStringList());
}

TEST_F(WindowNewsletter, HostileNamesAndErrorPagesAreNeverStored)
{
    const QString outside = folder.dir.path() + "-escaped";
    QFile::remove(outside);
    newsletter_folder::store("index.html", "old");
    newsServer.serve("/", {"payload"});
    newsServer.serve(web::kNewsletterList, {"8\n../newsletter-escaped\n" + outside.toUtf8() +
                                            "\n\nimg/a.png\nimg\nb.png\nindex.html\n"});
    newsServer.serve("/index.html", {"Not found", 404});
    run();

    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_TRUE(newsServer.requests("escaped").empty());
    EXPECT_EQ(stored("img/a.png"), "payload");
    EXPECT_EQ(stored("b.png"), "payload") << "it follows a name that cannot be written";
    EXPECT_EQ(stored("index.html"), "old");
}

TEST_F(WindowNewsletter, SwitchedOffItAsksForNothing)
{
    cfg.hasNewsletter = 0;
    run();
    EXPECT_TRUE(newsServer.requests().empty());
    EXPECT_FALSE(find("DTB_NEWSLETTER")->isVisible());
}

} // namespace
