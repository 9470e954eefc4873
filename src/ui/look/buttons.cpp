/*
 * Builds four kinds of push button on one pattern: each constructor sets a font and a style sheet,
 * declares its text colour to Theme and ends in wire(), which escapes the label and connects the
 * action. The raw text reaches QPushButton's constructor first, so wire() rewrites what is already
 * set. BorderButton alone composes its sheet from a Look, with stateRule() adding rules for the
 * optional colours. markDefault() works later, on a finished button, through a property that
 * AlertButton's sheet matches.
 */
#include "ui/look/buttons.h"

#include <QStyle>
#include <algorithm>

#include "ui/look/theme.h"

// "Save & close" becomes "Save && close", which a button paints with one "&". Escaping is not
// idempotent: a second pass would give four, and two would show. The copy is needed because
// replace() changes its string in place.
QString literalButtonText(const QString& text) {
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

namespace {
// Call it once per button and with plain label text: a second call would double the "&" again and
// connect the action twice.
void wire(QPushButton* b, std::function<void()> action) {
    b->setText(literalButtonText(b->text()));
    b->setCursor(Qt::PointingHandCursor);
    // Enter and Return press a focused button, as Space does.
    b->setAutoDefault(true);
    // Calling an empty std::function throws, so a button without an action gets no connection. The
    // button is also the connection's context, so the stored action goes when the button does.
    if (action)
        QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
}

// A BorderButton's rule for one state, holding the properties whose colour is valid; empty when none is.
QString stateRule(const char* state, std::initializer_list<std::pair<const char*, QColor>> properties) {
    QString body;
    // Each property string brings its own ": ", so only the colour and ";" are added. With a valid
    // disabledInk and an invalid disabledLine the "disabled" rule holds a color entry alone, and
    // the border keeps what the base rule gave it.
    for (const auto& [property, colour] : properties)
        if (colour.isValid())
            body += u' ' + QLatin1String(property) + Theme::colorName(colour) + u';';
    if (body.isEmpty())
        return {};
    return QStringLiteral("QPushButton:") + QLatin1String(state) + QStringLiteral(" {") + body + QStringLiteral(" }");
}
} // namespace

SimpleButton::SimpleButton(const QString& text, std::function<void()> action, const QColor&, QWidget* parent)
    : QPushButton(text, parent) {
    setFont(Theme::font(17));
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; border-radius: 8px; "
                                 "padding: 0 12px; }"
                                 "QPushButton:disabled { background: rgba(0,0,0,90); }"));
    Theme::declareTextColor(this, Qt::white);
    wire(this, std::move(action));
}

// Delegates to the Look constructor, which already calls wire(); this body must stay empty of it.
// The text gets no vertical padding, as the least height of 50 makes the room.
BorderButton::BorderButton(const QString& text, std::function<void()> action, const QColor& color, QWidget* parent)
    : BorderButton(text, std::move(action),
                   Look{.textSize = 17,
                        .weight = QFont::Bold,
                        .fill = color,
                        .padY = 0,
                        .height = 50,
                        .fullWidth = true,
                        .disabledInk = QColor(0, 0, 0, 90)},
                   parent) {}

BorderButton::BorderButton(const QString& text, std::function<void()> action, const Look& look, QWidget* parent)
    : QPushButton(text, parent) {
    setFont(Theme::font(look.textSize, look.weight));
    if (look.height > 0)
        setMinimumHeight(look.height);
    if (look.fullWidth)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The three colours fill %1 to %3 together; each later arg() fills the lowest marker left, so
    // radius, padY and padX must keep this order.
    QString sheet = QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                   "border-radius: %4px; padding: %5px %6px; }")
                        .arg(Theme::colorName(look.fill), Theme::colorName(look.ink), Theme::colorName(look.line))
                        .arg(look.radius)
                        .arg(look.padY)
                        .arg(look.padX);
    // The ring is a pixel wider than the border; a pixel less padding keeps the text and the size where they were.
    // It stands for the style's own focus mark, a grey box drawn over the text.
    const QString focusPadding =
        QStringLiteral("padding: %1px %2px; ").arg(std::max(0, look.padY - 1)).arg(std::max(0, look.padX - 1));
    // With the default Look, padding 4 and 12 becomes 3 and 11 while focused: 1 + 4 = 2 + 3 down
    // and 1 + 12 = 2 + 11 across. max() stops a padding of 0 from turning negative.
    sheet += QStringLiteral("QPushButton:focus { border: 2px solid %1; %2outline: none; }")
                 .arg(Theme::colorName(look.focusLine.isValid() ? look.focusLine : look.ink), focusPadding);
    // A second focus rule adds its background to the one above, since style sheet rules merge
    // property by property. The disabled rule comes last so that it wins where both states would
    // set the same property.
    sheet += stateRule("focus", {{"background: ", look.focusFill}});
    sheet += stateRule("disabled", {{"color: ", look.disabledInk}, {"border-color: ", look.disabledLine}});
    setStyleSheet(sheet);
    Theme::declareTextColor(this, look.ink);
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
                                 "QPushButton[dialogDefault=\"true\"] { border: 2px solid #9e9e9e; }"));
    Theme::declareTextColor(this, Qt::white);
    wire(this, std::move(action));
}

// Sets two things that can part ways: the dialog's real default, which Qt may move to a focused
// auto-default button, and the property that decides the drawing. Null is ignored. Of the sheets
// here only AlertButton's matches the property, so the other kinds gain no extra border from it.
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
