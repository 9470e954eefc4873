/*
 * Keeps the project cards in step with the stored login type. initState() starts the load and the
 * version check, apply() takes a reply over into the members, and buildCard() makes the cards from
 * m_projects by index. Choosing a segment stores its role and loads again; returning from an
 * opened project just loads again.
 */
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "models/get_project_list.h"
#include "ui/navigation/screen.h"

class FlowView;
class QStackedWidget;
class SegmentedControl;

// The user's projects as picture cards, with the role switch for a user who holds several roles.
class ProjectListScreenView final : public Screen {
    Q_OBJECT
public:
    // The callback runs after a reply has been applied and its values are in the preferences; it
    // may be empty.
    explicit ProjectListScreenView(std::function<void()> callback, QWidget* parent = nullptr);

    void fetchProjectDetails();
    // Writes what the last reply says about role, user and menu to the preferences, then runs the
    // callback.
    void updateForDeveloperConsultant();
    void checkVersion();

    bool isLoaded() const { return m_loaded; }
    bool isFailed() const { return m_failed; }
    bool hasSeveralRoles() const { return m_severalRoles; }
    const QList<get_project_list::ProjectDetails>& projects() const { return m_projects; }
    int selectedSegment() const { return m_selectedSegment; }
    QString chosenRole() const { return m_chosenRole; }
    SegmentedControl* segments() const { return m_segments; }
    FlowView* cards() const { return m_cards; }

    // The name the project home is opened with.
    static QString projectTitle(const get_project_list::ProjectDetails& project);

protected:
    void initState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const getprojectlistResponse& r);
    void decideRoles();
    void changeSegment(int index);
    void openProject(int index);
    void customShowUpdateDialog(const QString& storeVersion);
    void redraw();
    QWidget* buildCard(int index, QWidget* parent);

    std::function<void()> m_callback;
    int m_generation = 0; // only the newest request's reply is applied

    bool m_loaded = false;
    bool m_failed = false;
    bool m_severalRoles = false;
    // Card i shows entry i, so a change to this list needs a matching card count.
    QList<get_project_list::ProjectDetails> m_projects;
    int m_selectedSegment = 0;
    Text m_accountMagActive;
    Text m_contractorActive;
    Text m_supplierActive;
    Text m_orderHistoryActive;
    // The role picked with the switch on this screen, empty until the first pick.
    QString m_chosenRole;
    Text m_isConsultant;
    Text m_isDeveloper;
    Text m_isContractor;
    QString m_userName;
    QString m_designation;
    QString m_userProfile;
    QStringList m_roles; // login types of the segments, index 0 first

    SegmentedControl* m_segments;
    QWidget* m_segmentRow;
    QStackedWidget* m_body;
    FlowView* m_cards;
    bool m_readyPending = false;
};
