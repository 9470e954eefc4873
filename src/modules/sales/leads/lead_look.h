#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AppText;
class FormFrame;
class QLabel;
class IconButton;
class QLineEdit;
class QPushButton;
class QWidget;
class SearchChoiceDialog;
class SearchField;
class TapCard;

// The pieces the lead and broker screens share.
namespace LeadLook {

inline const QColor interestGreen{118, 233, 122};
inline const QColor sourceYellow{223, 205, 49};
inline const QColor red{0xDD, 0x1A, 0x00};

AppText* text(const QString& s, int size = 15, const QColor& color = Qt::black, QFont::Weight weight = QFont::Normal);
QWidget* divider(const QColor& color = Qt::black);
// A stopwatch icon, `size` px, black.
QLabel* timerMark(int size = 16);
// A pill filled with `fill` holding `s` in black.
QWidget* capsule(const QString& s, const QColor& fill);
// A label in a fixed column (with a grey sub-title under it when given), a dash, then `value`.
QWidget* labelRow(const QString& label, QWidget* value, int labelWidth = 200, const QString& subTitle = {});
QWidget* labelRow(const QString& label, const QString& value, int labelWidth = 200, const QString& subTitle = {});
// A grey-outlined pill (radius 22) with an SVG icon and a text, at the start of a row of its own; clickable (named
// `name`) when `onTap` is given.
QWidget* contactPill(const QString& iconPath, const QString& s, const QString& name, std::function<void()> onTap);
// A black button with white text.
QPushButton* blackButton(const QString& s, std::function<void()> action);

// A search field with its close mark ("Clear search") shown while it holds text, on its band.
struct SearchRow {
    QWidget* row = nullptr;
    SearchField* edit = nullptr;
};
SearchRow searchRow(const QString& label, const QString& text, std::function<void(const QString&)> onEdited,
                    std::function<void()> onCleared);

// Opens the date picker on `held` (today when none is held or it has passed), today to 1 January 2101; a day
// other than `held` goes to onNewDay.
void pickDay(QWidget* from, const std::optional<QDate>& held, std::function<void(const QDate&)> onNewDay);

// A pick-list of radio rows over the window of `from`: choosing a row runs onChoose and closes the list;
// `closeText` closes it. With `custom`, "ADD CUSTOM" beside it closes the list and runs `custom`.
void radioList(QWidget* from, const QString& title, const QStringList& names, int chosen, const QString& closeText,
               std::function<void(int row)> onChoose, std::function<void()> custom = {});

// A list of check rows: a tap runs onTap with the row and marks the rows anew from `rows` (the list stays open
// unless closesOnTap). With a searchLabel, a search field above them runs onSearch as it is edited.
struct CheckRows {
    QStringList names;
    QList<bool> marked;
};
void checkList(QWidget* from, const QString& title, std::function<CheckRows()> rows, std::function<void(int row)> onTap,
               bool closesOnTap = false, const QString& searchLabel = {},
               std::function<void(const QString&)> onSearch = {});

} // namespace LeadLook
