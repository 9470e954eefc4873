#pragma once

#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/rcc/rcc_openers.h"
#include "modules/rcc/records/get_rccstructure.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class AppText;
class TapCard;
class CardListView;

// offset, limit "10", user_id, project_id, towar_id: a page of the slab or masonry list.
Fields slabListFields(const QString& offset, const Fields& scopeFields);

// The RCC hub of one tower: its slabs as paged cards, one of which opens to its drawings and status checks.
class RccStructure final : public Screen {
    Q_OBJECT
public:
    explicit RccStructure(const ProjectScope& scope, QWidget* parent = nullptr);
    // Where the cards lead; the openers of rcc_openers.h unless replaced.
    void setRoutes(RccRoutes routes) { m_routes = std::move(routes); }

protected:
    void initState() override;

private:
    struct PageExtras {
        QString averagedata;
        QString block_flag;
        QString error_code;
    };
    void fetchRccStructureDetails();
    void reload();
    void pageTaken(bool replaced);
    QWidget* buildItem(int row, QWidget* parent);
    QWidget* buildCard(int row, const SlabDetail& slab);
    QWidget* buildExpanded(const SlabDetail& slab);
    void toggle(int row);
    void setReportingToModal(const SlabDetail& slab);
    void printDrawings(const QString& drawingIds, const QString& slabId);
    void showSpeedInfo();
    // Pushes `page` (ignoring none); the slab list loads again from its first page when it returns.
    void open(QWidget* page, bool reloadOnReturn);
    void redrawSpeedBar();

    ProjectScope m_scope;
    RccRoutes m_routes;
    PageScaffold m_frame;
    PagedList<SlabDetail> m_list;
    CardListView* m_view;
    TapCard* m_speedBar;
    AppText* m_speedText;
    int m_expanded = -1;
    QString m_rememberedSlabNo;
    QString m_rememberedIssueCount = QStringLiteral("0");
    QString m_averageSpeed;
    QString m_blockFlag;
    QString m_errorCode; // "" until the first good page: the loading animation
    std::optional<PageExtras> m_pending;
};
