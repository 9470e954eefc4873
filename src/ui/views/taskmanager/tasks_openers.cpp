/*
 * Creates the task manager screen for a scope, leaving its ownership to the caller.
 */
#include "ui/views/taskmanager/tasks_openers.h"

#include "ui/views/taskmanager/task_manager_screen.h"

namespace TasksOpeners {

QWidget* taskManager(const ProjectScope& scope) {
    return new TaskManagerScreen(scope);
}

} // namespace TasksOpeners
