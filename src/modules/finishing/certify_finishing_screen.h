/*
 * Declares a screen that keeps its data apart from the widgets showing it. One group of members
 * holds the loaded lists, the picked files and the ids chosen on the form; the other holds
 * pointers into the page. The redraw methods are split by part of the page, so a change to the
 * data has to be followed by the redraw of the part that shows it.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/finishing/finishing_routes.h"
#include "modules/finishing/records/finishing_qty_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/screen.h"

class AppText;
class ChooserField;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// The certification of a completed quantity of one finishing item (and floor): the estimate, what is certified
// and what remains; the form with contractor, quantity, unit, remark and files; the past certifications, any of
// which can be opened again for editing, with its stored documents.
class CertifyFinishingScreen final : public Screen {
    Q_OBJECT
public:
    CertifyFinishingScreen(const ProjectScope& scope, const CertifyArgs& args, QWidget* parent = nullptr);

protected:
    void initState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // By default then is an empty std::function, which throws when called, so it has to be tested
    // first.
    void getFinishingList(bool isfromUpdate = false, std::function<void()> then = {});
    void build();
    QWidget* buildFigures();
    void addWorkRows(QGridLayout* grid);
    void addUploadRows(QGridLayout* grid);
    void buildHistoryBox(QVBoxLayout* page);
    void redrawFigures();
    void layoutBoxes();
    void redrawHistory();
    void redrawStrip();
    void uploadDocument();
    QWidget* pickedTile(int index);
    QWidget* storedTile(const finishing_qty_list::DocumentList& document);
    void pickFile();
    void deleteDocument(const QString& documentId);
    void certify();
    void setFinishing();
    void exceedValueModal(const QString& message);
    void selectContractorModal();
    void selectUnitModal();
    void editEntry(int index);
    finishing_qty_list::FinishingConsumeDetail* selected();

    struct Picked {
        QString name;
        QString path;
    };

    ProjectScope m_scope;
    CertifyArgs m_args;
    PageScaffold m_frame;
    QList<finishing_qty_list::CompanyDetail> m_contractors;
    QList<finishing_qty_list::FinishingUnit> m_units;
    QList<finishing_qty_list::FinishingConsumeDetail> m_entries;
    // -1 is no position in a QList and so means that no entry is being edited. A position holds
    // only for the list it was taken from, so replacing m_entries makes it stale.
    int m_selected = -1; // the entry being edited, by position
    QList<Picked> m_picked;
    QString m_unitId = QStringLiteral("-");
    // Can be without a value as well as hold the starting "-", so has_value() alone does not tell
    // that a contractor was chosen.
    std::optional<QString> m_contractorId = QStringLiteral("-");
    // Turns null by itself once the dialog is deleted, so test it before use.
    QPointer<LoadingDialog> m_certifyDialog;

    QWidget* m_content;
    // Null until the page is built.
    QWidget* m_estimateBox = nullptr;
    QWidget* m_formBox = nullptr;
    QWidget* m_historyBox = nullptr;
    AppText* m_certifiedText = nullptr;
    AppText* m_remainingText = nullptr;
    ChooserField* m_contractor = nullptr;
    QLineEdit* m_quantity = nullptr;
    ChooserField* m_unit = nullptr;
    QPlainTextEdit* m_remark = nullptr;
    AppText* m_contractorError = nullptr;
    AppText* m_quantityError = nullptr;
    AppText* m_unitError = nullptr;
    QHBoxLayout* m_strip = nullptr;
    QPushButton* m_certify = nullptr;
    QVBoxLayout* m_history = nullptr;
    QTableView* m_historyView = nullptr;
    QStandardItemModel* m_historyModel = nullptr;
};
