#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"
#include "core/records/get_flat_list_by_project.h"
#include "modules/bookingforms/booking_rules.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class ChoicePickerDialog;
class FormFrame;
class PickerTile;
class PlainDialog;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RingTile;
class TapCard;

// The first step of selling flats: flats, buyer, price by rate or agreement value, market value, parking,
// other charges, broker, stamp duty and remark, with the total excluding GST in the bottom bar. RESERVE reserves
// the flats at once; PROCEED goes on to the buyer details; a reserved booking opened here can be rejected.
class BookaSaleFormView final : public Screen {
    Q_OBJECT
public:
    // What the opener hands over besides the mode and the scope (whose tower name is the title's).
    using Named = BookingFormsOpeners::BookASaleNamed;

    // mode: "BookNewSale", "Reserve" (with flatBuyerRequest) or "InventoryNew"; any other text is "BookNewSale".
    BookaSaleFormView(const QString& mode, const ProjectScope& scope, const Named& named = {},
                      QWidget* parent = nullptr);

protected:
    void initState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { BookNewSale, Reserve, InventoryNew };
    enum class Picker { None, Flats, Finishing, Brokers };
    using SharedFlat = BookingRules::SharedFlat;
    using SharedCharge = BookingRules::SharedCharge;
    using SharedPlace = BookingRules::SharedPlace;
    struct Choice {
        QString id;
        QString name;
    };
    const QList<Choice>& choicesOf(Picker kind) const;
    struct Podium {
        get_flat_list_by_project::PodiumList record; // its places are in `places`
        QList<SharedPlace> places;
    };

    // ---- building (bookasaleview.cpp)
    QWidget* buildForm();
    QWidget* buildReserveStrip();
    void buildBuyerSection(FormFrame* form);
    void buildFlatSection(FormFrame* form);
    void buildParkingSection(FormFrame* form);
    void buildChargesSection(FormFrame* form);
    void buildStampDutySection(FormFrame* form);
    QWidget* buildBottomBar();
    QLineEdit* moneyField(const QString& objectName, const QString& hint);
    void prefill();
    void fetchDefaultSalesMgtDropdown();
    void apply(get_flat_list_by_project::ResponseGetFlatListByProject&& r);
    void customChargesCalculation();
    void redraw();
    void setFieldText(QLineEdit* field, const QString& text);
    QString stampDutyLabel() const;

    // keys of the rate and agreement fields
    void rateTab();
    void priceSubmitted(QLineEdit* field, QLineEdit* other);

    // ---- actions (bookasaleview.cpp)
    BookingRules::FormCheck formCheck() const;
    bool passes(BookingRules::Action action);
    void proceed();
    void reserve();
    void webServiceForReserveBooking();
    void rejectReserveInventoryModal();
    void rejectReserveInventory();

    // ---- choices and dialogs (bookasale_dialogs.cpp)
    void openPicker(Picker kind);
    void tapChoice(int shownRow);
    void refreshPicker();
    void addCancelSubmit(PlainDialog* dialog);
    void tapStampDuty();
    void openBasisDialog();
    void openCharges();
    void redrawCharges();
    void submitCharge(const SharedCharge& charge, QLineEdit* field);
    BookingRules::ChargeContext chargeContext() const;
    void updaterecords();
    void tapParking();
    void openParkingPicker();
    QWidget* podiumEntry(int podium);
    void tapPlace(int podium, int place);
    void redrawPlaces();
    void updateParkingNo(const QString& text);
    void messageAlert();
    void messageAlertAll(bool shown);

    Mode m_mode;
    ProjectScope m_scope;
    Named m_named;
    PageScaffold m_frame;
    Api::Latest m_latest;

