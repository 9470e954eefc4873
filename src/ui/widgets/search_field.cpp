/*
 * Builds a line edit with a search glass laid over its start and an optional button over its end.
 * Both are plain child widgets outside any layout, so place() sets their position again after
 * every resize, while the style sheet's padding and the text margins keep the text clear of them.
 * The glass is found by its object name, which addSearchMark(), marksSearch() and place() share.
 */
#include "ui/widgets/search_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

#include "ui/look/theme.h"
#include "ui/widgets/event_watch.h"
#include "ui/widgets/glyph.h"

namespace {
constexpr int kMarkSize = 20;
constexpr int kClearSize = 28;
constexpr char kMarkName[] = "searchMark";
} // namespace

SearchField::SearchField(const QString& label, Clear closeMark, int height, QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(QStringLiteral("searchField"));
    setPlaceholderText(label);
    setAccessibleName(label);
    setFont(Theme::font(13));
    setFixedHeight(height);
    const int radius = height / 2;
    // At a height of 40 the radius is 20, the left padding 10, and the right padding 36 with the
    // close mark or 10 without it.
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; border-radius: %1px; padding: 0 %2px 0 %3px; "
                                 "background: white; color: black; }"
                                 "QLineEdit:focus { border: 2px solid black; }")
                      .arg(radius)
                      .arg(closeMark == Clear::Mark ? kClearSize + 8 : radius / 2)
                      .arg(radius / 2));
    addSearchMark(this, radius / 2);
    if (closeMark == Clear::Mark) {
        m_clear = new QToolButton(this);
        m_clear->setObjectName(QStringLiteral("searchClear"));
        m_clear->setAccessibleName(tr("Clear search"));
        m_clear->setToolTip(tr("Clear search"));
        m_clear->setIcon(Glyph::icon(Glyph::Kind::Close, Qt::black, 18));
        m_clear->setAutoRaise(true);
        m_clear->setCursor(Qt::PointingHandCursor);
        m_clear->setFixedSize(kClearSize, kClearSize);
        m_clear->hide();
        // textChanged also fires for text set by code, so the button is right however the text
        // came in.
        connect(this, &QLineEdit::textChanged, m_clear, [this](const QString& text) {
            m_clear->setVisible(!text.isEmpty());
            place();
        });
        connect(m_clear, &QToolButton::clicked, this, [this] {
            // clear() emits textChanged but not textEdited, so whoever follows only typing learns
            // of the emptying from cleared(). The button hides as the text goes, so the focus is
            // given to the field.
            clear();
            setFocus(Qt::OtherFocusReason);
            emit cleared();
        });
    }
    place();
}

QWidget* SearchField::band(SearchField* field, int sides, int ends) {
    // The band has no parent yet and is the caller's to place; the layout makes the field its
    // child.
    auto* band = new QWidget;
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(sides, ends, sides, ends);
    row->addWidget(field);
    return band;
}

bool SearchField::marksSearch(const QLineEdit* field) {
    return field && field->findChild<QLabel*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly);
}

void SearchField::addSearchMark(QLineEdit* field, int inset) {
    auto* mark = new QLabel(field);
    mark->setObjectName(QLatin1String(kMarkName));
    mark->setPixmap(Glyph::pixmap(Glyph::Kind::Search, Qt::black, kMarkSize));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setFixedSize(kMarkSize, kMarkSize);
    mark->move(inset, (field->height() - kMarkSize) / 2);
    // Keeps the text off the glass: 20 for the picture and 6 for a gap.
    field->setTextMargins(kMarkSize + 6, 0, 0, 0);
    // A plain line edit keeps the glass at the middle of its start as it changes height.
    if (!qobject_cast<SearchField*>(field))
        EventWatch::on(field, mark, {QEvent::Resize}, [field, mark, inset](QEvent*) {
            mark->move(inset, (field->height() - kMarkSize) / 2);
            return false;
        });
}

void SearchField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    place();
}

void SearchField::place() {
    // Only the height is worked out anew; x keeps the inset chosen when the mark was added.
    if (auto* mark = findChild<QLabel*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly))
        mark->move(mark->x(), (height() - kMarkSize) / 2);
    // In a field of 200 by 40 the button starts at 200 - 28 - 10 = 162, which leaves 10 free at
    // the end.
    if (m_clear)
        m_clear->move(width() - kClearSize - height() / 4, (height() - kClearSize) / 2);
}
