/*
 * Declares the screen on which finishing work types are ticked for a project and the differences
 * saved. A load fills the work types and a snapshot of their states, ticks change the former, and
 * comparing the two gives what to send.
 */
#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/finishing/records/manage_finishing_work_type.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class AppText;
class IconButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The finishing work types of one kind that the project takes: tick boxes, saved together as the changes made.
class AddFinishing final : public Screen {
    Q_OBJECT
public:
    // finishingType: "1" exterior works, "2" interior works.
    AddFinishing(const ProjectScope& scope, const QString& finishingType, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getFinishingAddNew();
    void redraw();
    void applySearch();
    void collect();
    void confirmationModal(const QList<manage_finishing_work_type::FinishingProjectListTemp>& changes);
    void setFinishingAddNew(const QList<manage_finishing_work_type::FinishingProjectListTemp>& changes);

    ProjectScope m_scope;
    QString m_finishingType;
    PageScaffold m_frame;
    // Edited in place by the tick boxes after loading.
    QList<manage_finishing_work_type::FinishingProjectList> m_workTypes;
    // Ids and states as last loaded or saved, in the order of m_workTypes.
    QList<manage_finishing_work_type::FinishingProjectListTemp> m_savedChoices;
    QString m_searchQuery;
    // Set by the first successful load; searching and collecting do nothing before it.
    bool m_loaded = false;
    QLineEdit* m_search;
    IconButton* m_clear;
    QPushButton* m_add;
    QPushButton* m_addBar;
    QStackedWidget* m_pages;
    // Ends in a stretch that has to stay last.
    QVBoxLayout* m_rows;
    // Row and divider wrapped together, in the order of m_workTypes.
    QList<QWidget*> m_rowWidgets;
};
