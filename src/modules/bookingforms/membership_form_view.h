/*
 * Declares the screen that gathers one club membership and either books it directly or carries it
 * on to payment terms. The class keeps the widgets, the dates picked, the chosen flat ids and the
 * running amounts side by side, so its private methods work on shared state rather than passing
 * values along. Loaded flats, charges and tax rates sit in their own members, separate from the
 * user's entries.
 */
#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"
#include "core/records/get_flat_list_by_project.h"
#include "modules/bookingforms/booking_hand_over.h"
#include "modules/bookingforms/booking_rules.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class ChoicePickerDialog;
class ChooserField;
class PickerTile;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RingTile;

// The club-membership twin of the booking form: the member and family, the flats, the membership's type, period
// and amount with GST. RESERVE books the membership at once; PROCEED goes on to the payment terms.
class MembershipFormView final : public Screen {
    Q_OBJECT
public:
    using Named = BookingFormsOpeners::MembershipNamed;

    // mode: "Reserve" (with flatBuyerRequest) fills the form from the booking; any other text opens it empty.
    MembershipFormView(const QString& mode, const ProjectScope& scope, const Named& named = {},
                       QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    // The five date rows.
    enum Day { MemberDob, SpouseDob, Child1Dob, Child2Dob, Anniversary, DayCount };

    QWidget* buildForm();
    QWidget* buildBottomBar();
    ChooserField* dateField(Day day, const QString& hint);
    void prefill();
    void fetchDefaultSalesMgtDropdown();
    void apply(get_flat_list_by_project::ResponseGetFlatListByProject&& r);
    void redraw();
    void amountChanged();
    void openFlats();
    void refreshFlats();
    void pickDate(Day day);
    bool passes();
    QList<BookingRules::SharedFlat> chosenFlats() const;
    MemberDetails memberDetails() const;
    void proceed();
    void reserve();
    void webServiceForReserveBooking();

    bool m_reserve;
    ProjectScope m_scope;
    Named m_named;
    PageScaffold m_frame;
    Api::Latest m_latest;

    QList<BookingRules::SharedFlat> m_flatList;
    QList<BookingRules::SharedCharge> m_addedToFlatValueCharges;
    QList<BookingRules::SharedCharge> m_oneTimeCharges;
    // Empty means no rates are held; MembershipRules::gstOn takes the same optional and answers 0
    // for it.
    std::optional<get_flat_list_by_project::Percentagate> m_percentagate;
    QStringList m_selectedFlatIds;
    QList<int> m_shown; // positions in the open flat picker
    QString m_memberType = QStringLiteral("Gold");
    double m_gstOnTotal = 0;
    QString m_finishingTypeName;
    double m_totalValue = 0;
    double m_flatAreaTotal = 0;
    // Indexed by Day; an empty entry tells a row without a date from one that has been picked.
    std::optional<QDate> m_picked[DayCount];

    // The widget pointers start as null, so nothing may dereference them before the form is built.
    RingTile* m_gold = nullptr;
    RingTile* m_silver = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_spouse = nullptr;
    QLineEdit* m_child1 = nullptr;
    QLineEdit* m_child2 = nullptr;
    ChooserField* m_dates[DayCount] = {};
    PickerTile* m_flatPicker = nullptr;
    QLineEdit* m_mobile = nullptr;
    QLineEdit* m_email = nullptr;
    QPlainTextEdit* m_residential = nullptr;
    QPlainTextEdit* m_correspondence = nullptr;
    QLineEdit* m_weddingYear = nullptr;
    QLineEdit* m_period = nullptr;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_aadhar = nullptr;
    QPlainTextEdit* m_remark = nullptr;
    AppText* m_gstLabel = nullptr;
    AppText* m_gstValue = nullptr;
    AppText* m_totalText = nullptr;
    QPushButton* m_reserveButton = nullptr;
    QPushButton* m_proceedButton = nullptr;
    // QPointer turns null by itself once the dialog is destroyed, so test it before use instead of
    // assuming an earlier picker still exists.
    QPointer<ChoicePickerDialog> m_picker;
};
