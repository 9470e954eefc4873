/*
 * Shows the permissions fetched for one project scope as a list of cards under tabs, and lets the
 * user change their status, expiry date, remark and documents. The reply is split into lists that
 * share the same records; m_shown is the current tab's list narrowed by the search text, and the
 * card factory reads it by row number. The dialogs and the upload send their request first, and
 * the answer writes the new values into the shared record and rebuilds its row, so the list isn't
 * fetched again after a change. Searching has no effect until the first reply has set m_loaded.
 */
#include "modules/legal/permissions.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringListModel>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/number_format.h"
#include "core/service_config.h"
#include "modules/legal/records/upload_permission_res.h"
#include "modules/legal/records/upload_permission_response.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_field.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/chips.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/radio_line.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kPermissionList = QStringLiteral("get-project-permission");
const QString kPermissionStatus = QStringLiteral("update-permission-status");
const QString kPermissionRemark = QStringLiteral("set-permission-remark");
const QString kPermissionUpload = QStringLiteral("upload-permission-diagram");
const QString kDocuments = QStringLiteral("images/permission/");
const QString kLod = QStringLiteral("images/permission-lod/");
const QColor kGrey{0x75, 0x75, 0x75};
const QColor kRed{0xbd, 0x09, 0x09};

// The callers pass pixmaps made at 20 by 20, which the fixed size matches, since a QLabel doesn't
// scale its pixmap unless told to.
QLabel* picture(const QString& objectName, const QPixmap& pixmap) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setFixedSize(20, 20);
    label->setPixmap(pixmap);
    return label;
}

} // namespace

// Builds the widgets once and leaves them empty; initState starts the fetch, and the reply fills
// the model and the tabs.
Permissions::Permissions(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("permissionsScreen"));
    m_frame.setHeading(QStringLiteral("PERMISSIONS"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(RecordParts::divider());
    // m_search is handed over by address for the bar to fill in, because pickTab later clears the
    // field through it.
    column->addWidget(Chips::searchBar(
        this, [this](const QString& text) { searchFunction(text); }, &m_search, 66));
    m_model = new QStringListModel(this);
    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("permissionList"));
    m_view->setAccessibleName(QStringLiteral("Permissions"));
    // The factory looks the record up when a row is built, so m_shown has to be in step with the
    // model whenever the view asks. A row number outside the list gives no widget.
    m_view->setFactory([this](int row, QWidget* parent) -> QWidget* {
        if (row < 0 || row >= m_shown.size())
            return nullptr;
        return myExpandableWidgetList(m_shown.at(row), row, parent);
    });
    m_view->setModel(m_model);
    // A stack of two pages: redraw picks page 0 for the list and page 1 when there is nothing to
    // show.
    m_listArea = RecordParts::listOrNone(m_view);
    column->addWidget(m_listArea, 1);
    m_tabBar = new QWidget;
    m_tabBar->setObjectName(QStringLiteral("permissionTabs"));
    m_tabBar->setFixedHeight(62);
    m_tabBar->setAttribute(Qt::WA_StyledBackground);
    // The selector names the bar itself, so the border isn't inherited by the tab buttons inside
    // it; the top margin of 1 below leaves that line free.
    m_tabBar->setStyleSheet(QStringLiteral("#permissionTabs { border-top: 1px solid black; background: white; }"));
    m_tabRow = new QHBoxLayout(m_tabBar);
    m_tabRow->setContentsMargins(0, 1, 0, 0);
    m_tabRow->setSpacing(0);
    // There are no tabs to offer before the first reply; redraw shows the bar once m_loaded is
    // set.
    m_tabBar->hide();
    column->addWidget(m_tabBar);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &Permissions::getAllPermission);
}

void Permissions::initState() {
    getAllPermission();
}

