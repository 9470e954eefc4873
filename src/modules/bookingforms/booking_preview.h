#pragma once

#include <QString>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"
#include "modules/bookingforms/records/get_template_flat_sell_after.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPushButton;

// The after-sale document the service makes for a booking request, with its approval or rejection (a rejection
// with a remark). A decision made returns BookingFormsOpeners::kDecided, and the booking's details close behind it.
class BookingPreview final : public Screen {
    Q_OBJECT
public:
    BookingPreview(const ProjectScope& scope, const get_broker_details::FlatBuyerRequest& booking,
                   QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchBookingTemplate();
    void askApprove();
    void askReject();
    void ask(const QString& status, const QString& question, bool withRemark);
    void fetchSetApproveReject();
    void showResult();

    ProjectScope m_scope;
    get_broker_details::FlatBuyerRequest m_booking;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QPushButton* m_reject;
    QPushButton* m_approve;

    QString m_status; // "1" approve, "2" reject
    QString m_remark; // what the rejection's field holds
    QString m_temporaryFileName;
    bool m_removed = false;
};
