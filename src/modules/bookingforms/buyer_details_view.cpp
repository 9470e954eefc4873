/*
 * Shows one editable block per buyer entry and writes what is typed or picked straight into
 * m_documents, so there is no separate save step. initState derives the entries from the booking
 * and builds their blocks in list order; from then on an entry's index ties together its data, its
 * two file name labels and its uploads. Files arrive later through a callback of the file picker.
 * Both bottom buttons gather the current state into a hand-over and push the payment terms screen.
 */
#include "modules/bookingforms/buyer_details_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "modules/bookingforms/booking_form_look.h"
#include "modules/bookingforms/buyer_details_rules.h"
#include "modules/bookingforms/payment_terms_view.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/widgets/row_controls.h"

using flat_buyers_list::BuyerListDetail;

namespace {
// Between an upload button and the name of the file picked with it.
constexpr int kFileNameGap = 16;

// The button is made without a parent; the layout it is added to gives it one. Upload buttons
// share one object name, so the accessible name is what tells the Aadhaar button from the PAN
// button.
QPushButton* uploadButton(const QString& text, const QString& name) {
    auto* button = new BorderButton(
        text, nullptr, BorderButton::Look{.textSize = 15, .radius = 5, .padY = 0, .padX = 14, .height = 40});
    button->setObjectName(QStringLiteral("uploadButton"));
    button->setAccessibleName(name);
    return button;
}
} // namespace

