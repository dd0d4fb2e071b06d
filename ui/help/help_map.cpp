#include "ui/help/help_map.h"

using namespace Qt::StringLiterals;

QList<QDomElement> ElementsFrom(const QDomElement& parent, const QString& firstTag)
{
    QList<QDomElement> elements;
    for (QDomElement element = parent.firstChildElement(firstTag); !element.isNull();
         element = element.nextSiblingElement())
        elements << element;
    return elements;
}

QList<QDomElement> ControlsOf(const QDomElement& topic)
{
    return ElementsFrom(topic.firstChildElement(u"controls"_s), u"control"_s);
}

QDomElement ControlOf(const QDomElement& topic, const QString& pageName, const QString& widgetName)
{
    for (const QDomElement& control : ControlsOf(topic)) {
        if (control.attribute(u"parent"_s) == pageName && control.text() == widgetName)
            return control;
    }
    return {};
}