// Runs at the start and again on a retry. A reply replaces the lists and the tabs and goes back to
// tab "0" with all records shown; a problem goes to the failure handler of the frame's stack.
void Permissions::getAllPermission() {
    Api::ActOptions options;
    options.onProblem = m_frame.stack()->failure();
    Api::act<project_permission::ProjectPermissionResponse>(
        this, kPermissionList, scopeFields(m_scope),
        [this](project_permission::ProjectPermissionResponse&& r) {
            // One block holds every row; each record points into it and keeps it alive, so the rows are neither
            // moved nor allocated one by one.
            auto rows = std::make_shared<QList<project_permission::PermissionDetail>>(std::move(r.permission_details));
            PermissionRules::Records records;
            records.reserve(rows->size());
            // The stored addresses stay valid only while the block is neither resized nor copied
            // on write, so nothing may be appended to it after this loop. Each record shares
            // ownership of the whole block, so one record still held by a dialog keeps all the
            // rows in memory.
            for (project_permission::PermissionDetail& d : *rows)
                records << PermissionRules::Record(rows, &d);
            // The lists hold pointers to the same records, not copies, so a change made under one
            // tab is also there under the others.
            m_lists = PermissionRules::filterData(records);
            m_tabs = r.select_details;
            m_lodFlag = textOf(r.permission_lod_flag);
            m_selectType = QStringLiteral("0");
            m_shown = m_lists.all;
            m_loaded = true;
            // Both the tabs and the selected type have to be set by now, as the drawing compares
            // each tab's type with m_selectType.
            drawTabs();
            redraw();
        },
        options);
}

// Brings the view in line with m_shown, which the caller must have replaced beforehand. The names
// in the model mainly give the view its row count; the cards themselves are built from the
// records.
void Permissions::redraw() {
    QStringList names;
    names.reserve(m_shown.size());
    for (const Record& r : std::as_const(m_shown)) // shared with the lists it came from: no detach
        names << textOf(r->permission_name);
    // Setting the list resets the model, which tells the view that the rows it holds are out of
    // date.
    m_model->setStringList(names);
    m_listArea->setCurrentIndex(m_shown.isEmpty() ? 1 : 0);
    // Depends on the load and not on the number of rows, so a search without results still leaves
    // the tabs in reach.
    m_tabBar->setVisible(m_loaded);
    m_frame.stack()->showContent();
}

// Rebuilds the buttons from the tabs the service sent, with its names and counts. The tab whose
// type equals m_selectType is drawn as chosen, so that member must be set before the call.
void Permissions::drawTabs() {
    // A tab chosen from the keyboard keeps the focus drawn anew.
    redrawKeepingFocus(m_tabBar, [this] {
        clearLayout(m_tabRow);
        for (const project_permission::SelectDetail& tab : m_tabs) {
            const QString type = textOf(tab.select_type);
            const bool on = type == m_selectType;
            QPushButton* button = Chips::tabButton(textOf(tab.name), textOf(tab.total_count), on,
                                                   QStringLiteral("permissionTab"), QStringLiteral("white"));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // The type is captured by value because the handler outlives this pass of the loop.
            connect(button, &QPushButton::clicked, this, [this, type] { pickTab(type); });
            m_tabRow->addWidget(button, 1);
        }
    });
}

// Switches the tab and drops the search text. The argument refers to the copy held by the clicked
// button's handler, so it is stored before drawTabs clears the buttons and isn't read afterwards.
void Permissions::pickTab(const QString& selectType) {
    // The number is a row of the list being left; kept, it would open an unrelated card in the new
    // one.
    m_expanded = -1;
    m_selectType = selectType;
    drawTabs();
    m_search->clear();
    // Clearing a field that is already empty signals no change, so the new tab's list is drawn by
    // an explicit call.
    searchFunction(QString());
}

// Filters the current tab's list, not the rows shown before, so deleting letters brings entries
// back. With tab "1" and the text "fire", the type 1 records whose name holds "fire" in any case
// remain.
void Permissions::searchFunction(const QString& text) {
    // Redrawing ends by showing the content page, which before the first reply would take the
    // place of the loading or failure state.
    if (!m_loaded)
        return;
    m_shown = PermissionRules::searchFunction(m_lists.of(m_selectType), text);
    redraw();
}

