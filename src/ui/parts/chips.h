#pragma once

#include <QColor>
#include <QDate>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/frame/searched_list.h"
#include "ui/navigation/card_list_view.h"

class PagedListBase;
class QBoxLayout;
class QLineEdit;
class QScrollArea;
class QWidget;
class StateStack;

// The pieces the legal and permission screens share.
namespace Chips {

// The search field "Search by Name" with its close mark, `sides` in from either side and 12 above and below. Every
// change of the text (the close mark's too) reaches onChange.
QWidget* searchBar(QObject* owner, std::function<void(const QString&)> onChange, QLineEdit** edit = nullptr,
                   int sides = 16);

// What both legal lists show under their heading: the search bar (its field in `search`), a divider and the paged
// cards. A changed search drops what was loaded and asks again; `fetch(pulled)` is the screen's own load.
SearchedList::Shown addSearchedList(QBoxLayout* column, QWidget* owner, StateStack* stack, PagedListBase* list,
                                    const QString& objectName, const QString& accessibleName,
                                    CardListView::Factory factory, std::function<void(bool pulled)> fetch,
                                    QLineEdit** search);

// A tab: its name over its count, black with white text when on, else `off` with black text; named
// "<name> <count>".
QPushButton* tabButton(const QString& name, const QString& count, bool on, const QString& objectName,
                       const QString& off = QStringLiteral("transparent"));
// A frameless scrolling area around `rows` (a column of lines ended by a stretch).
QScrollArea* scrolling(QWidget* rows);

// A status chip: the name in white on its colour, then a black square with a drop-down arrow; named
// "Status <name>".
QPushButton* statusChip(const QString& name, const QColor& colour, std::function<void()> onTap, int nameWidth = 0);
// An outlined chip of a date, corner radius 4, named by its text: red, or black text in `calmOutline`.
QPushButton* dateChip(const QString& text, bool red, std::function<void()> onTap, int radius = 4,
                      const QColor& calmOutline = Qt::black);
// A small button: black with white text, or outlined black on white.
QPushButton* smallButton(const QString& text, bool black, std::function<void()> onTap);

// "CHANGE STATUS": the names with the current one ticked; a tap on any sends it and closes; "CLOSE" and a tap
// outside only close.
void showStatusDialog(QWidget* from, const QStringList& names, int current, std::function<void(int)> onChosen);

// "Set Notify Date & Remark": both dates required, the remark optional. Submit with both set hands the dates
// (initiated, notify) and the remark on, with what closes the dialog once the service has taken them: after a
// failure it stays with everything typed.
using NotifySubmit = std::function<void(const QDate&, const QDate&, const QString&, std::function<void()> taken)>;
void showNotifyDialog(QWidget* from, NotifySubmit onSubmit);

// A dialog of a document's PDFs under `folder`: a tile per file, wrapped with 24 between; "No Record Found"
// without any. A tile opens its PDF; a tap outside closes it.
void showPdfTiles(QWidget* from, const QString& title, const QStringList& names, const QString& folder,
                  bool emptyText = true);

} // namespace Chips
