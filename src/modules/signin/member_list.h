#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QWidget>

#include "modules/signin/records/get_team_list.h"

// The members of one company, as rows of a model.
class MemberModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, DesignationRole, ContactRole };
    explicit MemberModel(const QList<MemberDetail>& members, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole is the row as one text (name, designation, contact) for assistive technology.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<MemberDetail> m_members;
};

// Draws a member row 80 high: the profile icon (decoded once for every row), the name, the designation and
// the contact number, each cut to the row's width once per width, and a divider under it.
class MemberDelegate final : public QAbstractItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 80;
    explicit MemberDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Lines {
        int width = -1;
        QString name, designation, contact;
    };
    mutable QHash<int, Lines> m_lines; // by row; the rows never change
};

// A company's member list, 80 high per member; the list view itself is built the first time it is shown,
// so closed companies cost only their model.
class MemberPane final : public QWidget {
    Q_OBJECT
public:
    explicit MemberPane(const QList<MemberDetail>& members, QWidget* parent = nullptr);
    MemberModel* model() const { return m_model; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    MemberModel* m_model;
    QWidget* m_view = nullptr;
};
