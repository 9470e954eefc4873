#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/records/get_user_task_by_id.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/navigation/api.h"
#include "ui/widgets/glyph.h"

class ChooserField;
class DateField;
class FormFrame;
class PlainDialog;
class QHBoxLayout;
class Screen;
class StateStack;
class TapCard;
struct MultipartUpload;
struct ProjectScope;

// The pieces the task manager's screens share.
namespace TaskLook {

QString titleOf(const QString& projectName, const QString& towerName);
QWidget* divider();
// A grey divider line along the bottom of a list row (drawn by the row, named as it is).
void underline(QWidget* row);
// A black band of two halves, or one, with white texts.
QWidget* bottomBar(const QList<QWidget*>& buttons);
QWidget* bandButton(const QString& text, const QColor& background, std::function<void()> action, int height = 48);
// A white band across the bottom with a thin black line on top and semi-bold black text.
QWidget* lineBandButton(const QString& text, std::function<void()> action);
// A row of a task list. With `onDelete` the row carries "Delete task" (the meeting's own list).
TapCard* taskRow(const UserTask& task, bool inMeeting, std::function<void()> onDelete = {});
// The green check of a done choice or task, or an empty circle.
QWidget* mark(bool done, const QColor& emptyColor = Qt::gray);
// A label, a dash and a value in one row.
QWidget* labelled(const QString& label, QWidget* value);
// The head of an add-task form: "ADD TASK", a divider and the "Deadline" row, which takes a day from today to the
// last a deadline may be and shows it in `datePattern`.
DateField* addTaskHead(FormFrame* form, const QString& datePattern);
// "Add Image" and the strip of the pictures picked into *pictures.
void addImages(FormFrame* form, Screen* owner, QStringList* pictures);
// A grey icon that acts on its row ("Delete meeting", "Add participants"), named by its meaning.
QWidget* rowAction(const QString& objectName, const QString& name, Glyph::Kind kind, std::function<void()> action);

// The participant chooser: one row per member with its mark; a tap flips the mark. `buttons` close it and then
// run their action; the marks stay on the records.
struct ChooserButton {
    QString text;
    std::function<void()> action;
};
PlainDialog* showParticipantChooser(QWidget* from, const QString& title, const TaskManagerRules::Members& members,
                                    const QList<ChooserButton>& buttons);
// "Select Participants" over `members` for `field`; "OK" keeps the marked members, in list order, in *choice
// and shows their names in the field. The choice belongs to the screen that holds the field.
void chooseParticipants(ChooserField* field, const TaskManagerRules::Members& members,
                        TaskManagerRules::Choice* choice);
// The project's members, once.
void getMembersByProject(Screen* screen, const ProjectScope& scope,
                         std::function<void(TaskManagerRules::Members)> onMembers, Api::OnProblem onProblem);
// The members a form offers into *members; `stack` shows the form once they have come, or "Try again".
void getFormMembers(Screen* screen, const ProjectScope& scope, StateStack* stack, TaskManagerRules::Members* members);

// A field a form needs: `message` shows under `row` (the field's row in the form) while it is empty.
struct Required {
    QWidget* row;
    bool empty;
    QString message;
};
// Shows the message of every empty field and clears the others; true when none is empty.
bool validate(FormFrame* form, const QList<Required>& fields);
// "Are you sure you want to assign" / " this task?" with "No" and "Yes".
void confirmAssign(QWidget* from, std::function<void()> onYes);
// "Are you sure you want to delete" / " this meeting?" (or " this task?") with "No" and "Yes".
void confirm(QWidget* from, const QString& question, std::function<void()> onYes);
// A success message whose only way out is "Okay".
void showSuccess(QWidget* from, const QString& text, std::function<void()> onOkay);
// Sends a task form's `upload` with its pictures (as "task_image[i][]"); once the service has taken it, shows
// `doneText` as a success message whose "Okay" runs `onOkay`.
void sendTask(Screen* screen, MultipartUpload upload, const QStringList& pictures, const QString& doneText,
              std::function<void()> onOkay);

} // namespace TaskLook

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
