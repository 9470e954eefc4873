#include "ui/look/theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScroller>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QThreadPool>
#include <QToolTip>
#include <cmath>

namespace {

constexpr int kScrollBarWidth = 10;
constexpr int kHandleMin = 24;

// Fusion with thin scroll bars: no arrows, no groove, a rounded grey handle. Drawn by a style rather than a
// style sheet, so the widgets of screens without a sheet of their own are not styled through one.
class ThemeStyle final : public QProxyStyle {
public:
    explicit ThemeStyle(QStyle* base)
        : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent)
            return kScrollBarWidth;
        if (metric == PM_ScrollBarSliderMin)
            return kHandleMin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const QRect r = bar->rect;
        const int length = horizontal ? r.width() : r.height();
        const int range = bar->maximum - bar->minimum;
        int handle = length;
        if (range > 0)
            handle = int(qint64(bar->pageStep) * length / (qint64(range) + bar->pageStep));
        handle = std::clamp(handle, std::min(kHandleMin, length), length);
        const int start =
            sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
        const auto span = [&](int from, int size) {
            return horizontal ? QRect(r.left() + from, r.top(), size, r.height())
                              : QRect(r.left(), r.top() + from, r.width(), size);
        };
        switch (sub) {
        case SC_ScrollBarSlider:
            return span(start, handle);
        case SC_ScrollBarSubPage:
            return span(0, start);
        case SC_ScrollBarAddPage:
            return span(start + handle, length - start - handle);
        case SC_ScrollBarGroove:
            return r;
        default:
            return {}; // no arrows, no first/last buttons
        }
    }

    // A check box's mark, at any size (a style sheet may set its indicator's): a box outlined in the text colour
    // that, ticked, fills with it and shows a white tick.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect)
            return drawFocusRect(option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorItemViewItemCheck)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool enabled = option->state & State_Enabled;
        const QColor ink =
            enabled ? option->palette.color(element == PE_IndicatorCheckBox ? QPalette::WindowText : QPalette::Text)
                    : Theme::grey;
        const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
        const qreal line = std::max(1.5, box.width() / 12);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink, line));
        const bool on = option->state & State_On;
        const bool partly = option->state & State_NoChange;
        painter->setBrush(on || partly ? ink : QColor(Qt::white));
        painter->drawRoundedRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2), 3, 3);
        painter->setPen(QPen(Qt::white, std::max(2.0, box.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const auto at = [&box](qreal x, qreal y) {
            return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
        };
        if (on)
            painter->drawPolyline(QList<QPointF>{at(0.24, 0.52), at(0.42, 0.70), at(0.76, 0.32)});
        else if (partly)
            painter->drawLine(at(0.28, 0.5), at(0.72, 0.5));
        if (element == PE_IndicatorCheckBox && (option->state & State_HasFocus) && bareBox(widget)) {
            // A box without a label has no room for a ring around it: the focus is a second line inside its
            // outline, white inside a filled box and the ink inside an empty one.
            painter->setBrush(Qt::NoBrush);
            const qreal ring = std::max(2.0, line);
            painter->setPen(QPen(on || partly ? QColor(Qt::white) : ink, ring));
            const qreal in = line + ring / 2;
            painter->drawRoundedRect(box.adjusted(in, in, -in, -in), 2, 2);
        }
        painter->restore();
    }

    static bool bareBox(const QWidget* widget) {
        const auto* box = qobject_cast<const QCheckBox*>(widget);
        return box && box->text().isEmpty();
    }

    // The base style's focus box is a tint of the highlight, which hardly shows on white or on black. This one is
    // a line in a colour that stands out from what it lies on: the item's own ground where the caller names it,
    // else the widget's text colour, which is chosen to read on that ground.
    void drawFocusRect(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        if (!(option->state & State_KeyboardFocusChange) || bareBox(widget))
            return;
        QColor ink = option->palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
        if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
            focus && focus->backgroundColor.isValid())
            ink = Theme::readableOn(focus->backgroundColor, Qt::black);
        // The base style's box hugs a label. A button's line goes round the inside of the button, clear of its
        // text, as on the black buttons; a check box's a little way round its label; an item's box stays the
        // item's, clear of its neighbours.
        QRect area = option->rect;
        qreal radius = 2;
        if (widget && !(option->state & State_Item)) {
            const QRect inside = widget->rect().adjusted(2, 2, -2, -2);
            if (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget) &&
                !qobject_cast<const QRadioButton*>(widget)) {
                area = inside;
                radius = 4;
            } else {
                area = area.adjusted(-3, -3, 3, 3) & inside;
            }
        }
        Theme::drawFocusRing(*painter, area, ink, radius);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_Slider && !(option->state & State_Enabled))
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                // The base style fills a slider's track in the highlight colour, black here in every state: a
                // slider that takes no input is drawn in grey instead.
                QStyleOptionSlider grey(*slider);
                for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::WindowText, QPalette::Dark})
                    grey.palette.setColor(role, Theme::grey);
                return QProxyStyle::drawComplexControl(control, &grey, painter, widget);
            }
        if (control != CC_ScrollBar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (!handle.isValid() || !(option->state & State_Enabled))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 120));
        painter->drawRoundedRect(QRectF(handle), 4, 4);
        painter->restore();
    }
};

} // namespace

