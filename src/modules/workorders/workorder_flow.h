#pragma once

#include <QList>
#include <QString>

#include "modules/workorders/records/get_default_workorder_quantity_create.h"

class Screen;

// The project's invitation links, handed along the whole request flow.
struct WorkOrderLinks {
    QString contractor;
    QString vendor; // travels along; no screen of the flow opens it
    QString consultant;
};

// A quote file picked in the system's file dialog.
struct PickedFile {
    QString name;
    QString path;
    qint64 size = 0;
};

// Every test of the kind compares with this exactly; any other kind is a contractor.
bool isConsultant(const QString& kind);

// What the first step of a request by percentage hands on.
struct PercentageOrder {
    QString gradeId;
    QString companyId;
    QString requirementFor;
    QString completionDate; // "dd MMM yyyy"
    QString valueOne;       // the B.U. figure, or the quantity when no B.U. was given
    QString valueTwo;       // the rate
    QString note;
    QString gst; // "1" or "0"
    bool valueOneIsBu = false;
    QList<PickedFile> files;
};

// What the first step of a request by quantity hands on.
struct QuantityOrder {
    QString kind;
    WorkOrderLinks links;
    QString gradeId;     // sent when a unit is added
    QString gradeIdSent; // the same id, handed on to the preview
    QString companyId;
    QString requirementFor;
    QString completionDate; // "dd MMM yyyy"
    QString note;
    QString gst;
    QList<PickedFile> files;
    QList<GradeUnit> units;
};

namespace WorkOrderFlow {
// Pushes the next step over `self`. When it returns after a submit (the return flag is exactly "true"), `self`
// closes too, so the chain falls back to the project home; otherwise `stayed` runs.
void pushStep(Screen* self, Screen* next, std::function<void()> stayed = {});
// Writes the return flag and closes `self`: the end of a submitted request.
void finishRequest(Screen* self);
// Opens an invitation link: nothing when empty, and only an http or https address.
void invite(Screen* self, const QString& link);
} // namespace WorkOrderFlow
