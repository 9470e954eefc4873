#pragma once

#include <QString>

#include "ui/navigation/screen.h"

class NetworkImage;
class StateStack;

// One picture from an address, fitted to the page's width, with a download through the browser.
class ImagePreviewViewer final : public Screen {
    Q_OBJECT
public:
    ImagePreviewViewer(const QString& title, const QString& address, QWidget* parent = nullptr);
    NetworkImage* image() const { return m_image; }

protected:
    void initState() override;

private:
    void _launchURL();
    QString m_title;
    QString m_address;
    StateStack* m_stack;
    NetworkImage* m_image;
};
