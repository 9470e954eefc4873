#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "ui/frame/plain_dialog.h"

class ChoiceList;
class MarkedChoices;

// A heading, a divider, a list of choices each with its round mark, and one black button at the foot that
// closes the dialog and changes nothing. A tap (Space, Return, Enter) on a choice reports its row; whether the
// dialog then closes is the owner's call.
class ChoiceDialog final : public PlainDialog {
    Q_OBJECT
public:
    struct Choice {
        QString text;
        bool ticked = false;
        bool greyed = false; // a grey mark: a choice made before, which cannot change
    };
    ChoiceDialog(const QString& heading, const QString& button, const QList<Choice>& choices,
                 std::function<void(int row)> onTap, bool closesOnOutsideTap = true, QWidget* parent = nullptr);

    void setChoices(const QList<Choice>& choices);
    // The list is this size, scrolling what it cannot hold, rather than as high as its choices.
    void setListSize(const QSize& size);

private:
    QSize m_listSize;
    MarkedChoices* m_model;
    ChoiceList* m_list;
};
