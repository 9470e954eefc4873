#pragma once

#include <QString>

#include "core/project_scope.h"
#include "core/records/get_project_masonry.h"
#include "modules/rcc/rcc_openers.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;

// The masonry hub of one tower: its masonry items as paged cards, one of which opens to its drawings and head
// checks. Each load runs under the loading dialog.
class MasonryStructure final : public Screen {
    Q_OBJECT
public:
    explicit MasonryStructure(const ProjectScope& scope, QWidget* parent = nullptr);
    // Where the cards lead; the openers of rcc_openers.h unless replaced.
    void setRoutes(RccRoutes routes) { m_routes = std::move(routes); }

protected:
    void initState() override;

private:
    void fetchGetMasonryDetails(const QString& offset, PagedList<MasonryDetail>::Deliver ok,
                                PagedList<MasonryDetail>::Fail fail);
    void reload();
    void pageTaken();
    QWidget* buildItem(int row, QWidget* parent);
    QWidget* MyExpandableWidget(int row, const MasonryDetail& item);
    QWidget* buildExpanded(const MasonryDetail& item);
    QWidget* SlabCheckList(const MasonryCheck& check, const QString& masonryId);
    void toggle(int row);
    void open(QWidget* page);

    ProjectScope m_scope;
    RccRoutes m_routes;
    PageScaffold m_frame;
    PagedList<MasonryDetail> m_list;
    CardListView* m_view;
    int m_expanded = -1;
    QString m_rememberedNo;
};
