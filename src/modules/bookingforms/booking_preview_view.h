#pragma once

#include <QString>

#include "core/project_scope.h"
#include "modules/bookingforms/booking_hand_over.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPushButton;

// The last step of a booking: the document the service draws up for it, and the booking itself, a sale with the
// buyers' identity documents or a club membership.
class BookingPreviewView final : public Screen {
    Q_OBJECT
public:
    // The screen that opened the booking chain sets this to true; a booked sale or membership returns below it.
    static constexpr const char* startsChainProperty = "startsBookingChain";

    // scope: the project id, project name and tower id of the booking.
    BookingPreviewView(const ProjectScope& scope, const PreviewHandOver& booking, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    Fields bookingFields() const;
    void wsSaleBookingPreview();
    void book();
    void submitSaleBooking();
    void webServiceForReserveBooking();
    void booked(const QString& message);
    void closeChain();

    ProjectScope m_scope;
    PreviewHandOver m_booking;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QPushButton* m_bookButton = nullptr;
};
