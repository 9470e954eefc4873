#pragma once

#include <QToolButton>

// A button drawn as an icon (or icon and text) on whatever it sits on: no button face, a grey ring while it has the
// focus. Named for assistive technology by its meaning, reached with Tab, run by a click, Space, Enter or Return.
class IconButton final : public QToolButton {
    Q_OBJECT
public:
    // `name` is the accessible name and the tooltip: what the icon means ("Back", "Project team").
    IconButton(const QIcon& icon, int iconSize, const QString& name, QWidget* parent = nullptr);
    // The colour behind the icon, with rounded corners; none (what it sits on shows) unless set.
    void setFill(const QColor& fill);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
