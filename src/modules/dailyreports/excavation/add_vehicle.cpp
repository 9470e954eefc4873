/*
 * Shows the form for one excavation trip of a slab and uploads it with the picked challan files.
 * The vehicle type steers it: the constructor registers each row in m_rows with the kind of
 * vehicle it is for and its check, redrawRows shows the rows that fit, and validate runs the
 * checks of those rows alone. The list choosers write an id into a member and the name into the
 * field, so what is sent and what is seen are kept apart. SUBMIT leads through validate to
 * addVehicle, and success closes the screen.
 */
#include "modules/dailyreports/excavation/add_vehicle.h"

#include "modules/dailyreports/daily_report_look.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/service_config.h"
#include "modules/dailyreports/excavation/excavation_rules.h"
#include "modules/dailyreports/excavation/shift_time_dialog.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_field.h"
#include "ui/frame/excavation_choice_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

namespace {
const QString kDatePattern = QStringLiteral("dd-MM-yyyy");
constexpr int kVehicleLabelWidth = 230;

QLineEdit* vehicleInput(const QString& name, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setAccessibleName(hint);
    edit->setMinimumHeight(36);
    return edit;
}

ChooserField* chooser(const QString& name, const QString& hint) {
    auto* field = new ChooserField(hint);
    field->setObjectName(name);
    field->setMinimumHeight(36);
    return field;
}

// The range runs from 1 January 2000 to the day the form is built, so a trip or shift is not dated
// ahead.
DateField* dateField(const QString& name, const QString& hint) {
    auto* field = new DateField(hint, kDatePattern);
    field->setObjectName(name);
    field->setMinimumHeight(36);
    field->setRange(QDate(2000, 1, 1), QDate::currentDate());
    return field;
}

QWidget* vehicleDivider() {
    auto* l = new QFrame;
    l->setFixedHeight(1);
    l->setStyleSheet(QStringLiteral("background: black; border: none;"));
    return l;
}

// A row's check: its message while `field` holds no character at all.
std::function<QString()> need(const QLineEdit* field, const QString& message) {
    // An empty string means the row passes. The lambda reads the field when it is called, not now,
    // so one check serves both the submit and later edits; a single blank counts as filled.
    return [field, message] { return field->text().isEmpty() ? message : QString(); };
}

QString dateText(const DateField* field) {
    return field->date() ? DateFormat::format(*field->date(), kDatePattern) : QString();
}
} // namespace

