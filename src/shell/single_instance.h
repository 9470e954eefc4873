#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// One running window per user and settings store: a later start asks the running one to come to the front
// and ends, instead of opening a second window on the same session.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    explicit SingleInstance(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decides on the event loop: `first` when no other start of this store runs (this one then answers later
    // starts), else `other` once the running one has been told.
    void start(std::function<void()> first, std::function<void()> other);

    // The name both starts meet at: from the user and the store, so other users and stores never meet.
    static QString serverName(const QString& settingsFile);

signals:
    // A later start asked for the window.
    void anotherStart();

private:
    void listen();
    void tell(int attemptsLeft);

    QString m_settingsFile;
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    std::function<void()> m_first;
    std::function<void()> m_other;
};
