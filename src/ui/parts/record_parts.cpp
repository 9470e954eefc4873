/*
 * Builds the pieces that order, invoice and document screens are put together from, and opens the
 * dialogs and viewers behind them. Cards are stacked from labelled rows, each holding a value text
 * and perhaps a button or ring at its end. A tap on an invoice or document looks up the Navigator
 * from the tapped widget and pushes the viewer that suits the file. The document and picker
 * dialogs find their Navigator the same way and do nothing without one. No state is kept between
 * calls: the widgets carry copies of their data, but only a pointer to the network handler.
 */
#include "ui/parts/record_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/service_config.h"
#include "core/string_extension.h"
#include "core/timing.h"
#include "ui/frame/plain_dialog.h"
#include "ui/frame/searched_list.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/progress_ring.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

namespace RecordParts {

namespace {
// Used at two sizes: 100 square in fileMark, and `look.picture` square in documentTile.
const QString kPdfMark = QStringLiteral(":/images/projectmanagement/pdf.png");
} // namespace

// Exactly 1 thick either way; showPicker counts on that when it works out 49 for a row of 48 and
// its line.
QWidget* divider(bool vertical) {
    auto* line = new QFrame;
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

// Fills up to `fraction`, a share from 0 to 1, over half a second. The accessible name gets the
// final percentage at once, so it does not follow the movement.
QWidget* progressBar(double fraction) {
    auto* area = new QWidget;
    area->setFixedHeight(32);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(12, 6, 12, 6);
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("completionBar"));
    bar->setRange(0, 1000);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedSize(400, 20);
    bar->setAccessibleName(fixedDecimals(fraction * 100, 0) + u'%');
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: #e0e0e0; border: none; border-radius: 4px; }"
                                      "QProgressBar::chunk { background: black; border-radius: 4px; }"));
    // No start value is set, so the animation begins at the bar's current value, the 0 given
    // above. As a child of the bar it also goes away if the bar is destroyed before it ends.
    auto* move = new QPropertyAnimation(bar, "value", bar);
    move->setDuration(500);
    // The range of 1000 gives steps of a tenth of a percent, and adding 0.5 before the cast rounds
    // to the nearest one: 0.4567 becomes 457.2 and ends at 457.
    move->setEndValue(static_cast<int>(fraction * 1000 + 0.5));
    move->start(QAbstractAnimation::DeleteWhenStopped);
    row->addWidget(bar);
    row->addStretch(1);
    return area;
}

// The fixed title width lines up the dashes and values of rows stacked above each other. The value
// takes the remaining width, which pushes `trailing` to the right edge; a null `trailing` simply
// leaves the value more room. The layout makes both widgets children of the row.
QWidget* labelRow(const QString& label, QWidget* value, QWidget* trailing) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(8);
    auto* title = new AppText(label, 14);
    title->setFixedWidth(200);
    line->addWidget(title);
    line->addWidget(new AppText(QStringLiteral("-"), 14, grey));
    line->addWidget(value, 1);
    if (trailing)
        line->addWidget(trailing, 0, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// Returns the text itself and not a finished row, so a caller can still change it before placing
// it, as invoiceList does with the status font.
AppText* valueText(const QString& text, const QString& objectName, const QColor& colour, QFont::Weight weight) {
    auto* value = new AppText(text, 14, colour, Qt::AlignLeft, weight);
    value->setObjectName(objectName);
    value->setWordWrap(true);
    return value;
}

QPushButton* rowButton(const QString& text, const QString& objectName, std::function<void()> action) {
    auto* button = new QPushButton(literalButtonText(TextFilter::shown(text, false)));
    button->setObjectName(objectName);
    // 110 wide unless its text needs more.
    button->setFixedSize(std::max(110, QFontMetrics(Theme::font(13)).horizontalAdvance(text) + 20), 33);
    button->setCursor(Qt::PointingHandCursor);
    // Lets Enter press the focused button as Space does; outside a QDialog this is off unless set.
    button->setAutoDefault(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: black; border: 1px solid black; border-radius: 16px; "
                       "font-size: 13px; padding: 0; } QPushButton:focus { border: 2px solid black; }"
                       "QPushButton:disabled { color: #9e9e9e; border-color: #9e9e9e; }"));
    // A button without an action is still shown but greyed out. entryCard relies on this for an
    // order whose VIEW WO has nothing to run.
    if (action)
        QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    else
        button->setEnabled(false);
    return button;
}

