/*
 * Builds labelled form rows, text and number inputs and round icon buttons in one look. textField
 * names a field by its hint; formRow later recognises that name as a makeshift and replaces it
 * with the label, so a field is best made first and put in its row after that. numberField is a
 * textField with a filter on its text, and setReadOnlyLook switches a field between the two style
 * sheets held here.
 */
#include "ui/parts/form_fields.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/number_format.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"

namespace {
constexpr int kFormFieldHeight = 45;
const QString kFormFieldStyle = QStringLiteral("QLineEdit { background: #f2f2f2; border: 1px solid #9e9e9e; "
                                               "border-radius: 5px; padding: 0 10px; }"
                                               "QLineEdit:focus { border: 2px solid black; }");
// Differs from the editable sheet in the background alone. Equal borders and padding keep the text
// from moving when a field is switched.
const QString kFormReadOnlyStyle = QStringLiteral("QLineEdit { background: #dcdcdc; border: 1px solid #9e9e9e; "
                                                  "border-radius: 5px; padding: 0 10px; }"
                                                  "QLineEdit:focus { border: 2px solid black; }");

// A plus or a cross in a circle.
QIcon circleMark(int size, const QColor& color, bool plus) {
    // Twice the pixels at a ratio of 2, so the mark stays sharp on dense screens: a size of 24
    // gives 48 by 48 pixels, while the drawing below still counts in 24.
    QPixmap pm(QSize(size, size) * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the mark but does not fall below 1.5: 28 gives 2, and 14 would give 1
    // and is raised.
    const qreal w = std::max(1.5, size / 14.0);
    p.setPen(QPen(color, w));
    // Half the stroke lies outside the path, so the circle is drawn one stroke in from the edge
    // and is not clipped.
    const QRectF r(w, w, size - 2 * w, size - 2 * w);
    p.drawEllipse(r);
    const qreal c = size / 2.0;
    const qreal arm = size * 0.24;
    if (plus) {
        p.drawLine(QPointF(c - arm, c), QPointF(c + arm, c));
        p.drawLine(QPointF(c, c - arm), QPointF(c, c + arm));
    } else {
        // A diagonal reaches 1.41 times as far as its steps along x and y. With 0.8 the arms of
        // the cross come to about 1.13 of those of the plus, so the two look alike in size.
        const qreal d = arm * 0.8;
        p.drawLine(QPointF(c - d, c - d), QPointF(c + d, c + d));
        p.drawLine(QPointF(c - d, c + d), QPointF(c + d, c - d));
    }
    p.end();
    return QIcon(pm);
}

// The hint a field shows while empty, or none for another control.
QString hintOf(const QWidget* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->placeholderText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->placeholderText();
    return {};
}
} // namespace

namespace FormFields {

// Besides placing the two side by side, this may rename the field inside `control` for screen
// readers. `control` must not be null.
QWidget* formRow(const QString& label, QWidget* control, int labelWidth) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* text = new AppText(label, 15);
    text->setFixedWidth(labelWidth);
    text->setContentsMargins(0, 12, 0, 0);
    text->setBuddy(control);
    // A field named only by its hint (the control, or the one field of a control made of several) is read by the
    // label beside it, the hint as what it asks for.
    QWidget* field = control;
    // A control without a hint is searched at every depth. One hinted field is taken; with none or
    // several, as in a pair of fields, the label could not tell them apart, and nothing is
    // renamed.
    if (hintOf(field).isEmpty()) {
        QList<QWidget*> fields;
        for (QWidget* w : control->findChildren<QWidget*>())
            if (!hintOf(w).isEmpty())
                fields << w;
        field = fields.size() == 1 ? fields.first() : nullptr;
    }
    const QString said = TextFilter::shown(label, false).simplified();
    const QString hint = field ? hintOf(field) : QString();
    // The test of `hint` comes before `field` is used: a null field has an empty hint, which ends
    // the condition. A field hinted "Enter name" beside the label "Name" ends up named "Name" and
    // described as "Enter name". A name the caller set to something else is kept.
    if (!said.isEmpty() && !hint.isEmpty() && (field->accessibleName().isEmpty() || field->accessibleName() == hint)) {
        field->setAccessibleName(said);
        field->setAccessibleDescription(hint);
    }
    layout->addWidget(text, 0, Qt::AlignTop);
    // A control that cannot widen (a tick box) stands at the column's left, where the wider ones begin.
    if (control->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed) {
        // The test above looks at the size policy alone. A control held by setFixedWidth under
        // another policy goes to the second branch.
        layout->addWidget(control);
        layout->addStretch(1);
    } else {
        layout->addWidget(control, 1);
    }
    return row;
}

QLineEdit* textField(const QString& objectName, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setPlaceholderText(hint);
    edit->setAccessibleName(hint);
    setFieldLook(edit);
    TextFilter::install(edit);
    return edit;
}

// Sets a least height, not a fixed one, so a larger font can still make the field taller.
void setFieldLook(QLineEdit* field) {
    field->setStyleSheet(kFormFieldStyle);
    field->setMinimumHeight(kFormFieldHeight);
}

QLineEdit* numberField(const QString& objectName, const QString& hint) {
    QLineEdit* edit = textField(objectName, hint);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // setText raises textChanged again, and the nested call stops because the filtered text passes
    // unchanged. The filter must therefore return its own output as it is. Pasted text and text
    // set by code are filtered too; the input hint above merely suggests a keyboard.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString kept = amountInputFilter(text);
        if (kept != text)
            edit->setText(kept);
    });
    return edit;
}

// Replaces the whole style sheet, so a look the caller has added to the field is lost in both
// directions.
void setReadOnlyLook(QLineEdit* field, bool readOnly) {
    field->setReadOnly(readOnly);
    field->setStyleSheet(readOnly ? kFormReadOnlyStyle : kFormFieldStyle);
}

QPushButton* iconButton(const QString& objectName, const QString& accessibleName, const QIcon& icon, int size) {
    auto* b = new QPushButton;
    b->setObjectName(objectName);
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    b->setIcon(icon);
    b->setIconSize({size, size});
    // Leaves 4 around the icon for the focus border: an icon of 24 gives a button of 32.
    b->setFixedSize(size + 8, size + 8);
    b->setFlat(true);
    b->setAutoDefault(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"
                                    "QPushButton:focus { border: 2px solid black; border-radius: 4px; }"));
    return b;
}

QIcon addIcon(int size, const QColor& color) {
    return circleMark(size, color, true);
}

QIcon removeIcon(int size, const QColor& color) {
    return circleMark(size, color, false);
}

} // namespace FormFields
