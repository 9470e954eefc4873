#pragma once

#include <QDate>
#include <QList>
#include <QWidget>
#include <optional>

#include "core/project_scope.h"
#include "modules/schedule/editor/setup_rules.h"
#include "modules/schedule/records/get_pms_project.h"

class AppText;
class ChooserField;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ScheduleView;
class TapCard;

// Set-up mode's body: the schedule's dates and reminders, a built-in or saved template and its name. Its values
// stay while the page switches modes.
class SetupForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetupForm)
public:
    SetupForm(ScheduleView& page, const ProjectScope& scope, QWidget* parent = nullptr);

    // Draws both lists again from the page's last template reply.
    void showTemplates();
    // "Change Template": the current template chosen, the schedule's dates and name copied in.
    void enterChangeMode(const std::optional<ProjectDefaultLsit>& current, const std::optional<QDate>& start,
                         const std::optional<QDate>& end);
    bool isChangeTemplate() const { return m_isChangeTemplate; }

    void create();
    void switchTemplate();
    void setProjectPms(const QString& defaultFlag, QPushButton* button);
    void deleteProjectPms(const QString& templateId);
    void selectStartDatePopUp();
    void selectEndDatePopUp();

signals:
    // "Cancel" in change mode.
    void cancelled();

private:
    // Shows the validators' messages; true when the dates (and, unless `datesOnly`, the name) pass.
    bool validate(bool datesOnly);
    void choose(const ProjectDefaultLsit& chosen, const QString& name);
    // Opens the picker within `bounds`; a new day goes into `chosen`.
    void pickDate(const SetupRules::Bounds& bounds, std::optional<QDate> SetupForm::*chosen);
    void refresh();
    QWidget* defaultRow(const ProjectDefaultLsit& t, int number);
    QWidget* savedRow(const ProjectDefaultLsit& t, int number);
    QWidget* mark(const ProjectDefaultLsit& t) const;
    QList<ProjectDefaultLsit> builtIn() const;
    QList<TapCard*> rows() const;

    ScheduleView& m_page;
    ProjectScope m_scope;
    std::optional<QDate> selectedStartDate;
    std::optional<QDate> selectedEndDate;
    std::optional<ProjectDefaultLsit> selectedTemplate;
    bool isTemplateMissing = false;
    bool m_isChangeTemplate = false;

    AppText* m_title;
    QLineEdit* m_projectName;
    ChooserField* m_start;
    ChooserField* m_end;
    AppText* m_startError;
    AppText* m_endError;
    QLineEdit* m_reminderStart;
    QLineEdit* m_reminderEnd;
    QWidget* m_lists;
    QVBoxLayout* m_listColumn;
    AppText* m_missing;
    QLineEdit* m_templateName;
    AppText* m_nameError;
    QPushButton* m_cancel;
    QPushButton* m_switch;
    QPushButton* m_create;
};
