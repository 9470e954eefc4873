/*
 * Shows one task from a copy taken at construction and sends the two changes a user can make to
 * it, a later deadline or its completion. initState builds the whole page once from m_task and
 * nothing redraws it: after a successful change the screen closes through leave instead. The
 * remark and the picked file paths live in m_remark and m_files. The completion dialog edits them
 * and markTaskComplete sends them, so they outlast a dialog that was closed without submitting.
 */
#include "modules/tasks/task_details_screen.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/multipart_upload.h"
#include "core/service_config.h"
#include "core/url_launcher.h"
#include "modules/tasks/meeting_details_screen.h"
#include "modules/tasks/task_look.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/widgets/glyph.h"

namespace {
const QColor kOverdueRed(0xd3, 0x2f, 0x2f);

// The history marker: an empty ring for the deadline in force, a red disc with a white cross before it.
QLabel* historyMarker(bool last) {
    // Drawn at 40 pixels and later tagged with a ratio of 2.0, so it covers 20 by 20 logical
    // units, the label's fixed size, and stays sharp on dense displays.
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (last) {
        p.setPen(QPen(Qt::black, 3));
        // The pen is 3 wide and centred on the outline, so the stroke runs from 0.5 to 39.5 and
        // stays inside the pixmap. The disc below has no pen and can fill the full 40.
        p.drawEllipse(QRectF(2, 2, 36, 36));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kOverdueRed);
        p.drawEllipse(QRectF(0, 0, 40, 40));
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(QPointF(13, 13), QPointF(27, 27));
        p.drawLine(QPointF(27, 13), QPointF(13, 27));
    }
    // Painting ends before the ratio is set: the coordinates above count in raw pixels, and the
    // pixmap is not altered under an active painter.
    p.end();
    pm.setDevicePixelRatio(2.0);
    auto* l = new QLabel;
    l->setObjectName(last ? QStringLiteral("ringMarker") : QStringLiteral("crossMarker"));
    l->setPixmap(pm);
    l->setFixedSize(20, 20);
    return l;
}
} // namespace