namespace Theme {

QFont font(int pixelSize, QFont::Weight weight) {
    // One font a size and weight, shared: a card asks for several each time it is built or painted, and a shared
    // one finds its glyphs' engine at once.
    thread_local QHash<quint32, QFont> made;
    const quint32 key = quint32(pixelSize) << 16 | quint32(weight);
    if (const auto it = made.constFind(key); it != made.cend())
        return *it;
    QFont f(QString::fromLatin1(fontFamily));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    made.insert(key, f);
    return f;
}

QFont fittedFont(int pixelSize, const QString& text, int width, QFont::Weight weight) {
    constexpr int smallest = 7;
    int size = pixelSize;
    while (size > smallest && QFontMetrics(font(size, weight)).horizontalAdvance(text) > width)
        --size;
    return font(size, weight);
}

QString colorName(const QColor& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

void enableDragScroll(QAbstractScrollArea* area) {
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void apply(QApplication& app) {
    // The family name stays in the code; Liberation Sans stands in where it is not installed.
    QFont::insertSubstitutions(QString::fromLatin1(fontFamily), {QStringLiteral("Liberation Sans"),
                                                                 QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new ThemeStyle(fusion));
    app.setFont(font(14));

    QPalette p;
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, Qt::black);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 110));
    p.setColor(QPalette::Link, QColor(0x19, 0x76, 0xd2));
    app.setPalette(p);

    QPalette tip = p;
    tip.setColor(QPalette::ToolTipBase, Qt::black);
    tip.setColor(QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(tip);
}

void loadFontsAhead() {
    // The font database is thread-safe; the GUI thread waits on its lock only if it needs a font sooner.
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QFontMetrics(font(14)).horizontalAdvance(QStringLiteral("Kelmaren"));
    });
}

} // namespace Theme

namespace {
constexpr char kTextColorProperty[] = "kelmarenTextColor";
}

void Theme::declareTextColor(QWidget* widget, const QColor& color) {
    widget->setProperty(kTextColorProperty, color);
}

std::optional<QColor> Theme::declaredTextColor(const QWidget* widget) {
    const QVariant v = widget->property(kTextColorProperty);
    if (!v.isValid())
        return std::nullopt;
    return v.value<QColor>();
}

namespace {
double luminance(const QColor& c) {
    const auto channel = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

void Theme::drawFocusRing(QPainter& painter, const QRectF& area, const QColor& ink, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 2));
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), radius, radius); // the pen's middle
    painter.restore();
}

QColor Theme::readableOn(const QColor& background, const QColor& preferred) {
    if (contrast(preferred, background) >= 3.0)
        return preferred;
    return contrast(Qt::black, background) >= contrast(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
}