AddVehicle::AddVehicle(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                       const QList<TruckSize>& vehicleTypes, const QList<TruckSize>& truckSizes,
                       const QList<TruckSize>& royaltyTypes, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_vehicleTypes(vehicleTypes)
    , m_truckSizes(truckSizes)
    , m_royaltyTypes(royaltyTypes)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_form(new FormFrame)
    , m_shiftFromHeld(QTime::currentTime())
    , m_shiftToHeld(m_shiftFromHeld)
    , m_twentyFourHour(systemUses24HourClock()) {
    m_form->setFont(Theme::font(15));
    m_form->addWidget(
        new AppText(slabNo + QStringLiteral(" - Excavation"), 18, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
    m_form->addWidget(vehicleDivider());

    m_vehicleTypeField = chooser(QStringLiteral("vehicleTypeField"), tr("Select Vehicle Type"));
    connect(m_vehicleTypeField, &ChooserField::tapped, this, [this] {
        selectModal(tr("SELECT VEHICLE TYPE"), m_vehicleTypes, m_vehicleType, m_vehicleTypeField, true);
    });
    labelled(tr("Vehicle Type."), m_vehicleTypeField, Row::Always,
             need(m_vehicleTypeField, tr("Vehicle Type Cannot be Empty")));

    m_vehicleNo = vehicleInput(QStringLiteral("vehicleNumberField"), tr("Enter Vehicle Number"));
    labelled(tr("Vehicle Number."), m_vehicleNo, Row::TruckOnly,
             need(m_vehicleNo, tr("Vehicle Number Cannot be Empty")));

    m_truckSizeField = chooser(QStringLiteral("truckSizeField"), tr("Select Truck Size"));
    connect(m_truckSizeField, &ChooserField::tapped, this,
            [this] { selectModal(tr("SELECT TRUCK SIZE"), m_truckSizes, m_truckSize, m_truckSizeField, false); });
    labelled(tr("Truck Size."), m_truckSizeField, Row::TruckOnly,
             need(m_truckSizeField, tr("Truck Size Cannot be Empty")));

    m_cumLoaded = vehicleInput(QStringLiteral("cumLoadedField"), tr("Enter CUM. Loaded"));
    labelled(tr("CUM. Loaded."), m_cumLoaded, Row::TruckOnly, need(m_cumLoaded, tr("CUM. Loaded Cannot be Empty")));

    m_royaltyField = chooser(QStringLiteral("royaltyTypeField"), tr("Select Type"));
    connect(m_royaltyField, &ChooserField::tapped, this,
            [this] { selectModal(tr("SELECT TYPE"), m_royaltyTypes, m_royaltyType, m_royaltyField, false); });
    labelled(tr("Type."), m_royaltyField, Row::TruckOnly, need(m_royaltyField, tr("Type Cannot be Empty")));

    // Builds one shift row, a date and a time side by side. `held` is bound to a member,
    // m_shiftFromHeld or m_shiftToHeld, so the tap handler can keep a reference to it after this
    // lambda has returned; a local passed here would dangle.
    auto shiftRow = [this](const QString& label, const QString& prefix, DateField*& date, ChooserField*& time,
                           QTime& held, const QString& dateMessage) {
        date = dateField(prefix + QStringLiteral("DateField"), tr("Select Date"));
        date->setAccessibleName(label + u' ' + tr("Select Date"));
        time = chooser(prefix + QStringLiteral("TimeField"), tr("Select Time"));
        time->setAccessibleName(label + u' ' + tr("Select Time"));
        ChooserField* field = time;
        connect(time, &ChooserField::tapped, this, [this, &held, field] { pickTime(held, field); });
        auto* pair = new QWidget;
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(date, 1);
        row->addWidget(time, 1);
        // Named before labelled() runs, which derives the row's name from it: shiftFromField gives
        // shiftFromFieldRow.
        pair->setObjectName(prefix + QStringLiteral("Field"));
        // Either half may be missing, so the row can carry two lines: with both empty, "Shift From
        // Cannot be Empty" above "Shift Time Cannot be Empty".
        labelled(label, pair, Row::ShiftOnly, [date, time, dateMessage] {
            QStringList messages;
            if (date->text().isEmpty())
                messages << dateMessage;
            if (time->text().isEmpty())
                messages << tr("Shift Time Cannot be Empty");
            return messages.join(u'\n');
        });
    };
    shiftRow(tr("Shift From."), QStringLiteral("shiftFrom"), m_shiftFromDate, m_shiftFromTime, m_shiftFromHeld,
             tr("Shift From Cannot be Empty"));
    shiftRow(tr("Shift To."), QStringLiteral("shiftTo"), m_shiftToDate, m_shiftToTime, m_shiftToHeld,
             tr("Shift To Cannot be Empty"));

    m_shiftRequired = vehicleInput(QStringLiteral("shiftRequiredField"), tr("Enter Shift Require For"));
    labelled(tr("Shift Require."), m_shiftRequired, Row::ShiftOnly,
             need(m_shiftRequired, tr("Shift Require Cannot be Empty")));
    m_hiringCharges = vehicleInput(QStringLiteral("hiringChargesField"), tr("Enter Hiring Charges"));
    labelled(tr("Hiring Charges."), m_hiringCharges, Row::ShiftOnly,
             need(m_hiringCharges, tr("Hiring Charges Cannot be Empty")));
    m_challanNo = vehicleInput(QStringLiteral("challanNoField"), tr("Enter Royality Challan No"));
    labelled(tr("Royality Challan No."), m_challanNo, Row::Always,
             need(m_challanNo, tr("Royality Challan No Cannot be Empty")));

    m_form->addWidget(vehicleDivider());
    m_form->addWidget(new AppText(tr("Upload Challan"), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    m_filesRow = new QWidget;
    new QHBoxLayout(m_filesRow);
    m_filesRow->layout()->setContentsMargins(0, 0, 0, 0);
    m_form->addWidget(m_filesRow);

    // Starts as the slab number and has no check, so clearing it does not stop a submit.
    m_excavatedFrom = vehicleInput(QStringLiteral("excavatedFromField"), tr("Enter Excavation From"));
    m_excavatedFrom->setText(slabNo);
    // The label is handed back because redrawRows rewrites it to suit the vehicle type.
    labelled(tr("Excavation From."), m_excavatedFrom, Row::Always, {}, &m_excavatedFromLabel);

    m_date = dateField(QStringLiteral("excavationDateField"), tr("Please Select Date"));
    m_date->setMark(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 20));
    m_date->setDate(QDate::currentDate());
    labelled(tr("Date."), m_date, Row::Always);

    m_submit = new QPushButton(tr("SUBMIT"));
    m_submit->setObjectName(QStringLiteral("submitButton"));
    m_submit->setFont(Theme::font(17, QFont::DemiBold));
    m_submit->setMinimumHeight(50);
    m_submit->setAutoDefault(true);
    m_submit->setCursor(Qt::PointingHandCursor);
    m_submit->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; }"
                                           "QPushButton:disabled { background: #666; }"
                                           "QPushButton:focus { border: 2px solid #888; }"));
    connect(m_submit, &QPushButton::clicked, this, [this] {
        if (validate())
            addVehicle();
    });
    m_form->addAction(m_submit);
    m_frame.stack()->setContent(m_form);
    m_frame.stack()->showContent();

    // The first type is preset so the form opens with the rows that match it. Its id goes through
    // presetVehicleTypeId, while a pick in the dialog goes through chosenVehicleTypeId. With no
    // types the field stays empty and its check holds back the submit.
    if (!m_vehicleTypes.isEmpty()) {
        m_vehicleType = presetVehicleTypeId(m_vehicleTypes.first());
        m_vehicleTypeField->setText(m_vehicleTypes.first().name.value_or(QString()));
    }
    drawFiles();
    // Comes last because it needs the filled m_rows, the label and the vehicle type.
    redrawRows();
}

// Puts a label beside an input, adds the pair to the form as one field and records it in m_rows,
// where redrawRows and validate find it. The input needs its object name beforehand. A row without
// `missing` is shown but not checked.
QWidget* AddVehicle::labelled(const QString& label, QWidget* vehicleInput, Row::Shows shows,
                              std::function<QString()> missing, QLabel** labelOut) {
    auto* row = new QWidget;
    row->setObjectName(vehicleInput->objectName() + QStringLiteral("Row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label);
    text->setFont(Theme::font(16));
    text->setFixedWidth(kVehicleLabelWidth);
    text->setBuddy(vehicleInput);
    layout->addWidget(text);
    // The layout makes the input a child of `row`; the findChildren below relies on that.
    layout->addWidget(vehicleInput, 1);
    m_form->addField(row);
    // A message shown is checked again as its field changes: it goes once the field is filled.
    if (missing)
        for (QLineEdit* field : row->findChildren<QLineEdit*>())
            connect(field, &QLineEdit::textChanged, this, [this, row, missing] {
                // Rows without a message are left alone, so typing raises no error before a
                // submit. In a shift row with both halves empty, picking the date shortens the two
                // lines to the time's message.
                if (!m_form->error(row).isEmpty())
                    m_form->setError(row, missing());
            });
    m_rows.append({row, shows, std::move(missing)});
    if (labelOut)
        *labelOut = text;
    return row;
}

void AddVehicle::redrawRows() {
    const bool truck = formShowsTruckRows(m_vehicleType);
    // Apart from Always, a row shows when being truck-only agrees with `truck`: for a truck,
    // TruckOnly gives true == true and ShiftOnly false == true, so the latter hides; without a
    // truck the two swap. validate repeats this test, so both must change together.
    for (const Row& r : std::as_const(m_rows))
        r.row->setVisible(r.shows == Row::Always || (r.shows == Row::TruckOnly) == truck);
    m_excavatedFromLabel->setText(truck ? tr("Excavation From.") : tr("Used For."));
    // Old messages belong to the former set of rows. Hiding a row does not clear its input, so
    // switching back brings the text back.
    m_form->clearErrors();
}

// `heldId` must be a member of this screen, since the dialog's callbacks keep its address beyond
// this call.
void AddVehicle::selectModal(const QString& title, const QList<TruckSize>& entries, QString& heldId,
                             ChooserField* field, bool vehicleType) {
    QList<ExcavationChoiceDialog::Choice> choices;
    for (const TruckSize& e : entries)
        choices.append({e.id, e.name.value_or(QString())});
    // Should the screen go before the dialog, the callbacks find `self` null and leave `held` and
    // `field` untouched.
    QPointer<AddVehicle> self(this);
    QString* held = &heldId;
    auto* dialog = new ExcavationChoiceDialog(
        title, choices, [self, held] { return self ? *held : QString(); },
        [self, held, field, vehicleType](const ExcavationChoiceDialog::Choice& c) {
            if (!self)
                return;
            field->setText(c.name);
            // The type's id passes through chosenVehicleTypeId, which gets an entry with just the
            // id filled in; the rows are redrawn after the id is stored because redrawRows reads
            // it. Other lists store the plain id, empty when the choice has none.
            if (vehicleType) {
                TruckSize entry;
                entry.id = c.id;
                *held = chosenVehicleTypeId(entry);
                self->redrawRows();
            } else {
                *held = c.id.value_or(QString());
            }
        },
        true);
    QPointer<ExcavationChoiceDialog> guard(dialog);
    auto close = [guard] {
        if (guard)
            guard->closeDialog();
    };
    // CLOSE and ADD do the same: the choice is stored by the callback above, so neither button
    // confirms or undoes it.
    dialog->addButton(tr("CLOSE"), close);
    dialog->addButton(tr("ADD"), close);
    navigator()->pushDialog(dialog);
}

// `held` is the time the dial opens on and is set from the start, while the field stays blank
// until a pick; the check looks at the field, so an unpicked time still counts as missing.
void AddVehicle::pickTime(QTime& held, ChooserField* field) {
    QPointer<AddVehicle> self(this);
    QTime* target = &held;
    // Every pick is taken, the time the dial opened on included.
    navigator()->pushDialog(new ShiftTimeDialog(held, m_twentyFourHour, [self, target, field](const QTime& time) {
        if (!self)
            return;
        *target = time;
        field->setText(shiftTimeText(time, self->m_twentyFourHour));
    }));
}

// Adds one file per call: the first of the result is taken, and an empty result changes nothing.
// Picking the same file twice lists and sends it twice.
void AddVehicle::pickFile() {
    services().filePicker.pickFiles(
        this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")}, false,
        [self = QPointer(this)](const QStringList& files) {
            if (!self || files.isEmpty())
                return;
            self->m_pickedFiles << files.first();
            self->drawFiles();
        });
}

// Rebuilds the whole row from m_pickedFiles, upload tile first. It has to run after each change of
// that list, as the remove buttons carry positions in it.
void AddVehicle::drawFiles() {
    QLayout* row = m_filesRow->layout();
    clearLayout(row);
    QPushButton* upload = DailyReportLook::uploadTile(QStringLiteral("uploadChallanButton"), tr("Upload Challan"), 104);
    connect(upload, &QPushButton::clicked, this, &AddVehicle::pickFile);
    row->addWidget(upload);

    for (int i = 0; i < m_pickedFiles.size(); ++i) {
        const QString path = m_pickedFiles[i];
        const QString name = QFileInfo(path).fileName();
        const QString kind = fileExtension(path);
        QWidget* body = nullptr;
        if (kind == u"jpg" || kind == u"jpeg" || kind == u"png") {
            body = DailyReportLook::picture(QPixmap(path), false);
        } else if (kind == u"pdf") {
            body = DailyReportLook::pickedPdfTile(this, path);
        } else {
            continue; // sent with the trip, shown by no tile
        }
        body->setAccessibleName(name);
        auto* close = new QToolButton;
        close->setObjectName(QStringLiteral("removePickedButton"));
        close->setIcon(Glyph::icon(Glyph::Kind::Close, Qt::black, 18));
        close->setAccessibleName(tr("Remove ") + name);
        close->setToolTip(close->accessibleName());
        close->setAutoRaise(true);
        // `i` counts files, not tiles: with a picture, an untiled file and a PDF, the PDF is the
        // second tile but removes index 2. After a removal the later positions move down by one,
        // hence the redraw.
        connect(close, &QToolButton::clicked, this, [this, i] {
            if (i < m_pickedFiles.size())
                m_pickedFiles.removeAt(i);
            drawFiles();
        });
        auto* tile = new QWidget;
        tile->setObjectName(QStringLiteral("pickedTile"));
        tile->setFixedSize(110, 110);
        auto* grid = new QGridLayout(tile);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(body, 0, 0, Qt::AlignCenter);
        // Same cell as the body and added after it, so the button lies on top in the corner.
        grid->addWidget(close, 0, 0, Qt::AlignTop | Qt::AlignRight);
        row->addWidget(tile);
    }
    // The constructor made this layout a QHBoxLayout, which the cast depends on. The stretch was
    // cleared with the tiles, so it is added again to keep them to the left.
    static_cast<QHBoxLayout*>(row)->addStretch(1);
}

// Goes through the shown rows without stopping at the first gap, so the user sees all messages at
// once. Hidden rows are skipped: a truck is not held up by empty hiring charges.
bool AddVehicle::validate() {
    m_form->clearErrors();
    const bool truck = formShowsTruckRows(m_vehicleType);
    bool ok = true;
    for (const Row& r : std::as_const(m_rows)) {
        const bool shown = r.shows == Row::Always || (r.shows == Row::TruckOnly) == truck;
        if (!shown || !r.missing)
            continue;
        const QString message = r.missing();
        if (!message.isEmpty()) {
            m_form->setError(r.row, message);
            ok = false;
        }
    }
    return ok;
}

// Collects the inputs as text, those of hidden rows included; the vehicle type goes along in the
// entry. Ids come from the members the choice dialogs fill, because the fields hold the names.
void AddVehicle::addVehicle() {
    TripEntry e;
    e.vehicleType = m_vehicleType;
    e.vehicleNo = m_vehicleNo->text();
    e.truckSize = m_truckSize;
    e.cumLoaded = m_cumLoaded->text();
    e.royaltyType = m_royaltyType;
    e.challanNo = m_challanNo->text();
    e.excavatedFrom = m_excavatedFrom->text();
    e.date = dateText(m_date);
    e.hiringCharges = m_hiringCharges->text();
    e.shiftStartDate = dateText(m_shiftFromDate);
    e.shiftEndDate = dateText(m_shiftToDate);
    e.shiftStartTime = m_shiftFromTime->text();
    e.shiftEndTime = m_shiftToTime->text();
    e.shiftRequired = m_shiftRequired->text();

    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(QStringLiteral("excavation-add"));
    upload.fields = addVehicleFields(userId(), m_scope, m_slabId, e);
    for (const QString& path : std::as_const(m_pickedFiles))
        upload.files << UploadFile{QStringLiteral("excavation_upload[]"), path};
    upload.header = UploadHeader::Authorization;
    upload.mediaType = UploadMediaType::Extension;

    Api::ActOptions options;
    options.button = m_submit;
    options.call.only200 = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // However the message is closed, the trip is in: the form closes and the log loads again.
            auto* done = new PlainDialog(tr("Vehicle Added Successfully."));
            QPointer<PlainDialog> guard(done);
            done->addButton(tr("Okay"), [guard] {
                if (guard)
                    guard->closeDialog();
            });
            navigator()->pushDialog(done, [self = QPointer(this)](const QVariant&) {
                if (self)
                    self->navigator()->remove(self);
            });
        },
        options);
}
