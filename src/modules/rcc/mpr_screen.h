#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/rcc/records/get_mpr.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"
#include "ui/parts/file_tiles.h"

class AppText;
class CardListView;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The monthly progress reports of a tower, and the upload of a new one (a file with its review).
class MprScreen final : public Screen {
    Q_OBJECT
public:
    explicit MprScreen(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchGetAllMPRlist();
    void addMPR();
    QWidget* displayMPR(int row, QWidget* parent);
    void submit();
    void setMprReport();

    ProjectScope m_scope;
    PageScaffold m_frame;
    QVBoxLayout* m_attach;
    QPlainTextEdit* m_review;
    AppText* m_reviewError;
    QPushButton* m_submit;
    CardListView* m_view;
    RowCountModel m_rows;
    QList<MonthlyReport> m_reports;
    QString m_file;
};
