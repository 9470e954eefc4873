/*
 * Builds the cards, form fields, icon buttons, file strip and search chooser of the work-order
 * screens. The builder functions return widgets without a parent, so the caller must put them in a
 * layout or give them one. The file strip treats its list of picked files as the truth and
 * rebuilds its whole row after each pick or removal. The chooser keeps its entries in a model that
 * setEntries refills, and passes typed text and taps on to its searchEdited and entryTapped
 * members.
 */
#include "modules/workorders/workorder_widgets.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace {
constexpr int kFieldHeight = 45;
const QString kFieldStyle = QStringLiteral("QLineEdit { background: #f2f2f2; border: 1px solid #9e9e9e; "
                                           "border-radius: 5px; padding: 0 10px; }"
                                           "QLineEdit:focus { border: 2px solid black; }");
// Differs from the editable style in its background alone, so switching between the two does not
// shift the text.
const QString kReadOnlyStyle = QStringLiteral("QLineEdit { background: #dcdcdc; border: 1px solid #9e9e9e; "
                                              "border-radius: 5px; padding: 0 10px; }"
                                              "QLineEdit:focus { border: 2px solid black; }");

// A plus or a cross in a circle.
QIcon circleMark(int size, const QColor& color, bool plus) {
    // The pixmap has twice the logical size and a pixel ratio of 2, so it stays sharp on dense
    // screens while the drawing below uses logical units. A size of 22 gives 44 × 44 real pixels.
    QPixmap pm(QSize(size, size) * 2);
    pm.setDevicePixelRatio(2);
    // A new pixmap has undefined contents, so it must be cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The line grows with the mark: about 3.6 at size 50 and 1.6 at size 22. Below size 21 the
    // minimum of 1.5 applies.
    const qreal w = std::max(1.5, size / 14.0);
    p.setPen(QPen(color, w));
    // Half of the pen lies outside the rectangle it follows; the inset of a full pen width keeps
    // the circle from being cut at the edge.
    const QRectF r(w, w, size - 2 * w, size - 2 * w);
    p.drawEllipse(r);
    const qreal c = size / 2.0;
    // At size 50 the arm is 12 around a centre of 25, so the plus runs from 13 to 37.
    const qreal arm = size * 0.24;
    if (plus) {
        p.drawLine(QPointF(c - arm, c), QPointF(c + arm, c));
        p.drawLine(QPointF(c, c - arm), QPointF(c, c + arm));
    } else {
        // Diagonals are longer than their extent on each axis. At 0.8 each half of the cross is
        // about 1.13 arms long, close to the plus.
        const qreal d = arm * 0.8;
        p.drawLine(QPointF(c - d, c - d), QPointF(c + d, c + d));
        p.drawLine(QPointF(c - d, c + d), QPointF(c + d, c - d));
    }
    // Painting is finished before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

} // namespace

namespace WorkOrderUi {

TapCard* choiceCard(const QString& objectName, const QString& title, const QString& description) {
    auto* card = new TapCard;
    card->setObjectName(objectName);
    card->setAccessibleName(title);
    card->setFixedSize(500, 140);
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector uses the object name so that the border stays off the labels inside the card.
    // The name must therefore be usable as a style sheet id.
    card->setStyleSheet(u'#' + objectName + QStringLiteral(" { background: white; border: 1px solid black; }"));
    auto* column = new QVBoxLayout(card);
    column->addStretch(1);
    column->addWidget(new AppText(title, 16, Qt::black, Qt::AlignHCenter, QFont::Bold));
    auto* text = new AppText(description, 16, Qt::black, Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch(1);
    return card;
}

QPushButton* inviteButton(const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(QStringLiteral("inviteButton"));
    b->setFont(Theme::font(14));
    b->setCursor(Qt::PointingHandCursor);
    // Inside a dialog, Return then presses this button while it has the focus.
    b->setAutoDefault(true);
    b->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: 1px solid black; "
                                    "border-radius: 8px; padding: 6px 12px; }"
                                    "QPushButton:focus { border: 2px solid black; }"));
    return b;
}

