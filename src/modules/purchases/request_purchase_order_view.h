/*
 * Declares a screen whose state is held in its own members and changed through private methods.
 * The row methods take a row's QString id instead of its position, and m_cards is keyed by a
 * QString too, so a row can be named the same way while others are added or removed. The pickers
 * keep their search text and a list of ints beside the full option lists.
 */
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_purchase_order_default_request.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"
#include "ui/parts/requirement_pickers.h"

// The header needs no more than pointers to these classes, so forward declarations are enough and
// their headers stay out of the files that include this one.
class FormFrame;
class QHBoxLayout;
class RequirementRowCard;
class TextEntryDialog;

// The purchase-order request: requirement rows, documents and a remark, checked and handed to the preview.
class RequestPurchaseOrderView final : public Screen {
    Q_OBJECT
public:
    // slabName, presetTypeName, presetTypeId: a slab's material request ("" from the project home);
    // vendMagicLink: the project's vendor invitation ("" when none).
    RequestPurchaseOrderView(const ProjectScope& scope, const QString& slabName, const QString& presetTypeName,
                             const QString& presetTypeId, const QString& vendMagicLink, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchDefaultPurchaseOrderCreate();
    void takeDefaults(ResponsePurchaseDefaultOrderRequest&& reply);
    void applyPreset();
    QWidget* buildContent();
    QWidget* buildDocuments();
    QWidget* buildRemark();
    void redraw();
    void redrawDocuments();
    // A pointer to an element of a QList goes stale once the list grows, shrinks or detaches, so
    // use the result at once and look the row up again after a change to m_rows.
    POformDataArrayList* rowWithId(const QString& id);
    qsizetype indexOfRow(const QString& id) const;
    QString castingDate() const;

    void addMoreRequest();
    void addAsPrevious(const QString& id);
    void removeRow(const QString& id);

    void openTypePicker(const QString& id);
    void pickType(const QString& id, int shownRow);
    void openUnitPicker(const QString& id);
    void pickUnit(const QString& id, int shownRow);
    void openSlabPicker(const QString& id);
    void tapSlab(const QString& id, int shownRow);
    void refreshPicker();
    void typeRequirementFor(const QString& id, const QString& text);
    // The text comes first and the id second, the reverse of typeRequirementFor. Both are
    // QStrings, so swapped arguments still compile.
    void updateRequirementFor(const QString& text, const QString& id);
    void pickDate(const QDate& date);
    void setQuantity(const QString& id, const QString& typed);
    void setUnitPrice(const QString& id, const QString& typed);
    void fetchGradeDescription();

    void openCustomTypeDialog(const QString& id);
    void _displayTextInputDialog(const QString& id);
    void checkCustomUnit(const QString& typeId);
    void submitAddCustomUnit(const QString& typeId, const QString& name);

    void pickDocument();
    void removeDocument(const QString& path);
    void openDocument(const QString& path);

    void previewPurchaseOrder();
    void checkNavigation();
    void backToScreen();
    void inviteVendor();

    ProjectScope m_scope;
    QString m_slabName;
    QString m_presetTypeName;
    QString m_presetTypeId;
    QString m_vendMagicLink;
    PageScaffold m_frame;

    bool m_loaded = false;
    QList<POformDataArrayList> m_rows;
    int m_rowCounter = 0;
    QList<get_purchase_order_default_request::SlabDetail> m_slabs;
    QList<int> m_shownSlabs;
    QString m_slabSearch;
    QString m_requirementFor;
    QDate m_requirementDate;
    QList<get_purchase_order_default_request::FinishingTypeList> m_types;
    QList<int> m_shownTypes;
    QString m_typeUnitSearch; // shared by the type and unit pickers
    // The optional tells "no type yet" apart from a type whose text is empty; m_lastUnit does the
    // same for units.
    std::optional<QString> m_lastType;
    QString m_currentType;
    // The units of each requirement type, so a row's unit picker lists its own type's units.
    QHash<QString, QList<get_purchase_order_default_request::FinishingUnit>> m_units;
    QList<int> m_shownUnits;
    std::optional<get_purchase_order_default_request::FinishingUnit> m_lastUnit;
    QString m_remark;
    QStringList m_documents; // local paths, in pick order
    QString m_customUnitText;

    // The widget pointers start as null, so code that can run before the content is built has to
    // check them.
    FormFrame* m_form = nullptr;
    QWidget* m_documentsSection = nullptr;
    QHBoxLayout* m_tiles = nullptr;
    QHash<QString, RequirementRowCard*> m_cards;
    RequirementPickers::Open m_picker;
};
