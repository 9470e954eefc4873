#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QWheelEvent>

#include "fixture.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/buttons.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/tap_card.h"

// What the tests of the shared ui build to try its pieces on.
namespace UiTest {

// A page as the screens build it: an app bar, a form whose submit bar is made before its fields, tall enough to
// scroll, and a list of cards that each open a page.
class FormPage final : public Screen {
public:
    explicit FormPage(int cards = 0) {
        PageScaffold scaffold(this, QStringLiteral("FORM"));
        auto* form = new FormFrame;
        auto* submit = new SimpleButton(QStringLiteral("SUBMIT"), [this] { ++submits; });
        submit->setObjectName(QStringLiteral("submitButton"));
        form->addAction(submit);
        for (const char* name : {"firstField", "secondField", "lastField"}) {
            auto* field = new QLineEdit;
            field->setObjectName(QLatin1String(name));
            field->setAccessibleName(QLatin1String(name));
            field->setMinimumHeight(300);
            form->addField(field);
        }
        for (int i = 0; i < cards; ++i) {
            auto* card = new TapCard;
            card->setObjectName(QStringLiteral("card%1").arg(i));
            card->setAccessibleName(card->objectName());
            card->setMinimumHeight(40);
            connect(card, &TapCard::tapped, this, [this] { navigator()->push(new FormPage); });
            form->addWidget(card);
        }
        scaffold.stack()->setContent(form);
        scaffold.stack()->showContent();
    }
    int submits = 0;
};

// The bytes of a red picture of `size` in `format`.
inline QByteArray pictureBytes(const QSize& size, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(&buffer, format);
    return bytes;
}

// Wheel steps down, sent straight to the view as Fixture::wheel sends it, without the round of events that
// Fixture::wheel first runs to judge the view reachable: for a step that comes while work waits in the queue.
inline void wheelSteps(QAbstractScrollArea* area, int steps) {
    const QPointF at(area->viewport()->rect().center());
    for (int i = 0; i < steps; ++i) {
        QWheelEvent event(at, area->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &event);
    }
}

// A page in the fixture's window holding `widget` at `size`.
template <class W> W* showSized(Fixture& fx, W* widget, const QSize& size) {
    auto* page = new QWidget;
    page->setAccessibleName(QStringLiteral("Test page")); // it holds the focus as a page opened does
    widget->setParent(page);
    widget->setGeometry(QRect(QPoint(10, 10), size));
    fx.navigator->setRoot(page);
    return widget;
}

} // namespace UiTest
