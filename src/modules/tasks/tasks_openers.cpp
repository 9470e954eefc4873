/*
 * Hands the caller a new, parentless task manager screen for the scope.
 */
#include "modules/tasks/tasks_openers.h"

#include "modules/tasks/task_manager_screen.h"

namespace TasksOpeners {

QWidget* taskManager(const ProjectScope& scope) {
    return new TaskManagerScreen(scope);
}

} // namespace TasksOpeners
