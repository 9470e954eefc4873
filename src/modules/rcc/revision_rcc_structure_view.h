#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_project_masonry.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ExpandableTile;

// The revisions of one drawing, each a row that opens to its files.
class RevisionRccStructerView final : public Screen {
    Q_OBJECT
public:
    // heading: the slab (or masonry) number, " - " and the drawing's title; kind: "RCC" or "MASONRY".
    RevisionRccStructerView(const ProjectScope& scope, const QString& heading,
                            const QList<get_project_masonry::DrawingVersion>& versions, const QString& kind,
                            QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    QWidget* MyExpandableWidget(const get_project_masonry::DrawingVersion& version);
    QWidget* showClubs(const get_project_masonry::PdfElement& file);
    void openFile(const get_project_masonry::PdfElement& file);

    ProjectScope m_scope;
    QList<get_project_masonry::DrawingVersion> m_versions;
    QString m_kind;
    PageScaffold m_frame;
};
