/*
 * Declares the finishing screen and the row record it edits. An ExteriorRow pairs the current
 * estimate with the fetched one, and comparing the two decides whether the row may be certified.
 * The screen owns the lists, while the table model and the card factory only read them, so a
 * changed list has to be followed by its redraw method.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "core/project_scope.h"
#include "modules/finishing/finishing_routes.h"
#include "modules/finishing/records/get_finishing_exterior_list_new.h"
#include "modules/finishing/records/get_finishing_interior_new.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class ExteriorModel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStringListModel;
class QTableView;
class IconButton;

// One exterior item with what the user typed since the fetch.
struct ExteriorRow {
    get_finishing_exterior_list_new::FinalResult item;
    Text fetchedBoqQuantity; // boq_quantity as fetched; never changes
    QString typed;           // the quantity input
};

// The finishing module of one tower: the exterior items with their estimated quantities, saved together, and
// the interior entries as cards of units by materials; both lead to the certification of a quantity.
class FinishingManagement final : public Screen {
    Q_OBJECT
public:
    explicit FinishingManagement(const ProjectScope& scope, QWidget* parent = nullptr);
    // Routes are looked up at each click, so this may be called at any time before the page is
    // opened.
    void setRoutes(FinishingRoutes routes) { m_routes = std::move(routes); }

protected:
    void initState() override;

private:
    void buildBarActions();
    void buildSearchRow();
    void buildTabBar();
    void buildExteriorPages();
    void buildInteriorPages();
    void getFinishingExteriorNew();
    void getFinishingInteriorNew();
    void showTab(bool interior);
    void chooseTab(QPushButton* tab);
    void redrawExterior();
    void redrawInterior();
    void attachRowWidgets();
    QList<int> filteredProjects() const;
    // The argument is a position in m_exteriorList, which differs from the table row while a
    // search is active; the same goes for typed().
    void certifyExterior(int row);
    void save();
    void confirmationModal(const QList<get_finishing_exterior_list_new::FinalResultTemp>& items);
    void setFinishingExteriorQuantification(const QList<get_finishing_exterior_list_new::FinalResultTemp>& items);
    void open(QWidget* page, bool interior);
    void typed(int row, const QString& text);

    ProjectScope m_scope;
    FinishingRoutes m_routes;
    PageScaffold m_frame;
    bool m_isInterior = false;
    QString m_searchQuery;
    // Position of the open interior card, -1 when all are closed. The first card starts open.
    int m_openCardIndex = 0;
    QList<ExteriorRow> m_exteriorList;
    QList<get_finishing_interior_new::FinalResultInterior> m_interiorList;
    Api::Latest m_exteriorLatest;
    Api::Latest m_interiorLatest;
    // Set by the first successful fetch and not cleared by later failures, so it tells an empty
    // list from one that has not arrived.
    bool m_exteriorLoaded = false;
    bool m_interiorLoaded = false;

    QWidget* m_searchRow;
    QLineEdit* m_search;
    IconButton* m_clear;
    QPushButton* m_save;
    QPushButton* m_saveBar;
    QPushButton* m_workTypes;
    QPushButton* m_quantities;
    QPushButton* m_exteriorTab;
    QPushButton* m_interiorTab;
    QStackedWidget* m_tabs;
    QStackedWidget* m_exteriorPages;
    QTableView* m_table = nullptr;
    ExteriorModel* m_model;
    QStackedWidget* m_interiorPages;
    CardListView* m_cards;
    QStringListModel* m_cardCounts;
};
