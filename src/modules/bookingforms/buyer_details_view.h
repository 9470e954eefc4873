#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/bookingforms/booking_hand_over.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class QPushButton;
class QVBoxLayout;

// The second step of a sale booking: the buyer (or, for an investor, one buyer per flat) with contacts,
// Aadhaar number, PAN, address and pictures or PDFs of the two cards. It asks the service nothing.
class BuyerDetailsView final : public Screen {
    Q_OBJECT
public:
    // scope: the project id, project name and tower id of the booking.
    BuyerDetailsView(const ProjectScope& scope, const BookingHandOver& booking, QWidget* parent = nullptr);

    // What going on hands to the payment terms: the booking, the buyers and the picked documents.
    PaymentTermsHandOver paymentTermsHandOver() const;

protected:
    void initState() override;

private:
    enum class Card { Aadhaar, Pan };
    QWidget* entryWidget(int index);
    void pick(int index, Card card);
    void goOn();

    ProjectScope m_scope;
    BookingHandOver m_booking;
    BuyerDocuments m_documents;
    PageScaffold m_frame;
    QVBoxLayout* m_entries = nullptr;
    QList<AppText*> m_aadharNames;
    QList<AppText*> m_panNames;
    QPushButton* m_skip = nullptr;
    QPushButton* m_paymentTerms = nullptr;
};
