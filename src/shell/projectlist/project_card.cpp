/*
 * Builds a card once and refills it on each bind, so one card can show many projects in turn. The
 * picture takes the height that the lines of text leave over. The tower line exists only while the
 * bound project has a tower; bind creates or deletes it to match.
 */
#include "shell/projectlist/project_card.h"

#include <QVBoxLayout>

#include "core/service_config.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/widgets/network_image.h"

using get_project_list::ProjectDetails;

namespace {
// A centred line that stays on one row and ends in an ellipsis when too long. It starts empty;
// bind supplies the text.
AppText* line(int size, const QColor& color, QFont::Weight weight, const QString& name, QWidget* parent) {
    auto* t =
        new AppText(QString(), size, color, Qt::AlignHCenter, weight, false, 1.0, AppText::Overflow::Ellipsis, parent);
    t->setObjectName(name);
    t->setSingleLine(true);
    return t;
}
} // namespace

ProjectCard::ProjectCard(QWidget* parent)
    : TapCard(parent)
    , m_column(new QVBoxLayout(this))
    , m_picture(new NetworkImage(this))
    , m_name(line(16, Qt::black, QFont::Bold, QStringLiteral("projectName"), this))
    , m_place(line(14, Theme::grey, QFont::Normal, QStringLiteral("placeName"), this)) {
    setObjectName(QStringLiteral("projectCard"));
    m_column->setContentsMargins(0, 0, 0, 10);
    m_column->setSpacing(0);
    m_picture->setFit(NetworkImage::Fit::Fill);
    m_picture->setRadius(8);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The only stretch in the column: at the same card height, a tower line makes the picture
    // shorter.
    m_column->addWidget(m_picture, 1);
    m_column->addSpacing(10);
    m_column->addWidget(m_name);
    m_column->addWidget(m_place);
}

void ProjectCard::bind(const ProjectDetails& project, int index, NetworkHandler& network) {
    m_index = index;
    const QString name = project.project_name.value_or(QString());
    setAccessibleName(TextFilter::named(name, QStringLiteral("Project")));
    m_name->setFullText(name);
    m_place->setFullText(project.place_name.value_or(QString()));
    if (project.tower_name.isEmpty()) {
        // Deleting the widget also takes it and its margins out of the layout. The pointer must be
        // cleared, since the next bind tests it.
        delete m_tower;
        m_tower = nullptr;
    } else {
        if (!m_tower) {
            m_tower = line(16, Qt::black, QFont::Normal, QStringLiteral("towerName"), this);
            m_tower->setContentsMargins(0, 5, 0, 5); // the gaps above and below the tower line
            // The column holds picture, spacing, name and place at 0 to 3, so the tower goes in at
            // 3 and the place moves to 4.
            m_column->insertWidget(m_column->indexOf(m_place), m_tower);
        }
        m_tower->setFullText(project.tower_name);
    }
    m_picture->load(network, ServiceConfig::mediaUrl(QStringLiteral("images/project-img"), project.project_img_name));
}
