#include "online/kiv_newsletter_dialog.h"
#include "online/newsletter_folder.h"
#include "tests/newsletter/empty_newsletter_folder.h"
#include "tests/support/qt/gui.h"

#include <QSignalSpy>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

QByteArray square(const QByteArray& colour)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='50'>"
           "<rect width='50' height='50' fill='" +
           colour + "'/></svg>";
}

TEST(NewsletterViewer, ShowsItsOwnPicturesButRunsNoScriptAndReadsNothingOutside)
{
    const EmptyNewsletterFolder folder;
    // Beside the folder, under a name that begins like the folder's.
    ASSERT_TRUE(newsletter_folder::store("../newsletter-secret.svg", square("red")));
    ASSERT_TRUE(newsletter_folder::store("img/own.svg", square("blue")));
    ASSERT_TRUE(newsletter_folder::store(
        "index.html", "<title>news</title><script>document.title = 'script ran'</script>"
                      "<style>body { margin: 0 } </style>"
                      "<img src='img/own.svg'><img src='../newsletter-secret.svg'>"));

    KivNewsletterDialog viewer;
    auto* view = child<QWebEngineView>(&viewer, "webView");
    bool loaded = false;
    QObject::connect(view, &QWebEngineView::loadFinished,
                     [&](bool ok) { loaded = loaded || (ok && view->url().isLocalFile()); });
    viewer.SetPage(newsletter_folder::pageUrl());
    viewer.show();
    QImage seen;
    ASSERT_TRUE(waitUntil([&] {
        seen = view->grab().toImage();
        return loaded && seen.pixelColor(25, 25) == Qt::blue;
    }));

    EXPECT_EQ(view->title(), "news");
    EXPECT_NE(seen.pixelColor(75, 25), Qt::red);

    const QSignalSpy followed(view, &QWebEngineView::loadFinished);
    view->load(QUrl::fromLocalFile(folder.dir.path() + "-secret.svg"));
    ASSERT_TRUE(waitUntil([&] { return !followed.empty(); }));
    EXPECT_FALSE(followed.first().first().toBool()) << "a link led out of the folder";
}

} // namespace
