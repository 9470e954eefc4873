#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/workorders/records/get_default_workorder_quantity_create.h"
#include "modules/workorders/workorder_flow.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChooserField;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QuoteFileStrip;
class SearchChoiceDialog;

// The first step of every work-order request: a type and a company chosen from the project's, what the work is
// for, the completion date, GST, a note and quote files. The three flows differ only by the table of
// differences in Variant.
class WorkOrderFirstStep : public Screen {
    Q_OBJECT
public:
    enum class Flow { Percentage, QuantityContractor, QuantityConsultant };

protected:
    WorkOrderFirstStep(const ProjectScope& scope, const QString& kind, const WorkOrderLinks& links, Flow flow,
                       QWidget* parent);
    void initState() override;

    struct Company {
        QString name;
        QString id;
    };
    struct Type {
        QString name;
        QString id;
        QList<Company> companies;
        QList<GradeUnit> units;
    };

    ProjectScope m_scope;
    QString m_kind;
    WorkOrderLinks m_links;
    Flow m_flow;
    PageScaffold m_frame;

    bool m_typeChosen = false;
    QString m_gradeId;
    bool m_companyChosen = false;
    QString m_companyName;
    QString m_companyId;
    QList<GradeUnit> m_typeUnits;
    QString m_completionDate;
    QString m_gst = QStringLiteral("0");

    QLineEdit* m_requirement;
    QLineEdit* m_bu = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_rate = nullptr;
    QPlainTextEdit* m_note;
    QuoteFileStrip* m_files;

private:
    void load();
    void loaded(QList<Type> types, QList<Company> companies);
    void chooseType(int index);
    void openTypeChooser();
    void openCompanyChooser();
    void pickDate();
    void next();
    void showProblem(const QString& message);
    QStringList typeNames() const;

    QList<Type> m_types;
    QList<int> m_shownTypes;
    QList<Company> m_typeCompanies;
    QList<Company> m_shownCompanies;
    ChooserField* m_typeField;
    ChooserField* m_companyField;
    ChooserField* m_dateField;
    QCheckBox* m_gstBox;
    QPushButton* m_nextButton;
};
