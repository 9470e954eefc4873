#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

class NetworkHandler;

// Shows HTML from the service: no local file is ever read for it, pictures come only over http(s), and links
// are handed to linkActivated instead of being followed.
class ServiceTextBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit ServiceTextBrowser(QWidget* parent = nullptr);
    void setNetwork(NetworkHandler* network) { m_network = network; }
    QVariant loadResource(int type, const QUrl& name) override;
    // A relative address in the service's HTML is one of the service's.
    static QUrl resolved(const QUrl& url);

signals:
    void linkActivated(const QUrl& url);

private:
    NetworkHandler* m_network = nullptr;
    QHash<QUrl, QImage> m_images;
    QSet<QUrl> m_pending;
};
