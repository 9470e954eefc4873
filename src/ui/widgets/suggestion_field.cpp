/*
 * Runs a text field whose edits restart a pause timer; when it runs out, ask hands the text to the
 * provider, and answered fills the model and chooses the page of m_box to show. This hangs on
 * QLineEdit::textEdited, which setText does not emit, so neither setText nor pick starts the
 * timer. An answer may come late, out of order or after the field is gone, and the request number,
 * the text comparison and a QPointer catch these cases. eventFilter watches both the field and the
 * list and moves the keyboard between them.
 */
#include "ui/widgets/suggestion_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 34;
constexpr int kVisibleRows = 5;
} // namespace

SuggestionField::SuggestionField(const QString& hint, int pauseMs, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_edit = new QLineEdit(this);
    m_edit->setPlaceholderText(hint);
    m_edit->installEventFilter(this);
    column->addWidget(m_edit);
    setFocusProxy(m_edit);

    m_box = new QStackedWidget(this);
    m_box->setObjectName(QStringLiteral("suggestionBox"));
    m_box->setAttribute(Qt::WA_StyledBackground);
    m_box->setStyleSheet(QStringLiteral("#suggestionBox { background: white; border: 1px solid #bdbdbd; }"));
    m_model = new QStringListModel(this);
    m_list = new QListView(m_box);
    m_list->setObjectName(QStringLiteral("suggestionList"));
    m_list->setAccessibleName(tr("Suggestions"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setStyleSheet(QStringLiteral("QListView::item { min-height: %1px; padding-left: 8px; }").arg(kRowHeight));
    m_list->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { pick(i.row()); });
    m_box->addWidget(m_list);
    m_busy = new QLabel(tr("Loading…"), m_box);
    m_busy->setObjectName(QStringLiteral("suggestionBusy"));
    m_busy->setAlignment(Qt::AlignCenter);
    m_box->addWidget(m_busy);
    m_none = new QLabel(QStringLiteral("No Items Found!"), m_box);
    m_none->setObjectName(QStringLiteral("suggestionNone"));
    m_none->setAlignment(Qt::AlignCenter);
    m_box->addWidget(m_none);
    m_box->hide();
    column->addWidget(m_box);

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(pauseMs);
    connect(m_pause, &QTimer::timeout, this, &SuggestionField::ask);
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        emit textEdited(text);
        // Stopping the timer prevents a request for the emptied field; an answer still under way
        // fails the text comparison in answered.
        if (text.isEmpty()) {
            m_pause->stop();
            closeBox();
            return;
        }
        m_pause->start();
    });
    // The list lies inside this widget, so moving between field and list keeps the box open. It
    // also stays open when no widget has the focus, as when the application loses it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && !isAncestorOf(now))
            closeBox();
    });
}

QString SuggestionField::text() const {
    return m_edit->text();
}

void SuggestionField::setText(const QString& text) {
    if (m_edit->text() != text)
        m_edit->setText(text);
}

bool SuggestionField::isBoxOpen() const {
    // Visibility is asked relative to this widget, so an open box counts as open even while the
    // window around it is hidden.
    return m_box->isVisibleTo(this);
}

void SuggestionField::ask() {
    const QString text = m_edit->text();
    if (text.isEmpty() || !m_provider)
        return;
    if (m_model->rowCount() == 0)
        m_box->setCurrentWidget(m_busy);
    showBox();
    // Each request gets its own number: if request 4 is answered after request 5 was sent, 4 no
    // longer equals m_asked and is dropped, even when both asked for the same text. The number and
    // the busy page are set before the provider runs, so it may also answer before it returns.
    const int asked = ++m_asked;
    QPointer<SuggestionField> self(this);
    m_provider(text, [self, text, asked](const QStringList& suggestions) {
        if (self && asked == self->m_asked)
            self->answered(text, suggestions);
    });
}

void SuggestionField::answered(const QString& text, const QStringList& suggestions) {
    // The request number alone would miss this case, as it rises only when the pause ends, not
    // with each typed letter.
    if (text != m_edit->text())
        return; // typed on since: the answer belongs to an older text
    m_model->setStringList(suggestions);
    m_box->setCurrentWidget(suggestions.isEmpty() ? static_cast<QWidget*>(m_none) : m_list);
    if (!m_edit->text().isEmpty())
        showBox();
}

// The height depends on the current page, so callers choose the page first. Three suggestions give
// 3 * (34 + 2) + 4 = 112, ten are held to five rows and 184, and the two labels take 40.
void SuggestionField::showBox() {
    const int rows = qBound(1, m_model->rowCount(), kVisibleRows);
    m_box->setFixedHeight(m_box->currentWidget() == m_list ? rows * (kRowHeight + 2) + 4 : 40);
    m_box->show();
}

void SuggestionField::closeBox() {
    m_box->hide();
    // A row left current is still read as focused beside the field that has the focus.
    m_list->selectionModel()->clearCurrentIndex();
}

// Enter in a list without a current row arrives as -1 and does nothing. The signal goes out last,
// so its receivers find the chosen text in the field and the box closed.
void SuggestionField::pick(int row) {
    const QStringList all = m_model->stringList();
    if (row < 0 || row >= all.size())
        return;
    const QString chosen = all.at(row);
    m_edit->setText(chosen);
    closeBox();
    // Hiding the box takes the focus from a list that had it, so it is given back to the field.
    m_edit->setFocus(Qt::OtherFocusReason);
    emit suggestionPicked(chosen);
}

bool SuggestionField::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape is consumed only while the box is open; otherwise it goes on, for example to a dialog
    // that closes on it.
    if (key == Qt::Key_Escape && isBoxOpen()) {
        closeBox();
        m_edit->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The busy and empty pages have no rows to enter, so Down is left to the field there.
    if (watched == m_edit && key == Qt::Key_Down && isBoxOpen() && m_box->currentWidget() == m_list) {
        m_list->setFocus(Qt::TabFocusReason);
        // closeBox clears the current row, so entering the list has to choose one for the arrow
        // keys and Enter to work from.
        m_list->setCurrentIndex(m_model->index(0));
        return true;
    }
    if (watched == m_list && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        pick(m_list->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
