#pragma once

#include <QList>
#include <QString>

#include "core/records/get_plot_images_details.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QStackedWidget;
class ZoomPanView;

// A plot's pictures one per page, from `initialIndex`, each zoomed and panned in its own view; a sideways drag
// or Left and Right turn the pages.
class FullScreenImageDisplay final : public Screen {
    Q_OBJECT
public:
    FullScreenImageDisplay(const QList<get_plot_images_details::Images>& images, int initialIndex, const QString& title,
                           QWidget* parent = nullptr);
    int currentIndex() const;

protected:
    void initState() override;

private:
    void turn(int direction);
    QList<get_plot_images_details::Images> m_images;
    PageScaffold m_frame;
    QStackedWidget* m_pages;
    QList<ZoomPanView*> m_views;
};
