#pragma once

#include "ui/look/theme.h"

#include <QColor>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/json_record.h"
#include "core/records/get_wo_invoice_list.h"
#include "core/rules/my_contracts_rules.h"

class AppText;
class CardListView;
class NetworkHandler;
class SearchField;
class Navigator;
class QStackedWidget;
class QVBoxLayout;
class TapCard;

// The pieces the contracts screens share.
namespace RecordParts {

inline const QColor green{0x00, 0x80, 0x2b};
inline const QColor red{0xd3, 0x2f, 0x2f};
inline const QColor grey = Theme::grey;

QWidget* divider(bool vertical = false);
// A black bar on grey filled to `fraction` (0 to 1), moving to it over 500 ms, in an area 32 high.
QWidget* progressBar(double fraction);
// A label in a column 200 wide, a grey dash, the value, and `trailing` (may be null) at the right edge.
QWidget* labelRow(const QString& label, QWidget* value, QWidget* trailing = nullptr);
AppText* valueText(const QString& text, const QString& objectName, const QColor& colour = Qt::black,
                   QFont::Weight weight = QFont::Normal);
// White with a black border and round ends, 110 by 33, 13-point black text.
QPushButton* rowButton(const QString& text, const QString& objectName, std::function<void()> action);
// A black bar 50 high with white bold text across a dialog or a screen's foot (its "OK", a booking decision).
QPushButton* blackBar(const QString& text, std::function<void()> action);

// The four totals: "Total", "Work Done", "Total Paid", "Amount Due". With onTotalPaid its cell is tappable.
struct Totals {
    Text total;
    Text workDone;
    Text totalPaid;
    Text payables;
    bool dueAlwaysRed = false; // else red only while not 0
};
QWidget* totalsBar(const Totals& totals, std::function<void()> onTotalPaid = {});
// "Cost to Complete: " and the money, centred ("--" when it does not read).
AppText* costLine(std::optional<double> cost);

// A document from the service: a PDF page or the picture viewer.
struct Document {
    QString name;
    QUrl url;
    bool pdf = false;
};
void openDocument(Navigator* navigator, const Document& document);
// How a document tile is drawn: its size, the side of its mark or picture and its name's point size.
struct TileLook {
    QSize size{129, 140};
    int picture = 100;
    int namePoints = 12;
};
// A tile: the PDF mark or the picture, the name under it (capitalised unless `asSent`); a tap opens the document.
TapCard* documentTile(const Document& document, NetworkHandler* network, bool asSent = false,
                      const TileLook& look = {});
// A list's area: `view` (page 0) or, on page 1, "No Record Found" in its middle.
QStackedWidget* listOrNone(QWidget* view);
// The 100 by 100 sign of a file in a list row: the PDF mark, or the picture loaded from the file's address.
QWidget* fileMark(const Document& document, bool pdfMark, NetworkHandler* network, const QString& pictureName);
// The invoices of an order, a row each: the PDF mark or the picture, five labelled lines; a row opens its file.
// With `markByOpener` the mark follows the test that picks the opener; else any ".pdf" in the name shows it.
CardListView* invoiceList(const QList<get_wo_invoice_list::InvoiceDatum>& rows, NetworkHandler* network,
                          bool markByOpener);

// The dialog of a work order's attachments or a certification's documents; only its own button closes it.
struct DocumentsLook {
    QString title;
    bool titleBar = false; // the title on a black bar, else bold over a divider
    QString closeText;
    QSize area;               // the scrolling area of the tiles
    QString emptyText = {};   // shown in place of the tiles when there are none
    bool namesAsSent = false; // the file names as the service sent them, not capitalised
    bool closeBar = false;    // the close button is a bar across the dialog's bottom
};
void showDocuments(QWidget* from, const DocumentsLook& look, const QList<Document>& documents);

// The attachment dialog ("VIEW BOQ") of a contract row and of a company's work order.
QList<Document> attachments(const QList<QString>& imageNames);

// A choice dialog of names: the chosen one marked; a tap on one runs onChosen and closes it; "OK" (or closeText)
// only closes.
void showPicker(QWidget* from, const QString& title, const QStringList& names, int chosen,
                std::function<void(int)> onChosen, const QString& closeText = QStringLiteral("OK"));

// A project's towers with "All Tower" (no id) first; none when the project has none.
template <class Tower> QList<Tower> towersWithAll(const QList<Tower>& towers) {
    QList<Tower> out;
    if (towers.isEmpty())
        return out;
    out << Tower{QString(), QStringLiteral("All Tower")};
    out << towers;
    return out;
}

// "SELECT TOWER" over towers (records with towar_id and towar_name), the one with `currentId` marked.
template <class Tower>
void showTowerPicker(QWidget* from, const QList<Tower>& towers, const QString& currentId,
                     std::function<void(int)> onChosen) {
    QStringList names;
    int chosen = -1;
    for (int i = 0; i < towers.size(); ++i) {
        names << towers.at(i).towar_name;
        if (towers.at(i).towar_id == currentId)
            chosen = i;
    }
    showPicker(from, QStringLiteral("SELECT TOWER"), names, chosen, std::move(onChosen));
}

// A search field (by default "Search by consultant or contractor name"): one second after each change, a step on the
// text as it was then (none is cancelled). An empty text clears the field, takes its focus and gives onWord(""); one or
// two characters do nothing; three or more give onWord with the search word. SearchField::band places it.
SearchField* searchField(QObject* owner, std::function<void(const QString& word)> onWord,
                         const QString& label = QStringLiteral("Search by consultant or contractor name"));

// A caption in capitals with a drop-down arrow; a tap opens its picker.
TapCard* pickerCaption(const QString& text, const QString& objectName);

// One contract entry as the lists show it.
struct Entry {
    bool consultant = false;
    QString companyName;
    QString numberLabel;
    QString number;
    QString projectName;
    QString contractType;
    QString due;
    QColor dueColour = Qt::black;
    std::optional<ContractRules::Ring> ring;
    bool showStatus = true;
    bool open = true;
    // Each action gets the entry's card, to find the navigator from.
    using Action = std::function<void(QWidget* card)>;
    Action onTap;
    Action onBoq; // no button without it
    bool showWo = false;
    Action onWo;      // the button stays disabled without it
    Action onInvoice; // no button without it
};
TapCard* entryCard(const Entry& entry);

} // namespace RecordParts
