#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/json_record.h"
#include "ui/frame/plain_dialog.h"

class ChoiceList;
class QAbstractListModel;

// A titled list of choices, each with its mark: ticked while its id is the held one. A tap on a row picks it
// at once; the caller adds the buttons.
class ExcavationChoiceDialog final : public PlainDialog {
    Q_OBJECT
public:
    struct Choice {
        Text id;
        QString name;
    };
    ExcavationChoiceDialog(const QString& title, const QList<Choice>& choices, std::function<QString()> heldId,
                           std::function<void(const Choice&)> onPick, bool closesOnOutsideTap,
                           QWidget* parent = nullptr);

private:
    QAbstractListModel* m_model;
    ChoiceList* m_view;
};
