#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "core/project_scope.h"
#include "modules/bookingforms/booking_hand_over.h"
#include "modules/bookingforms/payment_terms_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class ChooserField;
class ChoicePickerDialog;
class QGridLayout;
class QLineEdit;
class QPushButton;
class ReorderList;
class TapCard;
class TextEntryDialog;

// The third step of a booking: the total split into payment stages that add up to 100 per cent, built by hand
// ("Custom Template") or from one of the project's templates ("Slab Wise Payment"), with an advance received
// first. PREVIEW BOOKING goes on to the booking document.
class PaymentTermsView final : public Screen {
    Q_OBJECT
public:
    // scope: the project id, project name and tower id of the booking.
    PaymentTermsView(const ProjectScope& scope, const PaymentTermsHandOver& booking, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using SharedStage = PaymentTermsRules::SharedStage;
    enum class Kind { Custom, Slab };
    // The inputs of one stage's card, kept from one rebuild of the cards to the next.
    struct Card {
        QPointer<QWidget> box;
        SharedStage stage;
        QString number;
        QGridLayout* grid = nullptr;
        ChooserField* title = nullptr;
        QLineEdit* remark = nullptr; // a date chooser while the stage's title asks for a date
        QLineEdit* percent = nullptr;
        QLineEdit* amount = nullptr;
    };

    QWidget* buildContent();
    void webServiceForGetBuyerList();
    void updateContent();
    Card stageCard(int index);
    // Shows stage `index` in its card as it stands now, without building the card again: the focus stays.
    void fillCard(int index);
    QLineEdit* remarkInput(const Card& card, bool dated);
    void showTotals();
    void recompute();
    void redrawTabs();
    void tapCustom();
    void tapSlab();
    void changeTemplate(int index);
    void openTemplates();
    void submitAdvance();
    void previewBooking();
    void openTitles(int stage);
    void refreshTitles();
    void showTextFieldAlert();
    void webServiceForAddNewPayment(const QPointer<TextEntryDialog>& dialog);
    void pickDate(int stage);
    void onListReorder(int from, int to);

    ProjectScope m_scope;
    PaymentTermsHandOver m_booking;
    PageScaffold m_frame;

    QList<SharedStage> m_paymentStages;
    PaymentTermsRules::Totals m_totals;
    Kind m_templateType = Kind::Custom;
    QString m_selectedTemplateName;
    QList<PaymentTermsRules::Template> m_templates;
    QList<PaymentTermsRules::SalesType> m_salesTypes;
    QList<PaymentTermsRules::SalesType> m_allSalesTypes;
    QString m_search;
    QString m_customTitle;

    QLineEdit* m_advance = nullptr;
    QLineEdit* m_remark = nullptr;
    QPushButton* m_customTab = nullptr;
    QPushButton* m_slabTab = nullptr;
    QWidget* m_templateRow = nullptr;
    TapCard* m_templateChooser = nullptr;
    AppText* m_templateName = nullptr;
    ReorderList* m_list = nullptr;
    QList<Card> m_cards; // in the order of m_paymentStages
    AppText* m_totalPercent = nullptr;
    AppText* m_totalAmount = nullptr;
    QPointer<ChoicePickerDialog> m_titles;
    int m_titleStage = -1;
};
