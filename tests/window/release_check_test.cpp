#include "tests/support/window/window_rig.h"
#include "ui/window/kiv_main_window.h"

#include <QLabel>

namespace {

class ReleaseCheck : public WindowTest {
protected:
    // Queued before the check, so that the notice finds someone to read and close it.
    void expectNotice()
    {
        whenDialog("frmVersion", [this](QDialog* dialog) {
            notice = dialog->windowTitle();
            for (const char* name : {"lbCurSoft", "lbCurFirm", "lbNewSoft", "lbLink"})
                notice += '|' + child<QLabel>(dialog, name)->text();
            dialog->accept();
        });
    }

    QString outcome()
    {
        const QObject& updater = static_cast<KivMainWindow*>(window())->Updater();
        EXPECT_TRUE(waitUntil([&] { return !updater.findChild<QNetworkReply*>(); }));
        return std::exchange(notice, {});
    }

    QString notice;
};

TEST_F(ReleaseCheck, RunsSilentlyAfterTheFirstReadOnlyAndAloudFromTheMenu)
{
    server();
    expectNotice();
    start();
    EXPECT_EQ(outcome(), "");
    ASSERT_EQ(server().requests(web::kReleaseList).size(), 1u);
    EXPECT_EQ(server().requests(web::kReleaseList)[0].url.port(), 8080);
    EXPECT_EQ(server().requests(web::kLinkList).at(0).url.port(), -1);

    chooseMenuItem("Reset to factory default");
    ASSERT_TRUE(waitUntil([this] { return completed(MISSION_READ_ALL) == 2; }));
    outcome();
    EXPECT_EQ(server().requests(web::kLinkList).size(), 1u);

    click("TB_CHINESE");
    click("TB_ENGLISH");
    chooseMenuItem("Check For Updates...");
    EXPECT_EQ(outcome(), "Check For Updates|2.4|4.06|2.4|<a href=\"http://www.tolvar.invalid/en/"
                         "download\">Click here to download latest Tolvar</a>");
}

TEST_F(ReleaseCheck, TellsOfANewerReleaseUnaskedInTheStoredLanguage)
{
    AppSettings(cfg.productKey).setLanguage(AppSettings::kChinese);
    server().serve(web::kReleaseList, {"#2.5%#5.00%\n"});
    expectNotice();
    start();
    EXPECT_EQ(outcome().section('|', 0, 3), "检测最新版本|2.4|4.06|2.5");
}

TEST_F(ReleaseCheck, WithNoNetworkOnlyTheManualCheckComplains)
{
    start();
    outcome();
    EXPECT_EQ(messages, QStringList());

    chooseMenuItem("Check For Updates...");
    outcome();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Can't connect to server!\nNetwork Error:"));
}

TEST_F(ReleaseCheck, WorksWithoutAController)
{
    server();
    launch();
    expectNotice();
    chooseMenuItem("Check For Updates...");
    EXPECT_EQ(outcome().section('|', 2, 2), "N/A");
}

} // namespace
