#pragma once

#include <QStringList>

#include "core/project_scope.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class DateField;
class QLineEdit;

// A quick task outside any meeting: a deadline, the task, its assignees among the project's members, pictures.
class AddTaskScreen final : public Screen {
    Q_OBJECT
public:
    explicit AddTaskScreen(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getMembersByProject();
    void customShowUpdateDialog();
    void submit();
    void assignTask();

    ProjectScope m_scope;
    PageScaffold m_frame;
    FormFrame* m_form;
    TaskManagerRules::Members m_members;
    TaskManagerRules::Choice m_choice;
    DateField* m_deadline;
    QLineEdit* m_task;
    ChooserField* m_participants;
    QStringList m_pictures;
};
