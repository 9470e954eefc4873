#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/tasks/records/get_meeting_id.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;

// One meeting of the task manager: its date, participants and assignor as handed over, its tasks as fetched;
// participants are added, tasks deleted and further tasks assigned. After a change it closes.
class MeetingDetailsScreen final : public Screen {
    Q_OBJECT
public:
    MeetingDetailsScreen(const ProjectScope& scope, const MettingDatum& meeting, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void load();
    void getMettingDetailsByUser();
    void getMembersByProject();
    void customShowUpdateDialog();
    void addPartipantsByMeetingId(const QString& participants);
    void deleteMeetingById(const QString& taskId);
    void redraw();
    QString mettingId() const;

    ProjectScope m_scope;
    MettingDatum m_meeting;
    PageScaffold m_frame;
    TaskManagerRules::Members m_members;
    QList<UserTask> m_tasks;
    QVBoxLayout* m_taskColumn;
};
