#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"

class QAbstractScrollArea;

// The paging state of a list that the service hands out page by page: the next offset, the end of pages, the
// loading flag and the ticket of the newest request. refresh() asks for offset "0" and replaces the rows;
// pull() does the same after the delay; loadMore() asks for the next page after the delay, one at a time, and
// appends. An overtaken reply changes nothing.
class PagedListBase : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagedListBase)
public:
    explicit PagedListBase(QObject* parent = nullptr);

    // The first page at once: an opening, a new question, a retry.
    void refresh();
    // The first page after the delay: the list pulled down.
    void pull();
    void loadMore();
    // Waits this long before a pulled first page or a next page is asked for.
    void setDelay(int ms) { m_delayMs = ms; }
    int delay() const { return m_delayMs; }

    bool isLoading() const { return m_loading; }
    bool hasMore() const { return m_hasMore; }
    // Whether a first page has arrived since the last refresh began.
    bool isLoaded() const { return m_loaded; }
    QString nextOffset() const { return m_next; }
    // Asks for the next page (`ask`, else loadMore()) on the user's gestures over `view`: a scroll by the wheel,
    // the keys, the bar or touch that brings its end near, or a pull past the end (one gesture, one ask). A layout,
    // a resize or a short page asks nothing. The follower is a child of `view`; delete it to stop.
    QObject* followScroll(QAbstractScrollArea* view, std::function<void()> ask = {});

signals:
    void loadingChanged(bool loading);
    // A page was taken in; `replaced` for the first page of a refresh.
    void pageLoaded(bool replaced);
    // A page could not be had; `firstPage` when it was the refresh's.
    void pageFailed(const Api::Problem& problem, bool firstPage);

protected:
    // Asks for the page at `offset`; the answer goes to accept() or reject() with the same ticket.
    virtual void request(const QString& offset, Api::Latest::Ticket ticket) = 0;
    // Takes the rows in (replacing when first) and returns how many came.
    virtual int take(bool replace, void* rows) = 0;
    void accept(Api::Latest::Ticket ticket, void* rows, const std::optional<QString>& next);
    void reject(Api::Latest::Ticket ticket, const Api::Problem& problem);

private:
    void start(const QString& offset, bool first, bool wait);
    void setLoading(bool loading);

    Api::Latest m_latest;
    QString m_requested;
    QString m_next;
    bool m_first = false;
    bool m_loading = false;
    bool m_hasMore = false;
    bool m_loaded = false;
    int m_delayMs = 0;
};

// A page of rows and the offset of the next one (none when this was the last).
template <class Row> struct Page {
    QList<Row> rows;
    std::optional<QString> nextOffset;
};

// The model of every paged list: its rows, drawn by a delegate or the card flow.
template <class Row> class PagedList final : public PagedListBase {
public:
    using Deliver = std::function<void(Page<Row>)>;
    using Fail = std::function<void(const Api::Problem&)>;
    using Loader = std::function<void(const QString& offset, Deliver ok, Fail fail)>;

    explicit PagedList(QObject* parent = nullptr)
        : PagedListBase(parent) {}

    void setLoader(Loader loader) { m_loader = std::move(loader); }
    // The row's text for Qt::DisplayRole and Qt::AccessibleTextRole.
    void setText(std::function<QString(const Row&)> text) { m_text = std::move(text); }
    // The row's id: a later page's row whose id is already shown is not taken again (the service may repeat rows
    // across pages). Without it every row is taken.
    void setKey(std::function<QString(const Row&)> key) { m_key = std::move(key); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows.size() || !m_text)
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return TextFilter::shown(m_text(m_rows.at(index.row())), false);
        return {};
    }
    const QList<Row>& rows() const { return m_rows; }
    const Row* at(int row) const { return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr; }
    // Changes one row in place (an edit the service confirmed).
    void replaceRow(int row, Row value) {
        if (row < 0 || row >= m_rows.size())
            return;
        m_rows[row] = std::move(value);
        emit dataChanged(index(row), index(row));
    }

    // Reorders every row taken in (an order over all pages, not one page's).
    void arrange(const std::function<void(QList<Row>&)>& order) {
        beginResetModel();
        order(m_rows);
        endResetModel();
    }

protected:
    void request(const QString& offset, Api::Latest::Ticket ticket) override {
        if (!m_loader)
            return;
        QPointer<PagedListBase> self(this);
        m_loader(
            offset,
            [self, ticket](Page<Row> page) {
                if (auto* list = static_cast<PagedList*>(self.data()))
                    list->accept(ticket, &page.rows, page.nextOffset);
            },
            [self, ticket](const Api::Problem& problem) {
                if (auto* list = static_cast<PagedList*>(self.data()))
                    list->reject(ticket, problem);
            });
    }
    int take(bool replace, void* rows) override {
        auto& incoming = *static_cast<QList<Row>*>(rows);
        // A page of repeated rows still came: paging goes on while the service names a further offset.
        const int came = static_cast<int>(incoming.size());
        dropShown(incoming, replace);
        if (replace) {
            beginResetModel();
            m_rows = std::move(incoming);
            endResetModel();
            return came;
        }
        if (!incoming.isEmpty()) {
            const int first = static_cast<int>(m_rows.size());
            beginInsertRows({}, first, first + static_cast<int>(incoming.size()) - 1);
            m_rows.append(std::move(incoming));
            endInsertRows();
        }
        return came;
    }

private:
    // Leaves out the rows whose id is shown already (or came earlier in the same page); a row without one stays.
    void dropShown(QList<Row>& incoming, bool replace) const {
        if (!m_key)
            return;
        QSet<QString> shown;
        shown.reserve((replace ? 0 : m_rows.size()) + incoming.size());
        if (!replace)
            for (const Row& r : m_rows)
                shown.insert(m_key(r));
        // The rows stay where they are unless one goes: moving a long page costs fresh memory for all of it.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < incoming.size(); ++i) {
            QString key = m_key(incoming.at(i));
            if (!key.isEmpty() && shown.contains(key))
                continue;
            shown.insert(std::move(key));
            if (kept != i)
                incoming[kept] = std::move(incoming[i]);
            ++kept;
        }
        incoming.erase(incoming.begin() + kept, incoming.end());
    }

    Loader m_loader;
    std::function<QString(const Row&)> m_text;
    std::function<QString(const Row&)> m_key;
    QList<Row> m_rows;
};

namespace Api {
// A loader that fetches `operation` with fields made for each offset and turns the payload into a page.
template <class R, class Row>
typename PagedList<Row>::Loader pages(QWidget* context, const QString& operation,
                                      std::function<Fields(const QString& offset)> fields,
                                      std::function<Page<Row>(R&&)> toPage) {
    QPointer<QWidget> guard(context);
    return [guard, operation, fields = std::move(fields), toPage = std::move(toPage)](
               const QString& offset, typename PagedList<Row>::Deliver ok, typename PagedList<Row>::Fail fail) {
        if (!guard)
            return;
        fetch<R>(
            operation, fields(offset), guard,
            [toPage, ok = std::move(ok)](R&& payload) { ok(toPage(std::move(payload))); }, std::move(fail));
    };
}
} // namespace Api
