#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QHBoxLayout;
class Screen;

// What the legal documents and their sub-documents do alike.
namespace LegalList {

// A row's first line: the document's name, wrapping, followed by the green tick once a PDF is uploaded and the red
// flag of a flagged document; what the caller adds next stands at the line's right end.
QHBoxLayout* nameLine(const QString& name, const QString& objectName, bool uploaded, bool flagged = false);

// Where one kind of document sends its notify and initiated dates with the remark, and uploads its PDF.
struct Target {
    QString remarkOperation;
    QString uploadOperation;
    QString idKey;
    QString notifyKey;
    QString initiatedKey;
    QString fileField;
};

// Sends user_id, the document's id, legal_remark, then the notify and the initiated date; `taken` (closing the
// dialog) and then `done` once taken.
void sendNotify(Screen* screen, const Target& target, const QString& id, const QDate& initiated, const QDate& notify,
                const QString& remark, std::function<void()> taken, std::function<void()> done);
// Picks one PDF and uploads it for the document `id`; once taken, `uploaded` runs and "Document Upload
// Successfully." shows, its "Okay" running `okay`.
void uploadPdf(Screen* screen, const Target& target, const QString& id, std::function<void()> uploaded,
               std::function<void()> okay = {});

} // namespace LegalList
