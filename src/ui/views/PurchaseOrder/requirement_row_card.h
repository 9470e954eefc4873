#pragma once

#include <QFrame>

#include "models/get_purchase_order_default_request.h"

class PickerField;
class QLineEdit;
class SuggestionField;

// The card of one requirement row: "Add as Previous" and remove (not on the first row), then its seven entry
// lines. It shows what the form gives it and reports what the user does; the form decides everything.
class RequirementRowCard final : public QFrame {
    Q_OBJECT
public:
    RequirementRowCard(bool first, int descriptionPauseMs, QWidget* parent = nullptr);

    // Shows the row; `requirementDate` is the form's date as shown ("" while none is picked).
    void display(const POformDataArrayList& row, const QString& requirementDate);
    SuggestionField* descriptionField() const { return m_description; }

signals:
    void addAsPreviousTapped();
    void removeTapped();
    void typeTapped();
    void descriptionEdited(const QString& text);
    void suggestionPicked(const QString& text);
    void requirementForEdited(const QString& text);
    void selectSlabTapped();
    void dateTapped();
    void quantityEdited(const QString& text);
    void unitTapped();
    void addCustomUnitTapped();
    void unitPriceEdited(const QString& text);

private:
    PickerField* m_type;
    SuggestionField* m_description;
    QLineEdit* m_requirementFor;
    PickerField* m_date;
    QLineEdit* m_quantity;
    PickerField* m_unit;
    QLineEdit* m_unitPrice;
    QLineEdit* m_total;
};
