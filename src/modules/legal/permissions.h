#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "core/project_scope.h"
#include "modules/legal/permission_rules.h"
#include "modules/legal/records/project_permission.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class CardListView;
class PlainDialog;
class QHBoxLayout;
class QLineEdit;
class QStackedWidget;
class QStringListModel;
class QWidget;

// The statutory permissions of a project by type: status, expiry date and remark, PDF uploads, the uploaded
// documents and the list of documents of each. Fetched once; every change is applied to the records shown.
class Permissions final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name.
    explicit Permissions(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using Record = PermissionRules::Record;

    void getAllPermission();
    void redraw();
    void drawTabs();
    void pickTab(const QString& selectType);
    void searchFunction(const QString& text);
    QWidget* myExpandableWidgetList(const Record& permission, int position, QWidget* parent);
    QWidget* expandedSection(const Record& permission);
    void rebuild(const Record& permission);
    void viewDocumentsModal(const Record& permission);
    void listOfDocumnetsModal(const QList<project_permission::LodList>& lodList);
    void changeStatusModal(const Record& permission);
    void setExpiryAndDateModal(const Record& permission);
    // Closes `dialog` once the service has taken the date and remark.
    void setPermisionRemarkWebervice(const Record& permission, const QDate& date, const QString& remark,
                                     PlainDialog* dialog);
    void uploadPermissionDoc(const Record& permission);

    ProjectScope m_scope;
    PageScaffold m_frame;
    QLineEdit* m_search = nullptr;
    CardListView* m_view;
    QStringListModel* m_model;
    QStackedWidget* m_listArea;
    QWidget* m_tabBar;
    QHBoxLayout* m_tabRow;
    bool m_loaded = false;
    QString m_lodFlag = QStringLiteral("0");
    PermissionRules::Lists m_lists;
    PermissionRules::Records m_shown;
    QList<project_permission::SelectDetail> m_tabs;
    int m_expanded = -1;
    QString m_selectType = QStringLiteral("0");
};
