#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "core/records/get_project_masonry.h"
#include "modules/rcc/records/get_rccstructure.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class FormFrame;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The status report of one check: the filed report read-only (view mode), or the form that files one with up
// to four pictures or videos, a verdict or a comment (entry mode). The slab and masonry variants differ only
// in their data.
class StatusScreen : public Screen {
    Q_OBJECT
public:
    struct Variant {
        QString title;
        QString number;
        QString band;       // "SLAB STATUS"
        QString images;     // "Slab Images"
        QString review;     // "Slab Review/Comments"
        QString folder;     // media folder of the filed files
        Fields fetchFields; // after user_id
        QString submitOperation;
        Fields submitFields;     // after user_id, before message and reason
        bool reasonIsComment;    // slab: the comment; masonry: always empty
        bool fetchesInEntryMode; // masonry: a report filed meanwhile removes the bar
        bool closesAfterSubmit;  // masonry: closes; slab: turns to view mode
        int dialogDelayMs;
        bool titleCentred = true; // slab: at the left
    };
    // What a filed report shows.
    struct Filed {
        QString estimated;
        QString completed;
        QString review;
        QStringList images;
        QStringList videos;
    };

protected:
    StatusScreen(Variant variant, bool reported, QWidget* parent);
    void initState() override;
    // Asks for the filed report; the reply reaches filed() (nullopt: nothing filed).
    virtual void getLabReport() = 0;
    void filed(std::optional<Filed> report);
    void loadFailed(const Api::Problem& problem);
    // user_id and the variant's own fields.
    Fields reportFields() const;

private:
    void redraw();
    void viewMode(QVBoxLayout* column);
    void entryMode(QVBoxLayout* column);
    void pick();
    void submit();
    void setSlabReport();

    Variant m_variant;
    bool m_reported;
    PageScaffold m_frame;
    FormFrame* m_form;
    QWidget* m_body;
    QPushButton* m_submit;
    QPlainTextEdit* m_comment;
    bool m_replied = false;
    std::optional<Filed> m_filed;
    QStringList m_picked;
    int m_choice = -1;
};

class SlabStatusScreen final : public StatusScreen {
    Q_OBJECT
public:
    SlabStatusScreen(const ProjectScope& scope, const QString& slabNo, const SlabCheck& check, const QString& slabId,
                     bool reported, QWidget* parent = nullptr);

private:
    void getLabReport() override;
};

class MasonryStatusScreen final : public StatusScreen {
    Q_OBJECT
public:
    MasonryStatusScreen(const ProjectScope& scope, const QString& masonryNo, const InnerBlock& check,
                        const QString& headId, const QString& masonryId, bool reported, QWidget* parent = nullptr);

private:
    void getLabReport() override;
};
