#include "tests/support/qt/gui.h"
#include "ui/framework/kiv_form_menu_button.h"
#include "ui/framework/kiv_page_manager.h"
#include "ui/framework/kiv_tab_menu.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Page : CAnimationForm {
    Page() : CAnimationForm(nullptr, nullptr)
    {
        field->resize(200, 200);
        Widget()->setFixedSize(200, 200);
        SetupProxy();
    }
    void WriteForShown() override { ++writes; }
    void RequestForShown() override {}

    QLineEdit* field = new QLineEdit(Widget());
    QPushButton button;
    int writes = 0;
};

class PageSwitching : public testing::Test {
protected:
    PageSwitching()
    {
        manager.AddPage(&first.button, &first);
        manager.AddPage(&second.button, &second);
        manager.Start();
        view.show();
        view.activateWindow();
        QCoreApplication::processEvents();
    }

    void clickAndType(const QString& text)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(100, 100));
        QTest::keyClicks(&view, text);
    }

    QGraphicsScene scene;
    QGraphicsView view{&scene};
    Page first, second;
    KivPageManager manager{&scene};
};

TEST_F(PageSwitching, AFadeCutShortStillEndsWithOnePage)
{
    manager.WriteCurrentPage();
    first.button.click();
    ASSERT_TRUE(waitUntil([&] { return first.opacity() == 1; }));
    second.button.click();
    ASSERT_TRUE(waitUntil([&] { return second.opacity() > 0; }));
    first.button.click();
    second.button.click();
    EXPECT_TRUE(waitUntil([&] { return first.opacity() == 0 && second.opacity() == 1; }));

    manager.WriteCurrentPage();
    EXPECT_EQ(first.writes, 0);
    EXPECT_EQ(second.writes, 1);
}

TEST_F(PageSwitching, OnlyAShownPageTakesInput)
{
    first.setOpacity(1);
    clickAndType("a");
    for (const qreal opacity : {0.9, 0.0}) {
        first.setOpacity(opacity);
        QTest::keyClicks(&view, "b");
        clickAndType("c");
    }
    EXPECT_EQ(first.field->text(), "a");
    EXPECT_EQ(second.field->text(), "");
}

TEST(SideMenu, ScrollsBySixesAndBringsTheHighlightIntoView)
{
    QGraphicsScene scene;
    KivTabMenu menu;
    menu.SetScene(&scene);
    for (const QChar name : QString("ABCDEFGH"))
        menu.AddItem(new KivFormMenuButton(name, QPixmap()));
    menu.SetWizardEntries({"", "B"});
    menu.Start();
    const auto reaches = [&](const QString& name, QPointF place) {
        return waitUntil([&] { return menu.ItemByName(name)->pos() == place; });
    };
    ASSERT_TRUE(reaches("F", {-8, 300}));

    menu.SetCurrentMenuPage(0);
    menu.SlotMenuScrollDown();
    menu.SlotMenuScrollDown();
    EXPECT_EQ(menu.CurrentMenuPage(), 1);
    EXPECT_TRUE(reaches("H", {-8, 52}) && reaches("A", {-100, 186}));

    menu.SelectItem(1);
    EXPECT_TRUE(reaches("B", {-8, 52}));
    EXPECT_FALSE(menu.ItemByName("B")->Label_Flag->pixmap().isNull());
    menu.SelectItem(0);
    EXPECT_TRUE(menu.ItemByName("B")->Label_Flag->pixmap().isNull());
}

} // namespace
