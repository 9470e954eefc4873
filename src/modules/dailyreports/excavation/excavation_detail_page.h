#pragma once

#include <QString>

#include "core/project_scope.h"
#include "modules/dailyreports/records/get_excavation_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// One truck trip in full with its challan documents, drawn from the trip it is given.
class ExcavationDetailPage final : public Screen {
    Q_OBJECT
public:
    ExcavationDetailPage(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                         const FinalExcavalionList& trip, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    QWidget* excavationCard();
    QWidget* documentTile(const QString& fileName);

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    FinalExcavalionList m_trip;
    PageScaffold m_frame;
};