// Dots and captions sit in the even grid columns and the connecting lines in the odd ones: three
// steps use columns 0 to 4, with lines in 1 and 3. A `current` outside 0 to 2 leaves all dots
// unfilled.
QWidget* stepIndicator(int current) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("stepIndicator"));
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(60, 8, 60, 8);
    const QStringList captions{QStringLiteral("WO Type"), QStringLiteral("Items Details"), QStringLiteral("Review")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* dot = new QLabel;
        dot->setFixedSize(22, 22);
        // A radius of 11 is half the dot's side of 22, which makes it a circle.
        dot->setStyleSheet(i == current ? QStringLiteral("background: black; border-radius: 11px;")
                                        : QStringLiteral("background: white; border: 1px solid black; "
                                                         "border-radius: 11px;"));
        grid->addWidget(dot, 0, i * 2, Qt::AlignCenter);
        auto* caption =
            new AppText(captions[i], 13, Qt::black, Qt::AlignHCenter, i == current ? QFont::Bold : QFont::Normal);
        grid->addWidget(caption, 1, i * 2, Qt::AlignCenter);
        if (i + 1 < captions.size()) {
            auto* line = new QFrame;
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: black; border: none;"));
            grid->addWidget(line, 0, i * 2 + 1);
            // The line columns take up the spare width, so the steps spread evenly.
            grid->setColumnStretch(i * 2 + 1, 1);
        }
    }
    return w;
}

QWidget* formRow(const QString& label, QWidget* control, int labelWidth) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* text = new AppText(label, 15);
    text->setFixedWidth(labelWidth);
    // The label is aligned to the top of the row, so that it stays by the start of a tall control;
    // the margin lowers its text towards the middle of a field of normal height.
    text->setContentsMargins(0, 12, 0, 0);
    // The buddy ties the label to its control for keyboard shortcuts and assistive tools.
    text->setBuddy(control);
    layout->addWidget(text, 0, Qt::AlignTop);
    layout->addWidget(control, 1);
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

// The height is a minimum, so a layout may still make the field taller.
void setFieldLook(QLineEdit* field) {
    field->setStyleSheet(kFieldStyle);
    field->setMinimumHeight(kFieldHeight);
}

QLineEdit* numberField(const QString& objectName, const QString& hint) {
    QLineEdit* edit = textField(objectName, hint);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textChanged also fires for texts set by code, so those are filtered too. setText fires it
    // again from within, and the comparison ends that recursion once the filter leaves the text as
    // it is. A corrected text puts the cursor at the end.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString kept = amountInputFilter(text);
        if (kept != text)
            edit->setText(kept);
    });
    return edit;
}

// Sets the behaviour and the look together, so the two cannot drift apart. The style sheet is
// replaced whole, and any other style on the field is lost.
void setReadOnlyLook(QLineEdit* field, bool readOnly) {
    field->setReadOnly(readOnly);
    field->setStyleSheet(readOnly ? kReadOnlyStyle : kFieldStyle);
}

QPushButton* iconButton(const QString& objectName, const QString& accessibleName, const QIcon& icon, int size) {
    auto* b = new QPushButton;
    b->setObjectName(objectName);
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    b->setIcon(icon);
    b->setIconSize({size, size});
    // The 8 extra pixels leave 4 on each side of the icon, room for the 2-pixel focus border.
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

} // namespace WorkOrderUi

