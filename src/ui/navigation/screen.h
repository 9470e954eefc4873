#pragma once

#include <QWidget>

class Navigator;
struct AppServices;

// A page or dialog drawn in code. It starts its first fetch when first shown, never in its constructor.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);

    Navigator* navigator() const;
    AppServices& services() const;

protected:
    virtual void initState() {}
    void showEvent(QShowEvent* event) override;

private:
    bool m_started = false;
};