    // the form's state
    QList<SharedFlat> m_flatList;
    QList<get_flat_list_by_project::FinishingBookList> m_finishingRecords;
    QList<Podium> m_podiumRecords;
    std::optional<get_flat_list_by_project::Percentagate> m_percentagate;
    QList<QList<SharedCharge>> m_customCharges;
    QList<get_flat_list_by_project::BorkerList> m_brokerRecords;
    QList<Choice> m_flatChoices;
    QList<Choice> m_finishingChoices;
    QList<Choice> m_brokerChoices;
    QStringList m_selectedFlatIds;
    QList<SharedCharge> m_addedToFlatValueCharges;
    QList<SharedCharge> m_oneTimeCharges;
    QString m_selectedBrokerId;
    QString m_finishingTypeId;
    QString m_finishingTypeName;
    bool m_isParkingIncluded = false;
    bool m_isLoaded = false;
    QString m_buyerType = QStringLiteral("End Buyer");
    QString m_fundingType = QStringLiteral("Self Funding");
    QString m_parkingSerialNos;
    double m_gstOnTotal = 0;
    double m_stampDutyAmount = 0;
    bool m_isStampDutyIncluded = false;
    QList<SharedPlace> m_selectedParkingList;
    qint64 m_totalAvailableParking = 0;
    QString m_stampDutyText = QStringLiteral("0");
    QString m_podiumIdText;
    qint64 m_stampDutyBasis = 0;
    QString m_linkedLeadId; // never set: the form is not tied to a lead
    QString m_selectedChargeNames;
    QString m_buyerId;
    double m_selectedTotalOtherCharges = 0;
    double m_totalValue = 0;
    double m_flatAreaTotal = 0;

    // the form's fields
    QWidget* m_reserveStrip = nullptr;
    QPushButton* m_reject = nullptr;
    RingTile* m_endBuyer = nullptr;
    RingTile* m_investor = nullptr;
    RingTile* m_selfFunding = nullptr;
    RingTile* m_bankFunding = nullptr;
    QLineEdit* m_buyerName = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_mobile = nullptr;
    PickerTile* m_flatPicker = nullptr;
    QLineEdit* m_flatArea = nullptr;
    PickerTile* m_finishingPicker = nullptr;
    QLineEdit* m_rate = nullptr;
    QLineEdit* m_agreement = nullptr;
    QLineEdit* m_market = nullptr;
    QCheckBox* m_parkingBox = nullptr;
    QWidget* m_parkingCountRow = nullptr;
    QLineEdit* m_parkingCount = nullptr;
    AppText* m_parkingAvailable = nullptr;
    TapCard* m_placeTile = nullptr;
    AppText* m_placeNames = nullptr;
    TapCard* m_chargesTile = nullptr;
    AppText* m_chargeNames = nullptr;
    QLineEdit* m_totalOtherCharges = nullptr;
    PickerTile* m_brokerPicker = nullptr;
    QLineEdit* m_brokerPercentage = nullptr;
    AppText* m_stampLabel = nullptr;
    QCheckBox* m_stampBox = nullptr;
    AppText* m_stampAmount = nullptr;
    QPlainTextEdit* m_remark = nullptr;
    AppText* m_totalText = nullptr;
    QPushButton* m_reserveButton = nullptr;
    QPushButton* m_proceedButton = nullptr;

    // the open picker and dialogs
    QPointer<ChoicePickerDialog> m_picker;
    Picker m_pickerKind = Picker::None;
    QList<int> m_shown; // positions in the open picker's choices
    QPointer<PlainDialog> m_chargesDialog;
    struct ChargeRow {
        SharedCharge charge;
        bool oneTime = false;
        RingTile* ring = nullptr;
        AppText* amount = nullptr;
    };
    QList<ChargeRow> m_chargeRows;
    QList<QLineEdit*> m_addedToFlatValueControllers; // the charges dialog's amount fields
    QList<QLineEdit*> m_oneTimeChargeControllers;
    struct PlaceRow {
        int podium = 0;
        int place = 0;
        QPointer<RingTile> tile;
    };
    QList<PlaceRow> m_placeRows; // the places of the podiums opened in the picker
    QWidget* m_parkingBar = nullptr;
    QPointer<PlainDialog> m_parkingDialog;
    QPointer<PlainDialog> m_basisDialog;
    QPointer<PlainDialog> m_rejectDialog;
};
