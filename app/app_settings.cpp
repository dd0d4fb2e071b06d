#include "app/app_settings.h"

namespace {

// Misspelt, but it is the name under which users have the value stored.
constexpr const char* kNewsletterKey = "newsletter_verison";
constexpr const char* kLanguageKey = "language";
constexpr const char* kInternalHexKey = "internalHex";

} // namespace

QSettings AppSettings::store() const
{
    return QSettings("KIV", application_);
}

void AppSettings::setNewsletterVersion(unsigned version)
{
    store().setValue(kNewsletterKey, version);
}

bool AppSettings::newsletterVersion(unsigned& version) const
{
    const QVariant stored = store().value(kNewsletterKey);
    if (stored.isValid())
        version = stored.toUInt();
    return stored.isValid();
}

void AppSettings::setLanguage(unsigned language)
{
    store().setValue(kLanguageKey, language);
}

unsigned AppSettings::language() const
{
    return store().value(kLanguageKey).toUInt();
}

void AppSettings::setInternalHex(const QString& path)
{
    store().setValue(kInternalHexKey, path);
}

QString AppSettings::internalHex() const
{
    return store().value(kInternalHexKey).toString();
}