// Builds one card: name, marks and status on the first line, expiry date and perhaps Upload on the
// second, remark and perhaps LOD on the third. The handlers capture the shared record, so it stays
// alive for them even when the lists are replaced. Flags count as set only when they are exactly
// "1".
QWidget* Permissions::myExpandableWidgetList(const Record& permission, int position, QWidget* parent) {
    const project_permission::PermissionDetail& d = *permission;
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("permissionRow"));
    card->setAccessibleName(TextFilter::named(textOf(d.permission_name), QStringLiteral("Permission")));
    card->setRadius(0);
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(60, 8, 60, 14);
    lines->setSpacing(10);

    auto* first = new QHBoxLayout;
    auto* title = new AppText(textOf(d.permission_name), 16, Qt::black);
    title->setObjectName(QStringLiteral("permissionName"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    first->addWidget(title, 1);
    if (d.upload_flag == QLatin1String("1"))
        first->addWidget(
            picture(QStringLiteral("uploadedMark"),
                    Pictures::asset(QStringLiteral(":/images/projectmanagement/check_icon.svg"), {20, 20})));
    if (d.permission_flag == QLatin1String("1"))
        first->addWidget(
            picture(QStringLiteral("redFlag"),
                    Pictures::asset(QStringLiteral(":/images/projectmanagement/red_flagI_icon.png"), {20, 20})));
    first->addSpacing(10);
    // Gives -1 for an absent or unknown status, which must not be used as an index into the names;
    // the colour function takes it as it is.
    const int status = PermissionRules::statusPosition(d.status);
    // An unknown code is shown as the service sent it, unless it is a number that cannot be shown.
    const QString statusName = status < 0 ? numberTextOf(d.status) : PermissionRules::statusNames().at(status);
    first->addWidget(Chips::statusChip(
        statusName, PermissionRules::statusColour(status), [this, permission] { changeStatusModal(permission); }, 100));
    lines->addLayout(first);

    auto* second = new QHBoxLayout;
    const bool red = d.is_expring == QLatin1String("1");
    second->addWidget(Chips::dateChip(
        PermissionRules::expiryText(d.exp_date), red, [this, permission] { setExpiryAndDateModal(permission); }, 6,
        kGrey));
    second->addStretch(1);
    // One answer serves both the Upload button and the tap on the card below, so the two can't
    // disagree. It is worked out from the row's position and the chosen tab.
    const bool documents = PermissionRules::opensDocuments(position, m_selectType);
    if (documents)
        second->addWidget(Chips::smallButton(QStringLiteral("Upload"), true,
                                             [this, permission] { uploadPermissionDoc(permission); }));
    lines->addLayout(second);

    auto* third = new QHBoxLayout;
    auto* remark = new AppText(QStringLiteral("Remark - ") + textOf(d.permission_remark), 15, Qt::black);
    remark->setObjectName(QStringLiteral("remarkLine"));
    remark->setWordWrap(true);
    third->addWidget(remark, 1);
    // This flag came with the reply as a whole, so the link appears on all rows or on none.
    if (m_lodFlag == QLatin1String("1")) {
        auto* lod =
            new LinkButton(QStringLiteral("LOD"), [this, permission] { listOfDocumnetsModal(permission->lod_list); });
        lod->setObjectName(QStringLiteral("lodLink"));
        lod->setAccessibleName(QStringLiteral("LOD"));
        third->addWidget(lod);
    }
    lines->addLayout(third);

    // The section is built only for the open row, so opening or closing a card means rebuilding
    // it.
    if (position == m_expanded)
        lines->addWidget(expandedSection(permission));

    // A row that opens documents never expands. For the others at most one is open: with row 2
    // open, a tap on 5 rebuilds 2 closed and then 5 open, and a second tap on 5 sets -1 and
    // rebuilds only 5.
    connect(card, &TapCard::tapped, this, [this, permission, position, documents] {
        if (documents) {
            viewDocumentsModal(permission);
            return;
        }
        const int before = m_expanded;
        // Set before the rebuilds, because the factory compares each position with this member to
        // decide whether to add the section.
        m_expanded = before == position ? -1 : position;
        if (before >= 0)
            m_view->rebuild(before);
        if (m_expanded >= 0 && m_expanded != before)
            m_view->rebuild(m_expanded);
    });
    nameControlsAfterRow(card, textOf(d.permission_name));
    return card;
}

// Adds a line for each sub-permission, and just the divider when there are none. The permission's
// own upload flag picks the form of all lines: with it they show name and date, without it a grey
// "Permission" with a "Pending" pill.
QWidget* Permissions::expandedSection(const Record& permission) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("expandedSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(RecordParts::divider());
    const bool uploaded = permission->upload_flag == QLatin1String("1");
    for (const project_permission::SubPermission& sub : permission->sub_permission) {
        auto* line = new TapCard;
        line->setObjectName(QStringLiteral("subPermissionLine"));
        line->setRadius(0);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 2, 0, 2);
        // Within an uploaded permission, a sub-permission without files keeps a grey name, shows
        // no date or tick, and gets no tap handler.
        const bool hasPdf = !sub.sub_permission_pdf.isEmpty();
        if (uploaded) {
            line->setAccessibleName(
                TextFilter::named(textOf(sub.sub_permission_name), QStringLiteral("Sub-permission")));
            auto* name = new AppText(textOf(sub.sub_permission_name), 16, hasPdf ? QColor(Qt::black) : kGrey);
            name->setObjectName(QStringLiteral("subPermissionName"));
            row->addWidget(name);
            row->addSpacing(50);
            if (hasPdf) {
                auto* updated = new AppText(QStringLiteral("Last Updated - ") + textOf(sub.last_update_date), 16);
                updated->setObjectName(QStringLiteral("lastUpdated"));
                updated->setWordWrap(false); // a date on one line, however short the line
                row->addWidget(updated);
                row->addSpacing(10);
                row->addWidget(
                    picture(QStringLiteral("subUploadedMark"),
                            Pictures::asset(QStringLiteral(":/images/projectmanagement/check_icon.svg"), {20, 20})));
            }
            if (hasPdf)
                connect(line, &TapCard::tapped, this, [this, permission] { viewDocumentsModal(permission); });
            row->addStretch(1);
        } else {
            line->setAccessibleName(QStringLiteral("Permission"));
            row->addWidget(new AppText(QStringLiteral("Permission"), 16, kGrey));
            row->addStretch(1);
            auto* pending = new AppText(QStringLiteral("Pending"), 14, Qt::white, Qt::AlignCenter);
            pending->setObjectName(QStringLiteral("pendingPill"));
            // A label paints the Window colour of its palette only when it fills its own
            // background; without this the white text would have no grey behind it.
            pending->setAutoFillBackground(true);
            QPalette p = pending->palette();
            p.setColor(QPalette::Window, kGrey);
            pending->setPalette(p);
            pending->setContentsMargins(10, 4, 10, 4);
            row->addWidget(pending);
            row->addSpacing(10);
        }
        row->addWidget(Chips::smallButton(QStringLiteral("Upload"), true,
                                          [this, permission] { uploadPermissionDoc(permission); }));
        nameControlsAfterRow(line, textOf(sub.sub_permission_name));
        column->addWidget(line);
    }
    return section;
}

