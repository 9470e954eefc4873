/*
 * Paints a line edit as a row of digit boxes while QLineEdit keeps the text and the focus. Two
 * animations each write an offset on every tick, m_offsetX for the shake and m_offsetY for the
 * entry, and ask for a repaint; paintEvent() adds both to the boxes' place. A text change repaints
 * too, and announces the code once it is full.
 */
#include "ui/widgets/code_field.h"

#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVariantAnimation>
#include <cmath>
#include <numbers>

#include "core/timing.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"

namespace {
constexpr int boxSize = 50;
constexpr int boxGap = 14;
constexpr int boxRadius = 5;
constexpr int entryDistance = 24;
constexpr int shakeDistance = 10;
} // namespace

CodeField::CodeField(int length, QWidget* parent)
    : QLineEdit(parent)
    , m_length(length)
    , m_shake(new QVariantAnimation(this))
    , m_entry(new QVariantAnimation(this)) {
    setMaxLength(length);
    // The lower bound of 0 keeps an empty or half-typed code acceptable; for four digits the
    // pattern is \d{0,4}.
    TextFilter::install(this, new QRegularExpressionValidator(
                                  QRegularExpression(QStringLiteral("\\d{0,%1}").arg(QString::number(length)))));
    setAccessibleName(tr("Code"));
    setAccessibleDescription(tr("%1 digits").arg(length));
    setInputMethodHints(Qt::ImhDigitsOnly);
    setFrame(false);
    setFont(Theme::font(22, QFont::Bold));
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The boxes fill from the left: the cursor always stands after the last digit.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        // Setting the position emits this signal again; the comparison ends the loop after one
        // correction.
        if (cursorPosition() != text().size())
            setCursorPosition(static_cast<int>(text().size()));
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        update();
        if (t.size() == m_length)
            emit completed();
    });

    m_shake->setStartValue(0.0);
    m_shake->setEndValue(1.0);
    connect(m_shake, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double t = v.toDouble();
        // Three full swings that die out: at t = 0.25 the sine is -1 and the offset -10 * 0.75 =
        // -7.5 pixels, at t = 1 it is 0.
        m_offsetX = std::sin(t * std::numbers::pi * 6) * shakeDistance * (1 - t);
        update();
    });
    connect(m_shake, &QVariantAnimation::finished, this, [this] {
        m_offsetX = 0;
        update();
    });

    m_entry->setStartValue(1.0);
    m_entry->setEndValue(0.0);
    m_entry->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_entry, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_offsetY = v.toDouble() * entryDistance;
        update();
    });
}

void CodeField::shake() {
    m_shake->stop();
    m_shake->setDuration(Timing::scaled(Timing::codeFieldShakeMs));
    m_shake->start();
    emit shakeStarted();
}

bool CodeField::isShaking() const {
    return m_shake->state() == QAbstractAnimation::Running;
}

QSize CodeField::sizeHint() const {
    // Four digits give 4 * 50 + 3 * 14 = 242, plus 20 for the shake to both sides and 4 to spare:
    // 266 wide. The height leaves room below the boxes for the entry slide.
    return {m_length * boxSize + (m_length - 1) * boxGap + 2 * shakeDistance + 4, boxSize + entryDistance + 4};
}

void CodeField::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    if (m_entered)
        return;
    m_entered = true;
    m_entry->setDuration(Timing::scaled(Timing::codeFieldEntryMs));
    m_entry->start();
}

void CodeField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    const QString digits = text();
    const int total = m_length * boxSize + (m_length - 1) * boxGap;
    const double left = (width() - total) / 2.0 + m_offsetX;
    const double top = 2 + m_offsetY; // slides up into place on entry
    for (int i = 0; i < m_length; ++i) {
        const QRectF box(left + i * (boxSize + boxGap), top, boxSize, boxSize);
        // The box waiting for the next digit is active; with a full code the index is held at the
        // last box.
        const bool active = hasFocus() && i == std::min<int>(static_cast<int>(digits.size()), m_length - 1);
        p.setPen(QPen(active ? QColor(Qt::black) : QColor(0, 0, 0, 90), active ? 2.0 : 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, boxRadius);
        if (i < digits.size()) {
            p.setPen(QColor(0x2e, 0x7d, 0x32));
            p.drawText(box, Qt::AlignCenter, digits.at(i));
        }
    }
}

void CodeField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // selectAll() leaves the cursor at the end, so the cursor rule in the constructor does not
    // undo the selection.
    if (text().size() == m_length)
        selectAll();
}
