#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/project_scope.h"
#include "modules/contracts/records/get_completed_percentage_list.h"
#include "modules/contracts/records/get_work_order_details.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The certification of one contract item's completed work: the item, a value with a remark and documents held
// against what is left to certify, and the item's earlier certifications.
class WorkOrderQuantification final : public Screen {
    Q_OBJECT
public:
    // itemId: the item's trans_id; woType: "0" a work order by percentage, "1" by quantity.
    WorkOrderQuantification(const ProjectScope& scope, const QString& workOrderNo, const QString& itemId,
                            const QString& woType, const ContractorDetail& item, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsGetCompletedPercentageList();
    void taken(ResponseGetCompletedPercentageList&& r);
    void build();
    void redrawFiles();
    QWidget* _imagePdf(int index);
    void pickFile();
    void submit();
    void wsworkorderpercentagecompletedsubmit();
    QWidget* historyEntry(const QuatificationList& record);

    ProjectScope m_scope;
    QString m_workOrderNo;
    QString m_itemId;
    QString m_woType;
    ContractorDetail m_item;
    PageScaffold m_frame;
    QWidget* m_content;
    bool m_loaded = false;
    QList<QuatificationList> m_history;
    double m_certifiedSum = 0;
    QStringList m_picked; // local paths, in pick order
    QLineEdit* m_certify = nullptr;
    QLineEdit* m_remark = nullptr;
    QPushButton* m_submit = nullptr;
    QHBoxLayout* m_files = nullptr;
};
