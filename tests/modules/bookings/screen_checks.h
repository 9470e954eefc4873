#pragma once

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include "fixture.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/paged_list.h"

// What the booking and tenant screen tests read off a screen.
namespace ScreenChecks {

using ScreenReads::texts;
using ScreenReads::visibleNames;

inline ProjectScope towerA() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

inline void sampleData(Fixture& f) {
    installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                      QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
    f.signIn();
    f.navigator->resize(1300, 900);
}

using ScreenReads::stateOf;

inline QString title(QWidget* page) {
    return page->findChild<AppBar*>()->title();
}

// The names of the rows of the screen's paged list.
inline QStringList rowNames(QWidget* page) {
    QAbstractItemModel* model = page->findChild<PagedListBase*>();
    QStringList out;
    for (int i = 0; model && i < model->rowCount(); ++i)
        out << model->index(i, 0).data(Qt::AccessibleTextRole).toString();
    return out;
}

// Pages down with the keyboard until the list's end is in view.
inline bool scrollToEnd(Fixture& f, CardListView* list) {
    for (int i = 0; i < 400 && list->verticalScrollBar()->value() < list->verticalScrollBar()->maximum(); ++i)
        if (!f.key(list->objectName(), Qt::Key_PageDown))
            return false;
    return true;
}

} // namespace ScreenChecks