// Finds the row by the record's address, not its contents, so two permissions with equal fields
// aren't confused. If a search or another tab has taken the record out of m_shown in the meantime,
// nothing is rebuilt, and the change appears when the record is next drawn.
void Permissions::rebuild(const Record& permission) {
    for (int i = 0; i < m_shown.size(); ++i)
        if (m_shown.at(i) == permission)
            m_view->rebuild(i);
}

void Permissions::viewDocumentsModal(const Record& permission) {
    // first() needs a non-empty list, so a permission without sub-permissions passes an empty list
    // of names.
    const QStringList names =
        permission->sub_permission.isEmpty() ? QStringList() : permission->sub_permission.first().sub_permission_pdf;
    Chips::showPdfTiles(this, textOf(permission->permission_name), names, kDocuments, false);
}

// Lists the documents of one permission, each opening on a tap. The tap handlers keep their own
// copies of the file and title, so the dialog doesn't go back to the list once it is built.
void Permissions::listOfDocumnetsModal(const QList<project_permission::LodList>& lodList) {
    Navigator* nav = navigator();
    auto* dialog = new PlainDialog(QStringLiteral("List Of Documents"),
                                   {.closesOnOutsideTap = true, .titleBar = true, .buttonWidth = 450});
    dialog->setObjectName(QStringLiteral("lodDialog"));
    QWidget* content = nullptr;
    if (lodList.isEmpty()) {
        auto* none = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noDocuments"));
        // The same 400 by 300 as the scrolling list, so the dialog has one content size whether or
        // not there are entries.
        none->setFixedSize(400, 300);
        content = none;
    } else {
        auto* rows = new QWidget;
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const project_permission::LodList& entry : lodList) {
            auto* line = new TapCard;
            line->setObjectName(QStringLiteral("lodLine"));
            line->setAccessibleName(TextFilter::named(textOf(entry.document_name), QStringLiteral("Document")));
            line->setRadius(0);
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(12, 8, 12, 8);
            row->addWidget(new AppText(textOf(entry.document_name), 20), 1);
            const QString file = textOf(entry.file_name);
            // The tick marks the entries that have a file name.
            if (!file.isEmpty())
                row->addWidget(picture(QStringLiteral("lodFileMark"),
                                       Glyph::pixmap(Glyph::Kind::CircleTick, QColor(0x2e, 0x7d, 0x32), 20)));
            const QString title = textOf(entry.document_name);
            connect(line, &TapCard::tapped, dialog, [dialog, file, title] {
                const QString address = ServiceConfig::mediaUrl(kLod, file).toString();
                // A PDF opens under its document name, other files under their file name:
                // "form.PDF" listed as "Fire Form" is titled "Fire Form", while "form.jpg" stays
                // "form.jpg".
                RecordParts::openDocument(Navigator::of(dialog), {PermissionRules::isPdfName(file) ? title : file,
                                                                  QUrl(address), PermissionRules::isPdfName(file)});
            });
            column->addWidget(line);
            column->addWidget(RecordParts::divider());
        }
        // Takes up the spare height, so that a few lines stay at the top instead of spreading over
        // the area.
        column->addStretch(1);
        QScrollArea* scroll = Chips::scrolling(rows);
        scroll->setFixedSize(400, 300);
        content = scroll;
    }
    dialog->setContent(content);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    dialog->setCancelButton(close);
    nav->pushDialog(dialog);
}

