/*
 * Lays out two date fields and two buttons in one row and turns clicks into the class's two
 * signals. The chosen dates are held by the fields alone: from() and to() read them on demand, and
 * the signals carry no values, so a listener reads the range back when it is told. The row of the
 * layout is also the order on screen.
 */
#include "ui/frame/date_range_filter.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/frame/date_field.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"

namespace {
QPushButton* button(const QString& text, bool black, QWidget* parent) {
    auto* b = new BorderButton(text, nullptr,
                               BorderButton::Look{.textSize = 16,
                                                  .fill = black ? Qt::black : Qt::white,
                                                  .ink = black ? Qt::white : Qt::black,
                                                  .radius = 4,
                                                  .padY = 6,
                                                  .padX = 18,
                                                  .focusLine = QColor(0x88, 0x88, 0x88)},
                               parent);
    // The object name follows the label: "Submit" gives "submitButton", so a changed label changes
    // the name too.
    b->setObjectName(text.toLower() + QStringLiteral("Button"));
    return b;
}
} // namespace

DateRangeFilter::DateRangeFilter(const QString& pattern, QWidget* parent)
    : QWidget(parent)
    , m_from(new DateField(tr("Select From Date"), pattern, this))
    , m_to(new DateField(tr("Select To Date"), pattern, this)) {
    setObjectName(QStringLiteral("dateRangeFilter"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    row->addWidget(new AppText(tr("Filter"), 16, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold));
    m_from->setObjectName(QStringLiteral("fromDateField"));
    m_to->setObjectName(QStringLiteral("toDateField"));
    for (DateField* f : {m_from, m_to}) {
        f->setMinimumWidth(190);
        // Equal stretch shares the spare width between the two fields, while the buttons get none
        // of it.
        row->addWidget(f, 1);
    }
    QPushButton* submit = button(tr("Submit"), true, this);
    QPushButton* reset = button(tr("Reset"), false, this);
    row->addWidget(submit);
    row->addWidget(reset);
    connect(submit, &QPushButton::clicked, this, [this] {
        if (m_from->date() && m_to->date())
            emit submitted();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        // Cleared before the signal goes out, so a listener that calls from() or to() already gets
        // nullopt.
        clear();
        emit resetRequested();
    });
}

std::optional<QDate> DateRangeFilter::from() const {
    return m_from->date();
}

std::optional<QDate> DateRangeFilter::to() const {
    return m_to->date();
}

void DateRangeFilter::clear() {
    m_from->setDate(std::nullopt);
    m_to->setDate(std::nullopt);
}
