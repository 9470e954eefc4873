#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "models/get_user_task_by_id.h"
#include "ui/shared/api.h"
#include "ui/views/taskmanager/task_manager_rules.h"

class PlainDialog;
class QHBoxLayout;
class Screen;
class TapCard;
struct ProjectScope;

// The pieces the task manager's screens share.
namespace TaskWidgets {

QString titleOf(const QString& projectName, const QString& towerName);
QWidget* divider();
// A black band of two halves, or one, with white texts.
QWidget* bottomBar(const QList<QWidget*>& buttons);
QWidget* bandButton(const QString& text, const QColor& background, std::function<void()> action);
// A row of a task list. With `onDelete` the row carries "Delete task" (the meeting's own list).
TapCard* taskRow(const UserTask& task, bool inMeeting, std::function<void()> onDelete = {});
// The green check of a done choice or task, or an empty circle.
QWidget* mark(bool done, const QColor& emptyColor = Qt::gray);
// A label, a dash and a value in one row.
QWidget* labelled(const QString& label, QWidget* value);

// The participant chooser: one row per member with its mark; a tap flips the mark. `buttons` close it and then
// run their action; the marks stay on the records.
struct ChooserButton {
    QString text;
    std::function<void()> action;
};
PlainDialog* showParticipantChooser(QWidget* from, const QString& title, const TaskManagerRules::Members& members,
                                    const QList<ChooserButton>& buttons);
// "Select Participants" with "OK", which hands over the marked members in list order.
void chooseParticipants(QWidget* from, const TaskManagerRules::Members& members,
                        std::function<void(const TaskManagerRules::Choice&)> onOk);
// The project's members, once.
void getMembersByProject(Screen* screen, const ProjectScope& scope,
                         std::function<void(TaskManagerRules::Members)> onMembers, Api::OnProblem onProblem);

// "Are you sure you want to delete" / " this meeting?" (or " this task?") with "No" and "Yes".
void confirm(QWidget* from, const QString& question, std::function<void()> onYes);
// A success message whose only way out is "Okay".
void showSuccess(QWidget* from, const QString& text, std::function<void()> onOkay);

} // namespace TaskWidgets

// The attach picture ("Attach file") followed by the files picked so far, each removable by "Remove file"
// (a file of no known kind shows an empty entry, and stays). The paths outlive a dialog that shows the strip.
class PictureStrip final : public QWidget {
    Q_OBJECT
public:
    PictureStrip(Screen* owner, QStringList* paths, const QStringList& extensions, QWidget* parent = nullptr);

signals:
    void changed();

private:
    void redraw();
    Screen* m_owner;
    QStringList* m_paths;
    QStringList m_extensions;
    QHBoxLayout* m_row;
};
