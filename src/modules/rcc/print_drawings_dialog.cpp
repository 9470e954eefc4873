/*
 * Lets the user pick drawings to print in a card over a darkened screen. The constructor builds
 * the card, buildRows adds a row per drawing, and redraw brings the marks and the SUBMIT button in
 * line with the isSelected flags after a tap. Those flags in m_drawings are the one record of what
 * is picked. CLOSE, SUBMIT and a click beside the card all end in close_.
 */
#include "modules/rcc/print_drawings_dialog.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "modules/rcc/rcc_structure_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/tap_card.h"

// m_drawings is the dialog's own copy, so picks reach the caller only through onToggle and the ids
// given to onSubmit. Drawings that arrive selected start out ticked.
PrintDrawingsDialog::PrintDrawingsDialog(const QList<get_rccstructure::Drawing>& drawings, OnToggle onToggle,
                                         OnSubmit onSubmit, QWidget* parent)
    : Screen(parent)
    , m_drawings(drawings)
    , m_onToggle(std::move(onToggle))
    , m_onSubmit(std::move(onSubmit)) {
    setObjectName(QStringLiteral("printDrawingsDialog"));
    auto* outer = new QVBoxLayout(this);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("printCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#printCard { background: white; border-radius: 8px; }"));
    m_card->setFixedWidth(480);
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);

    auto* band = new AppText(QStringLiteral("PRINT DRAWINGS"), 17, Qt::white, Qt::AlignCenter, QFont::Bold);
    band->setObjectName(QStringLiteral("printTitle"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("background: black; border-top-left-radius: 8px; "
                                       "border-top-right-radius: 8px;"));
    band->setFixedHeight(50);
    column->addWidget(band);

    auto* scroll = new QScrollArea(m_card);
    scroll->setObjectName(QStringLiteral("printList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(360);
    auto* rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(16, 8, 16, 8);
    m_rows->setSpacing(0);
    scroll->setWidget(rows);
    column->addWidget(scroll);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 16, 16, 0);
    buttons->addStretch(1);
    auto* close = new AlertButton(
        QStringLiteral("CLOSE"), [this] { close_(); }, m_card);
    close->setObjectName(QStringLiteral("printClose"));
    buttons->addWidget(close);
    m_submit = new AlertButton(
        QStringLiteral("SUBMIT"),
        [this] {
            // The ids and the callback are taken before close_(), because the dialog may not
            // outlive it; after that only these locals are used.
            const QString ids = RccRules::selectedDrawingIds(m_drawings);
            OnSubmit submit = m_onSubmit;
            close_();
            if (submit)
                submit(ids);
        },
        m_card);
    m_submit->setObjectName(QStringLiteral("printSubmit"));
    buttons->addWidget(m_submit);
    buttons->addStretch(1);
    column->addLayout(buttons);

    centreDialogCard(outer, m_card);
    // The order matters: redraw needs the marks that buildRows collects, and the submit button
    // made above.
    buildRows();
    redraw();
    fadeAlertAnimation(m_card);
}

// Rows follow the order of the list, so m_marks and m_drawings share their indexes; redraw relies
// on that.
void PrintDrawingsDialog::buildRows() {
    for (int i = 0; i < m_drawings.size(); ++i) {
        const get_rccstructure::Drawing& d = m_drawings.at(i);
        auto* row = new TapCard;
        row->setRadius(0);
        row->setObjectName(QStringLiteral("printRow"));
        row->setAccessibleName(TextFilter::named(d.drawing_title, QStringLiteral("Drawing")));
        // The flag is flipped first, so onToggle gets the new state: a tap on the unpicked row 1
        // calls it with 1 and true.
        connect(row, &TapCard::tapped, this, [this, i] {
            m_drawings[i].isSelected = !m_drawings.at(i).isSelected;
            if (m_onToggle)
                m_onToggle(i, m_drawings.at(i).isSelected);
            redraw();
        });
        QHBoxLayout* line = StatusMarks::rowLine(row, {0, 12, 0, 12});
        auto* title = new AppText(d.drawing_title, 15);
        title->setWordWrap(true);
        line->addWidget(title, 1);
        auto* mark = new StatusMarks::StatusMark(StatusMarks::doneOrOpen(d.isSelected), 22);
        line->addWidget(mark);
        m_rows->addWidget(row);
        m_marks << mark;
        // Focus given to the dialog goes to its first row; an empty list sets no proxy.
        if (i == 0)
            setFocusProxy(row);
    }
    m_rows->addStretch(1);
}

void PrintDrawingsDialog::redraw() {
    for (int i = 0; i < m_marks.size() && i < m_drawings.size(); ++i) {
        const bool picked = m_drawings.at(i).isSelected;
        m_marks.at(i)->setKind(StatusMarks::doneOrOpen(picked));
        m_marks.at(i)->parentWidget()->setAccessibleDescription(picked ? QStringLiteral("Picked")
                                                                       : QStringLiteral("Not picked"));
    }
    // With nothing picked, or no drawings at all, SUBMIT is disabled, so a submit carries at least
    // one pick.
    m_submit->setEnabled(
        std::any_of(m_drawings.cbegin(), m_drawings.cend(), [](const auto& d) { return d.isSelected; }));
}

// Alpha 138 of 255 lays black at about 54 percent over what lies behind the card.
void PrintDrawingsDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 138));
}

// A click that reaches the dialog from within the card is ignored; one on the dark area closes it
// without submitting.
void PrintDrawingsDialog::mousePressEvent(QMouseEvent* event) {
    if (!m_card->geometry().contains(event->position().toPoint()))
        close_();
}

// Without a navigator nothing is removed and the dialog stays.
void PrintDrawingsDialog::close_() {
    if (Navigator* nav = navigator())
        nav->remove(this);
}
