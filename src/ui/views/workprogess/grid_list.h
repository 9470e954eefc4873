#pragma once

#include <QWidget>

#include "models/get_project_management.h"

class AppText;
class ProgressRing;
class QPushButton;

// One module tile of the project home: icon, completion ring, title with the set-up mark, description and
// the issue line, which takes its own taps.
class GridList final : public QWidget {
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
    void tapped();
    void issueLineTapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ProjectStructure m_entry;
};
