#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "modules/finishing/finishing_routes.h"
#include "modules/finishing/records/get_finishing_interior_new.h"

class QTableView;
class TapCard;

// One interior entry as a card that opens and closes: a grid of units by materials, each cell with the quantity
// certified against the estimate and "Certify". Which card is open is the screen's to decide.
class FinishingInteriorNew final : public QWidget {
    Q_OBJECT
public:
    FinishingInteriorNew(const QList<get_finishing_interior_new::HeaderPart>& headerEntries,
                         const get_finishing_interior_new::BodyRows& bodyRows, bool open,
                         std::function<void(const CertifyArgs&)> onCertify, std::function<void()> onToggle,
                         QWidget* parent = nullptr);

    QString title() const { return m_title; }

private:
    QWidget* grid();
    QWidget* titleCardHead(const QString& consumed, const QString& estimated, const QString& title);
    QWidget* finishingCard(int row, int column);

    QList<get_finishing_interior_new::HeaderPart> m_headers;
    get_finishing_interior_new::BodyRows m_rows;
    bool m_open;
    QString m_title;
    std::function<void(const CertifyArgs&)> m_onCertify;
    std::function<void()> m_onToggle;
};