// Builds only the empty scroll area and the two bottom buttons. The entry blocks follow in
// initState, which relies on m_entries already holding its stretch.
BuyerDetailsView::BuyerDetailsView(const ProjectScope& scope, const BookingHandOver& booking, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_booking(booking)
    , m_frame(this, scope.projectName.toUpper()) {
    setObjectName(QStringLiteral("buyerDetailsView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("buyerEntries"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    m_entries = new QVBoxLayout(list);
    m_entries->setContentsMargins(24, 16, 24, 16);
    m_entries->setSpacing(12);
    // This stretch stays the last item of the list, so that a few entries sit at the top instead
    // of spreading over the height.
    m_entries->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    // Both go on to the payment terms with what was entered.
    m_skip = BottomButtons::bottomButton(QStringLiteral("SKIP FOR NOW"), [this] { goOn(); });
    m_paymentTerms = BottomButtons::bottomButton(QStringLiteral("SET PAYMENT TERMS"), [this] { goOn(); });
    for (QPushButton* b : {m_skip, m_paymentTerms})
        bar->addWidget(b, 1);
    column->addLayout(bar);
    m_frame.stack()->setContent(content);
}

// Fills the entries first, because entryWidget reads its data from the list by index. Nothing has
// to be loaded, so the content is shown at once.
void BuyerDetailsView::initState() {
    *m_documents.arrBuyerDetails = BuyerDetailsRules::buyerEntries(m_booking);
    // Inserting at count - 1 puts each block just above the stretch: the first goes to position 0
    // while the count is 1, the second to position 1 while it is 2. The order on screen is
    // therefore the order of the entries.
    for (int i = 0; i < m_documents.arrBuyerDetails->size(); ++i)
        m_entries->insertWidget(m_entries->count() - 1, entryWidget(i));
    m_frame.stack()->showContent();
}

// Worked out anew at each call from the live entries, so it holds whatever has been typed or
// picked up to that moment.
PaymentTermsHandOver BuyerDetailsView::paymentTermsHandOver() const {
    return BuyerDetailsRules::paymentTermsHandOver(m_booking, m_documents);
}

// No field is checked here: blank entries go on as they are, which is what lets one method serve
// both skipping and setting the payment terms.
void BuyerDetailsView::goOn() {
    navigator()->push(new PaymentTermsView(m_scope, paymentTermsHandOver()));
}

// Builds the block for one entry and wires its fields to that entry by index rather than by
// reference. It has to be called once per entry in ascending order, since it also appends one
// label to m_aadharNames and one to m_panNames, and pick looks them up by the same index.
QWidget* BuyerDetailsView::entryWidget(int index) {
    const BuyerListDetail& entry = m_documents.arrBuyerDetails->at(index);
    const bool investor = m_booking.flag_investor != u"0";
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("buyerEntry"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // An end buyer sees the booking's flat name. For an investor the entry's flat_id leads back to
    // the chosen flat, whose inventry_flat_name is shown; the entry itself carries flat_name
    // instead.
    QString flatShown = m_booking.inventry_flat_name;
    if (investor)
        for (const BookingRules::SharedFlat& flat : std::as_const(m_booking.flatList))
            if (flat && flat->flat_id == entry.flat_id)
                flatShown = flat->inventry_flat_name.value_or(QString());
    QLineEdit* flatField = BookingFormLook::field(QStringLiteral("entryFlatField"), QStringLiteral("Flat Number"));
    flatField->setText(flatShown);
    flatField->setEnabled(false);
    column->addWidget(BookingFormLook::row(QStringLiteral("Flat Number"), flatField));

    QPointer<BuyerDetailsView> self(this);
    // Makes a line edit bound to one member of the entry. The outer lambda runs only while the
    // block is built and may capture by reference; the inner one lives as long as the edit and so
    // copies the index and the member pointer. The text is set before the signal is connected, so
    // only later changes are written back.
    auto field = [&](const QString& objectName, const QString& hint, const Text& value, Text BuyerListDetail::*member) {
        QLineEdit* edit = BookingFormLook::field(objectName, hint);
        edit->setText(value.value_or(QString()));
        edit->setCursorPosition(int(edit->text().size()));
        connect(edit, &QLineEdit::textChanged, this, [this, index, member](const QString& typed) {
            if (index < m_documents.arrBuyerDetails->size())
                (*m_documents.arrBuyerDetails)[index].*member = typed;
        });
        return edit;
    };
    column->addWidget(BookingFormLook::row(QStringLiteral("Buyer's Name"),
                                           field(QStringLiteral("entryNameField"), QStringLiteral("Enter Buyer Name"),
                                                 entry.buyer_name, &BuyerListDetail::buyer_name)));
    column->addWidget(BookingFormLook::row(QStringLiteral("Email"), field(QStringLiteral("entryEmailField"),
                                                                          QStringLiteral("Enter Email Address"),
                                                                          entry.emailid, &BuyerListDetail::emailid)));
    QLineEdit* mobile = field(QStringLiteral("entryMobileField"), QStringLiteral("Enter Buyer Mobile Number"),
                              entry.mobile_number, &BuyerListDetail::mobile_number);
    // The input method hint only advises on-screen keyboards; the validator installed next is what
    // acts on the text itself.
    mobile->setInputMethodHints(Qt::ImhDigitsOnly);
    TextFilter::install(mobile, new DigitsValidator(10));
    column->addWidget(BookingFormLook::row(QStringLiteral("Mobile Number"), mobile));
    column->addWidget(
        BookingFormLook::row(QStringLiteral("Aadhaar Card No."),
                             field(QStringLiteral("entryAadharField"), QStringLiteral("Enter Aadhar Card Number"),
                                   entry.aadhar, &BuyerListDetail::aadhar)));

    // Makes an upload button with the name of the picked file beside it. The label is also
    // remembered in the list of its card type, so that pick can update it once a file has been
    // chosen.
    auto upload = [&](const QString& text, Card card, const Text& fileName) {
        auto* w = new QWidget;
        auto* line = new QHBoxLayout(w);
        line->setContentsMargins(240, 0, 0, 0);
        line->setSpacing(kFileNameGap);
        QPushButton* button = uploadButton(text, text);
        connect(button, &QPushButton::clicked, this, [self, index, card] {
            if (self)
                self->pick(index, card);
        });
        line->addWidget(button);
        auto* name = new AppText(fileName.value_or(QString()), 14);
        name->setObjectName(card == Card::Aadhaar ? QStringLiteral("aadharFileName") : QStringLiteral("panFileName"));
        name->setSingleLine(true);
        line->addWidget(name, 1);
        (card == Card::Aadhaar ? m_aadharNames : m_panNames) << name;
        return w;
    };
    column->addWidget(upload(QStringLiteral("Upload Aadhaar Card"), Card::Aadhaar, entry.aadharfileName));
    column->addWidget(BookingFormLook::row(
        QStringLiteral("Pan Card No."), field(QStringLiteral("entryPanField"), QStringLiteral("Enter Pan Card Number"),
                                              entry.pan, &BuyerListDetail::pan)));
    column->addWidget(upload(QStringLiteral("Upload Pan Card"), Card::Pan, entry.panfileName));

    QPlainTextEdit* address =
        BookingFormLook::textBox(QStringLiteral("entryAddressField"), QStringLiteral("Enter buyer full address"), 4);
    address->setPlainText(entry.address.value_or(QString()));
    address->moveCursor(QTextCursor::End);
    // QPlainTextEdit's textChanged carries no text, so the slot reads the whole box again at each
    // change.
    connect(address, &QPlainTextEdit::textChanged, this, [this, index, address] {
        if (index < m_documents.arrBuyerDetails->size())
            (*m_documents.arrBuyerDetails)[index].address = address->toPlainText();
    });
    column->addWidget(BookingFormLook::row(QStringLiteral("Address"), address));

    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: black; border: none;"));
    column->addWidget(rule);
    // An investor's entries are told apart by their flat.
    if (investor)
        nameControlsAfterRow(box, entry.flatNo.value_or(QString()));
    return box;
}

// Asks for a file and stores it for one entry and one card. Only the first path returned is used,
// and its suffix is checked again here because the result need not match the dialog's filter; a
// file of another type is dropped without a message. The guarded pointer covers a screen that has
// closed before the answer arrives.
void BuyerDetailsView::pick(int index, Card card) {
    QPointer<BuyerDetailsView> self(this);
    services().filePicker.pickFiles(
        this, BuyerDetailsRules::kIdentityFileTypes, false, [self, index, card](const QStringList& files) {
            // A cancelled dialog changes nothing.
            if (!self || files.isEmpty() || !BuyerDetailsRules::isIdentityFile(files.first()))
                return;
            BuyerDocuments& d = self->m_documents;
            // The index was captured when the button was made, so it is checked against the list
            // as it is now.
            if (index >= d.arrBuyerDetails->size())
                return;
            const flat_buyer_upload_files::PickedFile file = flat_buyer_upload_files::pickedFile(files.first());
            if (card == Card::Aadhaar) {
                // A second pick for the same entry replaces the first in both lists. The entry's
                // file name and the label change with it, so the screen and the hand-over name the
                // same file.
                BuyerDetailsRules::keepPick(*d.arrAadharFilesUpload, *d.arrayAadharFilesBytes, index, file);
                (*d.arrBuyerDetails)[index].aadharfileName = file.name;
                // value() gives a null pointer for an index outside the list, which the condition
                // then skips.
                if (AppText* name = self->m_aadharNames.value(index))
                    name->setFullText(file.name);
            } else {
                BuyerDetailsRules::keepPick(*d.arrPanFilesUpload, *d.arrayPanCardFilesBytes, index, file);
                (*d.arrBuyerDetails)[index].panfileName = file.name;
                if (AppText* name = self->m_panNames.value(index))
                    name->setFullText(file.name);
            }
        });
}
