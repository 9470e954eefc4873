#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/project_scope.h"
#include "modules/finishing/records/finishing_interior_quantification.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class IconButton;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QuantitiesModel;

// One cell with what is typed in it since the fetch.
struct QuantityCell {
    finishing_interior_quantification::Detail detail;
    QString controller; // the quantity per flat as typed
    QString total;      // the cell total shown
};
struct QuantityRow {
    finishing_interior_quantification::BodyList row;
    QList<QuantityCell> cells;
};

// The estimated interior quantities of a tower: items by flat types, a quantity per flat in each cell and the
// cell total beside it; the whole grid is saved at once.
class InventoryQuantification final : public Screen {
    Q_OBJECT
public:
    explicit InventoryQuantification(const ProjectScope& scope, QWidget* parent = nullptr);
    void setWorkTypesRoute(std::function<QWidget*(const ProjectScope&, const QString&)> route) {
        m_workTypes = std::move(route);
    }

protected:
    void initState() override;

private:
    void getFinishingInteriorQuantification(std::function<void()> then = {});
    void applySearch();
    void collect();
    void confirmationModal(const QList<finishing_interior_quantification::DetailTemp>& items);
    void setFinishingInteriorQuantification(const QList<finishing_interior_quantification::DetailTemp>& items);

    ProjectScope m_scope;
    PageScaffold m_frame;
    std::function<QWidget*(const ProjectScope&, const QString&)> m_workTypes;
    QList<finishing_interior_quantification::HeaderList> m_headerEntries;
    QString m_itemColumnTitle;
    QList<QuantityRow> m_bodyRows;
    QString m_searchQuery;
    bool m_loaded = false;
    QLineEdit* m_search;
    IconButton* m_clear;
    QPushButton* m_save;
    QPushButton* m_saveBar;
    QStackedWidget* m_pages;
    QTableView* m_items;
    QTableView* m_grid;
    QuantitiesModel* m_model;
};
