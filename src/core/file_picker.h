#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// Picks local files; answers through the callback (an empty list when cancelled).
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual void pickFiles(QWidget* parent, const QStringList& extensions, bool multiple,
                           std::function<void(const QStringList&)> onPicked);
};
