#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/project_scope.h"
#include "modules/rcc/records/get_all_check_list.h"
#include "modules/rcc/records/project_slab_check_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The form of one slab checklist: Yes/No and a remark per item, a note, documents, then SAVE (still
// editable) or SUBMIT (for good). A saved checklist also shows its uploaded documents, which can be deleted.
class CheckListForm : public Screen {
    Q_OBJECT
public:
    using Documents = std::shared_ptr<QList<SlabCheckDocument>>;

protected:
    // documents: null for a new checklist.
    CheckListForm(const ProjectScope& scope, const QString& slabNo, const QString& slabId, const Text& checkListId,
                  Documents documents, QWidget* parent);
    void initState() override;

private:
    void getSlabCheckList();
    void drawItems();
    void drawDocuments();
    void uploadDocImg();
    void pick();
    void deleteDocs(const SlabCheckDocument& document);
    void setSlabCheckList(const QString& saveStatus, QPushButton* button);
    bool isNew() const { return !m_documents; }

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    Text m_checkListId;
    Documents m_documents;
    PageScaffold m_frame;
    QVBoxLayout* m_items;
    QVBoxLayout* m_documentRow = nullptr;
    QVBoxLayout* m_uploadRow;
    QPlainTextEdit* m_note;
    QPushButton* m_save;
    QPushButton* m_submit;
    std::optional<QList<SlabCheckList>> m_list;
    QString m_sentId;
    QStringList m_picked;
};

class CreateCheckList final : public CheckListForm {
    Q_OBJECT
public:
    CreateCheckList(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                    const Text& projectSlabCheckId, Documents documents, QWidget* parent = nullptr);
};

class CreateNewCheckList final : public CheckListForm {
    Q_OBJECT
public:
    CreateNewCheckList(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                       QWidget* parent = nullptr);
};
