#include "ui/look/buttons.h"

#include <QStyle>

#include "ui/look/theme.h"

QString literalButtonText(const QString& text) {
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

namespace {
void wire(QPushButton* b, std::function<void()> action) {
    b->setText(literalButtonText(b->text()));
    b->setCursor(Qt::PointingHandCursor);
    // Enter and Return press a focused button, as Space does.
    b->setAutoDefault(true);
    if (action)
        QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
}
} // namespace

SimpleButton::SimpleButton(const QString& text, std::function<void()> action, const QColor&, QWidget* parent)
    : QPushButton(text, parent) {
    setFont(Theme::font(17));
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; border-radius: 8px; "
                                 "padding: 0 12px; }"
                                 "QPushButton:disabled { background: rgba(0,0,0,90); }"
                                 "QPushButton:focus { border: 2px solid rgba(255,255,255,160); }"));
    Theme::declareTextColor(this, Qt::white);
    wire(this, std::move(action));
}

BorderButton::BorderButton(const QString& text, std::function<void()> action, const QColor& color, QWidget* parent)
    : QPushButton(text, parent) {
    setFont(Theme::font(17, QFont::Bold));
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid black; "
                                 "border-radius: 8px; padding: 0 12px; }"
                                 "QPushButton:disabled { color: rgba(0,0,0,90); }")
                      .arg(Theme::colorName(color)));
    Theme::declareTextColor(this, Qt::black);
    wire(this, std::move(action));
}

LinkButton::LinkButton(const QString& text, std::function<void()> action, QWidget* parent)
    : QPushButton(text, parent) {
    setFont(Theme::font(15, QFont::Bold));
    setFlat(true);
    setStyleSheet(QStringLiteral("QPushButton { color: #1976d2; background: transparent; border: none; "
                                 "margin-top: 4px; text-align: left; }"
                                 "QPushButton:focus { text-decoration: underline; }"));
    Theme::declareTextColor(this, QColor(0x19, 0x76, 0xd2));
    wire(this, std::move(action));
}

AlertButton::AlertButton(const QString& text, std::function<void()> action, QWidget* parent)
    : QPushButton(text, parent) {
    setFont(Theme::font(15));
    setMinimumHeight(40);
    setMinimumWidth(90);
    setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; border-radius: 6px; "
                                 "padding: 0 16px; }"
                                 "QPushButton[dialogDefault=\"true\"] { border: 2px solid #9e9e9e; }"
                                 "QPushButton:focus { border: 2px solid rgba(255,255,255,160); }"));
    Theme::declareTextColor(this, Qt::white);
    wire(this, std::move(action));
}

void markDefault(QPushButton* button, bool isDefault) {
    if (!button)
        return;
    button->setDefault(isDefault);
    button->setProperty("dialogDefault", isDefault);
    // The style sheet reads the property when the button is polished; one polished already is polished again.
    if (button->testAttribute(Qt::WA_WState_Polished)) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}
