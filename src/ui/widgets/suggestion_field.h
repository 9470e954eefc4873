#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QStringListModel;
class QTimer;

// A text field with a box of suggestions under it. When typing pauses it asks its provider for the suggestions
// of the text; an answer for a text that has changed since is dropped. While an answer is awaited the box keeps
// the suggestions it shows (a busy sign when it has none); an empty answer shows "No Items Found!"; an empty
// field shows no box. Picking a suggestion (tap, Enter, Space) puts it in the field and closes the box.
class SuggestionField final : public QWidget {
    Q_OBJECT
public:
    using Answer = std::function<void(const QStringList& suggestions)>;
    using Provider = std::function<void(const QString& text, Answer answer)>;

    SuggestionField(const QString& hint, int pauseMs, QWidget* parent = nullptr);

    void setProvider(Provider provider) { m_provider = std::move(provider); }
    QString text() const;
    // Sets the text without asking for suggestions.
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    bool isBoxOpen() const;

signals:
    void textEdited(const QString& text);
    void suggestionPicked(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ask();
    void answered(const QString& text, const QStringList& suggestions);
    void showBox();
    void closeBox();
    void pick(int row);

    QLineEdit* m_edit;
    QStackedWidget* m_box;
    QListView* m_list;
    QStringListModel* m_model;
    QLabel* m_busy;
    QLabel* m_none;
    QTimer* m_pause;
    Provider m_provider;
    int m_asked = 0;
};
