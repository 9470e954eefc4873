#pragma once

#include <QFrame>
#include <optional>

#include "core/records/get_purchase_order_default_request.h"

class ChooserField;
class DateField;
class QDate;
class QLineEdit;
class SuggestionField;

// The card of one requirement row: "Add as Previous" and remove (not on the first row), then its seven entry
// lines. It shows what the form gives it and reports what the user does; the form decides everything.
class RequirementRowCard final : public QFrame {
    Q_OBJECT
public:
    // Request: the request form's card; Approval: an order's card on the approval desk, without "Add as Previous"
    // and "ADD CUSTOM UNIT".
    enum class Use { Request, Approval };
    RequirementRowCard(bool first, int descriptionPauseMs, Use use = Use::Request, QWidget* parent = nullptr);

    // Read-only: the typed fields, the unit and the date take no input; the type and "SELECT SLAB" still do.
    void setEditable(bool editable);
    // What the date field shows while no date is picked.
    void setDateLabel(const QString& text);
    void setDateRange(const QDate& first, const QDate& last);

    // Shows the row and the form's requirement date (none while none is picked).
    void display(const POformDataArrayList& row, const std::optional<QDate>& requirementDate);
    SuggestionField* descriptionField() const { return m_description; }
    // Names its controls after its place among the rows ("Requirement Type, row 2"), so each row's are told apart.
    void setRowNumber(int number);

signals:
    void addAsPreviousTapped();
    void removeTapped();
    void typeTapped();
    void descriptionEdited(const QString& text);
    void suggestionPicked(const QString& text);
    void requirementForEdited(const QString& text);
    void selectSlabTapped();
    void datePicked(const QDate& date);
    void quantityEdited(const QString& text);
    void unitTapped();
    void addCustomUnitTapped();
    void unitPriceEdited(const QString& text);

private:
    ChooserField* m_type;
    QPushButton* m_slab;
    SuggestionField* m_description;
    QLineEdit* m_requirementFor;
    DateField* m_date;
    QLineEdit* m_quantity;
    ChooserField* m_unit;
    QLineEdit* m_unitPrice;
    QLineEdit* m_total;
};
