#include "ui/views/workprogess/work_progress_list.h"

#include <QVBoxLayout>

#include "ui/shared/app_text.h"

WorkProgressList::WorkProgressList(const ProjectScope& scope, const QString& contractorMagicLink,
                                   const QString& vendMagicLink, const QString& consultantMagicLink, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_contractorMagicLink(contractorMagicLink)
    , m_vendMagicLink(vendMagicLink)
    , m_consultantMagicLink(consultantMagicLink) {
    setObjectName(QStringLiteral("workProgressList"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new AppText(scope.projectName, 20, Qt::black, Qt::AlignLeft, QFont::Bold);
    title->setObjectName(QStringLiteral("pageTitle"));
    layout->addWidget(title);
    layout->addStretch(1);
}
