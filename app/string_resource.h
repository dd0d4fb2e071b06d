#pragma once

#include "common/singleton.h"

#include <QHash>
#include <QObject>
#include <QString>

// The texts and pictures of the context help in the current language. The help map names a text by
// its key and a picture by its file name. GlobalCfg must exist first.
class StringResource : public QObject, public singleton<StringResource> {
    Q_OBJECT

public:
    explicit StringResource(QObject* parent = nullptr);

    // Also takes back what setVariant chose.
    void retranslate();
    void setVariant(bool withoutGps);

    // What messages call the controller.
    QString deviceText() const { return QStringLiteral("Orvo One"); }
    // Both are empty for what the tables do not hold.
    QString helpText(int key) const { return helpTexts_.value(key); }
    QString picturePath(const QString& name) const { return picturePaths_.value(name); }

private:
    static QHash<int, QString> fixedTexts();
    static QHash<QString, QString> picturePaths();
    static QString locationText(bool withGps);
    static QString modeSwitchText(bool withGps, bool withCruise);

    QHash<int, QString> helpTexts_;
    QHash<QString, QString> picturePaths_;
};
