#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

struct ProjectScope;

class Navigator;
class QPushButton;
#include "core/app_services.h"

// A page or dialog drawn in code. It starts its first fetch when first shown, never in its constructor.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);

    Navigator* navigator() const;
    AppServices& services() const;
    // The stored mobile number, which the service takes as the user's id ("" when none is stored).
    QString userId() const;
    // user_id, project_id, towar_id of a module screen's requests.
    QList<QPair<QString, QString>> scopeFields(const ProjectScope& scope) const;

    // The way back from this route: the app bar's back arrow and Alt+Left run it on a page, Escape on a dialog.
    // A page closes itself; a dialog gives its safe answer ("NO", "CANCEL", its only button) or, while busy,
    // nothing.
    virtual void back();
    // A dialog's default button: Enter that no control took runs it. None on a page.
    virtual QPushButton* defaultButton() const { return nullptr; }
    // F5 on a screen without a paged list: asks the service again for what it shows; false where it has nothing
    // to ask again.
    virtual bool refreshContent() { return false; }

    // What a screen reader says of the page while it holds the focus, as it does once opened: its heading, else its
    // bar's title. A name the page gives itself stands.
    enum class NameFrom { Title = 1, Heading = 2 };
    void nameAfter(const QString& text, NameFrom from);

protected:
    virtual void initState() {}
    void showEvent(QShowEvent* event) override;

private:
    bool m_started = false;
    int m_nameFrom = 0; // a NameFrom once named by one
};
