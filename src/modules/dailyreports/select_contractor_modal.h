#pragma once

#include <QString>
#include <functional>

#include "modules/dailyreports/add_dpr_screen_rules.h"
#include "ui/frame/plain_dialog.h"

class ChoiceList;
class ContractorChoices;

// "SELECT CONTRACTOR": the offered contractors, searched by name; a tap ticks or unticks one and a ticked one
// takes its labour count. "CLOSE" and "ADD" both write the contractor summary and close.
class SelectContractorModal final : public PlainDialog {
    Q_OBJECT
public:
    // Works on the form's draft and search text, which outlive the dialog; `onClosed` runs after the summary.
    SelectContractorModal(DprDraft& draft, QString& search, std::function<void()> onClosed, QWidget* parent = nullptr);

private:
    void toggle(int row);
    void openEditors();
    void finish();

    DprDraft& m_draft;
    QString& m_search;
    std::function<void()> m_onClosed;
    ContractorChoices* m_model;
    ChoiceList* m_view;
};
