#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

struct ProjectScope;

class Navigator;
#include "utils/app_services.h"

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

protected:
    virtual void initState() {}
    void showEvent(QShowEvent* event) override;

private:
    bool m_started = false;
};
