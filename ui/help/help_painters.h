#pragma once

#include "ui/help/kiv_tolvar_painter.h"

class QRadioButton;

// Shows a topic's one picture.
class KivGeneralPainter : public KivTolvarPainter {
public:
    KivGeneralPainter(QLabel* title, QTextEdit* textBox, QGraphicsScene* scene)
        : KivTolvarPainter(TopicType::kGeneral, title, textBox, scene)
    {}

    void Clear() override { picture_.reset(); }

protected:
    void Draw(const QDomElement& control) override;

private:
    Picture picture_;
};

// Shows a background and over it the picture of the radio button that is checked.
class KivMountingPainter : public KivTolvarPainter {
public:
    KivMountingPainter(QLabel* title, QTextEdit* textBox, QGraphicsScene* scene)
        : KivMountingPainter(TopicType::kMounting, title, textBox, scene)
    {}

    void Clear() override;

protected:
    KivMountingPainter(TopicType type, QLabel* title, QTextEdit* textBox, QGraphicsScene* scene)
        : KivTolvarPainter(type, title, textBox, scene)
    {}

    void Draw(const QDomElement& control) override;
    // Null while no button has been found checked.
    QGraphicsPixmapItem* PictureItem() const { return picture_.get(); }

private:
    bool ShowsCheckedButton() const;
    void DrawChoice(const QDomElement& images, const QString& value);

    Picture background_;
    Picture picture_;
    // The one whose picture is shown.
    const QRadioButton* button_ = nullptr;
};

// Also turns the picture with the slider or spin box that the mouse is over.
class KivSwashPainter : public KivMountingPainter {
public:
    KivSwashPainter(QLabel* title, QTextEdit* textBox, QGraphicsScene* scene)
        : KivMountingPainter(TopicType::kSwash, title, textBox, scene)
    {}

protected:
    void Draw(const QDomElement& control) override;
};
