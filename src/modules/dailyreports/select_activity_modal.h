#pragma once

#include <QString>
#include <functional>

#include "modules/dailyreports/add_dpr_screen_rules.h"
#include "ui/frame/plain_dialog.h"

class ActivityChoices;
class ChoiceList;
class QPushButton;
class QStackedWidget;

// "SELECT ACTIVITIES": the offered activities, searched by name; a tap ticks or unticks one and writes the
// activity summary. When nothing matches, "ADD CUSTOM ACTIVITY" takes the list's place.
class SelectActivityModal final : public PlainDialog {
    Q_OBJECT
public:
    // `onChanged` runs after each tick; `onAddCustom` after the dialog has closed for the custom activity.
    SelectActivityModal(DprDraft& draft, QString& search, std::function<void()> onChanged,
                        std::function<void()> onAddCustom, QWidget* parent = nullptr);

private:
    void toggle(int row);
    void showMatches();

    DprDraft& m_draft;
    QString& m_search;
    std::function<void()> m_onChanged;
    ActivityChoices* m_model;
    ChoiceList* m_view;
    QStackedWidget* m_body;
};