TaskDetailsScreen::TaskDetailsScreen(const QString& towarId, const QString& projectName, const QString& towerName,
                                     const UserTask& userTask, bool fromTaskManager, QWidget* parent)
    : Screen(parent)
    , m_towarId(towarId)
    , m_task(userTask)
    , m_fromTaskManager(fromTaskManager)
    , m_frame(this, TaskLook::titleOf(projectName, towerName)) {
    nameAfter(QStringLiteral("TASK DETAILS"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("taskDetailsScreen"));
}

void TaskDetailsScreen::initState() {
    buildBody();
    // Nothing has to be fetched first, as the task was handed over whole, so the content can be
    // shown at once.
    m_frame.stack()->showContent();
}

// Built once shown: the pictures load through the window's network.
void TaskDetailsScreen::buildBody() {
    // The page is one column of two parts: a scroll area that takes the spare height, and beneath
    // it a band or button bar that stays in view while the rest scrolls.
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addWidget(new AppText(QStringLiteral("TASK DETAILS"), 18, Qt::black, Qt::AlignCenter, QFont::Bold));

    auto* band = new QWidget;
    auto* bandRow = new QHBoxLayout(band);
    auto* left = new QVBoxLayout;
    left->addWidget(new AppText(QStringLiteral("Assignor"), 14, Qt::darkGray));
    left->addWidget(new AppText(textOf(m_task.assign_by), 18, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    left->addWidget(new AppText(textOf(m_task.task_create_at), 14));
    bandRow->addLayout(left, 1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    bandRow->addWidget(line);
    auto* right = new QVBoxLayout;
    right->addWidget(new AppText(QStringLiteral("Deadline"), 14, Qt::darkGray));
    // Turns red by the same deadlineLate() test that colours the deadline in TaskLook::taskRow, so
    // list and details agree.
    auto* deadline =
        new AppText(textOf(m_task.task_deadline), 18, m_task.deadlineLate() ? kOverdueRed : QColor(Qt::black),
                    Qt::AlignLeft, QFont::DemiBold);
    deadline->setObjectName(QStringLiteral("deadlineText"));
    right->addWidget(deadline);
    right->addStretch(1);
    bandRow->addLayout(right, 1);
    column->addWidget(band);

    column->addWidget(new AppText(QStringLiteral("Task"), 14, Qt::darkGray));
    auto* title = new AppText(textOf(m_task.task_title), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    // Single line mode is turned off so that a long title can be read in full.
    title->setSingleLine(false);
    column->addWidget(title);

    NetworkHandler& network = services().network;
    if (!m_task.images.isEmpty()) {
        auto* heading = new AppText(QStringLiteral("Images"), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold);
        heading->setObjectName(QStringLiteral("imagesHeading"));
        column->addWidget(heading);
        // The click handler copies name and url, because it runs long after the loop variables are
        // gone.
        for (const QString& name : std::as_const(m_task.images)) {
            const QUrl url = TaskManagerRules::taskPictureUrl(name);
            column->addWidget(FileTiles::tile(
                QStringLiteral("taskPicture"), name, 100, FileTiles::networkPicture(network, url, 96),
                [this, name, url] { navigator()->push(new ImagePreviewViewer(name, url.toString())); }));
        }
    }
    for (int i = 0; i < m_task.task_extend_details.size(); ++i) {
        auto* row = new QHBoxLayout;
        // Only the last entry gets the ring, which relies on the list running from oldest to
        // newest. With three entries the last index is 2, so rows 0 and 1 get the cross and row 2
        // the ring. A single entry gets the ring, and an empty list adds no rows.
        row->addWidget(historyMarker(i == m_task.task_extend_details.size() - 1));
        auto* text = new AppText(TaskManagerRules::historyText(m_task.task_extend_details.at(i), i), 15);
        text->setObjectName(QStringLiteral("historyText"));
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    // The same test is made again below the scroll area, where it puts a plain band in place of
    // the two action buttons, so a completed task can't be extended or completed again from here.
    if (m_task.completed()) {
        column->addWidget(TaskLook::divider());
        column->addWidget(new AppText(QStringLiteral("Task Completed"), 16, Qt::black, Qt::AlignLeft, QFont::Bold));
        column->addWidget(new AppText(QStringLiteral("Remark :"), 14, Qt::darkGray));
        auto* remark = new AppText(textOf(m_task.task_remark), 15);
        remark->setObjectName(QStringLiteral("remarkText"));
        column->addWidget(remark);
        auto* docs = new QHBoxLayout;
        for (const QString& name : std::as_const(m_task.complete_images)) {
            const QUrl url = TaskManagerRules::taskDocumentUrl(name);
            // The kind is judged by the file name alone. A video shows a fixed mark and opens
            // through the URL launcher; everything else is loaded as a picture and opens in the
            // image viewer.
            if (TaskManagerRules::isVideoName(name)) {
                docs->addWidget(FileTiles::tile(QStringLiteral("taskDocument"), name, 100, FileTiles::videoMark(96, 40),
                                                [this, url] {
                                                    // A refusal is only traced: "Could not launch".
                                                    openServiceLink(services().urlLauncher, url);
                                                }));
            } else {
                docs->addWidget(FileTiles::tile(
                    QStringLiteral("taskDocument"), name, 100, FileTiles::networkPicture(network, url, 96),
                    [this, name, url] { navigator()->push(new ImagePreviewViewer(name, url.toString())); }));
            }
        }
        // Takes up the spare width so that the tiles stay together on the left.
        docs->addStretch(1);
        column->addLayout(docs);
    }
    column->addStretch(1);
    // The scroll area takes ownership of body, and QScrollArea needs the layout to be in place
    // before this call.
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    if (m_task.completed()) {
        auto* done = new AppText(QStringLiteral("TASK COMPLETED"), 16, Qt::white, Qt::AlignCenter, QFont::DemiBold);
        done->setObjectName(QStringLiteral("taskCompletedBand"));
        done->setAutoFillBackground(true);
        done->setStyleSheet(QStringLiteral("background: black;"));
        done->setFixedHeight(48);
        outer->addWidget(done);
    } else {
        outer->addWidget(TaskLook::bottomBar(
            {TaskLook::bandButton(QStringLiteral("COMPLETE TASK"), QColor(0x42, 0x42, 0x42),
                                  [this] { openCompletion(); }),
             TaskLook::bandButton(QStringLiteral("EXTEND DEADLINE"), Qt::black, [this] { askExtension(); })}));
    }
    m_frame.stack()->setContent(content);
}

// Two dialogs come before the request: the date picker, then a question that names the picked
// date. Picking a date sends nothing by itself, and "No" has no action attached.
void TaskDetailsScreen::askExtension() {
    const QDate today = QDate::currentDate();
    // The callbacks run after this method has returned, when the screen may already be closed. The
    // QPointer turns null with the screen, so each callback tests it before use.
    QPointer<TaskDetailsScreen> self(this);
    // Both dates reckon from a single reading of today, and the upper end is the limit that
    // addTaskHead sets for a new task.
    DatePickerDialog::open(this, today, today, TaskManagerRules::lastDeadline(today), [self](const QDate& picked) {
        if (!self)
            return;
        showPlainDialog(self, QStringLiteral("Extend Deadline to ") + TaskManagerRules::shortMonthDate(picked) + u'?',
                        {{QStringLiteral("No"), {}}, {QStringLiteral("Yes"), [self, picked] {
                                                          if (self)
                                                              self->extendDeadLine(picked);
                                                      }}});
    });
}

// Sends the date in dashedDate form, while the question before it showed the shortMonthDate form.
// The copy in m_task keeps its old deadline, which doesn't matter because success closes the
// screen.
void TaskDetailsScreen::extendDeadLine(const QDate& date) {
    Api::act<Api::NoPayload>(this, QStringLiteral("task-extend-date"),
                             {{QStringLiteral("user_id"), userId()},
                              {QStringLiteral("extend_date"), TaskManagerRules::dashedDate(date)},
                              {QStringLiteral("task_id"), textOf(m_task.task_id)}},
                             [this](Api::NoPayload&&) { leave(); });
}

// The dialog works directly on m_remark and m_files: the field starts from the saved remark and
// writes each edit back, and the strip changes the list in place. Opening it again therefore
// brings back what was entered before.
void TaskDetailsScreen::openCompletion() {
    auto* dialog = new PlainDialog(QStringLiteral("TASK COMPLETED?"));
    dialog->setObjectName(QStringLiteral("completionDialog"));
    auto* body = new QWidget;
    body->setMinimumWidth(420);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* remark = new QPlainTextEdit(m_remark);
    remark->setObjectName(QStringLiteral("remarkField"));
    remark->setAccessibleName(QStringLiteral("Write Your Remarks..."));
    remark->setPlaceholderText(QStringLiteral("Write Your Remarks..."));
    // Tab moves on to the next control instead of being typed into the remark, so the dialog can
    // be walked through by keyboard.
    remark->setTabChangesFocus(true);
    // Five lines of the field's font plus 16 pixels: a line spacing of 18 gives a height of 106.
    remark->setFixedHeight(remark->fontMetrics().lineSpacing() * 5 + 16);
    // The screen is the context object, so the connection ends with it and a later edit can't
    // write to a destroyed m_remark.
    connect(remark, &QPlainTextEdit::textChanged, this, [this, remark] { m_remark = remark->toPlainText(); });
    column->addWidget(remark);
    column->addWidget(new PictureStrip(
        this, &m_files, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("mp4")}));
    dialog->setContent(body);
    QPointer<PlainDialog> guard(dialog);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    dialog->setCancelButton(close);
    // The dialog closes before the upload starts. That loses nothing, since markTaskComplete reads
    // the members and not the widgets. The remark and the files are optional here: an empty one is
    // sent as it stands.
    dialog->addButton(QStringLiteral("SUBMIT"), [this, guard] {
        if (guard)
            guard->closeDialog();
        markTaskComplete();
    });
    navigator()->pushDialog(dialog);
}

void TaskDetailsScreen::markTaskComplete() {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("task-completed-by-user"));
    upload.fields = {{QStringLiteral("user_id"), userId()},
                     {QStringLiteral("task_id"), textOf(m_task.task_id)},
                     {QStringLiteral("task_remark"), m_remark},
                     {QStringLiteral("task_status"), QStringLiteral("1")}};
    // The files all share one key, whose [] ending is the usual form convention for a field that
    // repeats. TaskLook::sendTask numbers its keys instead.
    for (const QString& path : std::as_const(m_files))
        upload.files << UploadFile{QStringLiteral("task_document[]"), path};
    upload.header = UploadHeader::ContentType;
    upload.mediaType = UploadMediaType::Subtype;
    // The reply only brings up the message; the screen closes from its "Okay" button. That tap can
    // come much later, hence the QPointer in the inner handler.
    Api::actUpload<Api::NoPayload>(this, upload, [this](Api::NoPayload&&) {
        TaskLook::showSuccess(this, QStringLiteral("Task Completed Successfully."), [self = QPointer(this)] {
            if (self)
                self->leave();
        });
    });
}

// Without a navigator the screen is in no stack and there is nothing to close. A meeting's details
// page goes too only if it is what top() returns once this screen has been removed; with another
// kind of page there, the cast gives null and that page stays.
void TaskDetailsScreen::leave() {
    Navigator* nav = navigator();
    if (!nav)
        return;
    // Flag and navigator are held in locals, because members must not be read after remove, which
    // may end this screen's life.
    const bool alsoBeneath = !m_fromTaskManager;
    nav->remove(this);
    // Opened from a meeting's details, those close too; never the page of the shell beneath a notification.
    if (alsoBeneath)
        if (auto* meeting = qobject_cast<MeetingDetailsScreen*>(nav->topPage()); meeting && nav->top() == meeting)
            nav->remove(meeting);
}
