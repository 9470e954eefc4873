#pragma once

#include "core/records/get_project_management.h"
#include "ui/widgets/tap_card.h"

class AppText;
class ProgressRing;
class QPushButton;

// One module tile of the project home: icon, completion ring, title with the set-up mark, description and
// the issue line, which takes its own taps. A tap anywhere else emits tapped(); assistive technology sees a
// button named by the module's title.
class GridList final : public TapCard {
    Q_OBJECT
public:
    explicit GridList(const ProjectStructure& entry, QWidget* parent = nullptr);

    const ProjectStructure& entry() const { return m_entry; }
    QString title() const { return m_entry.title.value_or(QString()); }

    // The asset picture of a module title.
    static QString iconFor(const QString& title);
    // The issue line's text, or "" when the tile shows none.
    static QString issueText(const ProjectStructure& entry);

signals:
    void issueLineTapped();

private:
    ProjectStructure m_entry;
};
