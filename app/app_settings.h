#pragma once

#include <QSettings>
#include <QString>

// The three values that survive a restart. Each is stored as soon as it is set.
class AppSettings {
public:
    static constexpr unsigned kEnglish = 0;
    static constexpr unsigned kChinese = 1985;

    explicit AppSettings(QString application) : application_(std::move(application)) {}

    void setNewsletterVersion(unsigned version);
    // False, with `version` left alone, when none was ever stored.
    bool newsletterVersion(unsigned& version) const;

    void setLanguage(unsigned language);
    unsigned language() const;

    void setInternalHex(const QString& path);
    QString internalHex() const;

private:
    QSettings store() const;

    QString application_;
};