// Offers the statuses as radio lines and sends the one taken. The record and its row change only
// when the service has accepted it, and then the dialog closes. A tap outside doesn't close this
// dialog.
void Permissions::changeStatusModal(const Record& permission) {
    auto* dialog = new PlainDialog(QStringLiteral("Change Status"),
                                   {.closesOnOutsideTap = false, .titleBar = true, .buttonWidth = 450});
    dialog->setObjectName(QStringLiteral("statusDialog"));
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    // The status marked: the row's own, until another is confirmed by the service.
    auto selection = std::make_shared<QString>(textOf(permission->status));
    QList<RadioLine*> radios;
    const QStringList& names = PermissionRules::statusNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* radio = new RadioLine(names.at(i));
        radio->setObjectName(QStringLiteral("statusRadio"));
        radio->setAccessibleName(names.at(i));
        // Compared as text with the position: a status of "3" marks the fourth line, and one that
        // matches no position leaves all unmarked.
        radio->setChecked(QString::number(i) == *selection);
        radio->setStyleSheet(QStringLiteral("QRadioButton { font-size: 20pt; color: black; padding: 8px 0; }"));
        radios << radio;
        column->addWidget(radio);
        column->addWidget(RecordParts::divider());
    }
    column->addStretch(1);
    // An exclusive radio cannot be unchecked by itself, and a tap checks it before the service has answered.
    auto mark = [radios, selection] {
        for (int i = 0; i < radios.size(); ++i) {
            radios.at(i)->setAutoExclusive(false);
            radios.at(i)->setChecked(QString::number(i) == *selection);
            radios.at(i)->setAutoExclusive(true);
        }
    };
    for (int i = 0; i < radios.size(); ++i) {
        connect(radios.at(i), &RadioLine::taken, dialog, [this, dialog, permission, selection, mark, i] {
            const QString chosen = QString::number(i);
            // Taking the status the row already has sends no request; the mark is just put back.
            if (chosen == *selection) {
                mark();
                return;
            }
            // Undoes the tap while the request runs. With status 2 and a tap on 5, the mark
            // returns to 2, and the choice of 5 lives on only in the captured text.
            mark();
            const Fields fields{{QStringLiteral("user_id"), userId()},
                                {QStringLiteral("trans_project_per_id"), textOf(permission->trans_project_per_id)},
                                {QStringLiteral("permission_status"), chosen}};
            // The request belongs to the screen and not to the dialog, so closing the dialog early
            // doesn't lose the answer: the record is still updated, and the pointer to the dialog
            // is then null and skipped.
            Api::act<Api::NoPayload>(this, kPermissionStatus, fields,
                                     [this, dialog = QPointer(dialog), permission, chosen](Api::NoPayload&&) {
                                         // Written before the rebuild, since the new card reads
                                         // its status from the record.
                                         permission->status = chosen;
                                         rebuild(permission);
                                         if (dialog)
                                             dialog->closeDialog();
                                     });
        });
    }
    QScrollArea* scroll = Chips::scrolling(rows);
    scroll->setFixedSize(400, 300);
    dialog->setContent(scroll);
    QPushButton* close = dialog->addButton(QStringLiteral("Close"), [dialog] { dialog->closeDialog(); });
    dialog->setCancelButton(close);
    navigator()->pushDialog(dialog);
}

