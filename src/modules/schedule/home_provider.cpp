/*
 * Holds the selected schedule item and turns it into the texts, dates and numbers the edit drawer
 * works on. Each setter here writes its values first and emits changed() last, so a listener reads
 * a complete state. Selecting an item also empties the timeline rows of the holder passed in. The
 * free function at the end limits typed percentages and touches none of this state.
 */
#include "modules/schedule/home_provider.h"

#include "core/date_format.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/timeline/timeline_rules.h"

HomeProvider::HomeProvider(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("homeProvider"));
}

void HomeProvider::setIsSelectedFilterView(const QString& scale) {
    isSelectedFilterView = scale;
    emit changed();
}

void HomeProvider::clearData() {
    // The drawer's values and selectedNode keep their contents here.
    selectedPms.reset();
    isSelectedFilterView = QStringLiteral("DAYS");
    emit changed();
}

void HomeProvider::setSelectedStartDateDrawer(Node* node, const PmsPtr& item, const QString& name, const QDate& end,
                                              const QDate& start, FetchApiProvider* holder) {
    const double progress = TimelineRules::progressNumber(item ? item->consume_percentage : Text());
    // Whole numbers get a decimal part: 45 gives "45" and then "45.0", while 33.5 stays "33.5".
    // Exponent forms are left alone, since a suffix would spoil them.
    QString shown = QString::number(progress, 'g', 15);
    if (!shown.contains(u'.') && !shown.contains(u'e'))
        shown += QStringLiteral(".0");
    workPercentageController = shown;
    checkboxValue = item && item->check_status == QLatin1String("1") ? 1 : 0;
    drawerStartDate = start;
    drawerStartDateController = DateFormat::format(start, QStringLiteral("dd/MM/yyyy"));
    drawerEndDate = end;
    drawerEndDateController = DateFormat::format(end, QStringLiteral("dd/MM/yyyy"));
    selectedPms = item;
    selectedNode = node;
    drawerCategoryName = name;
    workCompletePercentage = progress / 100;
    if (holder)
        holder->timelineRows.clear();
    // Cleared first, so an item without work orders doesn't show the previous item's.
    workOrderController.clear();
    selectedWorkOrder.reset();
    if (item && item->work_order_details && !item->work_order_details->isEmpty()) {
        selectedWorkOrder = item->work_order_details->first();
        workOrderController = selectedWorkOrder->work_order_number.value_or(QString());
    }
    emit changed();
}

QString Max100InputFormatter(const QString& oldText, const QString& newText, int* cursor) {
    Q_UNUSED(oldText);
    bool ok = false;
    const double v = newText.toDouble(&ok);
    if (ok && v > 100) {
        // Puts the cursor behind the three digits of "100", for example after "250" was typed.
        if (cursor)
            *cursor = 3;
        return QStringLiteral("100");
    }
    return newText;
}