// The row's layout must exist before redraw(), which fetches it from m_row. setWidget hands m_row
// over to the scroll area, and the first redraw puts in the add tile.
QuoteFileStrip::QuoteFileStrip(QWidget* parent)
    : QScrollArea(parent)
    , m_row(new QWidget) {
    setObjectName(QStringLiteral("quoteFiles"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(110);
    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 10, 0, 0);
    row->setSpacing(10);
    setWidget(m_row);
    redraw();
}

// The navigator is looked up at each click, since the strip may not yet be inside one when it is
// built. Without one the click does nothing.
void QuoteFileStrip::pick() {
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    nav->services().filePicker.pickFiles(
        this, {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")}, false,
        [self = QPointer(this)](const QStringList& files) {
            // The answer can arrive after the strip is gone, in which case the guarded pointer is
            // null. An empty list leaves the strip as it was.
            if (!self || files.isEmpty())
                return;
            const QFileInfo info(files.first());
            self->m_files << PickedFile{info.fileName(), files.first(), info.size()};
            self->redraw();
        });
}

// Rebuilds the row from m_files. Each remove button remembers its file's index, so the tiles must
// be made anew whenever the list changes.
void QuoteFileStrip::redraw() {
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A remove button's own click can lead here, so its tile must outlive the signal. It
            // is hidden and detached at once and deleted later, when control is back in the event
            // loop.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt gives up ownership of the item, so it is freed here, the closing stretch
        // included.
        delete item;
    }
    const QString tileStyle = QStringLiteral("QPushButton, QLabel { background: white; border: 1px solid #8a8a8a; "
                                             "border-radius: 5px; } QPushButton:focus { border: 2px solid black; }");
    QPushButton* add =
        WorkOrderUi::iconButton(QStringLiteral("addFileButton"), tr("Add file"), WorkOrderUi::addIcon(50), 50);
    // Replaces the 58 × 58 size and the borderless style that iconButton set.
    add->setFixedSize(100, 80);
    add->setStyleSheet(tileStyle);
    connect(add, &QPushButton::clicked, this, &QuoteFileStrip::pick);
    row->addWidget(add);
    for (int i = 0; i < m_files.size(); ++i) {
        const PickedFile& file = m_files[i];
        auto* tile = new QWidget;
        // The body of 100 × 80 starts 10 below the top of the tile, which leaves room for the
        // remove button to stick out above it.
        tile->setFixedSize(110, 90);
        auto* body = new QLabel(tile);
        body->setObjectName(QStringLiteral("quoteFileTile"));
        body->setAccessibleName(TextFilter::shown(file.name, false));
        body->setGeometry(0, 10, 100, 80);
        body->setAlignment(Qt::AlignCenter);
        body->setStyleSheet(tileStyle);
        // A pdf gets a fixed picture, other files a preview of their content. If a file cannot be
        // opened or decoded, its tile stays blank but the file remains in the list.
        if (fileExtension(file.path) == u"pdf") {
            body->setProperty("pdfMark", true);
            body->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/pdf.png"), {98, 78}));
        } else {
            QFile f(file.path);
            if (f.open(QIODevice::ReadOnly)) {
                const QImage image = Pictures::decode(&f, {200, 200});
                // 98 × 78 is the body less its border of 1 on each side. The shape is kept, so a
                // 200 × 100 image becomes 98 × 49.
                if (!image.isNull())
                    body->setPixmap(
                        QPixmap::fromImage(image).scaled(98, 78, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
        }
        QPushButton* remove = WorkOrderUi::iconButton(QStringLiteral("removeFileButton"), tr("Remove ") + file.name,
                                                      WorkOrderUi::removeIcon(22), 22);
        // The button is 30 wide, so at x = 70 it ends flush with the body's right edge. It must
        // lie above the body to be seen and clicked.
        remove->setParent(tile);
        remove->move(70, 0);
        remove->raise();
        // The index stays right because each change to m_files is followed by a redraw; the range
        // check covers a click from a tile already replaced.
        connect(remove, &QPushButton::clicked, this, [this, i] {
            if (i < m_files.size())
                m_files.removeAt(i);
            redraw();
        });
        row->addWidget(tile);
    }
    row->addStretch(1);
}

SearchChoiceDialog::SearchChoiceDialog(const QString& title, const QString& searchLabel, Options options,
                                       QWidget* parent)
    : PlainDialog(title, options, parent)
    , m_list(new ChoiceList)
    , m_model(new QStandardItemModel(this)) {
    auto* content = new QWidget;
    content->setFixedWidth(500);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* field = new FloatTextInputField(QString(), searchLabel, searchLabel);
    field->setObjectName(QStringLiteral("chooserSearch"));
    m_search = field->lineEdit();
    m_search->setObjectName(QStringLiteral("chooserSearchField"));
    m_search->setAccessibleName(searchLabel);
    ChoiceList::addSearchMark(m_search);
    column->addWidget(field);
    // The field is created even without a label, so m_search stays usable. Visibility is set after
    // the field joins the layout, because showing a widget without a parent would open it as a
    // window.
    field->setVisible(!searchLabel.isEmpty());
    m_list->setObjectName(QStringLiteral("chooserList"));
    m_list->setAccessibleName(title);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ChoiceDelegate(m_list));
    m_list->setFixedHeight(340);
    column->addWidget(m_list);
    setContent(content);
    connect(m_search, &QLineEdit::textChanged, this, &SearchChoiceDialog::searchEdited);
    connect(m_list, &ChoiceList::toggled, this, &SearchChoiceDialog::entryTapped);
    // When the search field is hidden, the focus given to the dialog goes to the list instead.
    setFocusProxy(searchLabel.isEmpty() ? static_cast<QWidget*>(m_list) : m_search);
}

void SearchChoiceDialog::setEntries(const QStringList& names, const QList<bool>& marked) {
    // Clearing the model drops the current index, so its row is read first; it is -1 when there is
    // none.
    const int current = m_list->currentIndex().row();
    m_model->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QStandardItem(names[i]);
        item->setData(names[i], Qt::AccessibleTextRole);
        // `marked` may be shorter than `names`; entries beyond its end are unchecked.
        item->setData(i < marked.size() && marked[i] ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    // The position is restored by row number, not by name: row 3 stays current if the new list has
    // at least four entries.
    if (current >= 0 && current < names.size())
        m_list->setCurrentIndex(m_model->index(current, 0));
}
