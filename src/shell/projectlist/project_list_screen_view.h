/*
 * Keeps an optional reply record, the project list, the role choice and the widget pointers side
 * by side, so the inline accessors answer from members without asking the service. A refresh goes
 * through the same fetch call that callers can use.
 */
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "shell/projectlist/project_list_rules.h"
#include "shell/records/get_project_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class FlowView;
class SegmentedControl;

// The user's projects as picture cards, with the role switch for a user who holds several roles.
class ProjectListScreenView final : public Screen {
    Q_OBJECT
public:
    explicit ProjectListScreenView(std::function<void()> callback, QWidget* parent = nullptr);

    void fetchProjectDetails();
    void updateForDeveloperConsultant();
    void checkVersion();

    bool isLoaded() const;
    bool hasSeveralRoles() const { return m_roles.several(); }
    const QList<get_project_list::ProjectDetails>& projects() const { return m_projects; }
    int selectedSegment() const { return m_roles.selected; }
    SegmentedControl* segments() const { return m_segments; }
    FlowView* cards() const { return m_cards; }
    // F5: the projects are asked for again; those shown stay until the answer replaces them.
    bool refreshContent() override {
        // True says only that the refresh was begun; the fetch returns nothing, so a failure
        // cannot be seen from here.
        fetchProjectDetails();
        return true;
    }

protected:
    void initState() override;

private:
    void apply(const getprojectlistResponse& r);
    void changeSegment(int index);
    void openProject(int index);
    void customShowUpdateDialog(const QString& storeVersion);
    void redraw();
    void reload();
    QWidget* buildCard(int index, QWidget* parent);

    std::function<void()> m_callback;
    Api::Latest m_latest;
    // An empty optional keeps "no reply stored" apart from a reply whose fields are absent.
    std::optional<getprojectlistResponse> m_reply;
    QList<get_project_list::ProjectDetails> m_projects;
    ProjectListRules::RoleChoice m_roles;
    QString m_chosenRole;

    // These four pointers have no initialiser here, so the constructor must set them before an
    // accessor reads one.
    SegmentedControl* m_segments;
    QWidget* m_segmentRow;
    StateStack* m_body;
    FlowView* m_cards;
};