// Asks for a date and a remark together. Neither field is filled from the record, so the user
// enters both afresh.
void Permissions::setExpiryAndDateModal(const Record& permission) {
    auto* dialog = new PlainDialog(QStringLiteral("Set Expiry Date & Remark"),
                                   {.closesOnOutsideTap = true, .titleBar = true, .buttonWidth = 250});
    dialog->setObjectName(QStringLiteral("expiryDialog"));
    auto* content = new QWidget;
    content->setMinimumWidth(400);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(10);
    column->addWidget(new AppText(QStringLiteral("Expiry Date:"), 16));
    auto* date = new DateField(QStringLiteral("Select Start Date"), QStringLiteral("yyyy/M/d"));
    date->setObjectName(QStringLiteral("expiryDateField"));
    date->setRange(QDate(2000, 1, 1), QDate(2101, 1, 1));
    date->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    column->addWidget(date);
    column->addSpacing(10);
    column->addWidget(new AppText(QStringLiteral("Add Remark:"), 16));
    auto* remark = new QPlainTextEdit;
    remark->setObjectName(QStringLiteral("remarkField"));
    remark->setPlaceholderText(QStringLiteral("Please Enter Title"));
    remark->setAccessibleName(QStringLiteral("Add Remark"));
    // Tab moves on to the next control instead of being typed into the remark.
    remark->setTabChangesFocus(true);
    // Room for six lines of the current font and 16 pixels more: a line spacing of 20 gives 6 * 20
    // + 16 = 136.
    remark->setFixedHeight(remark->fontMetrics().lineSpacing() * 6 + 16);
    column->addWidget(remark);
    dialog->setContent(content);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    dialog->setCancelButton(close);
    dialog->addButton(QStringLiteral("SUBMIT"), [this, dialog, date, remark, permission] {
        // Without a picked date there is nothing to send; the dialog closes all the same. With one, it stays with
        // what was typed until the service has taken it.
        if (const std::optional<QDate> picked = date->date())
            setPermisionRemarkWebervice(permission, *picked, remark->toPlainText(), dialog);
        else
            dialog->closeDialog();
    });
    navigator()->pushDialog(dialog);
}

