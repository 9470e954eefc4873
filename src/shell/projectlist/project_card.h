#pragma once

#include "shell/records/get_project_list.h"
#include "ui/widgets/tap_card.h"

class AppText;
class NetworkHandler;
class NetworkImage;
class QVBoxLayout;

// One project of the project list: picture, name, tower when there is one, place. Named for assistive
// technology by the project's name. The card flow recycles cards, so a card is bound to one project after
// another.
class ProjectCard final : public TapCard {
    Q_OBJECT
public:
    explicit ProjectCard(QWidget* parent = nullptr);

    // Shows `project`, the entry at `index` of the list; the picture loads through `network`.
    void bind(const get_project_list::ProjectDetails& project, int index, NetworkHandler& network);
    int index() const { return m_index; }

private:
    QVBoxLayout* m_column;
    NetworkImage* m_picture;
    AppText* m_name;
    AppText* m_tower = nullptr; // only while the project has a tower
    AppText* m_place;
    int m_index = -1;
};
