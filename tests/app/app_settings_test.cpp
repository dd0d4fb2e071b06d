#include "app/app_settings.h"
#include "tests/support/qt/gui.h"

#include <gtest/gtest.h>

TEST(AppSettings, ValuesAreAbsentUntilStoredUnderTheirKeys)
{
    AppSettings settings("Test");
    unsigned version = 7;
    EXPECT_FALSE(settings.newsletterVersion(version));
    EXPECT_EQ(version, 7);
    EXPECT_EQ(settings.language(), 0);
    EXPECT_EQ(settings.internalHex(), "");

    settings.setNewsletterVersion(0);
    settings.setLanguage(AppSettings::kChinese);
    settings.setInternalHex("/tmp/a.hex");
    EXPECT_TRUE(AppSettings("Test").newsletterVersion(version));
    EXPECT_EQ(version, 0);

    const QSettings stored("KIV", "Test");
    EXPECT_TRUE(stored.contains("newsletter_verison"));
    EXPECT_EQ(stored.value("language").toInt(), 1985);
    EXPECT_EQ(stored.value("internalHex").toString(), "/tmp/a.hex");
}
