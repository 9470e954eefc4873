#include "ui/frame/date_range_filter.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/frame/date_field.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"

namespace {
QPushButton* button(const QString& text, bool black, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(text.toLower() + QStringLiteral("Button"));
    b->setFont(Theme::font(16));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true);
    b->setStyleSheet(black ? QStringLiteral("QPushButton { background: black; color: white; border: 1px solid black; "
                                            "border-radius: 4px; padding: 6px 18px; }"
                                            "QPushButton:focus { border: 2px solid #888; }")
                           : QStringLiteral("QPushButton { background: white; color: black; border: 1px solid black; "
                                            "border-radius: 4px; padding: 6px 18px; }"
                                            "QPushButton:focus { border: 2px solid #888; }"));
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
