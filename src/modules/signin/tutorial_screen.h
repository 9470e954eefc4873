#pragma once

#include <QList>
#include <QString>

#include "ui/navigation/screen.h"

class Carousel;

// The sign-in page: the sign-in form beside a carousel of the modules.
class TutorialScreen final : public Screen {
    Q_OBJECT
public:
    struct Slide {
        QString id;
        QString image;
        QString header;
        QString subheader1;
        QString subheader2;
        QString subheader3;
    };
    static const QList<Slide>& myDictionary();

    explicit TutorialScreen(QWidget* parent = nullptr);
    Carousel* carousel() const { return m_carousel; }

private:
    Carousel* m_carousel;
};