// Sends the date in a fixed form, whatever the field displays: a day shown as 2025/3/5 goes out as
// "2025-03-05". The row then takes the values from the reply, not the ones typed.
void Permissions::setPermisionRemarkWebervice(const Record& permission, const QDate& date, const QString& remark,
                                              PlainDialog* dialog) {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("trans_project_per_id"), textOf(permission->trans_project_per_id)},
                        {QStringLiteral("exp_date"), date.toString(QStringLiteral("yyyy-MM-dd"))},
                        {QStringLiteral("permission_remark"), remark}};
    Api::act<upload_permission_res::ResponsePermissionPersionResponse>(
        this, kPermissionRemark, fields,
        [this, permission, dialog = QPointer(dialog)](upload_permission_res::ResponsePermissionPersionResponse&& r) {
            if (dialog)
                dialog->closeDialog();
            // A reply without data or without a date leaves the record as it was, though the
            // dialog has closed by then.
            if (!r.remark_data || textOf(r.remark_data->exp_date).isEmpty())
                return;
            permission->exp_date = textOf(r.remark_data->exp_date);
            permission->permission_remark = r.remark_data->remark;
            // Comes after both fields are set, so that one rebuild shows the new date and remark
            // together.
            rebuild(permission);
        });
}

// Picks a PDF, uploads it and then opens the status dialog, directly after a success or once the
// message is dismissed after a problem. On success the record is edited to match what was sent.
void Permissions::uploadPermissionDoc(const Record& permission) {
    services().filePicker.pickFiles(
        this, {QStringLiteral("pdf")}, false, [self = QPointer(this), permission](const QStringList& files) {
            // The choice arrives later, when the screen may be gone, and an empty list means that
            // no file was chosen.
            if (!self || files.isEmpty())
                return;
            const QFileInfo info(files.first());
            qCDebug(lcApp) << "FILE SELECTED" << info.fileName() << info.size() << info.suffix() << info.filePath();
            // The file goes to the first sub-permission, the same one that receives the name from
            // the reply below; without any, the id is sent empty.
            const QString target =
                permission->sub_permission.isEmpty() ? QString() : textOf(permission->sub_permission.first().id);
            MultipartUpload upload;
            upload.url = ServiceConfig::operationUrl(kPermissionUpload);
            upload.fields = {{QStringLiteral("user_id"), self->userId()},
                             {QStringLiteral("trans_project_per_id"), target},
                             {QStringLiteral("drawing_is_pdf"), QStringLiteral("1")}};
            upload.files = {{QStringLiteral("permisionimg"), files.first()}};
            upload.header = UploadHeader::ContentType;
            upload.mediaType = UploadMediaType::Pdf;
            Api::ActOptions options;
            options.call.only200 = true;
            // Whatever the outcome, the status dialog follows for this permission.
            options.onProblem = [self, permission](const Api::Problem& problem) {
                if (!self)
                    return;
                showMessageAlert(self, Api::problemText(problem), [self, permission] {
                    // Checked again, because the screen can go away while the message is open.
                    if (self)
                        self->changeStatusModal(permission);
                });
            };
            Api::actUpload<upload_permission_response::UploadPermissionDiagraMResponseResponse>(
                self, upload,
                [screen = self.data(),
                 permission](upload_permission_response::UploadPermissionDiagraMResponseResponse&& r) {
                    qCDebug(lcApp) << "SUCCESS" << textOf(r.document_name);
                    if (!permission->sub_permission.isEmpty()) {
                        project_permission::SubPermission& first = permission->sub_permission.first();
                        first.sub_permission_pdf << textOf(r.document_name);
                        // The date is taken from this device's clock, in the service's place: 5
                        // March 2025 is stored as "5 Mar 2025".
                        first.last_update_date = PermissionRules::uploadDate(QDate::currentDate());
                    }
                    // Turns on the tick beside the name and switches the expanded lines from
                    // "Pending" to names and dates, so it has to be set before the rebuild.
                    permission->upload_flag = QStringLiteral("1");
                    screen->rebuild(permission);
                    screen->changeStatusModal(permission);
                },
                options);
        });
}