QPushButton* blackBar(const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(literalButtonText(TextFilter::shown(text, false)));
    // The name comes from the caption, so changing the caption changes the name: "SAVE" gives
    // "saveBar". Two bars with the same caption share a name.
    button->setObjectName(text.toLower() + QStringLiteral("Bar"));
    button->setAutoDefault(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(50);
    button->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; font-weight: bold; "
                                         "border: none; } QPushButton:focus { border: 2px solid #9e9e9e; }"));
    // Unlike rowButton there is no disabled form for a missing action, so `action` must be a real
    // function.
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    return button;
}

QWidget* totalsBar(const Totals& totals, std::function<void()> onTotalPaid) {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("totalsBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(0);
    // Fills a widget it is given instead of making one, so that the same layout serves both a
    // plain cell and the tappable card of Total Paid.
    auto cell = [](const QString& heading, const Text& value, const QColor& colour, QWidget* into) {
        auto* column = new QVBoxLayout(into);
        column->setContentsMargins(4, 4, 4, 4);
        column->addWidget(new AppText(heading, 14, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
        AppText* figure = new AppText(ContractRules::moneyText(value), 14, colour, Qt::AlignHCenter);
        figure->setObjectName(QStringLiteral("totalValue"));
        column->addWidget(figure);
        return into;
    };
    // Without `dueAlwaysRed` the amount due is red only while something is still owed; an amount
    // that counts as zero is then black. With it, even zero is red.
    const bool dueRed = totals.dueAlwaysRed || !ContractRules::isZeroAmount(totals.payables);
    row->addWidget(cell(QStringLiteral("Total"), totals.total, Qt::black, new QWidget), 1);
    row->addWidget(divider(true));
    row->addWidget(cell(QStringLiteral("Work Done"), totals.workDone, Qt::black, new QWidget), 1);
    row->addWidget(divider(true));
    QWidget* paid = new QWidget;
    if (onTotalPaid) {
        auto* card = new TapCard;
        card->setObjectName(QStringLiteral("totalPaidCell"));
        // The card is one control for assistive tools, so its name carries both the heading and
        // the amount.
        card->setAccessibleName(QStringLiteral("Total Paid ") + ContractRules::moneyText(totals.totalPaid));
        QObject::connect(card, &TapCard::tapped, card, std::move(onTotalPaid));
        paid = card;
    }
    row->addWidget(cell(QStringLiteral("Total Paid"), totals.totalPaid, Qt::black, paid), 1);
    row->addWidget(divider(true));
    row->addWidget(cell(QStringLiteral("Amount Due"), totals.payables, dueRed ? red : Qt::black, new QWidget), 1);
    return bar;
}

// The test is whether a cost is present, not whether it is above zero: a cost of 0 is formatted as
// an amount, and only a missing one shows "--".
AppText* costLine(std::optional<double> cost) {
    auto* text =
        new AppText(QStringLiteral("Cost to Complete: ") + (cost ? currencyFormat(*cost) : QStringLiteral("--")), 15,
                    Qt::black, Qt::AlignHCenter, QFont::DemiBold);
    text->setObjectName(QStringLiteral("costToComplete"));
    text->setContentsMargins(0, 8, 0, 8);
    return text;
}

// The `pdf` flag set when the Document was made picks the viewer; the address is not looked at
// again. A null navigator is accepted because callers pass on the result of Navigator::of
// unchecked.
void openDocument(Navigator* navigator, const Document& document) {
    if (!navigator)
        return;
    const QString address = document.url.toString();
    if (document.pdf)
        navigator->push(new PdfViewer(document.name, address, false));
    else
        navigator->push(new ImagePreviewViewer(document.name, address));
}

QStackedWidget* listOrNone(QWidget* view) {
    return SearchedList::listOrNone(view);
}

// `pdfMark` decides the picture on its own, apart from `document.pdf`, which decides the viewer.
// `network` is dereferenced when `pdfMark` is false, so it may be null only for a PDF mark.
QWidget* fileMark(const Document& document, bool pdfMark, NetworkHandler* network, const QString& pictureName) {
    if (pdfMark) {
        auto* mark = new QLabel;
        mark->setObjectName(QStringLiteral("pdfMark"));
        mark->setFixedSize(100, 100);
        mark->setPixmap(Pictures::asset(kPdfMark, {100, 100}));
        return mark;
    }
    auto* picture = new NetworkImage;
    picture->setObjectName(pictureName);
    picture->setFixedSize(100, 100);
    picture->load(*network, document.url);
    return picture;
}

CardListView* invoiceList(const QList<get_wo_invoice_list::InvoiceDatum>& rows, NetworkHandler* network,
                          bool markByOpener) {
    using get_wo_invoice_list::InvoiceDatum;
    auto* list = new CardListView;
    list->setObjectName(QStringLiteral("invoiceList"));
    list->setAccessibleName(QStringLiteral("Invoices"));
    // The model holds one string for each invoice, empty where the number is missing. Skipping
    // such invoices would shift the rows, and a row number would no longer mean the same invoice
    // in the model and in `rows`.
    auto* model = new QStringListModel(list);
    QStringList numbers;
    for (const InvoiceDatum& d : rows)
        numbers << d.invoice_no.value_or(QString());
    model->setStringList(numbers);
    // Cards are made from the captured copy of `rows`, so the caller's list may change or go away.
    // `network` is captured as a pointer and must outlive the cards' making. A row outside the
    // data gives no card.
    list->setFactory([rows, network, markByOpener](int row, QWidget* parent) -> QWidget* {
        if (row < 0 || row >= rows.size())
            return nullptr;
        const InvoiceDatum& d = rows.at(row);
        const QString image = d.invoice_image.value_or(QString());
        // Built once for each card and used twice: for the mark beside the lines and, as a copy,
        // for the tap that opens the file.
        const Document document{image, ServiceConfig::mediaUrl(QStringLiteral("images/invoice"), image),
                                ContractRules::isPdfName(image)};
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("invoiceEntry"));
        card->setAccessibleName(
            TextFilter::shown(QStringLiteral("Invoice ") + d.invoice_no.value_or(QString()), false));
        auto* outer = new QVBoxLayout(card);
        outer->setContentsMargins(16, 8, 16, 0);
        auto* body = new QHBoxLayout;
        // With `markByOpener` the mark follows the same flag that picks the viewer. Otherwise it
        // follows the separate mentionsPdf test on the image name; the viewer still goes by
        // `document.pdf`.
        body->addWidget(fileMark(document, markByOpener ? document.pdf : ContractRules::mentionsPdf(image), network,
                                 QStringLiteral("invoicePicture")),
                        0, Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        lines->addWidget(labelRow(QStringLiteral("Invoice No."),
                                  valueText(d.invoice_no.value_or(QString()), QStringLiteral("invoiceNo"))));
        lines->addWidget(labelRow(QStringLiteral("Total Amount"),
                                  valueText(ContractRules::moneyText(d.total_amount), QStringLiteral("invoiceTotal"))));
        lines->addWidget(labelRow(QStringLiteral("Total Paid"),
                                  valueText(ContractRules::moneyText(d.total_paid), QStringLiteral("invoicePaid"))));
        lines->addWidget(labelRow(QStringLiteral("Uploaded On"),
                                  valueText(d.invoice_date.value_or(QString()), QStringLiteral("uploadedOn"))));
        const ContractRules::InvoiceStatus status = ContractRules::invoiceStatus(d.status);
        // Turns the colour name from the rules into a colour; a name other than "green" or "red"
        // is drawn black.
        const QColor colour = status.colour == u"green" ? green : status.colour == u"red" ? red : QColor(Qt::black);
        AppText* statusText = valueText(status.text, QStringLiteral("invoiceStatus"), colour, QFont::Bold);
        // Starting from the text's own font keeps the bold weight given above, so only the size
        // changes with the status.
        QFont font = statusText->font();
        font.setPixelSize(status.size);
        statusText->setFont(font);
        lines->addWidget(labelRow(QStringLiteral("Status"), statusText));
        body->addLayout(lines, 1);
        outer->addLayout(body);
        outer->addSpacing(8);
        outer->addWidget(divider());
        // The Navigator is looked up at the tap and not while the card is built, so it is the one
        // for the place where the card sits by then.
        QObject::connect(card, &TapCard::tapped, card,
                         [card, document] { openDocument(Navigator::of(card), document); });
        return card;
    });
    list->setModel(model);
    return list;
}

// Unlike fileMark, this accepts a null `network`. `asSent` shows the name unchanged, otherwise it
// goes through capitalize; the accessible name is made from the unchanged name either way.
TapCard* documentTile(const Document& document, NetworkHandler* network, bool asSent, const TileLook& look) {
    auto* tile = new TapCard;
    tile->setObjectName(QStringLiteral("documentTile"));
    tile->setAccessibleName(TextFilter::named(document.name, QStringLiteral("Document")));
    tile->setFixedSize(look.size);
    tile->setRadius(6);
    // A QWidget subclass does not draw a style sheet's border by itself; this attribute makes it
    // do so. The sheet selects by object name, so the border stays off the picture and name
    // inside, and the name set above must match it.
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setStyleSheet(QStringLiteral("#documentTile { border: 1px solid #d0d0d0; border-radius: 6px; }"));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(4, 6, 4, 4);
    column->setSpacing(4);
    // Without a network handler nothing can be loaded, so an image gets the PDF mark as well. The
    // tap still follows `document.pdf` and opens it in the image viewer.
    if (document.pdf || !network) {
        auto* mark = new QLabel;
        mark->setFixedSize(look.picture, look.picture);
        mark->setPixmap(Pictures::asset(kPdfMark, {look.picture, look.picture}));
        column->addWidget(mark, 0, Qt::AlignHCenter);
    } else {
        auto* picture = new NetworkImage;
        picture->setFixedSize(look.picture, look.picture);
        picture->load(*network, document.url);
        column->addWidget(picture, 0, Qt::AlignHCenter);
    }
    auto* name =
        new AppText(asSent ? document.name : capitalize(document.name), look.namePoints, Qt::black, Qt::AlignHCenter);
    name->setObjectName(QStringLiteral("documentName"));
    name->setSingleLine(true);
    column->addWidget(name);
    QObject::connect(tile, &TapCard::tapped, tile, [tile, document] { openDocument(Navigator::of(tile), document); });
    return tile;
}

// Shows the documents as a grid of tiles, or a text when there are none. `look` sets the title,
// the bars, the size of the area and the closing button's caption.
void showDocuments(QWidget* from, const DocumentsLook& look, const QList<Document>& documents) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator)
        return;
    auto* dialog = new PlainDialog(
        look.title, {.closesOnOutsideTap = false, .titleBar = look.titleBar, .buttonBar = look.closeBar});
    dialog->setObjectName(QStringLiteral("documentsDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (!look.titleBar)
        column->addWidget(divider());
    // The text needs both an empty list and a text to show. With no documents and no `emptyText`
    // the grid branch runs with a count of 0 and leaves a blank area of the same size.
    if (documents.isEmpty() && !look.emptyText.isEmpty()) {
        auto* none = new AppText(look.emptyText, 15, Qt::black, Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noDocuments"));
        none->setFixedSize(look.area);
        column->addWidget(none);
    } else {
        auto* flow = new FlowView;
        flow->setObjectName(QStringLiteral("documentTiles"));
        flow->setAccessibleName(look.title);
        flow->setFixedSize(look.area);
        FlowGeometry geometry;
        geometry.cell = {129, 140};
        geometry.spacing = 10;
        flow->setGeometrySpec(geometry);
        // The pointer leads into the navigator's services, which have to stay in place while the
        // grid makes tiles.
        NetworkHandler* network = &navigator->services().network;
        // Tiles are made by index from a copy of the documents, so the dialog does not depend on
        // the caller's list. An index outside it gives no tile.
        flow->setFactory([documents, network, asSent = look.namesAsSent](int index, QWidget* parent) -> QWidget* {
            if (index < 0 || index >= documents.size())
                return nullptr;
            TapCard* tile = documentTile(documents.at(index), network, asSent);
            tile->setParent(parent);
            return tile;
        });
        flow->setCount(static_cast<int>(documents.size()));
        column->addWidget(flow);
    }
    dialog->setContent(content);
    dialog->addButton(look.closeText, [dialog] { dialog->closeDialog(); });
    navigator->pushDialog(dialog);
}

// Gives one Document for each name, in the same order and with duplicates kept, so an index in the
// result is also the index in `imageNames`.
QList<Document> attachments(const QList<QString>& imageNames) {
    QList<Document> out;
    for (const QString& name : imageNames)
        out << Document{name, ServiceConfig::mediaUrl(QStringLiteral("wo_before_image"), name),
                        ContractRules::isPdfName(name, true)};
    return out;
}

// Lists the names with a tick on the one at index `chosen`. An index outside the list, such as -1,
// ticks none. The closing button ends the dialog without calling `onChosen`, so the caller's
// choice stays as it was.
void showPicker(QWidget* from, const QString& title, const QStringList& names, int chosen,
                std::function<void(int)> onChosen, const QString& closeText) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator)
        return;
    auto* dialog = new PlainDialog(title, {.closesOnOutsideTap = false});
    dialog->setObjectName(QStringLiteral("pickerDialog"));
    auto* list = new QScrollArea;
    list->setObjectName(QStringLiteral("pickerList"));
    list->setFrameShape(QFrame::NoFrame);
    list->setWidgetResizable(true);
    auto* rows = new QWidget;
    auto* rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    for (int i = 0; i < names.size(); ++i) {
        auto* row = new TapCard;
        row->setObjectName(QStringLiteral("pickerRow"));
        row->setAccessibleName(names.at(i));
        row->setFixedHeight(48);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 16, 0);
        line->addWidget(new AppText(names.at(i), 16), 1);
        auto* mark = new QLabel;
        mark->setFixedSize(28, 28);
        mark->setPixmap(i == chosen ? Glyph::pixmap(Glyph::Kind::CircleTicked, green, 28)
                                    : Glyph::pixmap(Glyph::Kind::Circle, Qt::gray, 28));
        line->addWidget(mark);
        // The index is handed over and not the name, so equal names stay distinct. The dialog is
        // told to close before `onChosen` runs, and tapping the row already ticked reports it like
        // any other.
        QObject::connect(row, &TapCard::tapped, dialog, [dialog, onChosen, i] {
            dialog->closeDialog();
            if (onChosen)
                onChosen(i);
        });
        rowsColumn->addWidget(row);
        rowsColumn->addWidget(divider());
    }
    // Takes up the spare height, so a short list stays at the top with its rows together.
    rowsColumn->addStretch(1);
    list->setWidget(rows);
    // Each row needs 49, its 48 and a line of 1, and 4 are added: 3 names ask for 151 and 8 for
    // 396, while 9 would need 445 and are held at 400, where the list scrolls. An empty list
    // counts as one row and gives 53.
    list->setMinimumSize(420, std::min(400, 49 * static_cast<int>(std::max<qsizetype>(1, names.size())) + 4));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(divider());
    column->addWidget(list);
    dialog->setContent(content);
    dialog->addButton(closeText, [dialog] { dialog->closeDialog(); });
    navigator->pushDialog(dialog);
}

// Builds the card of one order from its Entry. Each button sits at the end of a labelled row, so
// leaving out the row leaves out its button too.
TapCard* entryCard(const Entry& entry) {
    auto* card = new TapCard;
    // Entry's actions take the widget they start from, while the buttons and the tap signal call
    // without arguments; this ties the card in. An empty action has to stay empty: wrapped in a
    // lambda it would look set, and rowButton would enable a button with nothing to run.
    auto bound = [card](const Entry::Action& action) -> std::function<void()> {
        if (!action)
            return {};
        return [card, action] { action(card); };
    };
    card->setObjectName(QStringLiteral("contractEntry"));
    card->setAccessibleName(TextFilter::shown(entry.companyName + u' ' + entry.number, false));
    auto* outer = new QVBoxLayout(card);
    outer->setContentsMargins(16, 8, 8, 0);
    outer->setSpacing(0);
    auto* body = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // Starts the labels of both the name row and the type row, for example "Consultant Name" and
    // "Consultant Type".
    const QString who = entry.consultant ? QStringLiteral("Consultant") : QStringLiteral("Contractor");

    QWidget* ringWidget = nullptr;
    if (entry.ring) {
        auto* ring = new ProgressRing;
        ring->setObjectName(QStringLiteral("completionRing"));
        ring->setFixedSize(44, 44);
        ring->setValue(entry.ring->fraction);
        ring->setText(entry.ring->text);
        ring->setAccessibleName(entry.ring->text);
        // Lets a tap on the ring fall through to the card, so it acts like a tap elsewhere on the
        // row.
        ring->setAttribute(Qt::WA_TransparentForMouseEvents);
        ringWidget = ring;
    }
    column->addWidget(labelRow(who + QStringLiteral(" Name"),
                               valueText(entry.companyName, QStringLiteral("companyName")), ringWidget));
    column->addWidget(labelRow(entry.numberLabel, valueText(entry.number, QStringLiteral("orderNumber"))));
    column->addWidget(
        labelRow(QStringLiteral("Project Name"), valueText(entry.projectName, QStringLiteral("projectName"))));
    // VIEW BOQ appears only when it has an action. VIEW WO below goes by `showWo` instead, so it
    // can appear disabled when `onWo` is empty.
    column->addWidget(labelRow(
        who + QStringLiteral(" Type"), valueText(entry.contractType, QStringLiteral("contractType")),
        entry.onBoq ? rowButton(QStringLiteral("VIEW BOQ"), QStringLiteral("viewBoqButton"), bound(entry.onBoq))
                    : nullptr));
    column->addWidget(
        labelRow(QStringLiteral("Amount Due"),
                 valueText(entry.due, QStringLiteral("amountDue"), entry.dueColour, QFont::DemiBold),
                 entry.showWo ? rowButton(QStringLiteral("VIEW WO"), QStringLiteral("viewWoButton"), bound(entry.onWo))
                              : nullptr));
    // VIEW INVOICE belongs to this row: with `showStatus` off it is missing even when `onInvoice`
    // is set.
    if (entry.showStatus)
        column->addWidget(labelRow(
            QStringLiteral("Status"),
            valueText(entry.open ? QStringLiteral("Open") : QStringLiteral("Closed"), QStringLiteral("status"),
                      entry.open ? green : red),
            entry.onInvoice
                ? rowButton(QStringLiteral("VIEW INVOICE"), QStringLiteral("viewInvoiceButton"), bound(entry.onInvoice))
                : nullptr));
    body->addLayout(column, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20));
    arrow->setFixedSize(20, 20);
    body->addWidget(arrow, 0, Qt::AlignVCenter);
    outer->addLayout(body);
    outer->addSpacing(8);
    outer->addWidget(divider());
    if (entry.onTap)
        QObject::connect(card, &TapCard::tapped, card, bound(entry.onTap));
    // Comes last because the buttons must already be in the card, and it passes on the accessible
    // name set at the top.
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

// Reports typed words to `onWord` after a delay. `owner` is the context of both the connection and
// the timer, so once it is destroyed no pending word is delivered. `onWord` is called untested and
// must be a real function.
SearchField* searchField(QObject* owner, std::function<void(const QString& word)> onWord, const QString& label) {
    auto* field = new SearchField(label);
    QPointer<SearchField> guard(field);
    // textEdited fires for the user's typing only, so the clear() below does not start another
    // round.
    QObject::connect(field, &QLineEdit::textEdited, owner, [owner, guard, onWord](const QString& text) {
        // Each edit starts its own timer with its own copy of the text, and a later edit does not
        // cancel it: typing "abc" leads to steps for "a", "ab" and "abc" in turn.
        QTimer::singleShot(Timing::scaled(Timing::searchDelayMs), owner, [guard, onWord, text] {
            switch (ContractRules::searchStep(text)) {
            case ContractRules::SearchStep::Reset:
                // The field can be gone before the delay ends while `owner` still lives, hence the
                // guard. The empty word is reported in either case.
                if (guard) {
                    guard->clear();
                    guard->clearFocus();
                }
                onWord(QString());
                break;
            // `onWord` is not called, so whatever the last word brought up stays.
            case ContractRules::SearchStep::Nothing:
                break;
            case ContractRules::SearchStep::Search:
                onWord(ContractRules::searchWord(text));
                break;
            }
        });
    });
    return field;
}

// The card and its text get related names: "x" for the card and "xText" for the caption inside.
TapCard* pickerCaption(const QString& text, const QString& objectName) {
    auto* card = new TapCard;
    card->setObjectName(objectName);
    card->setAccessibleName(text.toUpper());
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 8, 16, 8);
    auto* caption = new AppText(text.toUpper(), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    caption->setObjectName(objectName + QStringLiteral("Text"));
    row->addWidget(caption, 1);
    auto* arrow = new QLabel;
    // A quarter turn clockwise makes the right-pointing chevron point down; being square, it still
    // fits the 20 by 20 label.
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20).transformed(QTransform().rotate(90)));
    arrow->setFixedSize(20, 20);
    row->addWidget(arrow);
    return card;
}

} // namespace RecordParts
