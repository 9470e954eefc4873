/*
 * Declares the form screen, which keeps its own copies of the scope, the slab and the three choice
 * lists handed to its constructor. The entries of m_rows tie a row widget to a visibility rule and
 * a check, so showing rows and validating them can work from one list. Picked ids, times and files
 * are held in plain members beside the fields that display them.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

#include "core/project_scope.h"
#include "modules/dailyreports/records/get_default_excavation_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of one truck trip: the vehicle type decides whether the truck's rows or the hired vehicle's shift
// rows show; every field is sent whatever shows, with the picked challan files.
class AddVehicle final : public Screen {
    Q_OBJECT
public:
    AddVehicle(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
               const QList<TruckSize>& vehicleTypes, const QList<TruckSize>& truckSizes,
               const QList<TruckSize>& royaltyTypes, QWidget* parent = nullptr);

private:
    // A default Row is always shown and has no check. An empty std::function throws when called,
    // so test missing before calling it.
    struct Row {
        QWidget* row = nullptr;
        enum Shows { Always, TruckOnly, ShiftOnly } shows = Always;
        std::function<QString()> missing; // the row's message while it is not filled, "" once it is
    };
    QWidget* labelled(const QString& label, QWidget* input, Row::Shows shows, std::function<QString()> missing = {},
                      QLabel** labelOut = nullptr);
    void redrawRows();
    // heldId is a non-const reference, so the choice can be written straight into the caller's
    // member, such as one of the id strings below.
    void selectModal(const QString& title, const QList<TruckSize>& entries, QString& heldId, ChooserField* field,
                     bool vehicleType);
    void pickTime(QTime& held, ChooserField* field);
    void pickFile();
    void drawFiles();
    bool validate();
    void addVehicle();

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    QList<TruckSize> m_vehicleTypes;
    QList<TruckSize> m_truckSizes;
    QList<TruckSize> m_royaltyTypes;
    PageScaffold m_frame;
    FormFrame* m_form;

    QString m_vehicleType;
    QString m_truckSize;
    QString m_royaltyType;
    // A default QTime is null, which differs from midnight, so a time not yet picked can be told
    // from 00:00.
    QTime m_shiftFromHeld;
    QTime m_shiftToHeld;
    QStringList m_pickedFiles;
    bool m_twentyFourHour;

    QList<Row> m_rows;
    ChooserField* m_vehicleTypeField;
    QLineEdit* m_vehicleNo;
    ChooserField* m_truckSizeField;
    QLineEdit* m_cumLoaded;
    ChooserField* m_royaltyField;
    DateField* m_shiftFromDate;
    ChooserField* m_shiftFromTime;
    DateField* m_shiftToDate;
    ChooserField* m_shiftToTime;
    QLineEdit* m_shiftRequired;
    QLineEdit* m_hiringCharges;
    QLineEdit* m_challanNo;
    QLineEdit* m_excavatedFrom;
    QLabel* m_excavatedFromLabel = nullptr;
    DateField* m_date;
    QWidget* m_filesRow;
    QPushButton* m_submit;
};
