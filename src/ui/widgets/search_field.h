#pragma once

#include <QLineEdit>

class QLabel;
class QToolButton;

// The one search field: a pill-shaped outline with the search glass inside at its start and, where asked, a close
// mark at its end while it holds text (a tap or Space on it empties the field). Its label is its hint and its
// accessible name; its text is 13 high.
class SearchField final : public QLineEdit {
    Q_OBJECT
public:
    enum class Clear { None, Mark };
    explicit SearchField(const QString& label, Clear closeMark = Clear::None, int height = 40,
                         QWidget* parent = nullptr);

    // The field on a band that leaves `sides` left and right and `ends` above and below it.
    static QWidget* band(SearchField* field, int sides, int ends);
    // The search glass at the start of any line edit: a picture, not a button of its own.
    static void addSearchMark(QLineEdit* field, int inset = 6);
    // Whether `field` carries the search glass: a search field, where Ctrl+F goes.
    static bool marksSearch(const QLineEdit* field);

signals:
    // The close mark emptied the field.
    void cleared();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QToolButton* m_clear = nullptr;
};
