#pragma once

#include <QList>
#include <QScrollArea>

#include "modules/workorders/workorder_flow.h"

// The quote files of a request: an add tile, then one tile per picked file with a red remove mark. Files come
// through the file picker, one per pick, limited to pdf, jpg, jpeg and png.
class QuoteFileStrip final : public QScrollArea {
    Q_OBJECT
public:
    explicit QuoteFileStrip(QWidget* parent = nullptr);
    const QList<PickedFile>& files() const { return m_files; }

private:
    void pick();
    void redraw();
    QList<PickedFile> m_files;
    QWidget* m_row;
};
