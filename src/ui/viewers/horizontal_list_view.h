#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QListView>

#include "core/records/get_plot_images_details.h"

class NetworkHandler;

// The pictures of one plot for a strip: each loaded once from the plot pictures folder, cropped to fill.
class PlotPictureModel final : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr QSize pictureSize{150, 200};
    enum Roles { PictureRole = Qt::UserRole + 1 };

    PlotPictureModel(const QList<get_plot_images_details::Images>& images, NetworkHandler& network,
                     QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A picture's caption, or "Picture <n>" for one without.
    static QString caption(const QList<get_plot_images_details::Images>& images, int row);

private:
    QList<get_plot_images_details::Images> m_images;
    QHash<int, QImage> m_pictures;
};

// A horizontal strip of a plot's pictures with their captions; a tap (or Enter, Space) on a picture opens the
// pictures full screen at it.
class HorizontalListView final : public QListView {
    Q_OBJECT
public:
    // `title` is handed on to the full-screen pictures.
    HorizontalListView(const QList<get_plot_images_details::Images>& images, const QString& title,
                       NetworkHandler& network, QWidget* parent = nullptr);

    // Opens the pictures full screen at `index`.
    void open(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<get_plot_images_details::Images> m_images;
    QString m_title;
};
