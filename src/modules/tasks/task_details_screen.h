#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/records/get_user_task_by_id.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// One task as it was handed over: its pictures, its deadline history, and, while open, "EXTEND DEADLINE" and
// "COMPLETE TASK" with a remark and documents. After a change it closes; opened from a meeting's details it
// closes those too.
class TaskDetailsScreen final : public Screen {
    Q_OBJECT
public:
    // fromTaskManager: true from the task manager, false from a meeting's details or a notification.
    TaskDetailsScreen(const QString& towarId, const QString& projectName, const QString& towerName,
                      const UserTask& userTask, bool fromTaskManager, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void buildBody();
    void askExtension();
    void extendDeadLine(const QDate& date);
    void openCompletion();
    void markTaskComplete();
    // Closes this screen, and the meeting's details beneath it when not opened from the task manager.
    void leave();

    QString m_towarId;
    UserTask m_task;
    bool m_fromTaskManager;
    PageScaffold m_frame;
    QString m_remark;
    QStringList m_files;
};
