#pragma once

#include <QStringList>
#include <optional>

#include "core/project_scope.h"
#include "modules/tasks/records/get_meeting_id.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class DateField;
class QLineEdit;

// One task of a meeting: with `newMeeting` the submit creates the meeting with it, else it is added to `meeting`.
// The participants are the caller's own records: their marks are cleared on start.
class AssignMeeting final : public Screen {
    Q_OBJECT
public:
    AssignMeeting(bool newMeeting, const TaskManagerRules::Members& participants, const QString& title,
                  const ProjectScope& scope, const std::optional<MettingDatum>& meeting = std::nullopt,
                  QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void customShowUpdateDialog();
    void submit();
    void send();
    QString mettingId() const;

    bool m_newMeeting;
    TaskManagerRules::Members m_participants;
    QString m_title;
    ProjectScope m_scope;
    std::optional<MettingDatum> m_meeting;
    PageScaffold m_frame;
    FormFrame* m_form;
    TaskManagerRules::Choice m_choice;
    DateField* m_deadline;
    ChooserField* m_assignTo;
    QLineEdit* m_task;
    QStringList m_pictures;
};
