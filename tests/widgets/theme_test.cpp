#include "tests/support/qt/gui.h"

#include <QMessageBox>
#include <QPixmapCache>

#include <gtest/gtest.h>

namespace {

// Qt names an icon's pictures after the icon itself and never forgets a name, so a new icon for
// each message box would cost about 450 bytes a box for good.
TEST(Theme, MessageBoxesComeAndGoWithoutTheHeapGrowing)
{
    constexpr int kWarmBoxes = 20;
    constexpr int kBoxes = 500;
    constexpr long kAllowance = 32 * 1024;
    const auto showBox = [](int i) {
        const QMessageBox::Icon kinds[]{QMessageBox::Information, QMessageBox::Warning,
                                        QMessageBox::Question, QMessageBox::Critical};
        QMessageBox box(kinds[i % 4], "Firmware upgrade", "Upgrade Complete.", QMessageBox::Ok);
        box.grab();
    };
    for (int i = 0; i < kWarmBoxes; ++i)
        showBox(i);
    QPixmapCache::clear();
    const long before = heapBytes();
    for (int i = 0; i < kBoxes; ++i)
        showBox(i);
    QPixmapCache::clear();
    EXPECT_LT(heapBytes() - before, kAllowance);
}

} // namespace
