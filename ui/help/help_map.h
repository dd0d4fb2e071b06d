#pragma once

#include <QDomElement>
#include <QList>

// The first element with this tag, and every element after it whatever its tag.
QList<QDomElement> ElementsFrom(const QDomElement& parent, const QString& firstTag = {});

QList<QDomElement> ControlsOf(const QDomElement& topic);

// Null when the topic does not list that widget on that page.
QDomElement ControlOf(const QDomElement& topic, const QString& pageName, const QString& widgetName);
