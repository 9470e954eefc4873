#pragma once

#include <QWidget>
#include <functional>

class AppText;
class IconButton;
class QHBoxLayout;

// The black title bar of a page in three columns that never overlap: the back arrow that closes the page it
// sits on, the title in white, and the actions at the right. The title has all the width between the arrow and
// the actions; a centred one stays in the middle of the bar where its whole text fits there, and a title cut
// for want of room keeps its whole text as tool tip and accessible name.
class AppBar final : public QWidget {
    Q_OBJECT
public:
    explicit AppBar(const QString& title, bool centred = true, QWidget* parent = nullptr);

    // A white icon button at the right end, after the ones added before; `name` is what the icon means
    // ("Download", "Zoom in"): its accessible name and tooltip.
    IconButton* addIconAction(const QString& objectName, const QIcon& icon, int iconSize, const QString& name,
                              std::function<void()> action);
    void addAction(QWidget* widget);
    void addSpacing(int width);
    QString title() const;
    void setTitle(const QString& title);
    // Pages shown inside the shell have nowhere to go back to.
    void setBackVisible(bool visible);

    // The project name in capitals, with " - " and the tower name in capitals when there is one.
    static QString projectTitle(const QString& projectName, const QString& towerName);

protected:
    bool event(QEvent* event) override;

private:
    void closePage();
    // Its title names the page it heads (unless the page has a heading or a name of its own).
    void namePage();
    IconButton* m_back;
    AppText* m_title;
    QHBoxLayout* m_actions;
};
