#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "core/project_scope.h"
#include "modules/dailyreports/add_dpr_screen_rules.h"
#include "modules/dailyreports/dpr_report.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class DateField;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The form of one daily progress report of a slab, new or saved before: SAVE stores it not generated, PREVIEW
// D.P.R checks the required entries and opens the service's preview, from which it is generated.
class AddDprScreen final : public Screen {
    Q_OBJECT
public:
    // slabNoSent: the copy of the slab number that is sent; reportId: "" for a new report.
    AddDprScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId, const QString& slabNoSent,
                 const QString& reportId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchGetAllDprlist();
    void getProjectSaveDpr();
    void loaded();
    void wsSetdprpreview();
    void preview();
    void deleteDocUploaded(const QString& documentName, const QString& reportId);
    void commonAleertModal(const QString& message);
    void selectContractorModal();
    void selectActivityModal();
    void addCustomActivityModal();
    void enterCustomCategoryModal();
    void pickFile();

    // The blocks drawn from the draft.
    void dynamicCustomType();
    void yesterdayWorkDone();
    void todaysPlanActivity();
    void goodsReceived();
    void workProgressList();
    void uploadRow();
    void showSummaries();
    DprReport report() const;

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    QString m_slabNoSent;
    QString m_reportId;
    PageScaffold m_frame;
    DprDraft m_draft;
    QStringList m_pickedFiles;
    QDate m_reportDate;
    QString m_contractorSearch;
    QString m_activitySearch;
    QString m_customCategory;

    DateField* m_dateField;
    QLineEdit* m_workType;
    ChooserField* m_contractorField;
    ChooserField* m_activityField;
    QPlainTextEdit* m_difficulties;
    QVBoxLayout* m_labourBlock;
    QWidget* m_yesterdayBlock;
    QVBoxLayout* m_todayBlock;
    QWidget* m_goodsBlock;
    QVBoxLayout* m_progressBlock;
    QLineEdit* m_progressInput;
    QWidget* m_uploadBlock;
    QPushButton* m_save;
    QPushButton* m_preview;
};
