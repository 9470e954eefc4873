#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/project_scope.h"
#include "modules/rcc/records/get_all_check_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;

// The checklists of one slab: new ones, saved ones to edit, submitted ones as PDFs, their documents, and the
// slab's detailed checklist on the web.
class CheckListScreen final : public Screen {
    Q_OBJECT
public:
    // A checklist's documents, shared with the editor that may delete some.
    using Documents = std::shared_ptr<QList<SlabCheckDocument>>;

    CheckListScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getCheckStatus();
    void redraw();
    QWidget* card(int index);
    void edit(int index);
    void viewDocs(const QList<SlabCheckDocument>& documents);
    void _launchURL();

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    PageScaffold m_frame;
    QVBoxLayout* m_cards;
    Text m_webCheckListUrl = QString();
    std::optional<QList<CheckList>> m_list;
    QList<Documents> m_documents; // one per checklist, in list order
};
