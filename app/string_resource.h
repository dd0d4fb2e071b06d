#pragma once

#include "common/singleton.h"

#include <QObject>
#include <QString>

// The texts that several parts of the program share.
class StringResource : public QObject, public singleton<StringResource> {
    Q_OBJECT

public:
    explicit StringResource(QObject* parent = nullptr) : QObject(parent) {}

    // What messages call the controller.
    QString deviceText() const { return QStringLiteral("Orvo One"); }
};
